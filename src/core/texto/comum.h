#pragma once

#include "core/texto/arredondamento.h"

// Small value rules shared by the store integration's records.
class TComum {
public:
    TComum() = delete;

    // Valor rounded to a whole number, a half going to the even neighbour
    // (10.49 gives 10, 10.5 gives 10, 11.5 gives 12).
    static double Arredonda(double Valor) { return FArredondaPar(0, Valor); }
};
