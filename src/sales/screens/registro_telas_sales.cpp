#include "sales/screens/registro_telas_sales.h"

#include "sales/cancelform/screens/f_canc_fat.h"
#include "sales/dialogs/screens/captura_ch_rec.h"
#include "sales/dialogs/screens/controle_receituario.h"
#include "sales/dialogs/screens/med_prod.h"
#include "sales/exitauth/screens/f_saida_produto.h"
#include "sales/quickorder/screens/f_lanca.h"

void registrarTelasSales()
{
    // "Cancelar Faturamento" and the release dialog its engine asks for.
    TFCancFat::Registrar();
    // "Saída de Pedidos".
    TFSaidaProduto::Registrar();
    // "Lançamentos" and the searches its engine opens.
    TFLanca::Registrar();
    // The cheque reader's capture the payment screens call, and the entry
    // form's measures and prescriptions.
    TFCapturaChRec::Registrar();
    TFMedProd::Registrar();
    TFControleReceituario::Registrar();
}
