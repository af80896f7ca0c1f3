#include "model/produto/screens/telas_cadastro_produto.h"

#include "model/produto/screens/cad_grupo.h"
#include "model/produto/screens/cad_pro_sg.h"
#include "shell/screens/menu_itens.h"

void RegistrarTelasCadastroProduto()
{
    // The menu shows the hourglass while the register is created.
    RegistrarTelaMenu(QStringLiteral("CadGrup"), [] { return new TFCdGrupo; });
    RegistrarTelaMenu(QStringLiteral("CadSbGr"), [] { return new TFCdProSG; });
}
