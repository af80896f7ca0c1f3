#include "registers/screens/registro_telas_registers.h"

#include "registers/sales/screens/cd_rotas.h"
#include "shell/menu/screens/menu_itens.h"

void registrarTelasRegisters()
{
    RegistrarTelaMenu(QStringLiteral("CadRota"), [] { return new TFCdRotas; });
}
