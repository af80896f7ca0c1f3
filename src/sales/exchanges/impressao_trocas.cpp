#include "sales/exchanges/impressao_trocas.h"

#include "core/funcoes/registro.h"
#include "sales/exchanges/motor_lancamento_trocas.h"

TImpressaoTrocas::TImpressaoTrocas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto()) {}

TImpressaoTrocas::~TImpressaoTrocas() = default;

void TImpressaoTrocas::PImprimeComprovante(const TTroca_cab& Troca, bool Reimpressao)
{
    (void)Troca;
    (void)Reimpressao;
    registroDetalhe::naoImplementada();
}

void TImpressaoTrocas::PImprimeListagem(const TTroca_cab& Troca)
{
    (void)Troca;
    registroDetalhe::naoImplementada();
}

void TImpressaoTrocas::PImprimeListagemMeiaFolha(const TTroca_cab& Troca)
{
    (void)Troca;
    registroDetalhe::naoImplementada();
}

void TImpressaoTrocas::PReimprimeTroca()
{
    registroDetalhe::naoImplementada();
}
