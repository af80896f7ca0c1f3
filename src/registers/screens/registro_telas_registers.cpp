#include "registers/screens/registro_telas_registers.h"

#include "registers/sales/screens/cad_tipo_venda.h"
#include "shell/menu/screens/menu_itens.h"

void registrarTelasRegisters()
{
    // Sale types: opened by the entry form's button, under its form name.
    RegistrarTelaForm(QStringLiteral("FCadTipoVenda"), [] { return new TFCadTipoVenda; });
}
