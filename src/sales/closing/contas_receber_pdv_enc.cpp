#include "sales/closing/contas_receber_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "core/funcoes/registro.h"

void TContasReceberPDVEnc::BtReceberClick()
{
    registroDetalhe::naoImplementada();
}

TContasReceberPDVEnc::TContasReceberPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TContasReceberPDVEnc::~TContasReceberPDVEnc() = default;

bool TContasReceberPDVEnc::CodClienteExit2()
{
    registroDetalhe::naoImplementada();
}

bool TContasReceberPDVEnc::CodPrazoExit2()
{
    registroDetalhe::naoImplementada();
}

bool TContasReceberPDVEnc::FValidaValorReceber()
{
    registroDetalhe::naoImplementada();
}

void TContasReceberPDVEnc::BtOkRecClick()
{
    registroDetalhe::naoImplementada();
}

void TContasReceberPDVEnc::BtCancRecClick()
{
    registroDetalhe::naoImplementada();
}

void TContasReceberPDVEnc::BtParcelasClick()
{
    registroDetalhe::naoImplementada();
}

void TContasReceberPDVEnc::PGravaReceber()
{
    registroDetalhe::naoImplementada();
}

void TContasReceberPDVEnc::PGeraIntegracaoReceber(const QString& /*CodEmpresa*/, const QString& /*NumDocOrig*/)
{
    registroDetalhe::naoImplementada();
}

bool TContasReceberPDVEnc::PerguntasAntesDaGravacao()
{
    return true;
}

void TContasReceberPDVEnc::Limpar()
{
}

