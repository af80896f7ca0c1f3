#include "sales/closing/proposta_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "core/funcoes/registro.h"

void TPropostaPDVEnc::btPropostaClick()
{
    registroDetalhe::naoImplementada();
}

TPropostaPDVEnc::TPropostaPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TPropostaPDVEnc::~TPropostaPDVEnc() = default;

void TPropostaPDVEnc::PGeraProposta()
{
    registroDetalhe::naoImplementada();
}

void TPropostaPDVEnc::brPropostaOkClick()
{
    registroDetalhe::naoImplementada();
}

void TPropostaPDVEnc::btCancelarPropostaClick()
{
    registroDetalhe::naoImplementada();
}

void TPropostaPDVEnc::Limpar()
{
}

