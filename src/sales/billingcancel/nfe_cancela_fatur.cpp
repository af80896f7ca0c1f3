#include "sales/billingcancel/nfe_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TNFeCancelaFatur::TNFeCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TNFeCancelaFatur::~TNFeCancelaFatur() = default;

void TNFeCancelaFatur::PCancelaNFe(const QString& CodEmpresa, const QString& Justificativa)
{
    registroDetalhe::naoImplementada();
}

QString TNFeCancelaFatur::PEnviaCancelamentoNFe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    registroDetalhe::naoImplementada();
}
