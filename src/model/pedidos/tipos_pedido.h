#pragma once

#include <QObject>

namespace pedidos {
Q_NAMESPACE

// How an order's discount is given; PEDIDOC.TIPODESCONTO holds its ordinal.
enum TTipoDesconto {
    dValor,
    dPercentual,
};
Q_ENUM_NS(TTipoDesconto)

}  // namespace pedidos
