#pragma once

#include "core/db/condicao_sql.h"
#include "sales/quickorder/liqreceberchequeprecabec_dao.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <memory>

class TConsultasPreparadas;
class TSQLConnection;
class TSQLQuery;

// The reads of the day's totals listing over several tables: the launches
// with their closings, customers, sellers and terms, the gaps in their
// numbering, the sale returns, the covenants, the liquidations of
// receivables and the cash closing. A selection (the listing's choice of
// launches, or of receivable movements) is a condition with named
// parameters pasted after the statement's WHERE. Those asked for every
// launch are prepared once and kept while the object lives; the others run
// a statement per call. Reads only, in the caller's transaction.
class TConsultasTotaisLancamento {
public:
    explicit TConsultasTotaisLancamento(TSQLConnection* Conexao);
    ~TConsultasTotaisLancamento();
    TConsultasTotaisLancamento(const TConsultasTotaisLancamento&) = delete;
    TConsultasTotaisLancamento& operator=(const TConsultasTotaisLancamento&) = delete;

    // The order of that key with its customer's and seller's names, open
    // (kept by this object; it may be empty).
    TSQLQuery& PedidoDaNumeracao(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // Opens Lancamentos on the closings (ENCEFAT) of the selected launches
    // with their headers, customers, sellers and terms, by order.
    void AbreLancamentos(TSQLQuery& Lancamentos, const TCondicaoSQL& Selecao);
    // Whether a receivable of the order was settled on the day it was
    // issued.
    bool RecebidoNoDia(const QString& CodCliente, const QString& NumDocOrig);
    // The branch's sale returns (type "51", one of Operacoes) of the period,
    // of the seller when one is given, with their customers' names, by
    // order; open (kept by this object).
    TSQLQuery& Devolucoes(const QString& CodEmpresa, const QDateTime& Inicio, const QDateTime& Fim,
                          const QStringList& Operacoes, const QString& CodVendedor);
    // Opens Convenios on the covenants of the selected launches: the
    // closing's and those of its covenant rows, by the two covenants.
    void AbreConvenios(TSQLQuery& Convenios, const TCondicaoSQL& Selecao);

    // The receivable movements (alias M) of the selection: each with its
    // document and customer, by day and document; by payment form; by
    // customer; and, with MovimentosAvulsos, the branch's movements outside
    // any liquidation by payment form.
    void AbreLiquidacoes(TSQLQuery& Liquidacoes, const TCondicaoSQL& Movimentos);
    void AbreLiquidacoesPorForma(TSQLQuery& Liquidacoes, const TCondicaoSQL& Movimentos);
    void AbreLiquidacoesPorCliente(TSQLQuery& Liquidacoes, const TCondicaoSQL& Movimentos);
    void AbreMovimentosAvulsosPorForma(TSQLQuery& Liquidacoes, const TCondicaoSQL& Movimentos);
    // What the branch's liquidations of the period took for their "VC"
    // settlements.
    TSomasLiquidacoes LiquidacoesDoCheque(const QString& CodEmpresa, const QDateTime& Inicio, const QDateTime& Fim);
    // The documents of the branch's settlements of the period made on the
    // day they were issued.
    double RecebidoNoDiaDoPeriodo(const QString& CodEmpresa, const QDateTime& Inicio, const QDateTime& Fim);

    // Over the closings of the selected launches: the sums of the orders'
    // total, exchange discount and freight, and of the closings' cheques,
    // post-dated cheques, covenants, cash, change, receivables, cards and
    // financing, in that order.
    std::array<double, 11> TotaisFechamento(const TCondicaoSQL& Selecao);
    // The customer credits the selected launches used and generated.
    double CreditosUsados(const TCondicaoSQL& Selecao);
    double CreditosGerados(const TCondicaoSQL& Selecao);
    // Opens Descontos on the selected launches with the user who released
    // the quote's discount, by user and order.
    void AbreDescontosAutorizados(TSQLQuery& Descontos, const TCondicaoSQL& Selecao);

private:
    TSQLConnection* conexao_;
    std::unique_ptr<TConsultasPreparadas> consultas_;
};
