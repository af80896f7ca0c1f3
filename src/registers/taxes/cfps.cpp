/*
 * Walks the codes as a ring; an unknown code counts as index 0, so Anterior then answers the last
 * entry. Both steps need a non-empty list.
 */
#include "registers/taxes/cfps.h"

int TListaCFPS::IndiceDe(const QString& Codigo) const
{
    for (int i = 0; i < itens_.size(); ++i)
        if (itens_.at(i).GetCodigo() == Codigo)
            return i;
    return 0;
}

const TCFPS& TListaCFPS::Anterior(const QString& Codigo) const
{
    const int i = IndiceDe(Codigo);
    return itens_.at(i == 0 ? UltimoIndice() : i - 1);
}

const TCFPS& TListaCFPS::Proximo(const QString& Codigo) const
{
    const int i = IndiceDe(Codigo);
    return itens_.at(i == UltimoIndice() ? 0 : i + 1);
}
