#pragma once

// What one confirmation of an item reads once and its steps share: the
// product of the panel, the document's operation and customer, and the
// parameters. Private to the item save's files.

#include "core/funcoes/registro.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"

#include <memory>

class TCdoperc;
class TCliente;
class TParacad;
class TParafat;
class TParanf;
class TProduto;

namespace gravacaoItem {
// The entry form's documents are sales orders of type "51".
inline const QString TipoPedido = QStringLiteral("51");
}  // namespace gravacaoItem

struct TGravacaoItemDigEmNf::Contexto {
    explicit Contexto(TGravacaoItemDigEmNf& G) : g(G) {}
    ~Contexto();

    TGravacaoItemDigEmNf& g;

    // The product whose code the panel shows; null when none is.
    const TProduto* Produto();
    // The header's operation type; null when the header names none.
    const TCdoperc* Operacao();
    // The document's customer; null when none.
    const TCliente* Cliente();
    std::shared_ptr<const TParacad> Paracad();
    std::shared_ptr<const TParafat> Parafat();
    std::shared_ptr<const TParanf> Paranf();

    // A sales return whose origin came from the NFC-e checkout, refused
    // while the returns are not made item by item.
    bool DevolucaoDeNFCe();
    // The product's group asks for vehicle data the item lacks.
    bool ExigeDadosVeiculo();
    // Whether the item's ICMS is relieved (ICMSDESONERADO).
    bool IcmsDesonerado();
    bool ExigeDesoneracao();

    // Runs an operation of another room; one not connected raises
    // "Rotina não implementada!".
    template <class F, class... A>
    static auto chamar(const F& Funcao, A&&... Args)
    {
        if (!Funcao)
            registroDetalhe::naoImplementada();
        return Funcao(std::forward<A>(Args)...);
    }

private:
    bool produtoLido_ = false;
    std::unique_ptr<TProduto> produto_;
    bool operacaoLida_ = false;
    std::shared_ptr<TCdoperc> operacao_;
    bool clienteLido_ = false;
    std::shared_ptr<TCliente> cliente_;
};
