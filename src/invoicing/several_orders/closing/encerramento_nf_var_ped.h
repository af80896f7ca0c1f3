#pragma once

#include "invoicing/several_orders/engine/motor_nf_var_ped.h"

#include <QString>
#include <memory>
#include <vector>

class IDialogosNfVarPed;
class IVisaoNfVarPed;
class TColPedidoi;
class TFormaPagamentoMovanta;
class TNfsaidc;
class TPedidoc;

// The closed selection of the several-orders screen: the net item values of
// exchanges, the item viewer, the payment forms with the amount they cover,
// and the withholdings and document checks the closing leaves.
class TEncerramentoNfVarPed {
public:
    explicit TEncerramentoNfVarPed(TMotorNfVarPed& Motor);
    ~TEncerramentoNfVarPed();
    TEncerramentoNfVarPed(const TEncerramentoNfVarPed&) = delete;
    TEncerramentoNfVarPed& operator=(const TEncerramentoNfVarPed&) = delete;

    // --- net item values of exchanges ----------------------------------------
    // In use when exchanged quantities are deducted and the branch takes
    // the exchanged items at their net value (setting present and on).
    bool FUsaValorLiquidoTrocas() const;
    // The order's total as billing counts it: pre-sales without a DAV by the
    // till's truncation, the others by their own; its surcharge added.
    double FRetornaTotalPedido(const TPedidoc& Pedidoc) const;
    // Moves the order's discount and surcharge into its items' unit prices
    // (their apportioned totals), keeping its total: the last item takes the
    // cents left over. Only when the setting is on and the order has items.
    void PAplicaValorLiquidoItens(TPedidoc& Pedidoc);
    // A NFC-e order's items take the unit price and surcharge of the
    // invoice's lines where the order's price is higher or the line has a
    // surcharge; Nfsaidc receives the order's invoice (none without one).
    void PAjustaPrecosNFCe(TPedidoc& Pedidoc, std::shared_ptr<TNfsaidc>& Nfsaidc);
    // Some product occurs more than once among the items.
    static bool FPossuiProdutoRepetido(const TColPedidoi& Itens);

    // --- the item viewer ---------------------------------------------------
    // One row per product of the marked orders, in the orders' and items'
    // order, with its quantity summed over them.
    void PMontaGradeItens();
    // The rows, whose texts the clerk may change in the viewer.
    std::vector<TItemVisualizadoNfVarPed>& ItensVisualizados() { return ItensVisualizados_; }
    // "&Visualizar Itens": false, after its warning, when stock is kept by
    // grade; otherwise the header controls are disabled and the rows filled.
    bool BtVisualizarItensClick();
    // "&Voltar": the header controls back, the closed selection's fields
    // kept disabled.
    void BtVoltarClick();
    // The row picked in the viewer (0 based; -1 none): its product and
    // quantity for the serial reservation; whether its texts may be edited.
    bool GridAlteraDescProdSelectCell(int Linha);
    const QString& ProdutoSelecionado() const { return ProdutoSelecionado_; }

    // --- the payment forms -------------------------------------------------
    // "Formas Pa&gamento": the payment-forms screen edits the composite
    // (TTelaFormasPagamentoNfVarPed), then the summary is shown.
    void btnFormaPagamentoClick();
    void PInformaFormasPagamento();
    // The summary lines in FPagto1 to FPagto9 and the two totals
    // TotalFormasPagamento and DiferencaTotal.
    void PExibeFormasPagamento();
    // The summary hidden, both totals 0, the retention button off.
    void PZeraFormasPagamento();
    // Every form of the composite emptied.
    void PLimpaFormasPagamento();
    // A branch of "BA" under the simple regime that prefers the simple
    // profile, and a consumer (a natural person) of its own state.
    bool FPriorizaPerfilSimplesNacional(const QString& UF);
    // The customer's state (CLIENTE.ESTADO), empty when unknown.
    QString FEstadoCliente(const QString& CodCliente);
    // The composite made for the closed selection: its orders, branch,
    // customer, numbers, the amount to cover and the forms the orders were
    // already paid with.
    void PPreparaFormaPagamento();
    // The taxes withheld on the documents' services (and what the net
    // selected total exceeds the composite's amount by) spread over the
    // payment forms, so that they add up to what the customer pays; an
    // electronic billing only.
    void PRateiaRetencoesPagamento();
    // SomenteServicos for the closed selection: an electronic billing whose
    // marked orders hold services only.
    void PVerificaSomenteServicos();
    // The payment composite of the selection; nullptr before one is made.
    const std::shared_ptr<TFormaPagamentoMovanta>& FormaPagamento() const { return FormaPagamento_; }
    void DefinirFormaPagamento(std::shared_ptr<TFormaPagamentoMovanta> Forma) { FormaPagamento_ = std::move(Forma); }
    // The composite is let go once a billing has used it.
    void DescartarFormaPagamento() { FormaPagamento_.reset(); }
    // What the payment forms must cover, and the taxes withheld on it.
    double ValorNotaPagamento() const { return ValorNotaPagamento_; }
    double TotalRetidoPagamento() const { return TotalRetidoPagamento_; }
    void DefinirValorNotaPagamento(double Valor) { ValorNotaPagamento_ = Valor; }
    void DefinirTotalRetidoPagamento(double Valor) { TotalRetidoPagamento_ = Valor; }
    // The payment screen rebuilds the payment from the orders.
    bool ReformularPagamento() const { return ReformularPagamento_; }
    // Every item of the billing is a service.
    bool SomenteServicos() const { return SomenteServicos_; }

    // --- withholdings and the documents' checks ------------------------------
    // "Retenção Impostos": the taxes the customer withholds on the last
    // goods document; a changed total with payment forms informed has them
    // informed again.
    void btnInfRetImpostosClick(IDialogosNfVarPed& Dialogos);
    // "Destacar INSS" (its new state): the INSS on the selection's total at
    // the parameters' rate on every document, or none.
    void chkDestacarINSSClick(bool Marcado);
    // "Dedução base ISS": the deduction window over the documents, then
    // their totals again.
    void btnDeducaoBaseISSClick(IDialogosNfVarPed& Dialogos);
    void PInformaDeducaoBaseISS(IDialogosNfVarPed& Dialogos);
    // A simple-regime document's ST base is the sum of its items' (the
    // items whose CSOSN takes no ST listed); false refuses.
    bool FValidaSomaST();
    // The IPI of the documents' items: a fractional rate the DANFE cannot
    // show, or a rate without tax profile, listed; false when one was.
    bool PCarregaIPIDocumentos();
    // The checks of the documents a closing makes, and the retention and
    // deduction buttons it leaves.
    void PChecagensDocumentosEncerramento();
    // The documents' items carry the benefit codes the branch's state asks
    // for (an NF-e branch outside the simple regime whose state both lists
    // name); false with the items listed.
    bool FCodigosBeneficioDocumentos();
    void PHabilitaRetencoesEncerramento();

private:
    TMotorNfVarPed& m_;
    IVisaoNfVarPed& v_;
    std::vector<TItemVisualizadoNfVarPed> ItensVisualizados_;
    QString ProdutoSelecionado_;
    double QuantidadeSelecionada_ = 0;
    std::shared_ptr<TFormaPagamentoMovanta> FormaPagamento_;
    double ValorNotaPagamento_ = 0;
    double TotalRetidoPagamento_ = 0;
    bool ReformularPagamento_ = false;
    bool SomenteServicos_ = false;
    bool DestaqueINSSProprio_ = false;
};
