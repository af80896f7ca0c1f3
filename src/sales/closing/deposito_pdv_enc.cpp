#include "sales/closing/deposito_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "core/funcoes/registro.h"

void TDepositoPDVEnc::BtDepositoClick()
{
    registroDetalhe::naoImplementada();
}

TDepositoPDVEnc::TDepositoPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TDepositoPDVEnc::~TDepositoPDVEnc() = default;

void TDepositoPDVEnc::BtOkDepositoClick()
{
    registroDetalhe::naoImplementada();
}

void TDepositoPDVEnc::BtCancelarDepositoClick()
{
    registroDetalhe::naoImplementada();
}

TDepositoPDVEnc::TConta TDepositoPDVEnc::ContaEscolhida() const
{
    registroDetalhe::naoImplementada();
}

void TDepositoPDVEnc::Limpar()
{
}

