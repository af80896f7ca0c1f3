#pragma once

#include <QString>

class TMotorDigEmNf;
class TCdoperc;
class IFormularioFatura;

// The billing start of the entry form: the checks of the header, the items,
// the operation and the parameters, the taxes of every item and the hand-over
// of the taxed document to the issuing form. Writes nothing but what its
// steps name (prescriptions, a cleared sale type).
//
// A check that refuses shows its message and returns the form to header
// consultation; the button BtFatCab is enabled again however the click ends.
class TFaturamentoDigEmNf {
public:
    explicit TFaturamentoDigEmNf(TMotorDigEmNf& Motor);
    ~TFaturamentoDigEmNf();

    // "&Faturar": runs the checks in order and opens the issuing form.
    void BtFatCabClick();

    // With PARAFAT.UltrapassarDescontoMaximoGrupo on: the items of the sale
    // beyond their group's limit, once the header's discount (money plus
    // percentage of the sale total) is counted, stop billing unless a
    // supervisor authorises it.
    bool FValidaDescontoMaximoGrupo();
    // A sales return whose returned order's NF-e is not authorised: the
    // warning, and true (refuse).
    bool FNFeDevolvidaNaoAutorizada();

    // Billing stopped on an inactive sale type
    bool TipoVendaRecusado() const { return tipoVendaRecusado_; }
    void DefinirTipoVendaRecusado(bool Valor) { tipoVendaRecusado_ = Valor; }
    // The NF-e send could not sign with the A3 certificate
    bool FalhaAssinaturaA3() const { return falhaAssinaturaA3_; }
    void DefinirFalhaAssinaturaA3(bool Valor) { falhaAssinaturaA3_ = Valor; }
    // The issuing form warned about printing
    bool AvisoImpressaoFatura() const { return avisoImpressaoFatura_; }
    void DefinirAvisoImpressaoFatura(bool Valor) { avisoImpressaoFatura_ = Valor; }
    // Approximate-tax text of the billed document
    const QString& TextoTributosAproximados() const { return textoTributosAproximados_; }
    void DefinirTextoTributosAproximados(QString Valor) { textoTributosAproximados_ = std::move(Valor); }
    // Serials were reserved for the document
    bool ReservaSeries() const { return reservaSeries_; }
    void DefinirReservaSeries(bool Valor) { reservaSeries_ = Valor; }

private:
    // The run itself; true when the issuing form was opened.
    bool fatura();
    // Shows Mensagem as a warning and returns to header consultation.
    bool recusa(const QString& Mensagem);
    bool voltaCabecalho();
    const TCdoperc& operacao() const;
    QString texto(const QString& Controle) const;
    bool usuarioPodeFaturar() const;
    // An ST refund document has its entry invoice chosen.
    bool ressarcimentoEscolhido() const;
    bool validaApuracaoST();
    bool validaDocumentoSemItens();
    bool validaLotesConsignacao();
    void descontoAtacado();
    bool abreFormularioFatura();
    void aplicaDocumentoEspecial(IFormularioFatura& Fatura);

    // The checks of special documents and item data whose rules come with
    // their own topics; each answers as it does for a document without
    // what it handles and raises "Rotina não implementada!" when the
    // document has it.
    bool FExisteVeiculoSemLocalEntrega();
    bool FInformaReceituarios();
    bool FVerificaLotesPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                              const QString& DocPreVenda);
    bool FInformaValorApuracaoST();
    bool FValidaSaldoEntregaFutura();
    bool FValidaDataBaixaEstoque();
    void PCalculaDescontoAtacado();
    bool FPedidoImportadoFaturado();

    TMotorDigEmNf& m_;
    bool tipoVendaRecusado_ = false;
    bool falhaAssinaturaA3_ = false;
    bool avisoImpressaoFatura_ = false;
    QString textoTributosAproximados_;
    bool reservaSeries_ = false;
};
