#pragma once

#include <QList>
#include <memory>

class TColItens;
class TItem;

// The maximum discount per product group, kept by the sale closing: which
// items of a sale go beyond their group's limit once the document's
// discount is spread. The sale closing registers it
// (Registro<IDescontoGrupoDigEmNf>); while none is registered, a check that
// needs it raises "Rotina não implementada!".
class IDescontoGrupoDigEmNf {
public:
    virtual ~IDescontoGrupoDigEmNf() = default;
    virtual QList<std::shared_ptr<TItem>> ValidaDescontoItens(const TColItens& Itens, double DescontoDocumento) = 0;
};
