/*
 * Holds the process's one printer implementation as a plain pointer: null until Registrar sets it,
 * and not owned here.
 */
#include "printing/impressora_sistema.h"

namespace {
IImpressoraSistema* impressoraSistemaRegistrada = nullptr;
}  // namespace

IImpressoraSistema* IImpressoraSistema::Atual()
{
    return impressoraSistemaRegistrada;
}

void IImpressoraSistema::Registrar(IImpressoraSistema* Impressora)
{
    impressoraSistemaRegistrada = Impressora;
}
