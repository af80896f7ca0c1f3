#include "sales/billingcancel/reservas_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TReservasCancelaFatur::TReservasCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TReservasCancelaFatur::~TReservasCancelaFatur() = default;

void TReservasCancelaFatur::PRestauraOrcamento()
{
    registroDetalhe::naoImplementada();
}

void TReservasCancelaFatur::PRecriaReservaOrcamento()
{
    registroDetalhe::naoImplementada();
}

void TReservasCancelaFatur::PRecriaReservaPedidoImportado(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido)
{
    registroDetalhe::naoImplementada();
}

double TReservasCancelaFatur::FPrecoKit(const QString& CodProd)
{
    registroDetalhe::naoImplementada();
}
