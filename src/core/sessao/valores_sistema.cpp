/*
 * Holds the start-up values shared by the program and builds number masks.
 */
#include "core/sessao/valores_sistema.h"

TValoresSistema& ValoresSistema()
{
    static TValoresSistema valores;
    return valores;
}

QString MascaraCasasDecimais(int Casas)
{
    // Zero and negative counts give no decimal point.
    if (Casas <= 0)
        return QStringLiteral("0");
    return QStringLiteral("0.") + QString(Casas, QLatin1Char('0'));
}
