#include "shell/screens/telas_utilitarios.h"

#include "shell/screens/frm_acesso_remoto.h"
#include "shell/screens/frm_fale_com_crc.h"
#include "shell/screens/menu_itens.h"

void RegistrarTelasUtilitarios()
{
    RegistrarTelaMenu(QStringLiteral("FaleCRC"), [] { return new TfrmFaleComCRC; });
    RegistrarTelaMenu(QStringLiteral("AcesRmto"), [] { return new TfrmAcessoRemoto; });
}
