#pragma once

#include <cstdint>
#include <memory>

class TColPedidoc;
class TColVendaNF;
class TComplnf;
class TItem;
class TMotorNfVarPed;
class TPedidoi;
class TVendaNF;

// The invoice documents of an electronic billing of several orders: the
// loaded orders gathered into at most one goods document and one service
// document per service key, with their taxes and totals. The documents
// stay here until the next closing or the screen is cleared; the other
// steps read and complete them.
class TAgrupamentoNfVarPed {
public:
    explicit TAgrupamentoNfVarPed(TMotorNfVarPed& Motor) : m_(Motor) {}

    // The closed selection gathered into its documents; false when the tax
    // lists refuse (outside the partner mode).
    bool FMontaNotasAgrupadas();
    // One order item added into a line of the document.
    void PAcumulaItemNota(TItem& Item, const TPedidoi& Pedidoi, bool PreVendaDAV, bool ContemCupom, TVendaNF& VendaNF);
    // The recipient of the screen's customer (its address for electronic
    // documents when it has one); nullptr when the customer is unknown.
    std::shared_ptr<TComplnf> FRetornaComplementoNF();
    bool FContemCupomFiscal(const TColPedidoc& Pedidos) const;
    // A new document of the kind (0 goods, 1 services) for the screen's
    // operation and customer, in the service city of Origem.
    std::shared_ptr<TVendaNF> novoDocumentoNfVarPed(uint8_t Tipo, const TPedidoi& Origem, bool ContemCupom);

    // The documents of the last closing; null before one, or after the
    // screen was cleared.
    const std::shared_ptr<TColVendaNF>& Documentos() const { return Documentos_; }
    void DescartaDocumentos() { Documentos_.reset(); }
    // Services were left out of the documents (a confirmed warranty, a
    // refused service, or services of an NF-e branch without NFS-e).
    bool ValorServicoDesconsiderado() const { return ValorServicoDesconsiderado_; }
    // A goods document was made.
    bool NotaProdutoPresente() const { return NotaProdutoPresente_; }

private:
    TMotorNfVarPed& m_;
    std::shared_ptr<TColVendaNF> Documentos_;
    bool ValorServicoDesconsiderado_ = false;
    bool NotaProdutoPresente_ = false;
    // The order items put into the documents so far: the line key of an
    // item when the items are not grouped.
    int ContadorItensNotas_ = 0;
};
