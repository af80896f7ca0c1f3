#pragma once

#include <QString>

// The four markups and prices of a product over its cost, as the product
// register and the markup dialog hand them to each other. Owned by whoever
// made it.
struct TValoresMarkup {
    QString Codempresa;
    double Markup1 = 0;
    double Markup2 = 0;
    double Markup3 = 0;
    double Markup4 = 0;
    double Preco1 = 0;
    double Preco2 = 0;
    double Preco3 = 0;
    double Preco4 = 0;
    double PrecoCusto = 0;
};
