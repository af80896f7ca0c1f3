#pragma once

#include "invoicing/several_orders/billing/consultas_faturamento_nf_var_ped.h"
#include "invoicing/several_orders/engine/carga_nf_var_ped.h"
#include "invoicing/several_orders/billing/grade_acumulo_nf_var_ped.h"
#include "invoicing/several_orders/billing/pedido_agrupado_nf_var_ped.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/impostos/motor/documento.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IDialogosNfVarPed;
class TCdoperc;
class TFormaPagamentoMovanta;
class TMotorNfVarPed;
class TNumeracaoNfVarPed;
class TSQLConnection;
class TSQLQuery;
class TColecaoDocumentoVariosPedidos;
class TVariosPedidosBO;
class TRegistroCargatrib;
class TNfsaidcDao;
class TParatlm;
struct TProdutoDocumentoNfVarPed;

// A marked order of the grid as the billing reads it.
struct TPedidoFaturamentoNfVarPed {
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
    double TotalSemDesconto = 0;
    double TotalPedido = 0;
    double ValorAcrescimo = 0;
};

// The operation's flags the tax documents of a billing carry: which header
// amounts enter the PIS/COFINS base, and the others the documents keep.
struct TIncidenciasOperacaoNfVarPed {
    documentoImpostos::TIncidenciasPisCofins PisCofins;
    bool OutrasDespesasTributadas = false;
    // On unless the operation says "N".
    bool IpiIncideFrete = true;
    int NaoGeraPisCofins = 0;
    bool SomarFreteCifTotalNF = false;
};

// The values of one order item (a PEDIDOI row) that its tax-document item
// takes.
struct TItemPedidoDocumentoNfVarPed {
    // The order the item belongs to; its products' data is read for the
    // whole order at once.
    QString CodEmpresa;
    QString CodPedido;
    QString TipoPedido;
    QString CodProd;
    QString CodGrade;
    double Quantidade = 0;
    QString CFOP;
    QString CodTribut;
    double PrecoUnit = 0;
    double DescontoVlr = 0;
    double AliqIpi = 0;
    double AliqIcm = 0;
    QString CodCsosn;
    double AliqIss = 0;
};

// A product whose printed reference or description the clerk changed in
// the item viewer, with the register's own values beside it.
struct TDescricaoAlteradaNfVarPed {
    QString CodProd;
    QString Referencia;
    QString Descricao;
    QString Descricao2;
    QString Descricao3;
    QString ReferenciaOriginal;
    QString DescricaoOriginal;
};

// What the screen holds for a billing, as numbers and texts (never read
// back from captions).
struct TDadosFaturamentoNfVarPed {
    QString CodEmpresa;  // the logged branch
    std::vector<TPedidoFaturamentoNfVarPed> Pedidos;
    double TotalSelecionados = 0;
    QString NumerNf;  // typed or drawn; the run writes the number it used
    QString Serie;
    QString SerieServico;
    QString CodOper;
    QString CodCliente;
    // The orders of every branch are searched ("Filtrar pedidos de todas as
    // filiais").
    bool TodasFiliais = false;
    // 0 CIF, 1 FOB, 2 third party, 3 own by sender, 4 own by recipient,
    // 5 no freight.
    int IndiceTipoFrete = 5;
    double DescontoVlr = 0;
    double OutrasDespesas = 0;
    bool EmitirNF = true;
    bool UsaNFe = false;
    bool UsaNFSe = false;
    // Every item of the selection is a service (no gap check of the
    // numbering then).
    bool SomenteServicos = false;
    bool ServicoEmFormulario = false;
    // The branch issues in the production environment (read with the run's
    // other parameters, before its commit).
    bool AmbienteProducao = false;
    bool Simples = false;
    QDate DataEmissao;
    QDate DataMovimento;
    QString DataSaida;  // dd/MM/yyyy, empty when blank
    QString HoraSaida;  // HH:mm, empty when blank
    QString CodTranspt;
    QString Observacao;
    QString DadosAdic;
    QString Usuario;
    // The altered descriptions exist only when the viewer was filled.
    bool DescricoesCarregadas = false;
    std::vector<TDescricaoAlteradaNfVarPed> Descricoes;
    TFormaPagamentoMovanta* FormaPagamento = nullptr;
};

