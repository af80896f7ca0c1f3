#include "sales/screens/registro_telas_sales.h"

#include "sales/cancelform/screens/f_canc_fat.h"
#include "sales/exitauth/screens/f_saida_produto.h"
#include "sales/payment_forms/screens/frm_forma_pagamento.h"
#include "sales/quickorder/screens/f_lanca.h"

void registrarTelasSales()
{
    // "Cancelar Faturamento" and the release dialog its engine asks for.
    TFCancFat::Registrar();
    // "Saída de Pedidos".
    TFSaidaProduto::Registrar();
    // "Lançamentos" and the searches its engine opens.
    TFLanca::Registrar();
    // "Formas de Pagamento" of the issuing and several-orders invoices.
    TFrmFormaPagamento::Registrar();
}
