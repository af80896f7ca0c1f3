#include "sales/closing/cheques_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "core/funcoes/registro.h"

void TChequesPDVEnc::BtChequeClick()
{
    registroDetalhe::naoImplementada();
}

TChequesPDVEnc::TChequesPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TChequesPDVEnc::~TChequesPDVEnc() = default;

void TChequesPDVEnc::BtOkChClick()
{
    registroDetalhe::naoImplementada();
}

void TChequesPDVEnc::BtCancChClick()
{
    registroDetalhe::naoImplementada();
}

void TChequesPDVEnc::PGravaPreDatado()
{
    registroDetalhe::naoImplementada();
}

bool TChequesPDVEnc::PerguntasAntesDaGravacao()
{
    return true;
}

void TChequesPDVEnc::Limpar()
{
}

