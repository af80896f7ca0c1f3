#pragma once

#include "invoicing/several_orders/engine/motor_nf_var_ped.h"

#include <QString>
#include <memory>
#include <vector>

class IVisaoNfVarPed;
class TCdoperc;
class TColPedidoc;
class TPedidoc;
class TPedidoi;

// The order selection of the several-orders screen: the period and the
// search of the customer's orders into the grid, the marking and its
// running totals, and the closing of the selection: the checks of the
// marked orders, the items' CFOPs, the load and lock of the orders for the
// user, and the questions the checks ask about an order. The selection
// keeps the rows, the loaded orders and the totals it writes; the engine
// hands them to every topic.
class TSelecaoNfVarPed {
public:
    explicit TSelecaoNfVarPed(TMotorNfVarPed& Motor);
    ~TSelecaoNfVarPed();
    TSelecaoNfVarPed(const TSelecaoNfVarPed&) = delete;
    TSelecaoNfVarPed& operator=(const TSelecaoNfVarPed&) = delete;

    // The order rows of the last search, with their marks.
    const std::vector<TLinhaPedidoNfVarPed>& Pedidos() const { return pedidos_; }
    // The running totals of the marked rows.
    int QtdeSelecionados() const { return QtdeSelecionados_; }
    double TotalSelecionados() const { return TotalSelecionados_; }
    double LiquidoSelecionados() const { return LiquidoSelecionados_; }
    double DescontosSelecionados() const { return DescontosSelecionados_; }
    // The orders the closing loaded for the user; null before a closing.
    TColPedidoc* PedidosCarregados() const { return PedidosCarregados_.get(); }
    // Back to no rows, no loaded orders and no totals.
    void Limpa();
    // Every row marked, without any check (the imported partner orders).
    void MarcaTodasAsLinhas();
    // No search running.
    void EncerraBusca() { Buscando_ = false; }

    // A blank start is 01/01/1950, a blank end 01/01/2999; otherwise the
    // period is checked from the edit that was left.
    bool FValidaDataInicial();
    bool FValidaDataFinal();
    // The search of the customer's billable orders of the period into the
    // grid; whether orders were listed.
    bool PLocalizaPedidos();
    // Totalpedido of an order's row.
    double FTotalPedidoGrade(const TPedidoc& Pedido, double TotalSemDesconto) const;
    // Whether a coupon order (type "56") was wholly returned in return
    // orders, with the reason in Mensagem; Rotulo is its grid label.
    bool FCupomDevolvido(const QString& TipoPedido, const QString& CodPedido, QString& Mensagem,
                         const QString& Rotulo) const;
    // The grid's type label of an order.
    static QString RotuloTipoPedido(const TPedidoc& Pedido);

    // Running totals of the marked rows; whether a row is marked.
    bool FTotalizaSelecionados();
    // A double click (or Enter, Space) on the row: unmarks a marked row,
    // marks an unmarked one.
    void grdPedidosDblClick(int Linha);
    // Marks or unmarks every row not wholly returned.
    void PMarcaTodosPedidos(bool Marcar);
    // "Marcar Todos" checked when every row not wholly returned is marked.
    void PAtualizaMarcarTodos();
    void PMarcaPedido(int Linha, bool Marcar);

    // "&Encerrar Seleção": checks the marked orders (refused ones are
    // unmarked and listed), loads and locks the rest for the user; a
    // closing that does not end releases the user's selection.
    void BtEncerraSelecaoClick();
    // A quantity that is not a whole number of times the product's
    // multiple, the quotient written with 15 significant digits as the
    // check always did (12 of 5 is refused, 0.3 of 0.1 passes).
    static bool QuantidadeForaDoMultiplo(double Quantidade, double Multiplo);
    // The checks of every marked order; a refused order is unmarked with
    // its reason in the inconsistency list. False, after its warning, when
    // no operation is chosen.
    bool PValidaPedidosSelecionados();
    // Loads the marked orders and takes them for the user; false, with
    // the orders another user holds named, when some are taken.
    bool FCarregaPedidosSelecionados();
    // Unmarks the order of the row and lists it as refused with the reason.
    void recusaPedido(int Linha, const QString& Descricao, const QString& Motivo);

    // --- the items' CFOPs at closing ------------------------------------------
    // Before the orders are loaded: the clerk confirms the pre-sales' items
    // in their window, or the items without a CFOP get the operation's.
    void PCFOPItensSelecao();
    // The confirmation window once per marked pre-sale ("55"), in grid order.
    void PConfirmaItensPreVenda();
    // Every marked order's items without a CFOP (every item of a pre-sale)
    // take the operation's first CFOP that their tax code allows.
    void PDefineCFOPItens();
    void PDefineCFOPItensPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    bool FCFOPPermitidoCST(const QString& CodTribut, const QString& CFOP);
    // "&Não Faturados" (F10): the customer's orders of the period still to
    // be billed, read-only.
    void btNaoFaturadosClick();
    // The closing's warning that the services of an NF-e without NFS-e are
    // left out of the invoice, when the payment no longer matches.
    void PAvisaServicosDesconsiderados();
    // The payment term of the selection against the branch's tax regime;
    // a refusal is told, the closing goes on.
    void PValidaRegimePrazo();

