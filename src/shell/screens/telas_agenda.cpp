#include "shell/screens/telas_agenda.h"

#include "refdata/agenda/screens/calend_agenda.h"
#include "refdata/agenda/screens/calendario.h"
#include "shell/menu/screens/menu_itens.h"

void RegistrarTelasAgenda()
{
    RegistrarTelaMenu(QStringLiteral("btAgenda"), [] { return new TFCalendAgenda; });
    RegistrarTelaMenu(QStringLiteral("btCalendario"), [] { return new TFCalendario; });
}
