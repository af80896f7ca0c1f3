#include "sales/closing/troca_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "core/funcoes/registro.h"

void TTrocaPDVEnc::BtTrocaClick()
{
    registroDetalhe::naoImplementada();
}

TTrocaPDVEnc::TTrocaPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TTrocaPDVEnc::~TTrocaPDVEnc() = default;

void TTrocaPDVEnc::PConfereMvGeralTroca()
{
    registroDetalhe::naoImplementada();
}

bool TTrocaPDVEnc::PerguntasAntesDaGravacao()
{
    return true;
}

void TTrocaPDVEnc::Limpar()
{
}

