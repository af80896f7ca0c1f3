/*
 * Looks up the manager release in Registro at each call and forwards the request, raising when
 * none is there.
 */
#include "core/interface/liberacoes/liberacao_gerente.h"

#include <stdexcept>

TResultadoLiberacaoGerente ILiberacaoGerente::SolicitaRegistrada(bool SomenteGerente, QWidget* Dono)
{
    ILiberacaoGerente* liberacao = Registro<ILiberacaoGerente>::atual();
    if (!liberacao)
        throw std::runtime_error("Rotina não implementada!");
    return liberacao->Solicita(SomenteGerente, Dono);
}
