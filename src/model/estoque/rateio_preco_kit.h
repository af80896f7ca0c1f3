#pragma once

#include <QList>

// The split of a kit's price over its components, as the kit detail dialog
// does it once each component has its price of the level chosen.
namespace rateioPrecoKit {

// One component: its quantity in the kit and its prices. Before the split
// Precototal weighs the component (its price in the kit); the split writes
// all but Quantidade.
struct TLinha {
    double Quantidade = 0;
    double Precounit = 0;
    double Precototal = 0;
    double Descunit = 0;
    double Acresunit = 0;
};

struct TResultado {
    double Total = 0;     // the rows' totals after the split
    int MaiorLinha = -1;  // the row of the largest total (the first on a tie); -1 when none is above 0
};

// Each row takes its weight's share of the unit discount and surcharge
// (rounded to cents); with TipoPreco 1 (a fixed kit price) also its share
// of Preco as unit price per piece (rounded to cents, or the exact share
// when that rounds to nothing; 0 for a row without quantity). The other
// rows keep their unit price. Every row's total is its quantity times its
// unit price.
TResultado Rateia(QList<TLinha>& Linhas, int TipoPreco, double Preco, double Desconto, double Acrescimo);

// What the split leaves over or under PrecoKit goes to the first row of one
// unit that stays at or above 0 as unit price (its discount cleared), else
// to the row of the largest total as surcharge or discount.
void AjustaSobra(QList<TLinha>& Linhas, const TResultado& Rateio, double PrecoKit);

}  // namespace rateioPrecoKit
