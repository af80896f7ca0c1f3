#include "sales/billingcancel/pedido_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TPedidoCancelaFatur::TPedidoCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TPedidoCancelaFatur::~TPedidoCancelaFatur() = default;

void TPedidoCancelaFatur::PRestauraPedido(bool Excluir)
{
    registroDetalhe::naoImplementada();
}

double TPedidoCancelaFatur::FTotalItensPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido, const QString& CodCliente)
{
    registroDetalhe::naoImplementada();
}

bool TPedidoCancelaFatur::FPedidoTemKitProdutoBaixa(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    registroDetalhe::naoImplementada();
}

bool TPedidoCancelaFatur::FExcluiPreVendaAoCancelar(const QString& CodEmpresa)
{
    registroDetalhe::naoImplementada();
}
