#pragma once

#include <QString>

// What every part of the counter order shares.
namespace lanca {
// Counter orders are orders of this type.
inline const QString kTipo = QStringLiteral("55");
// The walk-in customer, whose data live in the order's complement.
inline const QString kBalcao = QStringLiteral("99999999");
inline const QString kSemCliente = QStringLiteral("00000000");
// Discount percents and row totals in the grid.
inline const QString kPercentual = QStringLiteral("#####0.00");
inline const QString kF12 = QStringLiteral("bbOKPedidoC");
inline const QString kAlerta = QStringLiteral("Alerta");
}  // namespace lanca
