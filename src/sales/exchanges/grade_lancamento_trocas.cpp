#include "sales/exchanges/grade_lancamento_trocas.h"

#include "core/funcoes/registro.h"
#include "sales/exchanges/motor_lancamento_trocas.h"

TGradeLancamentoTrocas::TGradeLancamentoTrocas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto()) {}

TGradeLancamentoTrocas::~TGradeLancamentoTrocas() = default;

void TGradeLancamentoTrocas::PMostraTroca(const TTroca_cab& Troca)
{
    (void)Troca;
    registroDetalhe::naoImplementada();
}
