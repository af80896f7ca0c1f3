#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_item_origem.h"

#include <QMetaType>
#include <QString>
#include <memory>

// The link of an order item to the item of an earlier fiscal document it
// relates to: one PEDIDOIRELACIONADO row. The only kind in use is future
// delivery (TipoRelacionado 0): a simple-remittance item tied to the billed
// item it delivers, with the quantity it delivers of it. The issue dates and
// the relating invoice number live only in memory.
class TPedidoIRelacionado : public TItemDocumentoOrigem {
    Q_GADGET
    MOVANTA_COLUNA(int, TipoRelacionado, 0)
    MOVANTA_COLUNA_F(QString, DataEmissaoOrigem, {}, "fora")
    MOVANTA_COLUNA_F(QString, DataEmissaoRelacionada, {}, "fora")
    MOVANTA_COLUNA_F(QString, NumNFRelacionada, {}, "fora")
};

// Links of one relating item (or of one read), in their order; the links
// are shared with whoever else holds them, as returned-item rows are.
class TColPedidoIRelacionado : public TListaCompartilhadaDe<TPedidoIRelacionado> {
    Q_GADGET
public:
    int Add(std::shared_ptr<TPedidoIRelacionado> Link) { return Adicionar(std::move(Link)); }
};
