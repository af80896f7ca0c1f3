#pragma once

#include "core/funcoes/registro.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class TCdoperc;
class TCliente;
class TClientDataSet;
class TDigitacaoEmissaoNfBO;
class TPedidoc;
class TPedidoi;
class TVendaNF;

// The header fields of the entry form that the billing reads, as the clerk
// left them ("CodOper" is the edit's text, not the operation row).
struct TCamposEntrada {
    QString CodPedido;
    QString CodOper;
    QString CodCliente, MostraCliente;
    QString CodTranspt;
    QString CodVendedor, MostraVendedor;
    QString TipoVenda, MostraTipoVenda;
    QString DataPedido;
    QString CodPrazo, MostraPrazo;
    QString CodPedidoDevol, TipoPedidoDevol, MostraTipoPedidoDevol;
    QString CFOPCabec, CFOPCabec2;
    double DescontoVlr = 0;
    double DescontoPerc = 0;
    QString CBReceberImpOrc;  // "Data de emissão da NF" or "Data do orçamento"
};

// What the invoice issuing form and the other billing screens read and call
// on the open entry form: its header fields, the order, item, operation and
// customer rows, a few values it keeps, and the services it lends. The
// writes the billing makes have their own setters; nothing else is written.
class IDocumentoEntrada {
public:
    virtual ~IDocumentoEntrada() = default;

    virtual TCamposEntrada Campos() const = 0;
    // The payment term the billing chose, or cleared after a billed run.
    virtual void DefinirPrazo(const QString& CodPrazo, const QString& MostraPrazo) = 0;
    // The returned order the returns step of the billing names: its type
    // and code into the header fields and, when given, the chosen return
    // document.
    virtual void DefinirPedidoDevolvido(const QString& TipoPedidoDevol, const QString& CodPedidoDevol,
                                        const std::optional<QString>& CodDocumentoDevolvido) = 0;
    // The chosen return document; whether the header shows the returned
    // order's type field.
    virtual QString CodDocumentoDevolvido() const = 0;
    virtual bool TipoPedidoDevolVisivel() const = 0;
    // The returned order of a sale return exists (not cancelled); an empty
    // customer matches any.
    virtual bool FLocalizaPedidoCDevol(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                       const QString& CodCliente) = 0;
    // The header discount the billing settles, kept in the header row too.
    virtual void DefinirDesconto(double DescontoPerc, double DescontoVlr) = 0;

    // The order header (absent when none is shown), its live items in the
    // grid's order, the header's operation and customer (absent: none).
    virtual TPedidoc* PedidoC() = 0;
    virtual QList<TPedidoi>& PedidoI() = 0;
    virtual const TCdoperc* CdOperc() const = 0;
    virtual const TCliente* Cliente() const = 0;

    // "I" include, "L" print, "C" a billed imported DAV; empty otherwise.
    virtual QString Modo() const = 0;
    // TPOPERACAO of the header's operation, one letter.
    virtual QString TpOperacao() const = 0;
    // The operation asks for the INSS withheld.
    virtual bool SolicitaInssRetido() const = 0;
    // The wholesale discount of the document.
    virtual double ValorDescontoAtacado() const = 0;
    // The exchange kind of the document (1 with, 2 without a fiscal
    // document, 0 none).
    virtual int NumeroTroca() const = 0;
    virtual bool ImportadoDeOrcamento() const = 0;
    // The installation prints the invoices of its quotes in the proposal's
    // own layout (read once when the form opened).
    virtual bool ModoProposta() const = 0;
    // The key of the coupon the form is importing, empty when none is
    // pending; the several-orders screen clears it when it refuses a coupon
    // whose customer withholds PIS/COFINS/CSLL.
    virtual QString ChaveCupomImportacao() const = 0;
    virtual void DefinirChaveCupomImportacao(const QString& Chave) = 0;
    // The quote of that branch and code is stored: an order naming it came
    // from it.
    virtual bool FVerificaOrcImportado(const QString& CodEmpresa, const QString& CodOrc) const = 0;
    // The payment term remembered from the sale's payment forms; cleared
    // after a billed run.
    // The slips after the invoice can be printed: cleared when the form
    // opened with slips wanted but no wallet configured for them.
    virtual bool BoletoConfigurado() const = 0;
    virtual QString CodPrazoMemorizado() const = 0;
    virtual void LimparPrazoMemorizado() = 0;
    virtual QString TextoTributosAproximados() const = 0;
    virtual double ValorFreteAnulado() const = 0;
    virtual QString NumeroNotaEntradaDevolvida() const = 0;
    // Forgets the serials the entry form reserved for the document.
    virtual void LimparReservaSeries() = 0;

