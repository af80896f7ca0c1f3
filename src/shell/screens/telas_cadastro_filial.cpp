#include "shell/screens/telas_cadastro_filial.h"

#include "access/filiais/screens/cad_est.h"
#include "access/filiais/screens/cad_fili.h"
#include "shell/menu/screens/menu_itens.h"

void RegistrarTelasCadastroFilial()
{
    RegistrarTelaMenu(QStringLiteral("CadFil"), [] { return new TCadFili; });
    RegistrarTelaMenu(QStringLiteral("Estados1"), [] { return new TCadEst; });
}
