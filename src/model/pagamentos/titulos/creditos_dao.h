#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/pagamentos/titulos/creditos.h"

#include <QList>
#include <QPair>

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

class TFiliaisDao;

// The seven values that name a CREDITOS row on the credit entry screen.
struct TChaveCredito {
    QString CodEmpresa;
    QString TipoDocumento;
    QString Documento;
    QString CodCliente;
    QString TipoRegistro;
    QString TipoDocumentoBaixa;
    QString DocumentoBaixa;
    bool operator==(const TChaveCredito&) const = default;
};

// A CREDITOS row as the credit entry screen reads and writes it.
struct TLinhaCredito {
    TChaveCredito Chave;
    QDateTime DataMovimento;
    double ValorMovimento = 0;
    double ValorAproveitado = 0;
    QString UsuAlteracao;
    QString UsuarioInc;
    QDateTime DataHoraInc;
    QString CodTurno;
    QString CodEmpresaOrigem;
};

// The customers' credits and their uses (CREDITOS), in the caller's
// transaction. Each row comes with its branch object, read from the branch
// register (none when the code is not registered). Writes answer whether a
// row was affected and raise "Ocorreu um erro ao tentar <inserir|atualizar|
// apagar> os dados da TCreditosDaoImpl.\rMotivo: " + the cause, keeping a
// database failure's codes; the plain readers pass failures unchanged.
//
// A credit is spent only through Aproveitar: it locks the credit row and
// checks its balance as the database holds it, so two stations can never
// spend the same balance twice.
class TCreditosDaoImpl : public db::TDaoModelo<TCreditos> {
public:
    explicit TCreditosDaoImpl(TCustomConnection* Conexao);
    ~TCreditosDaoImpl() override;

    // The rows that match the condition (none: every row); nullptr when none.
    std::unique_ptr<TColCreditos> RetornarLista(const TCondicaoSQL& Filtro = {});
    // The first row that matches, or nullptr. A failure, an empty condition
    // included, is raised as "Erro ao buscar créditos.\r" + the cause.
    std::unique_ptr<TCreditos> RetornarPrimeiro(const TCondicaoSQL& Filtro);
    // Whether the row of those key values exists; of any branch when the
    // order-entry setting "use the credit of every branch" is on, else of
    // CodEmpresa only.
    bool Existe(const QString& CodEmpresa, const QString& TipoDocumento, const QString& Documento,
                const QString& CodCliente, const QString& TipoRegistro, const QString& TipoDocumentoBaixa,
                const QString& DocumentoBaixa);
    bool Inserir(const TCreditos& Creditos);
    // Writes the values of the row with the credit's eight key values.
    bool Atualizar(const TCreditos& Creditos);
    // Deletes the rows of those seven key values, whatever their origin branch.
    bool Excluir(const QString& CodEmpresa, const QString& TipoDocumento, const QString& Documento,
                 const QString& CodCliente, const QString& TipoRegistro, const QString& TipoDocumentoBaixa,
                 const QString& DocumentoBaixa);

    // Spends Valor of the credit: the credit row ("C") of the object's
    // branch, document type, document, customer and origin branch is locked
    // until the caller's transaction ends (a station that tries the same
    // credit meanwhile waits and then fails with the lock's codes), its
    // balance is read as committed and its used part grows by Valor; the
    // object takes the row's values and its Usualteracao is written. Runs in
    // the connection's transaction, or in one of its own when none runs.
    // Nothing for a Valor of 0 or less. Refuses "Crédito não encontrado." and
    // "Saldo do crédito insuficiente: ..." (the balance and the value asked).
    void Aproveitar(TCreditos& Credito, double Valor);

    // What the issuing form reads and writes of the customers' credits.

