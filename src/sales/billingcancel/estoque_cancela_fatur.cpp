#include "sales/billingcancel/estoque_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TEstoqueCancelaFatur::TEstoqueCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TEstoqueCancelaFatur::~TEstoqueCancelaFatur() = default;

void TEstoqueCancelaFatur::PEstornaEstoqueNF()
{
    registroDetalhe::naoImplementada();
}

void TEstoqueCancelaFatur::PEstornaEstoquePedido()
{
    registroDetalhe::naoImplementada();
}

void TEstoqueCancelaFatur::PEstornaMvGeral(const QString& CodEmpresa, const QString& TipoMov, const QString& CodigoAgente, const QString& Documento, const QString& CodProd, const QString& CodGrade)
{
    registroDetalhe::naoImplementada();
}
