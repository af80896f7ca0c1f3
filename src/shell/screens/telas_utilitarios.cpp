#include "shell/screens/telas_utilitarios.h"

#include "shell/suporte/screens/frm_acesso_remoto.h"
#include "shell/suporte/screens/frm_fale_com_crc.h"
#include "shell/menu/screens/menu_itens.h"

void RegistrarTelasUtilitarios()
{
    RegistrarTelaMenu(QStringLiteral("FaleCRC"), [] { return new TfrmFaleComCRC; });
    RegistrarTelaMenu(QStringLiteral("AcesRmto"), [] { return new TfrmAcessoRemoto; });
}
