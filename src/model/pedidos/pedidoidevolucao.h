#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/objeto_rtti.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TImposto;

// What one item of a return order gives back of one origin item: one
// PEDIDOIDEVOLUCAO row, keyed by the return item (branch, order type, order
// code, product, grade, sequence, Id_item), the origin document item and the
// serial number or lot returned. The rows are the memory of what was already
// returned of an origin document; purchase returns share the table.
//
// Price, discount, surcharge, the origin order, the tax values and the fiscal
// list price of the origin item live only in memory; Unidade is the return
// item's sale unit, filled when the rows are read by the item's key. The row
// owns its tax values.
class TPedidoidevolucao {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(int, Sequencia, 0)
    MOVANTA_COLUNA(int, Id_item, 0)
    MOVANTA_COLUNA(QString, CodEstoque, {})
    MOVANTA_COLUNA(QString, TipoEstoque, {})
    MOVANTA_COLUNA(QString, DoctoOrigem, {})
    MOVANTA_COLUNA(QString, CompDoctoOrigem, {})
    MOVANTA_COLUNA(QString, TipoDoctoOrigem, {})
    MOVANTA_COLUNA(int, Id_itemOrigem, 0)
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, QuantidadeOrigem, 0)
    MOVANTA_COLUNA_F(double, Preco, 0, "fora")
    MOVANTA_COLUNA_F(double, Desconto, 0, "fora")
    MOVANTA_COLUNA_F(double, Acrescimo, 0, "fora")
    MOVANTA_COLUNA_F(QString, TipopedidoOrigem, {}, "fora")
    MOVANTA_COLUNA_F(QString, CodpedidoOrigem, {}, "fora")
    MOVANTA_COLUNA_F(QString, Unidade, {}, "fora")
    MOVANTA_COLUNA(QString, IdTroca, {})
    MOVANTA_COLUNA(int, IdItemTroca, 0)
    // Older databases lack the supplier column: it is read where the table has it.
    MOVANTA_COLUNA_F(QString, ForneceDoctoOrigem, {}, "coluna=CODFORNECDOCTOORIGEM,nova")
    MOVANTA_COLUNA_F(double, VlrPautaFiscal, 0, "fora")
public:
    TPedidoidevolucao();
    ~TPedidoidevolucao();
    TPedidoidevolucao(const TPedidoidevolucao&) = delete;
    TPedidoidevolucao& operator=(const TPedidoidevolucao&) = delete;

    TImposto* GetImpostos() const { return impostos_.get(); }

private:
    std::unique_ptr<TImposto> impostos_;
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
