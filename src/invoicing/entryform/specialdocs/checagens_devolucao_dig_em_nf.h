#pragma once

#include <QString>
#include <optional>
#include <QDateTime>
#include <memory>

class TCdoperc;
class TColRestituicaoicmsstdev;
class TDevolucaoBO;
class TNfsaidcapuracaoicmsst;
class TNfsaidcressarcimentost;
class TMotorDigEmNf;

// The checks and small copies of return documents (sales returns of kind
// "A", purchase returns of kind "B", symbolic returns, returns of several
// orders) and a few operation rules: the products of a sales return, the
// CFOP of a return, the link between a customer and its supplier record,
// the supplier's own invoice number, the professional copied from the
// returned order, and the note on PDV orders that may not be returned.
class TChecagensDevolucaoDigEmNf {
public:
    explicit TChecagensDevolucaoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // Copies the professional (and its commission) of the returned order to
    // the document, in the running save.
    void PCopiaProfissionalDevolucao();
    // The typed operation is the one for returns of ready-delivery sales.
    bool FOperacaoProntaEntregaDevolucao();
    // A sales return needs items, none of them a service, and (returning
    // several orders with serials) as many serials as each quantity.
    bool FValidaDevolVendaProd();
    void PInfoDevolucaoPDV();
    void SbInfPedidoDevolClick();
    // Opens (enables) or closes the return-order fields of the header; the
    // order-number caption and length and the origin-series fields of a
    // complement go back to their plain state either way.
    void PDevolucaoVisivel(bool Habilitar);
    // The supplier's own number of an incoming invoice, else NumeroNF.
    void FNumeroNFOriginal(const QString& NumeroNF, const QString& CodFornec, QString& Resultado);
    // The supplier record of a customer ("" none).
    void FFornecedorDoCliente(const QString& CodCliente, QString& CodFornec);
    void CodPedidoDevolChange();
    // A return operation takes a return (or reversal) CFOP, and only a
    // return operation does; a blank CFOP passes.
    bool FValidaCFOPDevolucao(const QString& CFOP);
    // The customer's supplier record points back at the customer.
    bool FValidaAmarracaoClienteFornecedor();
    // The CFOP is one that reversal invoices may carry.
    bool FCfopGeraNotaEstorno(const QString& CFOP);

    // --- the returned order of a sales return (devolucao_cabecalho_dig_em_nf.cpp)

    // The header's order of a sales return, read by FLocalizaPedidoCDevol.
    struct TPedidoCDevol {
        QString CodCliente, Nome, DevVenda, DevCmp, Faturado, CodVendedor, CodOper;
    };
    const std::optional<TPedidoCDevol>& PedidoCDevol() const { return pedidoCDevol_; }

    // The type of the returned order: exactly "51", "55" or "56" ("51" or
    // "56" when the list offers two).
    bool TipoPedidoDevolExit2();
    void TipoPedidoDevolExit();
    // The types a return may name, by the operation: without "55 - PDV Não
    // Fiscal" for a sales return of kind "A" when PDV orders may not be
    // returned (PARANF.PERMITEDEVOLPDV "N").
    void PListaTiposPedidoDevol(const TCdoperc& Op);
    // The list follows the typed type; no type empties the list and the
    // returned number.
    void TipoPedidoDevolChange();
    // The chosen entry's type goes into the field; true when the focus is
    // to move on (the choice was not made with Esc, Enter or the arrows).
    // A purchase return, or a sales return typed item by item, then names
    // its origin documents per item.
    bool MostraTipoPedidoDevolClick();
    // Entered with Enter and no type: the first entry ("51") is chosen and
    // the answer is true (the list drops down).
    bool MostraTipoPedidoDevolEnter();
    void CodPedidoDevolExit();
    // The returned order (number padded to 8 digits): present, not
    // cancelled, billed, not a return itself, not imported elsewhere; takes
    // its seller and, when none is typed, its customer (unless Sender is
    // the header's OK button).
    bool CodPedidoDevolExit2(const QString& Sender);
    // The order of the branch, type and number, of the customer given (any
    // when empty), unless cancelled; kept in PedidoCDevol().
    bool FLocalizaPedidoCDevol(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                               const QString& CodCliente);

    // --- the returned incoming invoice of a purchase return ------------------

    void PDevCompraVisivel();
    bool CodPedidoDevolEntradaExit2();

