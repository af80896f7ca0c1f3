#include "sales/closing/checagens_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "core/funcoes/registro.h"

bool TChecagensPDVEnc::FClienteDevedor(const QString& /*CodEmpresa*/, const QString& /*CodCliente*/)
{
    registroDetalhe::naoImplementada();
}

TChecagensPDVEnc::TChecagensPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TChecagensPDVEnc::~TChecagensPDVEnc() = default;

bool TChecagensPDVEnc::FValidaClienteAtraso()
{
    registroDetalhe::naoImplementada();
}

void TChecagensPDVEnc::PLimpaReceber()
{
    registroDetalhe::naoImplementada();
}

void TChecagensPDVEnc::PAplicaAcrescimoPrazo()
{
    registroDetalhe::naoImplementada();
}

bool TChecagensPDVEnc::FLocPrazos()
{
    registroDetalhe::naoImplementada();
}

void TChecagensPDVEnc::PBloqueiaCliente()
{
    registroDetalhe::naoImplementada();
}

QString TChecagensPDVEnc::FNomeCidade(const QString& /*CodCidade*/)
{
    registroDetalhe::naoImplementada();
}

bool TChecagensPDVEnc::FValidaTipoDocto()
{
    registroDetalhe::naoImplementada();
}

void TChecagensPDVEnc::PConfereMvGeralVenda()
{
    registroDetalhe::naoImplementada();
}

void TChecagensPDVEnc::PConfereTotalPago()
{
    registroDetalhe::naoImplementada();
}

void TChecagensPDVEnc::PConfereTotalCheques()
{
    registroDetalhe::naoImplementada();
}

void TChecagensPDVEnc::PConfereDescontoTroca()
{
    registroDetalhe::naoImplementada();
}

void TChecagensPDVEnc::PLimpaDados()
{
    registroDetalhe::naoImplementada();
}

void TChecagensPDVEnc::btCapturaClick()
{
    registroDetalhe::naoImplementada();
}

