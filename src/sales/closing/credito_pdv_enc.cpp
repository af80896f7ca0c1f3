#include "sales/closing/credito_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "core/funcoes/registro.h"

bool TCreditoPDVEnc::FLocalizaCreditos(const QString& /*CodEmpresa*/, const QString& /*TiposDocumento*/, const QString& /*Documento*/,
                           const QString& /*CodCliente*/, const QString& /*TipoRegistro*/, const QString& /*TipoDocumentoBaixa*/,
                           const QString& /*DocumentoBaixa*/)
{
    registroDetalhe::naoImplementada();
}

TCreditoPDVEnc::TCreditoPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TCreditoPDVEnc::~TCreditoPDVEnc() = default;

void TCreditoPDVEnc::POfereceCredito(const QString& /*CodCliente*/)
{
    registroDetalhe::naoImplementada();
}

void TCreditoPDVEnc::PGeraCredito()
{
    registroDetalhe::naoImplementada();
}

void TCreditoPDVEnc::PGravaCredito()
{
    registroDetalhe::naoImplementada();
}

void TCreditoPDVEnc::PGeraCreditoDoDesconto()
{
    registroDetalhe::naoImplementada();
}

void TCreditoPDVEnc::Limpar()
{
}

