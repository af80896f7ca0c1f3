#pragma once

#include <QStringList>

// The 27 states a product's per-state tax rows are kept for, in the order
// the per-state editors list them.
const QStringList& EstadosDestino();
