/*
 * Applies a manager's answer to a pending customer finger check; refusal changes nothing.
 */
#include "access/biometria/biometria_cliente.h"

#include "core/interface/liberacoes/liberacao_gerente.h"

bool TVerificacaoBiometrica::AplicaLiberacao(const TResultadoLiberacaoGerente& Liberacao)
{
    if (Liberacao.Liberado)
        NaoConfirmada = false;
    return Liberacao.Liberado;
}
