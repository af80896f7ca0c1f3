#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/estoque/movimento/mvgeral.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QPair>
#include <memory>
#include <optional>

// Reads the stock movements (MVGERAL) on the connection it is given (not
// owned), in whatever transaction that connection holds. Stock moves only
// through the database's stock procedures, which this class calls for the
// stock service (TProceduresBD); the only rows it deletes itself are an
// order item's "17" movement and an exchange's movements. Database failures
// reach the caller unchanged; what it answers belongs to the caller.
class TMvgeralDao : public db::TDaoModelo<TMvgeral> {
public:
    explicit TMvgeralDao(TCustomConnection* Conexao);

    // The text every listing starts from.
    static QString RetornaSelect();

    // The movements of the base text followed, on a new line, by the
    // caller's clause (its WHERE and ORDER BY, with named parameters and
    // their values), in the order the server returns them; with a blank
    // clause, every movement. Nothing when no row comes back.
    std::unique_ptr<TColMvgeral> RetornarLista(const TCondicaoSQL& Where = {});
    // The newest movement of the product and grade on or before the day of
    // Dt_Movimento (the latest day first, then the highest sequence), also
    // of that agent kind, movement kind and branch when each is given.
    // Nothing when there is none.
    std::unique_ptr<TMvgeral> RetornaUltimoMovimento(const QString& CodProd, const QString& CodGrade,
                                                     const QString& CodEmpresa, const QString& TipoMov,
                                                     const QString& TipoAgente, const QDateTime& Dt_Movimento);
    // Whether the product has any movement on one of the grades; every grade
    // code goes to the server as a value of its own. No grade, no movement.
    bool ExisteMovimentoGrades(const QString& CodProd, const QStringList& Grades);

    // The quantity the branch's document moved of the product and grade in
    // movements of that type; 0 for none.
    double QuantidadeDoDocumento(const QString& CodEmpresa, const QString& Documento, const QString& TipoMov,
                                 const QString& CodProd, const QString& CodGrade);

    // The writes: one movement as the stock procedures take it, the values
    // the caller's (referred to, not copied). The day of Dt_Movimento is
    // kept, not its time.
    struct TMovimento {
        const QString& CodEmpresa;
        const QString& CodProd;
        const QString& CodGrade;
        const QString& TipoAgente;
        const QString& CodigoAgente;
        const QString& TipoMov;
        const QString& Documento;
        const QDateTime& Dt_Movimento;
        double Quantidade;
        double PrecoCusto;
        double PrecoVenda;
        double PrecoEntrada;
        const QString& Turno;
        const QString& UnidadeSaida;
        const QString& Converter_Quant_Preco;
        const QString& Baixar_Outro_Produto;
        const QString& Operacao;
    };
    // Runs PGRAVA_MVGERAL, or PGRAVA_MVGERAL_COM_ID with the order item, on
    // the connection given.
    static void GravaMovimento(TCustomConnection* Conexao, const TMovimento& Mov);
    static void GravaMovimentoComId(TCustomConnection* Conexao, const TMovimento& Mov, int Id_Item);
    // Deletes the order item's movement of the key of Mov outright.
    static void ExcluiMovimentoItem(TCustomConnection* Conexao, const TMovimento& Mov, int Id_Item);
    // Deletes the branch's movements of the document with the customer as
    // agent ("C"); whether some went.
    bool ExcluiMovimentoCliente(const QString& CodEmpresa, const QString& CodigoAgente, const QString& Documento);

    // The quantity and the day of the first customer movement (agent kind
    // "C") of that key; none when there is none.
    std::optional<QPair<double, QDateTime>> MovimentoDoCliente(const QString& CodEmpresa, const QString& TipoMov,
                                                               const QString& CodGrade, const QString& CodProd,
                                                               const QString& Documento, const QString& CodCliente);
    // The quantity of the exit authorisation's movement (type "66") of the
    // product and grade on that day; none when there is none.
    std::optional<double> QuantidadeAutorizada(const QString& CodEmpresa, const QString& CodProd,
                                               const QString& CodGrade, const QDateTime& Data,
                                               const QString& CodCliente, const QString& CodAutorizacao);

    // The invoice entry form's item rules (invoicing/entryform/items).
    // QUANTIDADE of the document's first movement of that kind, product and
    // grade in the branch (not their sum); 0 without one.
    double QuantidadePrimeiroMovimento(const QString& CodEmpresa, const QString& Documento, const QString& TipoMov,
                                 const QString& CodProd, const QString& CodGrade);
};
