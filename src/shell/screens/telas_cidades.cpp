#include "shell/screens/telas_cidades.h"

#include "refdata/screens/cad_cid.h"
#include "shell/screens/menu_itens.h"

void RegistrarTelasCidades()
{
    RegistrarTelaMenu(QStringLiteral("Cidades1"), [] { return new TCadCid; });
}
