#pragma once

#include "core/funcoes/excecao.h"

#include <QString>

// The index error of the stock views: an element a view does not have is a
// caller's mistake, raised as the lists raise it rather than read past the
// list's end.
inline void VerificarIndiceEstoque(int Indice, int Count)
{
    if (Indice < 0 || Indice >= Count)
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(Indice));
}
