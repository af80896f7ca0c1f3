#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>
#include <memory>

// A tabled freight of an order: one PEDIDOCFRETES row, the quantity and the
// freight value of the goods that leave one stock location.
class TPedidocfretes {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Codlocal, {})
    MOVANTA_COLUNA(int, Quantidade, 0)
    MOVANTA_COLUNA(double, Valor, 0)
};

// The freights of an order, in the order they were read; the list owns them.
class TColPedidocfretes : public TListaDe<TPedidocfretes> {
    Q_GADGET
public:
    TColPedidocfretes() : TListaDe<TPedidocfretes>(true) {}
    int Add(std::unique_ptr<TPedidocfretes> Frete) { return Adicionar(Frete.release()); }
};

// The freight data of a sale: the header's freight value, its tabled
// freights, and whether its freight kind ("2" or "5") is marked (1) or
// not (0).
struct TFrete {
    double Valor = 0;
    std::unique_ptr<TColPedidocfretes> Fretes = std::make_unique<TColPedidocfretes>();
    quint8 MarcaTipoFrete = 0;
};
