#include "shell/screens/telas_tabulacao.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "printing/screens/ftab_lancamentos.h"
#include "printing/screens/ftab_nf.h"
#include "printing/screens/ftab_oc.h"
#include "printing/screens/ftab_saidas.h"
#include "shell/menu/screens/menu_itens.h"

void RegistrarTelasTabulacao()
{
    RegistrarTelaMenu(QStringLiteral("TabNf"), [] { return new TFTabNF(dbMovanta::atual()); });
    RegistrarTelaMenu(QStringLiteral("TabPDV1"), [] { return new TFTabLancamentos(dbMovanta::atual()); });
    RegistrarTelaMenu(QStringLiteral("TabSaida"), [] { return new TFTabSaidas(dbMovanta::atual()); });
    RegistrarTelaMenu(QStringLiteral("TabOc"), [] { return new TFTabOc(dbMovanta::atual()); });
}