// One invoice of the billing and its running totals.
struct TNotaFaturamentoNfVarPed {
    QString Nota;
    QString Serie;
    QString CodAtividade;  // "PRODUTO" or the service activity key
    double TotalNf = 0;
    double VlrIcm = 0;
    double BaseIcm = 0;
    double VlrIss = 0;
    double BaseIss = 0;
    double Frete = 0;
    double Seguro = 0;
    double VlrIpi = 0;
    double AliqIss = 0;
    double BaseST = 0;
    double VlrST = 0;
    double Despesa = 0;
    double Desconto = 0;
    double VlrPisCofins = 0;
    double TotalAtividade = 0;  // the goods total of its activity
    QString AliquotasIss;       // "5/2", at most 10 characters
    int Itens = 0;
    // A line of the invoice was written with the IPI of its own freight or
    // taxed expenses (pre-printed forms); the apportionment leaves it there.
    bool IpiFreteNasLinhas = false;
    bool IpiDespesaNasLinhas = false;
    // The goods lines the transport of the invoice weighs.
    std::vector<TItemCargaNfVarPed> Carga;
};

struct TResultadoFaturamentoNfVarPed {
    bool RetencaoISS = false;
    double TotalISSRetido = 0;
    double TotalIRRFRetido = 0;
};

// The billing of a closed selection of several orders: the invoices with
// their items, the order links, the receivables, payment records and cash
// of the payment informed, all on one connection in the running
// transaction. Every refusal raises; the caller rolls back.
class TFaturamentoNfVarPed : public IEtapasPedidoAgrupado {
public:
    TFaturamentoNfVarPed(TSQLConnection* Conexao, TMotorNfVarPed& Motor, IDialogosNfVarPed& Dialogos,
                         TDadosFaturamentoNfVarPed& Dados);
    ~TFaturamentoNfVarPed() override;

    // The invoices of the marked orders.
    void PGravaNotaVariosPedidos(TResultadoFaturamentoNfVarPed& Resultado);
    // Receivables, payment records, linkage texts, altered descriptions and
    // cash, once per billing.
    void PGravaPosNota(const TResultadoFaturamentoNfVarPed& Resultado);
    // After the commit: each item's share of its invoice.
    void PGravaPercRateioItens();

    // --- the line table --------------------------------------------------
    TGradeAcumuloNfVarPed& Grade() { return grade_; }
    // The order-level amounts of one order spread over its items and its
    // items gathered into the lines.
    void PAcumulaPedido(const TPedidoFaturamentoNfVarPed& Pedido, const TCdoperc& Operacao);
    bool FExistePrdNCad(const QString& CodEmpresa, const QString& TipoPedido, const QString& Codigo,
                        const QString& CodPedido);
    QString FDescricaoItem(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodProd,
                           const QString& CodPedido);
    bool FAjustaCstSimplesNacional(const TPedidoFaturamentoNfVarPed& Pedido, const TCdoperc& Operacao);

