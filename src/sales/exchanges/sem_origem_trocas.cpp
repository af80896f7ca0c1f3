#include "sales/exchanges/sem_origem_trocas.h"

#include "core/funcoes/registro.h"
#include "sales/exchanges/motor_lancamento_trocas.h"

TSemOrigemTrocas::TSemOrigemTrocas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto()) {}

TSemOrigemTrocas::~TSemOrigemTrocas() = default;

void TSemOrigemTrocas::PAlteraItemSemOrigem()
{
    registroDetalhe::naoImplementada();
}

void TSemOrigemTrocas::DescartarProduto()
{
    registroDetalhe::naoImplementada();
}
