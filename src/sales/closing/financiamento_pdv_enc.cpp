#include "sales/closing/financiamento_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "core/funcoes/registro.h"

void TFinanciamentoPDVEnc::btFinanciamentoClick()
{
    registroDetalhe::naoImplementada();
}

TFinanciamentoPDVEnc::TFinanciamentoPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TFinanciamentoPDVEnc::~TFinanciamentoPDVEnc() = default;

void TFinanciamentoPDVEnc::btOkFinancClick()
{
    registroDetalhe::naoImplementada();
}

void TFinanciamentoPDVEnc::btCancelFinancClick()
{
    registroDetalhe::naoImplementada();
}

void TFinanciamentoPDVEnc::PGravaFinanciamento()
{
    registroDetalhe::naoImplementada();
}

double TFinanciamentoPDVEnc::FValorLiquidoFinanciamento() const
{
    registroDetalhe::naoImplementada();
}

double TFinanciamentoPDVEnc::VlrFinanciar() const
{
    registroDetalhe::naoImplementada();
}

bool TFinanciamentoPDVEnc::PerguntasAntesDaGravacao()
{
    return true;
}

void TFinanciamentoPDVEnc::Limpar()
{
}