    // --- the tax documents of the invoices ----------------------------------
    // One document per invoice (number and series), filled while the orders
    // are walked; the item writer moves each item into the document of the
    // invoice it is written to.
    TColecaoDocumentoVariosPedidos& Documentos() { return *documentos_; }
    // The document of that invoice, created when missing.
    TVariosPedidosBO* FDocumentoDaNota(const QString& NumNf, const QString& Serie);
    // The header of the document: the operation, branch, run totals and the
    // parameters' rates.
    void PPreencheDocumentoNota(TVariosPedidosBO& Documento, const QString& NumNf, const QString& Serie);
    // The document item takes an order item: the quantity adds up, the rest
    // is the order item's (the product's codes and rates for a new item).
    void PAcumulaItemDocumento(documentoImpostos::TItemDocumento& Item, const TItemPedidoDocumentoNfVarPed& Origem,
                               bool Novo);
    static void PCarregaIncidenciasOperacao(const QString& CodOper, TIncidenciasOperacaoNfVarPed& Flags);
    // The header discount and every marked order's own.
    double FDescontoTotalPedidos();
    // The order's discount value and its percentage over its items (of that
    // product alone when one is given); 0 for an order set aside ("X").
    double FDescontoPedido(const QString& CodPedido, const QString& TipoPedido, const QString& CodProd = QString());
    double FAcrescimoTotalPedidos() const;
    bool FIncideMpDoBem(const QString& CodProd);
    // Σ TotalRateado of the goods items of the marked orders whose sum is
    // above 0.
    double FTotalRateadoProdutos();
    // Moves the product's document item into the document of that invoice
    // (nothing when it is there already).
    void PTransfereItemDocumento(const QString& NumNf, const QString& Serie, const QString& CodProd,
                                 const QString& CodGrade);
    // The PIS/COFINS of the invoice's items and the PIS/COFINS/CSLL the
    // customer withholds on it, from its document, into the stored invoice.
    void PGravaPisCofinsRetencoesNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    // --- the source orders -----------------------------------------------
    void PExcluiReceberPedido(const TChavePedidoNfVarPed& Pedido) override;
    void PGravaDescricoesAvulsasPedido(const QString& CodPedido) override;

    // --- the merged order's other steps ------------------------------------
    TImpostosProduto ImpostosProduto(const QString& CodProd) override;
    void PGeraContasReceber(const QString& CodPedido, double TotalFaturado) override;
    void PGravaFormasPagamento(const QString& NumDocumento, const QString& TipoPedido,
                               const QString& Serie) override;

    // --- the invoices ------------------------------------------------------
    void PGravaItemNF(const TLinhaAcumuloNfVarPed& Linha, TNotaFaturamentoNfVarPed& Nota, double Rateio);
    void PGravaCabecalhoNF(TNotaFaturamentoNfVarPed& Nota, TResultadoFaturamentoNfVarPed& Resultado);
    // The walk-in customer's data of an invoice to the walk-in customer code.
    void PGravaComplNFClienteAvulso(const QString& NumNf, const QString& Serie);
    void PGravaNfEPedi(const QString& NumNf, const QString& Serie);
    void PRateiaTotalItensNota(const QString& NumNf, const QString& Serie);
    void PRateiaDescontoItensNota(const QString& NumNf, const QString& Serie);
    // Freight and other expenses spread over the goods items of each goods
    // invoice, with the ICMS and IPI they carry added to items and header.
    void PRateiaFreteDespesas(double OutrasDespesas, double Frete);
    void PGeraMovimentoCaixa(const QString& NumNF, const QString& Serie);
    // Whether the operation's cash integration (IntCxa) moves the cash of
    // the invoice: "1" never (after its notice, asked in "Alerta" while
    // PARATLM asks for it; its option box stops the notice for good; a
    // decline raises "Operação cancelada pelo usuário."), "3" when the
    // clerk confirms, "2" always.
    static bool FGeraCaixaOperacao(const QString& IntCxa, IDialogosNfVarPed& Dialogos);
    // An invoice of consumer coupons carries no ICMS: its items take the
    // coupon CFOP of the customer's state.
    void PZeraIcmsNotaCupons(const QString& NumNf, const QString& Serie);
    // The ICMS totals of an invoice on pre-printed forms worked out again
    // from its stored items; the freight's and the taxed expenses' ICMS is
    // left to PRateiaFreteDespesas, which adds it once.
    void PRecalculaIcmsNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The receivables of one kind under that document: 0 on the term, 1 a
    // covenant line (its code, value and the document's suffix), 2 the
    // financing.
    void PGeraContasReceber(const QString& NumDocumento, const QString& TipoPedido, const QString& TipoDocto,
                            quint8 Tipo, const QString& CodVinculo, double Valor, const QString& Sufixo,
                            const TResultadoFaturamentoNfVarPed& Resultado);
    void PGeraReceberConvenios(const QString& NumDocumento, const QString& TipoPedido,
                               const TResultadoFaturamentoNfVarPed& Resultado, const QString& TipoDocto);
    QString TipoDoctoReceber() const;

