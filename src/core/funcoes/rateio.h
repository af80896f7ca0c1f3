#pragma once

#include <QList>

// Valor shared in proportion to Pesos (in equal parts when the weights add
// up to nothing), each part rounded to Decimais places (not rounded when
// Decimais is below 0) and the last taking what the others leave, so that
// the parts add up to Valor. A positive Valor never hands out more than is
// left: once the rounded-up parts have taken it all, the rest get 0.
QList<double> FRateiaProporcional(const QList<double>& Pesos, double Valor, int Decimais = 2);
