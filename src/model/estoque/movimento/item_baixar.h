#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>

// One component of a derived product (an ITEMBAIXAR row): selling the
// derived product (Codprodbase) takes Percentual % of the sold quantity
// from the stock of the component (Codprod), and Fatorconversao % of the
// component's cost goes into the derived product's cost.
class TItemBaixar {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprodbase, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(double, Percentual, 0)
    MOVANTA_COLUNA(double, Fatorconversao, 0)
};

// The components of a derived product in the order they were read; the
// list frees them, and whoever receives the list owns it.
class TColItemBaixar : public TListaDe<TItemBaixar> {
public:
    TColItemBaixar() : TListaDe<TItemBaixar>(true) {}
};

// The component at that position of the list.
inline TItemBaixar* ItemBaixarDaLista(const TColItemBaixar& Lista, int Indice)
{
    return Lista.GetItem(Indice);
}
