#include "access/cadusua.h"

QString TCadusua::ColunaDaPropriedade(const QString& Propriedade)
{
    if (Propriedade.compare(QLatin1String("ExibeStatusStowbay"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("EXIBE_STATUS_STOWBAY");
    return Propriedade;
}
