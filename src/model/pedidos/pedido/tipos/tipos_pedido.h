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

// The state of an item of a sale being edited: what saving the DAV does with
// its row (insert, remove, update).
enum TStatusItem {
    tsAtivo,
    tsCancelado,
    tsAlterado,
    tsNenhum,
};
Q_ENUM_NS(TStatusItem)

}  // namespace pedidos

using pedidos::TStatusItem;
using enum pedidos::TStatusItem;
