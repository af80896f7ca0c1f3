#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class TMotorFatura;
class TSQLQuery;

namespace formula {
class TExpression;
class TParameterList;
}  // namespace formula

// The accounting entries of an invoice billed on the older path, from the
// integration rules of the branch and operation (INTCONTABILC/INTCONTABILI):
// each rule's value formula and history formulas are worked out over the
// entry form's data sets, its credit and debit aliases resolved, and either
// a credit and a debit LANCCTB row (entries written at once) or one
// CONTABILIZACAOFUTURA row (deferred) written; the invoice header is then
// stamped with the order number of its entries. It writes in the caller's
// transaction.
//
// What a formula or a table alias names resolves only against the data sets
// this class opens itself with bound statements (an allow-list: PedidoC,
// NfSaidC, Cliente and CompCliente, in any case); nothing a rule holds
// reaches a statement.
class TContabilFatura {
public:
    explicit TContabilFatura(TMotorFatura& Motor);
    ~TContabilFatura();
    TContabilFatura(const TContabilFatura&) = delete;
    TContabilFatura& operator=(const TContabilFatura&) = delete;

    // Writes all entries of the invoice; false when a rule stopped the
    // integration (the clerk was told why). A failing history formula,
    // deferred entry or header stamp raises.
    bool FGerarContabil();

    // Evaluates the current rule: its value, accounts and history. False
    // (with the reason shown) when its value or accounts cannot be had.
    bool FExtrai_IntContabilI(const QString& EmpresaCtb, QString& ContaCredito, QString& Historico, double& Valor,
                              QString& CodigoHis, QString& ContaDebito);

    // The formula reader: TAB_DATASET.FIELD reads the field of one of the
    // allowed data sets as a constant; null for a data set or field the
    // reader does not have.
    std::unique_ptr<formula::TExpression> FCarregaVar(const QString& Identificador,
                                                      std::unique_ptr<formula::TParameterList>& Parametros);

    // One LANCCTB row (applied at once) and the account balances it moves.
    // A row the database refuses is told to the clerk ("... não poderá ser
    // incluída. Motivo:" and the database's reason) and gives false.
    bool PGrava_LancCtb(const QString& EmpresaCtb, int Sequencia, const QString& Historico, const QString& NumOrd,
                        const QString& DataHora, const QString& Usuario, const QString& CodigoHis, double Valor,
                        const QString& Natureza, const QString& DataLancamento, const QString& CodDocto,
                        const QString& TipoLanc, const QString& ContaRedu, int NumeroLanc);
    // One deferred entry.
    void PGravaContabilizacaoFutura(const QString& EmpresaCtb, const QString& ContaDebito, const QString& Historico,
                                    const QString& NumOrd, double Valor, const QString& ContaCredito);
    // Stamps the invoice header with the order number of its entries.
    void PGravaNumOrdCtb(const QString& NumOrd, const QString& CodEmpresa, const QString& Serie,
                         const QString& NumNF);
    // True when the branch has no posting period or DataEmissao lies in it.
    bool FVerifica_PeriodoLancCtb(const QString& EmpresaCtb, const QString& DataEmissao);
    int FCalcula_NumeroLanc_Empresa();
    // Opens COMPCLIENTE for the branch and the entry form's customer.
    void PPosicionaPossiveisTabelasIntCtb(const QString& EmpresaCtb);

    // Opens IntContaCtI() on the account code CodConta: of the branch when
    // every branch keeps its own accounts (the accounting parameter
    // Contasporfilial "S"), else of any branch. True when it has a row.
    bool FLocalizaIntContaCtI(const QString& CodEmpresa, const QString& CodConta);
    // The reduced account the code CodConta stands for (see
    // FLocalizaIntContaCtI), by the kind of its row; false when the code
    // has no row or its row gives no account.
    bool FLocalizaContaRedu(const QString& CodEmpresa, const QString& CodConta, int& ContaRedu);
    // The query over INTCONTACTI the account codes are read through.
    TSQLQuery& IntContaCtI();

private:
    TSQLQuery& conjunto(const QString& Nome);
    bool contasPorFilial() const;
    QString avalia(const QString& Formula);

    TMotorFatura& m_;
    // The allowed data sets are its children, known by their names.
    QObject dono_;
    std::unique_ptr<TSQLQuery> regras_;
    std::unique_ptr<TSQLQuery> intContaCtI_;
    QString tpContabPosterior_;
};
