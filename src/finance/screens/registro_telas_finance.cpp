#include "finance/screens/registro_telas_finance.h"

#include "finance/history/liquidacao_historico.h"
#include "finance/history/screens/inc_cr.h"
#include "finance/history/screens/lista_cred.h"
#include "shell/menu/screens/menu_itens.h"

using namespace Qt::Literals::StringLiterals;

void registrarTelasFinance()
{
    // The customer credit entry: the menu item "Cr&édito".
    TFIncCr::Registrar();
    // The credit listing the credit entry's "&Lista" opens.
    RegistrarTelaForm(u"FListaCred"_s, [] { return new TFListaCred; });
    // The individual settlement screen is not built yet: its opener stays
    // empty and the history's settlement item says the routine is missing.
    Registro<ILiquidacaoIndividual>::registrar(nullptr);
}
