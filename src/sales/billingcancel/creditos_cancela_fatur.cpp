#include "sales/billingcancel/creditos_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TCreditosCancelaFatur::TCreditosCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TCreditosCancelaFatur::~TCreditosCancelaFatur() = default;

void TCreditosCancelaFatur::PEstornaDevolucaoCompra()
{
    registroDetalhe::naoImplementada();
}

void TCreditosCancelaFatur::PEstornaChequesTerceiros()
{
    registroDetalhe::naoImplementada();
}

void TCreditosCancelaFatur::PEstornaCreditos(bool PorNota)
{
    registroDetalhe::naoImplementada();
}
