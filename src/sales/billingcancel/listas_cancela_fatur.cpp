#include "sales/billingcancel/listas_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TListasCancelaFatur::TListasCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TListasCancelaFatur::~TListasCancelaFatur() = default;

void TListasCancelaFatur::PMontaListas()
{
    registroDetalhe::naoImplementada();
}