    // The invoice of several orders a sales return names, loaded by the
    // Header; absent until it is (the process's object is used then).
    const std::shared_ptr<TDevolucaoBO>& DevolucaoVariosPedidos() const { return devolucaoVariosPedidos_; }
    void DefinirDevolucaoVariosPedidos(std::shared_ptr<TDevolucaoBO> Valor)
    {
        devolucaoVariosPedidos_ = std::move(Valor);
    }
    // Number of that invoice as accepted
    const QString& NumNfDevolucaoVariosPedidos() const { return numNfDevolucaoVariosPedidos_; }
    void DefinirNumNfDevolucaoVariosPedidos(QString Valor) { numNfDevolucaoVariosPedidos_ = std::move(Valor); }
    // Number of the returned document
    const QString& DocumentoDevolvido() const { return documentoDevolvido_; }
    void DefinirDocumentoDevolvido(QString Valor) { documentoDevolvido_ = std::move(Valor); }
    // Incoming invoice a purchase return names
    const QString& NotaEntradaEscolhida() const { return notaEntradaEscolhida_; }
    void DefinirNotaEntradaEscolhida(QString Valor) { notaEntradaEscolhida_ = std::move(Valor); }
    // The ICMS ST apuração of the document (period, ICMS ST and FEM) and
    // the return notes an ST restitution claims back with its value;
    // Absent until typed or loaded.
    const std::shared_ptr<TNfsaidcapuracaoicmsst>& ApuracaoST() const { return apuracaoST_; }
    void DefinirApuracaoST(std::shared_ptr<TNfsaidcapuracaoicmsst> Valor) { apuracaoST_ = std::move(Valor); }
    const std::shared_ptr<TColRestituicaoicmsstdev>& RestituicoesST() const { return restituicoesST_; }
    void DefinirRestituicoesST(std::shared_ptr<TColRestituicaoicmsstdev> Valor) { restituicoesST_ = std::move(Valor); }
    double ValorRestituicaoST() const { return valorRestituicaoST_; }
    void DefinirValorRestituicaoST(double Valor) { valorRestituicaoST_ = Valor; }
    // ICMS OP credit of an adjustment note (its total typed)
    double ValorCreditoIcmsOp() const { return valorCreditoIcmsOp_; }
    void DefinirValorCreditoIcmsOp(double Valor) { valorCreditoIcmsOp_ = Valor; }
    // Its reference month (first day), invalid until typed
    const QDateTime& DataCreditamentoIcmsOp() const { return dataCreditamentoIcmsOp_; }
    void DefinirDataCreditamentoIcmsOp(QDateTime Valor) { dataCreditamentoIcmsOp_ = std::move(Valor); }
    // The last entry document an ST refund names, kept between calls.
    const std::shared_ptr<TNfsaidcressarcimentost>& RessarcimentoST() const { return ressarcimentoST_; }
    void DefinirRessarcimentoST(std::shared_ptr<TNfsaidcressarcimentost> Valor) { ressarcimentoST_ = std::move(Valor); }
    // The issued-invoice selection runs from its button
    bool SelecaoNotasPeloBotao() const { return selecaoNotasPeloBotao_; }
    void DefinirSelecaoNotasPeloBotao(bool Valor) { selecaoNotasPeloBotao_ = Valor; }

    // The DIFAL of a DIFAL complement, typed on choosing its origin invoice:
    // FCP and ICMS due to the destination state, ICMS due to the origin.
    struct TDifalComplemento {
        double FcpUfDest = 0, IcmsUfDest = 0, IcmsUfOrig = 0;
    };
    const TDifalComplemento& DifalComplemento() const { return difalComplemento_; }
    void DefinirDifalComplemento(const TDifalComplemento& Valor) { difalComplemento_ = Valor; }
    // The CT-e a freight-annulment note annuls; empty when none was chosen.
    struct TNotaAnulada {
        QString Numero, Serie, Chave;
        QDateTime DataEmissao;
        double Valor = 0;
        QString CodFornec, CodCliente, Nop, ContribuinteIcms;
        double TotalIcm = 0, BaseIcm = 0;
    };
    const TNotaAnulada& NotaAnulada() const { return notaAnulada_; }
    void DefinirNotaAnulada(const TNotaAnulada& Valor) { notaAnulada_ = Valor; }

private:
    std::optional<TPedidoCDevol> pedidoCDevol_;
    // Some document of the branch (type "51" or "56") was imported from
    // the order.

    TMotorDigEmNf& m_;
    TDifalComplemento difalComplemento_;
    TNotaAnulada notaAnulada_;
    std::shared_ptr<TDevolucaoBO> devolucaoVariosPedidos_;
    QString numNfDevolucaoVariosPedidos_;
    QString documentoDevolvido_;
    QString notaEntradaEscolhida_;
    std::shared_ptr<TNfsaidcapuracaoicmsst> apuracaoST_;
    std::shared_ptr<TColRestituicaoicmsstdev> restituicoesST_;
    double valorRestituicaoST_ = 0;
    double valorCreditoIcmsOp_ = 0;
    QDateTime dataCreditamentoIcmsOp_;
    std::shared_ptr<TNfsaidcressarcimentost> ressarcimentoST_;
    bool selecaoNotasPeloBotao_ = false;
};
