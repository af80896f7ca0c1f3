#include "sales/closing/convenios_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "core/funcoes/registro.h"

void TConveniosPDVEnc::BtConvenioClick()
{
    registroDetalhe::naoImplementada();
}

TConveniosPDVEnc::TConveniosPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TConveniosPDVEnc::~TConveniosPDVEnc() = default;

void TConveniosPDVEnc::BtOkConvClick()
{
    registroDetalhe::naoImplementada();
}

void TConveniosPDVEnc::BtCancConvClick()
{
    registroDetalhe::naoImplementada();
}

void TConveniosPDVEnc::PGravaConvenios()
{
    registroDetalhe::naoImplementada();
}

void TConveniosPDVEnc::Limpar()
{
}

