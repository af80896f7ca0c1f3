#include "finance/screens/registro_telas_finance.h"

#include "finance/history/liquidacao_historico.h"

void registrarTelasFinance()
{
    // The individual settlement screen is not built yet: its opener stays
    // empty and the history's settlement item says the routine is missing.
    Registro<ILiquidacaoIndividual>::registrar(nullptr);
}
