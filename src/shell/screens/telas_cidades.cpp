#include "shell/screens/telas_cidades.h"

#include "refdata/cadastros/screens/cad_cid.h"
#include "shell/menu/screens/menu_itens.h"

void RegistrarTelasCidades()
{
    RegistrarTelaMenu(QStringLiteral("Cidades1"), [] { return new TCadCid; });
}
