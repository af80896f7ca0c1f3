#include "sales/screens/registro_telas_sales.h"

#include "sales/cancelform/screens/f_canc_fat.h"
#include "sales/exitauth/screens/f_saida_produto.h"

void registrarTelasSales()
{
    // "Cancelar Faturamento" and the release dialog its engine asks for.
    TFCancFat::Registrar();
    // "Saída de Pedidos".
    TFSaidaProduto::Registrar();
}
