#include "sales/billingcancel/nfse_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TNFSeCancelaFatur::TNFSeCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TNFSeCancelaFatur::~TNFSeCancelaFatur() = default;

void TNFSeCancelaFatur::PCancelaNFSe(QString& CodEmpresa, QString& NumNF, QString& Serie, QString& CodPedidoServico, QString& SerieServico, const QString& Motivo)
{
    registroDetalhe::naoImplementada();
}

void TNFSeCancelaFatur::PEnviaEmailsPendentes()
{
    registroDetalhe::naoImplementada();
}
