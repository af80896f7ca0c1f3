/*
 * Keeps one process-wide pointer to the manager release, never deleting it. Registrar replaces it,
 * null included; SolicitaRegistrada forwards both arguments to it and raises when the pointer is
 * null.
 */
#include "core/interface/liberacao_gerente.h"

#include <stdexcept>

namespace {
ILiberacaoGerente* liberacaoGerenteRegistrada = nullptr;
}  // namespace

ILiberacaoGerente* ILiberacaoGerente::Atual()
{
    return liberacaoGerenteRegistrada;
}

void ILiberacaoGerente::Registrar(ILiberacaoGerente* Liberacao)
{
    liberacaoGerenteRegistrada = Liberacao;
}

TResultadoLiberacaoGerente ILiberacaoGerente::SolicitaRegistrada(bool SomenteGerente, QWidget* Dono)
{
    if (!liberacaoGerenteRegistrada)
        throw std::runtime_error("Rotina não implementada!");
    return liberacaoGerenteRegistrada->Solicita(SomenteGerente, Dono);
}
