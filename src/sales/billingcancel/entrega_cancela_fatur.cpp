#include "sales/billingcancel/entrega_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TEntregaCancelaFatur::TEntregaCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TEntregaCancelaFatur::~TEntregaCancelaFatur() = default;

void TEntregaCancelaFatur::PRetiraControleEntrega()
{
    registroDetalhe::naoImplementada();
}

bool TEntregaCancelaFatur::FExisteControleEntrega(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido)
{
    registroDetalhe::naoImplementada();
}

void TEntregaCancelaFatur::PExcluiVinculosNF(bool Flag)
{
    registroDetalhe::naoImplementada();
}

bool TEntregaCancelaFatur::FImportaOSPortoSeguro(const QString& CodEmpresa)
{
    registroDetalhe::naoImplementada();
}

void TEntregaCancelaFatur::PMarcaPreVendaExcluida(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    registroDetalhe::naoImplementada();
}