    // The sale of the order as the tax engine built it at the billing
    // start, and the document object of its taxes (neither owned; null
    // before the billing start).
    virtual TVendaNF* VendaNF() = 0;
    virtual TDigitacaoEmissaoNfBO* GetDigitacaoEmissaoNfBO() = 0;
    // The value of the stored order as its invoice will show it.
    virtual double PII_CalculaValorPedidoQ(const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido, bool AplicaDescontoCab, double DescontoPerc,
                                           double DescontoVlr, double Frete, double DescontoAdicional,
                                           double OutrasDespesas, double Seguro, const QString& TipoFrete,
                                           int CasasDecimais, bool SomaIPI) = 0;
    // Whether every listed product, grade and quantity may be sold short,
    // asking the release password for what is not yet released.
    virtual bool FAutorizQteProds(TClientDataSet& Lista) = 0;
    // The header CFOP is an import's.
    virtual bool FOperacaoImportacao() const = 0;
    // The order comes from a DAV or quote already used.
    virtual bool FVerificaUtilizacaoDAV() const = 0;
    // The order was imported from a DAV pre-sale (its quote is the order
    // it was imported from, of type "55").
    virtual bool FImportadoDePreVenda() const = 0;
    // The entry form moves the stock when it saves the order.
    virtual bool FBaixaEstoqueNFAuto() = 0;
    // Rewrites the lot write-offs (LOTEMOVBAIXA) of one billed item from its
    // lot movements, inside the billing's run; SaidaConsignacao "S" records
    // the quantity as sent on consignment.
    virtual void PGravaLoteMovBaixa(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                                    const QString& CodProd, const QString& CodCliente, const QDateTime& Data,
                                    const QString& SaidaConsignacao, int IdItem)
    {
        (void)CodEmpresa, (void)TipoMov, (void)Documento, (void)CodProd, (void)CodCliente, (void)Data;
        (void)SaidaConsignacao, (void)IdItem;
        registroDetalhe::naoImplementada();
    }
    // The lot movements of one item billed by an entry on an own document
    // become entry lots, inside the billing's run (CodFornec is not used:
    // each lot keeps its movement's supplier); DataEntrada "dd/mm/yyyy".
    virtual void PGravaLoteEntrada(const QString& CodEmpresa, const QString& Documento, const QString& CodProd,
                                   const QString& CodFornec, const QString& DataEntrada, double Preco, int IdItem)
    {
        (void)CodEmpresa, (void)Documento, (void)CodProd, (void)CodFornec, (void)DataEntrada, (void)Preco;
        (void)IdItem;
        registroDetalhe::naoImplementada();
    }
    // Every lot-controlled item of the document has its lots, with the stock
    // PARATLM.ACAONFSEMESTOQUE asks for.
    virtual bool FVerificaLotesPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                      const QString& DocPreVenda)
    {
        (void)CodEmpresa, (void)TipoPedido, (void)CodPedido, (void)DocPreVenda;
        registroDetalhe::naoImplementada();
    }

    // Brings the entry form back to the front after a billed run.
    virtual void Mostrar() = 0;
    // The entry form is in its item section.
    virtual bool EmItens() const = 0;
    // Switches the entry form between its header and its items (from the
    // items, back to the header).
    virtual bool FMudaDeOpcao() = 0;

    // --- set-up of the issuing form ---
    // The approximate-tax text the additional data holds, after a discount
    // changed it.
    virtual void DefinirTextoTributosAproximados(const QString& Texto) = 0;
    // The issuing form warned that the operation does not print the
    // invoice; the entry form clears the mark when it bills again.
    virtual void DefinirAvisoImpressaoFatura() = 0;
    // The closing issuing form hands the order back: the entry form reads
    // its header again and shows it, billed or not.
    virtual void RetornaAoCabecalho(const QString& CodPedido) = 0;
};

namespace entryform {
// The open entry form's document, or null when no entry form is open.
IDocumentoEntrada* atual();
// Called by the entry form when it opens (its own) and closes (null).
void definirAtual(IDocumentoEntrada* Documento);
}  // namespace entryform
