#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/bancos/moviban.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

// The bank book (MOVIBAN) on the connection it is given (not owned), inside
// whatever transaction that connection holds: nothing here starts, commits
// or rolls back one. Reads hand out lists and rows the caller owns, nullptr
// when nothing matches, and let database errors through unchanged.
//
// A movement with no origin branch (CODEMPRESAORIGEM null or empty) belongs
// to whichever origin branch asks: the reads find it and Excluir deletes it
// for any origin branch given.
class TMovibanDao : public db::TDaoModelo<TMoviban> {
public:
    explicit TMovibanDao(TCustomConnection* Conexao);

    // The movements of the branch's origin document that have no origin
    // branch or the one given, in the server's order.
    std::unique_ptr<TColMoviban> RetornarLista(const QString& CodEmpresa, const QString& NumDocOrig,
                                               const QString& CodEmpresaOrigem);
    // The first of those movements (note the order of the arguments).
    std::unique_ptr<TMoviban> Retornar(const QString& CodEmpresa, const QString& CodEmpresaOrigem,
                                       const QString& NumDocOrig);
    // The movements where the condition holds (a blank one: every movement);
    // a condition that begins with WHERE goes as it is, any other gets WHERE
    // in front.
    std::unique_ptr<TColMoviban> RetornarListaFiltro(const TCondicaoSQL& Filtro);
    // Writes every held column from the row, Numord included (the caller
    // sets it); the three dates as their day. Raises "Ocorreu um erro ao
    // tentar inserir os dados da TMovibanDao." + carriage return + "Motivo: "
    // + the cause.
    bool Inserir(const TMoviban& Moviban);
    // Deletes the movement of that key when it has no origin branch or the
    // one given. Raises "Ocorreu um erro ao tentar apagar os dados da
    // TMovibanDao." + carriage return + "Motivo: " + the cause.
    void Excluir(const QString& CodEmpresa, const QString& CodEmpresaOrigem, const QString& CodBanco,
                 const QString& CodAgen, const QString& Conta, const QDate& DataMov, const QString& NumOrd);
    // The same whatever the movement's day.
    void Excluir(const QString& CodEmpresa, const QString& CodEmpresaOrigem, const QString& CodBanco,
                 const QString& CodAgen, const QString& Conta, const QString& NumOrd);

    // The first positive deposit of the origin document received by the
    // branch on the day (first value: an invalid QVariant when none), the
    // day bound as a date and time, or NULL when left invalid; prepared
    // once for the DAO's life.
    QVariant DepositoDoDia(const QString& CodEmpresaOrigem, const QString& NumDocOrig, const QVariant& Data);

    // The deposits of the origin document; 0 for none.
    double SomaDaOrigem(const QString& NumDocOrig);

    // A bank row of the cash and bank routines, each column as the routine
    // fills it (a null CtContab leaves the column empty).
    struct TLancamentoBanco {
        QString CodEmpresa, CodBanco, CodAgen, Conta;
        QDateTime DataMov;
        QString NumOrd, TipoLanc, NumDoc, DC;
        double ValorMov;
        QString Conciliado, LancAvulso, CodMoeda, CC, NumBord, NumOrd2;
        QVariant CtContab;
        QString Historico;
        QDateTime DataHora;
        QString CentroCusto, CodEmpresaOrigem, RotinaDeOrigem;
    };
    // Writes it through the caller's query (its statement closed and
    // replaced, with parameters named P plus the column). Failures pass
    // unchanged.
    static void InsereNaConsulta(TSQLQuery& Consulta, const TLancamentoBanco& Lancamento);
    // The same on this connection, with the origin document and whether the
    // row refers to a deposit.
    void InsereComDocumentoOrigem(const TLancamentoBanco& Lancamento, const QString& NumDocOrig, bool RefDeposito);
    // Opens in the caller's query (its statement replaced) the movements of
    // the bank account with the given branch, date ("dd/mm/yyyy"), number,
    // kind and document, each only when given. Failures pass unchanged.
    static void AbreLocalizacao(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodBanco,
                                const QString& CodAgen, const QString& Conta, const QString& DataMov,
                                const QString& NumOrd, const QString& TipoLanc, const QString& NumDoc);

    // --- the billing cancellation ------------------------------------------
    // The movements of the origin document billed by the branch (origin
    // branch equal to the one given, whatever the account's branch), with
    // SoPagamentoDigital only those linked to a digital payment, in the
    // server's order; nothing when there are none.
    std::unique_ptr<TColMoviban> RetornarDoDocumentoOrigem(const QString& NumDocOrig, const QString& CodEmpresaOrigem,
                                                           bool SoPagamentoDigital = false);
    // Deletes the movement of that key (branch, account and number).
    void ExcluirMovimento(const QString& CodEmpresa, const QString& CodBanco, const QString& CodAgen,
                          const QString& Conta, const QString& NumOrd);

private:
    std::unique_ptr<TColMoviban> lista(TSQLQuery& Query);
    static void prepararInsercao(TSQLQuery& Query, const QStringList& Colunas);
    void excluir(const QString& CodEmpresa, const QString& CodEmpresaOrigem, const QString& CodBanco,
                 const QString& CodAgen, const QString& Conta, const std::optional<QDate>& DataMov,
                 const QString& NumOrd);
};
