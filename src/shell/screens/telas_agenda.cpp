#include "shell/screens/telas_agenda.h"

#include "refdata/screens/calend_agenda.h"
#include "refdata/screens/calendario.h"
#include "shell/screens/menu_itens.h"

void RegistrarTelasAgenda()
{
    RegistrarTelaMenu(QStringLiteral("btAgenda"), [] { return new TFCalendAgenda; });
    RegistrarTelaMenu(QStringLiteral("btCalendario"), [] { return new TFCalendario; });
}
