#pragma once

#include "core/funcoes/registro.h"

#include <QList>
#include <QString>
#include <memory>

class TColItens;
class TItem;

// The maximum discount per product group, kept by the sale closing: which
// items of a sale go beyond their group's limit once the document's
// discount is spread. The sale closing registers it
// (Registro<IDescontoGrupoDigEmNf>); while none is registered, a check that
// needs it raises "Rotina não implementada!".
// The item being confirmed as the group check sees it.
struct TProdutoSimplificado {
    QString CodProd;
    QString Descricao;
    double Quantidade = 0;
    QString Grade;  // as the grade box shows it
    double PrecoVenda = 0;
};

class IDescontoGrupoDigEmNf {
public:
    virtual ~IDescontoGrupoDigEmNf() = default;
    virtual QList<std::shared_ptr<TItem>> ValidaDescontoItens(const TColItens& Itens, double DescontoDocumento) = 0;
    // Whether the item sold at PrecoLiquido stays within its group's limit.
    virtual bool DescontoPermitido(const TProdutoSimplificado& Produto, double PrecoLiquido)
    {
        (void)Produto;
        (void)PrecoLiquido;
        registroDetalhe::naoImplementada();
    }
};
