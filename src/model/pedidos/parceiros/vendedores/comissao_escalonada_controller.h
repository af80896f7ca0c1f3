#pragma once

#include "model/pedidos/parceiros/vendedores/comissao_escalonada.h"

#include <memory>

class TItem;

// The commission of a sale item by the discount it really received: its own
// discount plus its share of the header's discount, looked up in the ranges
// of the scaled commission. Reads the ranges on the business layer's shared
// connection; holds no data and lives until the process ends.
class TComissaoEscalonadaController {
public:
    static TComissaoEscalonadaController* getInstancia();
    static TComissaoEscalonadaController* get() { return getInstancia(); }

    TComissaoEscalonadaController(const TComissaoEscalonadaController&) = delete;
    TComissaoEscalonadaController& operator=(const TComissaoEscalonadaController&) = delete;

    // The commission percentage of the item, in the scale the billing
    // parameters choose.
    double RetornaComissaoItem(const TItem& Item);
    // The item's net total as a percentage of the net goods of its sale
    // (cancelled items and services left out); 0 when those come to 0.
    double RetornaPercentualRateio(const TItem& Item);
    // The commission of the ranges of scale Tipo for that discount
    // percentage: of Lista when given (the call takes it), else of the
    // table. 0 for a discount below -0.1 % or a scale without ranges.
    double RetornaComissaoPorDesconto(int Tipo, std::unique_ptr<TColComissaoEscalonada> Lista, double PercDesconto);
    // The commission of the first range, in list order, that holds the
    // discount (bounds included, compared exactly); 0 when none does.
    static double RetornaComissaoDaLista(const TColComissaoEscalonada* Lista, double PercDesconto);

private:
    TComissaoEscalonadaController() = default;
};
