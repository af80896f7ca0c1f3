#include "finance/screens/registro_telas_finance.h"

#include "core/funcoes/registro.h"
#include "finance/history/liquidacao_historico.h"
#include "finance/history/screens/historico_cli.h"
#include "finance/history/screens/inc_cr.h"
#include "finance/history/screens/lista_cred.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

using namespace Qt::Literals::StringLiterals;

void registrarTelasFinance()
{
    // The customer history frame the customer search and the customer
    // register embed.
    Registro<historicoClientePesquisa::Fabrica>::registrar(criarHistoricoClientePesquisa);
    // The customer credit entry: the menu item "Cr&édito".
    TFIncCr::Registrar();
    // The credit listing the credit entry's "&Lista" opens.
    RegistrarTelaForm(u"FListaCred"_s, [] { return new TFListaCred; });
    // The individual settlement screen is not built yet: its opener stays
    // empty and the history's settlement item says the routine is missing.
    Registro<ILiquidacaoIndividual>::registrar(nullptr);
}
