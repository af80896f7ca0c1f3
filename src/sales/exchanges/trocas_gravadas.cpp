#include "sales/exchanges/trocas_gravadas.h"

#include "core/funcoes/registro.h"
#include "sales/exchanges/motor_lancamento_trocas.h"

TTrocasGravadas::TTrocasGravadas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto()) {}

TTrocasGravadas::~TTrocasGravadas() = default;

void TTrocasGravadas::PExecutaOperacao()
{
    registroDetalhe::naoImplementada();
}

bool TTrocasGravadas::FCarregaTroca()
{
    registroDetalhe::naoImplementada();
}
