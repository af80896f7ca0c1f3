#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TImposto;

// An order item tied to an item of an earlier document, its origin: the
// order item's key, the stock unit (serial number, lot or grade) concerned,
// the origin document and item, and the quantity of the tie. Returned-item
// rows (PEDIDOIDEVOLUCAO) and related-item links (PEDIDOIRELACIONADO) are
// both such ties and share these columns.
//
// Price, discount, the origin order and the tax values of the origin item
// live only in memory; Unidade is the order item's sale unit, filled when
// the rows are read by the item's key. The row owns its tax values.
class TItemDocumentoOrigem {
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
    MOVANTA_COLUNA_F(QString, TipopedidoOrigem, {}, "fora")
    MOVANTA_COLUNA_F(QString, CodpedidoOrigem, {}, "fora")
    MOVANTA_COLUNA_F(QString, Unidade, {}, "fora")
public:
    TItemDocumentoOrigem();
    ~TItemDocumentoOrigem();
    TItemDocumentoOrigem(const TItemDocumentoOrigem&) = delete;
    TItemDocumentoOrigem& operator=(const TItemDocumentoOrigem&) = delete;

    TImposto* GetImpostos() const { return impostos_.get(); }

private:
    std::unique_ptr<TImposto> impostos_;
};
