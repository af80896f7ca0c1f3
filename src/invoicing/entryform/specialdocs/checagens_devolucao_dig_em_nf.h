#pragma once

#include <QString>
#include <optional>

class TCdoperc;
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
    std::optional<TPedidoCDevol> PedidoCDevol;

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
    // when empty), unless cancelled; kept in PedidoCDevol.
    bool FLocalizaPedidoCDevol(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                               const QString& CodCliente);

    // --- the returned incoming invoice of a purchase return ------------------

    void PDevCompraVisivel();
    bool CodPedidoDevolEntradaExit2();

private:
    // Some document of the branch (type "51" or "56") was imported from
    // the order.
    bool origemJaImportada(const QString& TipoPedido, const QString& CodPedido);

    TMotorDigEmNf& m_;
};
