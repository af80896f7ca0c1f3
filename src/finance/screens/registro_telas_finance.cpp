#include "finance/screens/registro_telas_finance.h"

#include "core/funcoes/registro.h"
#include "finance/history/screens/historico_cli.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

void registrarTelasFinance()
{
    // The customer history frame the customer search and the customer
    // register embed.
    Registro<historicoClientePesquisa::Fabrica>::registrar(criarHistoricoClientePesquisa);
}
