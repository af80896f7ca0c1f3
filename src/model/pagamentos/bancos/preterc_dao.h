#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/bancos/preterc.h"

#include <QDateTime>
#include <QString>
#include <memory>

// Reads the received cheques (PRETERC) on the connection it is given (not
// owned); it never writes. Lists and cheques handed out belong to the
// caller; nothing matching gives nullptr, never an empty list. Database
// errors reach the caller unchanged.
class TPretercDaoImpl : public db::TDaoModelo<TPreterc> {
public:
    explicit TPretercDaoImpl(TCustomConnection* Conexao);

    // The cheques of the branch's origin document, in the server's order.
    std::unique_ptr<TColPreterc> RetornarLista(const QString& CodEmpresa, const QString& NumDocOrig);
    // The first of those cheques.
    std::unique_ptr<TPreterc> Retornar(const QString& CodEmpresa, const QString& NumDocOrig);
    // The cheques of any branch that a settlement by value received.
    std::unique_ptr<TColPreterc> RetornarPorLiquidacao(int CodLiqValor);
    // The cheques of any branch of the origin document.
    std::unique_ptr<TColPreterc> RetornarPorDocOrigem(const QString& NumDocOrig);
    // The current row of a query over PRETERC, every held column present, as
    // a new cheque.
    std::unique_ptr<TPreterc> CriarPreterc(TSQLQuery& Query);

    // Opens Cheques on the branch's cheques issued in the period (with
    // SoPdv only those of counter orders), by issue, entry, bank, agency,
    // account and number.
    void AbreChequesDoPeriodo(TSQLQuery& Cheques, const QString& CodEmpresa, const QDateTime& Inicio,
                              const QDateTime& Fim, bool SoPdv);

    // The latest cheque (by issue date) of the account, of any branch, or
    // nullptr: the cheque capture prefills the drawer from it.
    std::unique_ptr<TPreterc> UltimoDaConta(const QString& CodBanco, const QString& CodAgen, const QString& Conta);
    // Whether the branch already holds that cheque.
    bool ExisteCheque(const QString& CodEmpresa, const QString& CodBanco, const QString& CodAgen,
                      const QString& Conta, const QString& NumCheque);

    // How many cheques of the origin document are not posted yet.
    int ChequesNaoLancados(const QString& NumDocOrig, const QString& CodEmpresa);

    // Opens Query (text replaced) on every column of the branch's cheques of the
    // origin document.
    void AbreDaOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumDocOrig);

private:
    std::unique_ptr<TColPreterc> lista(const TCondicaoSQL& Onde);
};
