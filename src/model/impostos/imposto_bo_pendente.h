#pragma once

#include "core/funcoes/excecao.h"

#include <QLatin1String>

// A tax step that is not built yet: asking for it fails instead of answering
// a zero that looks like a result. Removed as each step lands.
[[noreturn]] inline void ImpostoNaoDisponivel(const char* Operacao)
{
    throw Exception(QStringLiteral("A operação %1 do cálculo de impostos ainda não está disponível.")
                        .arg(QLatin1String(Operacao)));
}
