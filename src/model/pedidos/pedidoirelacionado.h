#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/objeto_rtti.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TImposto;

// The link of an order item to the item of an earlier fiscal document it
// relates to: one PEDIDOIRELACIONADO row. The only kind in use is future
// delivery (TipoRelacionado 0): a simple-remittance item tied to the billed
// item it delivers, with the quantity it delivers of it.
//
// Price, discount, the origin order, the tax values, the issue dates and the
// relating invoice number live only in memory; Unidade is the relating
// item's sale unit, filled when the links are read by the item's key. The
// link owns its tax values.
class TPedidoIRelacionado {
    Q_GADGET
    MOVANTA_COLUNA(int, TipoRelacionado, 0)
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
    MOVANTA_COLUNA_F(QString, DataEmissaoOrigem, {}, "fora")
    MOVANTA_COLUNA_F(QString, DataEmissaoRelacionada, {}, "fora")
    MOVANTA_COLUNA_F(QString, NumNFRelacionada, {}, "fora")
public:
    TPedidoIRelacionado();
    ~TPedidoIRelacionado();
    TPedidoIRelacionado(const TPedidoIRelacionado&) = delete;
    TPedidoIRelacionado& operator=(const TPedidoIRelacionado&) = delete;

    TImposto* GetImpostos() const { return impostos_.get(); }

private:
    std::unique_ptr<TImposto> impostos_;
};

// Links of one relating item (or of one read), in their order; the links
// are shared with whoever else holds them, as returned-item rows are.
class TColPedidoIRelacionado : public TListaCompartilhadaDe<TPedidoIRelacionado> {
    Q_GADGET
public:
    int Add(std::shared_ptr<TPedidoIRelacionado> Link) { return Adicionar(std::move(Link)); }
};
