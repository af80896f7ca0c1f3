#include "sales/billingcancel/dav_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TDavCancelaFatur::TDavCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TDavCancelaFatur::~TDavCancelaFatur() = default;

void TDavCancelaFatur::PDevolvePedidoAoDAV(bool Excluir)
{
    registroDetalhe::naoImplementada();
}
