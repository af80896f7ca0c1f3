#include "sales/closing/liberacoes_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "core/funcoes/registro.h"

void TLiberacoesPDVEnc::PSenhaLibRec()
{
    registroDetalhe::naoImplementada();
}

TLiberacoesPDVEnc::TLiberacoesPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TLiberacoesPDVEnc::~TLiberacoesPDVEnc() = default;

void TLiberacoesPDVEnc::BtLibPropostaClick()
{
    registroDetalhe::naoImplementada();
}

void TLiberacoesPDVEnc::ChecaLibRemota()
{
    registroDetalhe::naoImplementada();
}

void TLiberacoesPDVEnc::Limpar()
{
}

