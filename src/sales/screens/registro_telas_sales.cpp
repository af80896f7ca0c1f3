#include "sales/screens/registro_telas_sales.h"

#include "sales/cancelform/screens/f_canc_fat.h"
#include "sales/exitauth/screens/f_saida_produto.h"
#include "sales/quickorder/screens/f_lanca.h"
#include "sales/release/screens/f_inf_senha.h"

void registrarTelasSales()
{
    // "Cancelar Faturamento" and the release dialog its engine asks for.
    TFCancFat::Registrar();
    // "Saída de Pedidos".
    TFSaidaProduto::Registrar();
    // "Lançamentos" and the searches its engine opens.
    TFLanca::Registrar();
    // "Informa a senha" of the issuing form.
    TFInfSenha::Registrar();
}