    const std::vector<TNotaFaturamentoNfVarPed>& Notas() const { return notas_; }
    double TotalFaturado() const { return totalFaturado_; }
    const QString& NotaProduto() const { return notaProduto_; }
    const QString& SerieProduto() const { return serieProduto_; }
    bool GerouServico() const { return !notasServico_.isEmpty(); }

private:
    // The steps of PGravaNotaVariosPedidos: the run's totals and lists
    // emptied; the first invoice number (on paper the next free one, an
    // NF-e's drawn in its series); each order checked and its items
    // accumulated, the orders listed for the additional data when
    // ListaPedidos asks (the list returned); the items of every invoice
    // written; then
    // the headers, their links and the spreads over their items.
    void iniciaGravacao();
    void numeroInicial(bool Eletronica);
    QString acumulaPedidos(const TCdoperc& Op, bool Eletronica, bool ListaPedidos);
    void gravaItensNotas(bool Eletronica);
    void gravaCabecalhosNotas(TResultadoFaturamentoNfVarPed& Resultado, bool Eletronica);
    void geraReceberTodos(const QString& NumDocumento, const QString& TipoPedido, const QString& TipoDocto,
                          const TResultadoFaturamentoNfVarPed& Resultado);
    void walkPedido(const TPedidoFaturamentoNfVarPed& Pedido, const TCdoperc& Operacao);
    // The order item's entry in the document of the current invoice.
    void acumulaDocumento(const TItemPedidoDocumentoNfVarPed& Origem);
    // The document item of the line in its invoice's document, kept in step
    // with what is written.
    documentoImpostos::TItemDocumento* itemDocumentoDaLinha(const TLinhaAcumuloNfVarPed& Linha,
                                                           const TNotaFaturamentoNfVarPed& Nota);
    TNotaFaturamentoNfVarPed& notaDaLinha(const TLinhaAcumuloNfVarPed& Linha);
    // The invoice (an index of the invoices) and form of each line of a
    // run on pre-printed forms; empty when the forms do not split it.
    std::vector<std::pair<int, int>> distribuiFormularios();
    // The same on forms with a service part: goods and services fill
    // their own lines of each form.
    std::vector<std::pair<int, int>> distribuiFormulariosServico(int LinhasBens, int LinhasServicos, bool Unica);
    // A goods invoice of the forms under that number.
    void novaNotaFormulario(const QString& Numero);
    void verificaNumero(const QString& NumNf, const QString& Serie, const QString& Mensagem);
    void verificaSalto(const QString& NumNf, const QString& Serie);
    // The product is a service (its register's type "S"), read once a run.
    bool servico(const QString& CodProd);
    // Every document of the run is an NF-e or an NFS-e (none goes on a
    // pre-printed form).
    bool execucaoEletronica() const;
    // Every marked order is a consumer coupon.
    bool somenteCupons() const;
    // The product's data a new document item takes, read with every other
    // product of its order the first time one of them is asked; null when
    // the order does not hold the product (it is then read alone).
    const TProdutoDocumentoNfVarPed* produtoDocumento(const TItemPedidoDocumentoNfVarPed& Origem);
    // Reads the data of every product of the order, once a run; false when
    // it was read already.
    bool carregaPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    static QString chavePedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // FDescricaoItem from the read of the whole order.
    QString descricaoItem(const TPedidoFaturamentoNfVarPed& Pedido, const QString& CodProd);
    // The item's approximate burden row, read once a run for each code and
    // kind.
    void cargaTributaria(documentoImpostos::TItemDocumento& Item);
    // The branch's PIS and COFINS rates, read once a run.
    std::pair<double, double> percPisCofinsFilial();
    // The items of the invoices, written once every line is in its
    // invoice's document, with the PIS/COFINS that document gives them.
    void gravaItensPendentes();
    // The PIS/COFINS columns of the stored items of an invoice from its
    // document, by product and grade ("CodProd|CodGrade"): CST, rate, base
    // and value of PIS, then of COFINS.
    QHash<QString, QVariantList> valoresPisCofinsNota(const QString& NumNF, const QString& Serie) const;
    static QString chavePisCofins(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                  const QString& CodProd, const QString& CodGrade);
    // Grava runs for each description the clerk changed, until it answers
    // false; a failure is raised under the descriptions' own message.
    void descricoesAlteradas(const std::function<bool(const TDescricaoAlteradaNfVarPed&)>& Grava);

