#include "sales/exchanges/pesquisa_origem_trocas.h"

#include "core/funcoes/registro.h"
#include "sales/exchanges/motor_lancamento_trocas.h"

TPesquisaOrigemTrocas::TPesquisaOrigemTrocas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto()) {}

TPesquisaOrigemTrocas::~TPesquisaOrigemTrocas() = default;

void TPesquisaOrigemTrocas::PLocalizaDocumentos()
{
    registroDetalhe::naoImplementada();
}
