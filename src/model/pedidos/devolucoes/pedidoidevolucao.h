#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_item_origem.h"

#include <QMetaType>
#include <QString>
#include <memory>

// What one item of a return order gives back of one origin item: one
// PEDIDOIDEVOLUCAO row, keyed by the return item (branch, order type, order
// code, product, grade, sequence, Id_item), the origin document item and the
// serial number or lot returned. The rows are the memory of what was already
// returned of an origin document; purchase returns share the table (the
// origin's supplier). The surcharge and fiscal list price of the origin item
// live only in memory.
class TPedidoidevolucao : public TItemDocumentoOrigem {
    Q_GADGET
    MOVANTA_COLUNA_F(double, Acrescimo, 0, "fora")
    MOVANTA_COLUNA(QString, IdTroca, {})
    MOVANTA_COLUNA(int, IdItemTroca, 0)
    // Older databases lack the supplier column: it is read where the table has it.
    MOVANTA_COLUNA_F(QString, ForneceDoctoOrigem, {}, "coluna=CODFORNECDOCTOORIGEM,nova")
    MOVANTA_COLUNA_F(double, VlrPautaFiscal, 0, "fora")
};

// The returned-item rows of one item (or of one read), in their order. The
// rows are shared: a list hands them to other lists (the items of a document
// they belong to) and clearing it frees none that another holder keeps.
class TColPedidoidevolucao : public TListaCompartilhadaDe<TPedidoidevolucao> {
    Q_GADGET
public:
    int Adiciona(std::shared_ptr<TPedidoidevolucao> Linha) { return Adicionar(std::move(Linha)); }
    // Takes every row out of the list; rows held elsewhere stay alive.
    void Limpa() { Limpar(); }
    // The returned quantity over every row; 0 for an empty list.
    double RetornaTotalQuantidade() const;
};
