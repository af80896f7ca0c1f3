#pragma once

#include "core/db/condicao_sql.h"

#include <QDate>
#include <QString>

class TCliente;
class TCustomConnection;
class TFormaPagamentoMovanta;

// What the spreading of withheld taxes asks of the tax rules: whether the
// logged branch prefers the simple-regime tax profile, in which case the
// taxes are not spread over the payment forms.
class IPerfilImpostoSimples {
public:
    virtual ~IPerfilImpostoSimples() = default;
    virtual bool PriorizarPerfilImpostoSimples() const = 0;
};

// The fiscal printer's daily totals per payment type (the "A2" record):
// Somar adds Valor to the day's total of that branch, document kind and
// payment type, starting the total with its description when the day has
// none yet. It raises on failure.
class ITotaisDiariosEcf {
public:
    virtual ~ITotaisDiariosEcf() = default;
    virtual void Somar(const QString& CodEmpresa, const QDate& Data, const QString& CodTipoDocto, int TipoPagamento,
                       const QString& Descricao, double Valor) = 0;
};

// The writing side of the payment composite: the billing closing of an
// order, the use of the customer's credit, the removal of an origin's cash
// rows and the spreading of withheld taxes over the forms. It writes on the
// caller's connection (not owned), in its transaction. A write failure is
// raised as "Falha ao gravar faturamento, tabela <table>. Motivo: " + the
// cause, keeping a database failure's codes.
class TFormaPagamentoMovantaDAO {
public:
    explicit TFormaPagamentoMovantaDAO(TCustomConnection* Conexao);

    // The closing row of one billed order.
    void GravarEncefat(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                       const QString& ContaCxa, const TFormaPagamentoMovanta& Forma);
    // The closing row of an invoice of several orders, keyed by the invoice.
    void GravarEncefatVariosPedidos(const QString& CodEmpresa, const QString& Serie, const QString& NumeroNF,
                                    const QString& ContaCxa, const TFormaPagamentoMovanta& Forma);
    // Spends the credit the sale uses (ValorCredito) out of the customer's
    // open credits in the branch, in the order the database gives them, each
    // use locking its credit row and leaving a use row of the order. Nothing
    // unless the sale uses credit. What the open credits do not cover stays
    // unused.
    void GravarAproveitamentoCredito(const QString& CodEmpresa, const QString& TipoPedido,
                                     const QString& CodPedido, const QString& Usuario,
                                     const TFormaPagamentoMovanta& Forma);
    // Spends the credits the sale picked, of any branch, each by the amount
    // chosen for it (ValorUtilizar): the credit row is locked and its used
    // part grows (a use row chosen in its place stands for its credit row,
    // in the branch the credit arose), and a use row of the order is written
    // in the logged branch. Nothing unless the sale uses credit.
    void GravarCreditoTodasFiliais(TFormaPagamentoMovanta& Forma);
    // Deletes the cash rows of the branch and origin document; nothing for
    // a blank origin.
    void ExcluirMovimentoCaixa(const QString& CodEmpresa, const QString& NumDocOrig);

    // Adds the sale's payment forms to the day's totals of invoices ("3"):
    // credit, deposits, cheques (at sight and post-dated), covenants and
    // cards, financing, cash and receivables, in that order, each when
    // present. A failure stops the step and answers false, without raising,
    // so the billing goes on without the remaining totals.
    static bool GravarRegistroA2Ecf(const TFormaPagamentoMovanta& Forma, ITotaisDiariosEcf& Totais);

    // Spreads the taxes withheld on the invoice (Valor) over the payment
    // forms in proportion to each, so that the forms add up to what the
    // customer really pays. Once per composite (RetencaoRateada), only when
    // it asks for it and the branch does not prefer the simple-regime
    // profile. Raises nothing; Texto comes back empty.
    static void RatearRetencoes(TFormaPagamentoMovanta& Forma, QString& Texto, double Valor,
                                const IPerfilImpostoSimples& Perfil);

    // ----- loading: the forms a sale already stored about its payments -----
    //
    // A DAV sale (the first order has a DAV id) takes every form from the
    // DAV's payment rows, its closing row and its digital payments; any
    // other order from what an earlier billing of the same orders wrote.
    // Nothing is written. Every query selects nothing by itself and gains
    // one term per order of the composite, so a composite without orders
    // reads nothing.

