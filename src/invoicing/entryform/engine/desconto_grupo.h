#pragma once

#include "core/funcoes/registro.h"
#include "invoicing/entryform/engine/produto_simplificado.h"

#include <QString>

class TColItens;

// The maximum discount per product group, kept by the sale closing: which
// items of a sale go beyond their group's limit once the document's
// discount is spread. The sale closing registers it
// (Registro<IDescontoGrupoDigEmNf>); while none is registered, a check that
// needs it raises "Rotina não implementada!".
class IDescontoGrupoDigEmNf {
public:
    virtual ~IDescontoGrupoDigEmNf() = default;
    // The lines of the items that go beyond their group's limit once the
    // document's discount is spread over them; none for no items.
    virtual TColProdutoSimplificado ValidaDescontoItens(const TColItens& Itens, double DescontoDocumento) = 0;
    // Whether the line sold at PrecoFinal stays within its group's limit.
    virtual bool ValidaDescontoItem(const TProdutoSimplificado& Produto, double PrecoFinal)
    {
        (void)Produto;
        (void)PrecoFinal;
        registroDetalhe::naoImplementada();
    }
};
