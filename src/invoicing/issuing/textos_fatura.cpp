#include "invoicing/issuing/textos_fatura.h"

// --- added by Execucao ---

void TTextosFatura::PComplementaTextosImpostos()
{
    // A document without relief, retentions, referenced coupons or special
    // taxes takes no further line.
}
