#include "sales/exchanges/gravacao_lancamento_trocas.h"

#include "core/funcoes/registro.h"
#include "sales/exchanges/motor_lancamento_trocas.h"

TGravacaoLancamentoTrocas::TGravacaoLancamentoTrocas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto()) {}

TGravacaoLancamentoTrocas::~TGravacaoLancamentoTrocas() = default;

void TGravacaoLancamentoTrocas::btnOkClick()
{
    registroDetalhe::naoImplementada();
}

void TGravacaoLancamentoTrocas::PMontaTroca()
{
    registroDetalhe::naoImplementada();
}
