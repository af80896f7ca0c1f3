#include "sales/screens/registro_telas_sales.h"

#include "sales/cancelform/screens/f_canc_fat.h"
#include "sales/dialogs/screens/valida_desconto_grupo_view.h"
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
    // "Inconsistências no Desconto Máximo por Grupo" for the entry form.
    TValidaDescontoGrupoView::Registrar();
}