    TSQLConnection* conexao_;
    TMotorNfVarPed& motor_;
    IDialogosNfVarPed& dialogos_;
    TDadosFaturamentoNfVarPed& dados_;
    std::unique_ptr<TNumeracaoNfVarPed> numeracao_;
    std::unique_ptr<TCdoperc> operacao_;
    TGradeAcumuloNfVarPed grade_;
    std::vector<TNotaFaturamentoNfVarPed> notas_;
    double totalDesconto_ = 0;
    double totalFrete_ = 0;
    double freteTodos_ = 0;
    double outrasDespesas_ = 0;
    double seguro_ = 0;
    double totalFaturado_ = 0;
    bool retencaoISS_ = false;
    bool novoNumero_ = false;
    int paginaItem_ = 1;
    bool cstCuponsAlterado_ = false;
    bool avisoSimples_ = false;
    QString vencimentos_;
    bool posNota_ = false;
    QString notaProduto_;
    QString serieProduto_;
    QString notasServico_;
    QHash<QString, bool> servicos_;
    std::unique_ptr<TColecaoDocumentoVariosPedidos> documentos_;
    // The header values of the documents that hold for the whole run.
    struct TCabecalhoDocumentos {
        bool Lido = false;
        TIncidenciasOperacaoNfVarPed Incidencias;
        double Desconto = 0;
        double Acrescimo = 0;
        QString Nop;
        QString CodRegTribut;
        double PercCsll = 0;
        double PercPis = 0;
        double PercCofins = 0;
        double VlrMinPisCofins = 0;
    } cabecalhoDocumentos_;
    // What the documents of a run read of the products and parameters.
    struct TLeiturasDocumentos {
        QHash<QString, std::shared_ptr<const TProdutoDocumentoNfVarPed>> Produtos;
        QSet<QString> PedidosLidos;
        // The order's free text, the register's description and kind of
        // each product, by order and product.
        struct TDescricao {
            QString DescLivre;
            QString Descricao;
            QString TipoProd;
        };
        QHash<QString, TDescricao> Descricoes;
        QHash<QPair<bool, int>, std::shared_ptr<const TRegistroCargatrib>> Cargas;
    };
    std::unique_ptr<TLeiturasDocumentos> leituras_;
    // An item row waiting for its invoice's documents to be complete.
    struct TItemPendente {
        TNfsaidiDao::TItemNfVarPed Item;
        QString Nota;
        QString Serie;
        QString CodProd;
        QString CodGrade;
    };
    std::vector<TItemPendente> itensPendentes_;
    // The PIS/COFINS columns written with the run's items, by invoice,
    // product and grade.
    QHash<QString, QVariantList> pisCofinsGravados_;
    // The goods items written with their freight, expenses, discount and
    // insurance shares at 0 ("Nota|Serie|ID_ITEM").
    QSet<QString> rateiosZerados_;
    // What the freight spread reads of each goods item of an invoice
    // ("CodEmpresa|Nota|Serie"), taken with the ICMS recount's read of the
    // same rows just before it and used by the spread that follows.
    struct TItemRateioLido {
        int Id;
        bool Servico;
        double Valor, Rateado, AliqIcm, BaseIcm, AliqIpi;
    };
    QHash<QString, std::vector<TItemRateioLido>> itensRateioLidos_;
    // What the operation and the settings say of the spread of freight and
    // expenses, and the amounts spread.
    struct TRegrasRateioFrete {
        bool FreteIcms = false;
        bool DespesaTributada = false;
        bool IpiFrete = false;
        bool OpIpi = false;
        bool PorServico = false;
        bool SoCupons = false;
        std::shared_ptr<const TParatlm> Paratlm;
        double OutrasDespesas = 0;
        double Frete = 0;
    };
    // PRateiaFreteDespesas of one goods invoice: its items' shares (the rows
    // the ICMS recount read, else read now) written, and its header's sums.
    void rateiaFreteDespesasNota(const TNotaFaturamentoNfVarPed& n, const TRegrasRateioFrete& Regras,
                                 QHash<QString, std::vector<TItemRateioLido>>& lidos, TNfsaidcDao& cabecalhos);
    // The invoices ("Nota|Serie") whose items were written with their share
    // of the header discount and their total after it, so the spreads of
    // the finishing steps have nothing left to write on them.
    QSet<QString> descontosRateados_;
    // The header of each order of the run, read at once when the run starts
    // (the run writes none of these columns).
    struct TCabecalhoPedido {
        QString CodCliente;
        QString Faturado;
        double Seguro = 0;
        double DescontoVlr = 0;
        double DescontoTroca = 0;
        double DescontoPerc = 0;
        double Frete = 0;
        double OutrasDespesas = 0;
    };
    QHash<QString, TCabecalhoPedido> cabecalhosPedidos_;
    bool cabecalhosLidos_ = false;
    void carregaCabecalhosPedidos();
    // The order's header from the run's read; null when the run has not
    // read the headers (the caller reads it alone) or the order has none.
    const TCabecalhoPedido* cabecalhoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido) const;
    // The billable items of the run's orders, read at once when no step of
    // the walk rewrites them before their order is accumulated; by order,
    // each taken once (an order read again reads its own).
    using TItemPedidoLido = TConsultasFaturamentoNfVarPed::TItemPedido;
    QHash<QString, std::vector<TItemPedidoLido>> itensPedidos_;
    bool itensLidos_ = false;
    void carregaItensPedidos();
    std::vector<TItemPedidoLido> itensDoPedido(const TPedidoFaturamentoNfVarPed& Pedido);
    // PAcumulaPedido's steps: an NF-e cannot carry the product's ST under
    // CST 00, 20, 40, 50 and 51 outside the simple regime (raises); the
    // order item's entry for its invoice's document.
    void recusaSTSemCorrespondente(const QString& CodProd, const QString& CodTribut, bool RegimeSimples);
    TItemPedidoDocumentoNfVarPed origemDoItem(const TPedidoFaturamentoNfVarPed& Pedido, const TItemPedidoLido& Item,
                                              const QString& CodProd);
    // The receivables of the run's orders (by branch and NUMDOCORIG) and the
    // service order closed into each order without any, read at once when
    // the run starts; each order's are deleted in its turn.
    struct TReceberPedido {
        QString CodCliente;
        QString TipoDocto;
        QString CodDocto;
    };
    QHash<QString, std::vector<TReceberPedido>> receberPedidos_;
    QHash<QString, QString> osPedidos_;
    bool receberLidos_ = false;
    void carregaReceberPedidos();
    std::vector<TReceberPedido> receberDoDocumento(const QString& CodEmpresa, const QString& NumDocOrig);
    // Each item's share of its invoice's header discount, the cents left
    // over on the last item, as the spread of the finishing steps would
    // write it; by item index in itensPendentes_.
    QHash<size_t, std::pair<double, double>> rateiaDescontoPendentes();
    QHash<QString, double> fatoresRateioPendentes() const;
};