    // --- questions about the orders, products and registers ------------
    // The order of the grid row has no settled receivable that keeps it
    // from an operation generating receivables.
    bool FSemRecebimentosBaixados(int Linha);
    // The invoice (DOCURECFATURA) of an origin document; empty when none.
    QString FFaturaPedido(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig);
    // A walk-in product ("P…", "S…") occurs more than once in the marked
    // orders; with a grid row, only a product of that row's order counts.
    bool fVerificaProdutoAvulso(int Linha = -1);
    // The order has walk-in items an electronic invoice cannot carry
    // (services alone pass while services go on paper).
    bool FPedidoItemAvulsoNFe(const TPedidoc& Pedido);
    // The receivables of the order were gathered into an invoice or group.
    bool FPedidoDocumentosAgrupados(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoPedido,
                                    const QString& CodPedido);
    // The fiscal-printer coupon behind the order of a grid row exists and is
    // the screen's customer's; otherwise the order is listed as refused.
    bool FValidaCupomECF(int Linha);
    // Under the partner import, once a partner order was imported, an
    // order without a cancelled invoice skips most of the closing's checks.
    bool FIgnorarValidacaoPedido(int Linha);
    // The order was billed on an invoice that is now cancelled.
    bool FPedidoNFCancelada(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The order is sold on a financing other than the one remembered from
    // the marked orders; the first financing met is remembered, and meeting
    // the remembered one again forgets it.
    bool FFinanciamentoDiferente(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The exchange credit an order used as payment.
    double FValorTrocaPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido);
    // False, with the reason, for an order paid with an exchange credit under
    // an operation generating receivables.
    bool FValidaTrocaPedido(int Linha, QString& Mensagem);
    // A service, a blank code or a product with an NCM.
    bool FProdutoTemNCM(const QString& CodProd);
    // Every item of the marked orders has a valid NCM; the others listed.
    bool FNCMItensValido();
    // The registers allow the branch's electronic documents; otherwise the
    // clerk is told why.
    bool FValidaCadastrosDocumentoEletronico();
    bool FAmbienteProducao();
    bool FEstadoTemAliquota(const QString& Estado);
    bool FProdutoTipoServico(const QString& CodProd);
    // The item was refused (its quantity 0 and some quantity refused).
    bool FItemRecusado(const TPedidoi& Item);
    // Under an operation with IPI, an item of the order carries IPI (its
    // own rate, else its product's rate or value).
    bool FPedidoTemIPI(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente,
                       const QString& TipoPedido);
    // The order, or another marked one, has an item without ISS rate;
    // without any, false only for a branch of MG issuing services apart.
    bool FNFeTemItemICMS(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente,
                         const QString& TipoPedido);
    // The clerk declined to invoice services of the order without ISS rate.
    bool FRecusaServicosSemISS(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

private:
    // What the search asks of every order it lists.
    struct TBuscaPedidos {
        bool SemDestinoOutro = false;  // orders bound for another destination (2) left out
        bool AbaterTrocas = false;     // exchanges marked and taken off the totals
        bool ValorLiquido = false;     // exchanged items at their net values
    };
    void preencheLinha(TPedidoc& Pedido, const TBuscaPedidos& Busca);
    bool validaData(bool Inicial);
    bool FValidaPedidoImportacao(int Linha);
    bool FValidaItensPedido(int Linha);
    bool FOperacaoNaoAceitaItens(int Linha, const TCdoperc& Operacao, const TPedidoc& Pedido);
    bool FValidaServicosOperacao(int Linha, const TCdoperc& Operacao, const TPedidoc& Pedido);
    bool FValidaMultiplosPedido(int Linha, const TPedidoc& Pedido);
    bool FValidaMisturaCupomFiscal(int Linha);

    TMotorNfVarPed& m_;
    IVisaoNfVarPed& v_;
    std::vector<TLinhaPedidoNfVarPed> pedidos_;
    bool Buscando_ = false;
    int QtdeSelecionados_ = 0;
    double TotalSelecionados_ = 0;
    double LiquidoSelecionados_ = 0;
    double DescontosSelecionados_ = 0;
    int PedidosEncontrados_ = 0;
    std::unique_ptr<TColPedidoc> PedidosCarregados_;
    // The financing (sale code and type) of a marked order.
    QString FinanciamentoLembrado_;
};
