#include "sales/closing/documentos_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "core/funcoes/registro.h"

void TDocumentosPDVEnc::PGeraDocumentos(int /*Tipo*/, QString& /*CodEmpresa*/, QString& /*NumDocOrig*/, int /*Indice*/)
{
    registroDetalhe::naoImplementada();
}

TDocumentosPDVEnc::TDocumentosPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TDocumentosPDVEnc::~TDocumentosPDVEnc() = default;

TColValoresCaixa TDocumentosPDVEnc::FMontaValoresCaixa()
{
    registroDetalhe::naoImplementada();
}

