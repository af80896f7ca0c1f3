#include "shell/screens/telas_cadastro_filial.h"

#include "access/screens/cad_est.h"
#include "access/screens/cad_fili.h"
#include "shell/screens/menu_itens.h"

void RegistrarTelasCadastroFilial()
{
    RegistrarTelaMenu(QStringLiteral("CadFil"), [] { return new TCadFili; });
    RegistrarTelaMenu(QStringLiteral("Estados1"), [] { return new TCadEst; });
}
