#pragma once

#include <QString>

// A goods line as the transport weighs it: the product, its sale unit (empty:
// the product's own) and quantity.
struct TItemCargaNfVarPed {
    QString CodProd;
    QString Unidade;
    double Quantidade = 0;
};