    // Replaces the composite's forms with the stored ones: the forms are
    // emptied, then cash, cards, covenants, receivables, cheques, bank
    // deposits (only credits to the bank when ApenasCreditos), financing,
    // credit used, the DAV's change and the digital wallet are loaded in
    // that order. A failing step ends the load with its own prefix; what
    // the earlier steps loaded stays.
    void CarregarFormasPagamento(TFormaPagamentoMovanta& Forma, bool ApenasCreditos);
    void LimparFormasPagamento(TFormaPagamentoMovanta& Forma);
    void CarregarDinheiro(TFormaPagamentoMovanta& Forma);
    void CarregarTef(TFormaPagamentoMovanta& Forma);
    void CarregarConvenio(TFormaPagamentoMovanta& Forma);
    void CarregarReceber(TFormaPagamentoMovanta& Forma);
    void CarregarCheque(TFormaPagamentoMovanta& Forma);
    void CarregarBanco(TFormaPagamentoMovanta& Forma, bool ApenasCreditos);
    void CarregarFinanciamento(TFormaPagamentoMovanta& Forma);
    void CarregarCredito(TFormaPagamentoMovanta& Forma);
    void CarregarTroco(TFormaPagamentoMovanta& Forma);
    void CarregarCarteiraDigital(TFormaPagamentoMovanta& Forma);

    // The customer a card administrator or covenant bills must be a legal
    // person with a taxpayer number other than the logged branch's; raises
    // the first rule it breaks.
    static void ValidarClienteAdministradora(const TCliente* Cliente);
    // "01" for a description beginning with carnet, "02" with cheque (any
    // case), "03" for anything else.
    static QString RetornaCodFormaVinculo(const QString& Descricao);
    // The payment term of the card or covenant register row; empty when it
    // has none or there is no row.
    QString RetornaCodPrazoCartao(const QString& Codigo);
    // The authorisation document of the first receivable document of that
    // origin, customer, authorisation and covenant; empty when none.
    QString RetornaDoctoAutorizacao(const QString& CodEmpresa, const QString& NumDocOrig, const QString& CodCliente,
                                    const QString& CodAutorizacao, const QString& CodVinculo);
    // The service order closed into that order of the customer: its id and
    // payment term, both empty when there is none.
    void RetornaOrdemServico(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                             const QString& CodCliente, QString& IdOrdemServico, QString& CodPrazo);
    // The document type of service-order sales on term in the logged branch.
    QString RetornaTipoDoctoVendaPrazo();

    // ----- filters of the stored payments of the composite's orders -----
    // Each gives terms that begin with " OR ", to be put after a condition
    // that selects nothing by itself; the values go in as parameters.

    // The cash and receivable rows of the service orders closed into the
    // orders (NumDocOrig "OS" + the padded id). Rebuilt, together with
    // FiltroOSPedido, only when RecalcularOS is set: then Prazo takes the
    // term of the last order's service order (empty when it has none) and
    // ExisteOS is set when some order has one.
    TCondicaoSQL MontarFiltroOrdemServico(const TFormaPagamentoMovanta& Forma, QString& Prazo);
    // The rows of the service orders of the documents the orders came from
    // (their own when they came from none), in the columns given; Extra
    // goes inside each term. PrazoOS takes the last one's term.
    TCondicaoSQL MontarFiltroOSDocOrigem(const TFormaPagamentoMovanta& Forma,
                                         const QString& ColTipo = QStringLiteral("TIPOPEDIDO"),
                                         const QString& ColCodigo = QStringLiteral("CODPEDIDO"),
                                         const QString& Extra = {});
    // The orders' rows under the document type of service-order sales on
    // term.
    TCondicaoSQL MontarFiltroOSPrazo(const TFormaPagamentoMovanta& Forma);
    // The documents the coupon orders ("56") came from, read from each
    // coupon's header; a coupon without a header ends the list there.
    TCondicaoSQL MontarFiltroCupomImportado(const TFormaPagamentoMovanta& Forma,
                                            const QString& ColTipo = QStringLiteral("TIPOPEDIDO"),
                                            const QString& ColCodigo = QStringLiteral("CODPEDIDO"),
                                            const QString& Extra = {});

    // What the loaders share over the life of the DAO.
    TCondicaoSQL FiltroOrigem;    // origin filter last built by the cheque and bank loaders
    bool RecalcularOS = true;     // the service-order filters are rebuilt at their next use
    TCondicaoSQL FiltroOSCaixa;   // NumDocOrig of the orders' service orders
    TCondicaoSQL FiltroOSPedido;  // TipoPedido "OS" and CodPedido of the orders' service orders
    QString PrazoOS;              // term of the last service order looked up
    bool ExisteOS = false;        // some order was closed from a service order

private:
    // The NF-e 4.00 rule: with the logged branch on layout "4.00", the
    // customer of the card or covenant register row must pass
    // ValidarClienteAdministradora.
    void validarAdministradoraNfe4(const QString& CodCliente);
    // The change of a closed order paid by cheque or deposit: 0 when it was
    // also paid in cash; else its change, Soma growing by its cheques (or
    // deposits), or, without change, the credit the excess became.
    double retornaTroco(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                        double& Soma, const QString& CodCliente, bool Cheques);

    TCustomConnection* conexao_;

public:
    // Deletes the closing of the invoice of several orders (branch, series
    // and number); none is no error.
    void ExcluiEncerramentoVariosPedidos(const QString& CodEmpresa, const QString& SerieNfe, const QString& NumeroNfe);
};
