#pragma once

#include <QList>

// Valor shared in proportion to Pesos (in equal parts when the weights add
// up to nothing), each part rounded to 2 places and the last taking what the
// others leave, so that the parts add up to Valor.
QList<double> FRateiaProporcional(const QList<double>& Pesos, double Valor);
