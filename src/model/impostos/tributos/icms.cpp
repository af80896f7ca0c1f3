/*
 * Creates the three fund blocks together with the object and replaces them through EntregarValor,
 * the same hand-over TImposto uses for its tax holders.
 */
#include "model/impostos/tributos/icms.h"

#include "model/impostos/motor/entrega.h"

TICMS::TICMS()
    : fcp_(std::make_unique<TFCP>()), fcpSt_(std::make_unique<TFCP>()), fcpStFora_(std::make_unique<TFCP>())
{
}

TICMS::~TICMS() = default;

void TICMS::SetFCP(TFCP* Valor) { EntregarValor(fcp_, Valor); }
void TICMS::SetFCPST(TFCP* Valor) { EntregarValor(fcpSt_, Valor); }
void TICMS::SetFCPSTFora(TFCP* Valor) { EntregarValor(fcpStFora_, Valor); }