    // Whether the credit row of that key exists.
    bool ExisteCredito(const QString& CodEmpresa, const QString& TipoDocumento, const QString& Documento,
                       const QString& CodCliente, const QString& TipoRegistro, const QString& TipoDocumentoBaixa,
                       const QString& DocumentoBaixa);
    // A credit row with those values.
    void InsereCredito(const QString& CodEmpresa, const QString& TipoDocumento, const QString& Documento,
                       const QString& CodCliente, const QString& TipoRegistro, const QString& TipoDocumentoBaixa,
                       const QString& DocumentoBaixa, const QDateTime& DataMovimento, double ValorMovimento,
                       int ValorAproveitado, const QString& CodEmpresaOrigem);

    // The credits of the branch written off by the pre-sale (type "55");
    // 0 for none.
    double SomaBaixadosNaPreVenda(const QString& CodEmpresa, const QString& CodPedido);

    // The credits of the branch written off by the document of that type
    // (VALOR of the sum; 0 for none).
    double SomaBaixadosNoDocumento(const QString& CodEmpresa, const QString& TipoDocumentoBaixa,
                                   const QString& DocumentoBaixa);

    // The uses ("M" rows) of the credit document: the type and number of
    // the document each one went to, in the order read, repeats included.
    QList<QPair<QString, QString>> RetornaBaixasDocumento(const QString& Documento);

    // What the customer's credits of that branch took for the document
    // (kind "M", by the write-off document) and gave to it (kind "C", by
    // the document), prepared once for the DAO's life; 0 for none.
    double SomaUsadosNoDocumento(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocumento,
                                 const QString& Documento);
    double SomaGeradosNoDocumento(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocumento,
                                  const QString& Documento);

    // Reopens Query on the credits of the filters, each a column of the
    // caller's own and its value, in their order; a filter with an empty
    // value is left out.
    void LocalizaCreditos(TSQLQuery& Query, const QList<QPair<QString, QString>>& Filtros);

    // What the customer credit entry screen reads and writes.

    // The customer's rows of that record kind, with the document type,
    // document, write-off type and write-off document each only when given,
    // in key order.
    QList<TLinhaCredito> LocalizaCreditosCliente(const QString& CodCliente, const QString& TipoDocumento,
                                                 const QString& Documento, const QString& TipoRegistro,
                                                 const QString& TipoDocumentoBaixa, const QString& DocumentoBaixa);
    // The row of that key; nullopt when there is none.
    std::optional<TLinhaCredito> BuscaLinha(const TChaveCredito& Chave);
    // Inserts the row with every value it carries (the origin branch is the
    // row's own when empty).
    void IncluiLinha(const TLinhaCredito& Linha);
    // The date, value and user of the change of the row of that key.
    void AlteraLinha(const TChaveCredito& Chave, const QDateTime& DataMovimento, double ValorMovimento,
                     const QString& UsuAlteracao);
    // The sum of VALORMOVIMENTO of the write-offs ("M") of the credit; 0 for
    // none.
    double FTotalBaixas(const QString& CodEmpresa, const QString& TipoDocumento, const QString& Documento,
                        const QString& CodCliente);
    // Whether the credit has any write-off.
    bool FPossuiBaixas(const QString& CodEmpresa, const QString& TipoDocumento, const QString& Documento,
                       const QString& CodCliente);
    // The credit's ("C") VALORAPROVEITADO becomes the sum of its write-offs.
    void PAtualizaValorAproveitado(const QString& CodEmpresa, const QString& TipoDocumento, const QString& CodCliente,
                                   const QString& Documento);

private:
    std::unique_ptr<TColCreditos> ler(TSQLQuery& Query, bool SoPrimeiro);
    TCondicaoSQL chaveDoCredito(const TCreditos& Creditos) const;

    std::unique_ptr<TFiliaisDao> filiais_;

public:
    // The billing cancellation: Valor given back to the credit ("C", not yet
    // written off) of that document type, document and customer, found on
    // CodEmpresa or, with PorOrigem (credits usable in every branch), by its
    // origin branch CodEmpresaOrigem. The rows changed.
    int DevolveAproveitamento(const QString& CodEmpresa, const QString& CodEmpresaOrigem, bool PorOrigem,
                              const QString& TipoDocumento, const QString& Documento, const QString& CodCliente,
                              double Valor);
};
