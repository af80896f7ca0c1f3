#include "registers/screens/registro_telas_registers.h"

#include "registers/sales/screens/cad_cl_cli.h"
#include "registers/sales/screens/cad_fabri.h"
#include "registers/sales/screens/cad_segm.h"
#include "shell/menu/screens/menu_itens.h"

void registrarTelasRegisters()
{
    RegistrarTelaMenu(QStringLiteral("StClient"), [] { return new TFCdClCli; });
    RegistrarTelaMenu(QStringLiteral("SegMerca"), [] { return new TCdSegm; });
    RegistrarTelaForm(QStringLiteral("FCdFabri"), [] { return new TFCdFabri; });
}
