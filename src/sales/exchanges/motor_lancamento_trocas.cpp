/*
 * Builds the exchange entry engine: one shared context first, then eight topic parts that each
 * receive the engine itself, from which they can reach the context and one another.
 */
#include "sales/exchanges/motor_lancamento_trocas.h"

#include "sales/exchanges/grade_lancamento_trocas.h"
#include "sales/exchanges/gravacao_lancamento_trocas.h"
#include "sales/exchanges/impressao_trocas.h"
#include "sales/exchanges/itens_origem_trocas.h"
#include "sales/exchanges/modos_lancamento_trocas.h"
#include "sales/exchanges/pesquisa_origem_trocas.h"
#include "sales/exchanges/sem_origem_trocas.h"
#include "sales/exchanges/trocas_gravadas.h"

TMotorLancamentoTrocas::TMotorLancamentoTrocas(IVisaoLancamentoTrocas& Visao, TSQLConnection* Conexao)
    : contexto_(Visao, Conexao)
{
    // The parts are made in turn, so a constructor may use the context but not a part created
    // further down, whose pointer is still null.
    modos_ = std::make_unique<TModosLancamentoTrocas>(*this);
    grade_ = std::make_unique<TGradeLancamentoTrocas>(*this);
    pesquisa_ = std::make_unique<TPesquisaOrigemTrocas>(*this);
    itensOrigem_ = std::make_unique<TItensOrigemTrocas>(*this);
    semOrigem_ = std::make_unique<TSemOrigemTrocas>(*this);
    impressao_ = std::make_unique<TImpressaoTrocas>(*this);
    gravacao_ = std::make_unique<TGravacaoLancamentoTrocas>(*this);
    gravadas_ = std::make_unique<TTrocasGravadas>(*this);
}

TMotorLancamentoTrocas::~TMotorLancamentoTrocas() = default;
