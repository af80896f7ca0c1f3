#pragma once

#include "core/interface/visao_controles.h"

#include <QString>

// The registers' rights while a record is on the screen: a user of level
// "3" may alter and delete it, one of level "2" only alter; the buttons of
// other levels stay as they are. Sim false takes the same rights away (a
// mode under way).
inline void HabilitaAlteracaoPorNivel(IVisaoControles& Visao, const QString& Nivel, bool Sim = true)
{
    if (Nivel == QLatin1String("3")) {
        Visao.Habilitar(QStringLiteral("BtAlt"), Sim);
        Visao.Habilitar(QStringLiteral("BtExc"), Sim);
    } else if (Nivel == QLatin1String("2")) {
        Visao.Habilitar(QStringLiteral("BtAlt"), Sim);
    }
}
