#include "sales/exchanges/modos_lancamento_trocas.h"

#include "core/funcoes/registro.h"
#include "sales/exchanges/motor_lancamento_trocas.h"

TModosLancamentoTrocas::TModosLancamentoTrocas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto()) {}

TModosLancamentoTrocas::~TModosLancamentoTrocas() = default;

void TModosLancamentoTrocas::PEstadoInicial()
{
    registroDetalhe::naoImplementada();
}

void TModosLancamentoTrocas::PHabilitaBotoes(bool Sim)
{
    (void)Sim;
    registroDetalhe::naoImplementada();
}

void TModosLancamentoTrocas::PHabilitaCampos(bool Sim)
{
    (void)Sim;
    registroDetalhe::naoImplementada();
}

void TModosLancamentoTrocas::PMensagemStatus(int Tag)
{
    (void)Tag;
    registroDetalhe::naoImplementada();
}

void TModosLancamentoTrocas::PLimpaSemOrigem()
{
    registroDetalhe::naoImplementada();
}

bool TModosLancamentoTrocas::FDescartaItemEmAlteracao()
{
    registroDetalhe::naoImplementada();
}

void TModosLancamentoTrocas::PAtualizaTotalTroca()
{
    registroDetalhe::naoImplementada();
}

void TModosLancamentoTrocas::PExecutaOperacao()
{
    registroDetalhe::naoImplementada();
}
