#include "sales/closing/gravacao_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "core/funcoes/registro.h"

void TGravacaoPDVEnc::BtOkEncerraClick()
{
    registroDetalhe::naoImplementada();
}

TGravacaoPDVEnc::TGravacaoPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TGravacaoPDVEnc::~TGravacaoPDVEnc() = default;

void TGravacaoPDVEnc::PGravaEncerra()
{
    registroDetalhe::naoImplementada();
}

void TGravacaoPDVEnc::PGravaDeposito()
{
    registroDetalhe::naoImplementada();
}

void TGravacaoPDVEnc::PGeraIntegracaoPdv()
{
    registroDetalhe::naoImplementada();
}

