#include "sales/billingcancel/caixa_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TCaixaCancelaFatur::TCaixaCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TCaixaCancelaFatur::~TCaixaCancelaFatur() = default;

void TCaixaCancelaFatur::PEstornaCaixa(bool UsarCodigoVenda)
{
    registroDetalhe::naoImplementada();
}

void TCaixaCancelaFatur::PEstornaFinanciamento()
{
    registroDetalhe::naoImplementada();
}

void TCaixaCancelaFatur::PRegeraCaixaOrigem()
{
    registroDetalhe::naoImplementada();
}

bool TCaixaCancelaFatur::FDataNoPeriodoCaixa(const QString& CodEmpresa, const QString& Data)
{
    registroDetalhe::naoImplementada();
}

void TCaixaCancelaFatur::PInsereMovimen(const QString& CodEmpresa, const QString& Data, double ValorMov, const QString& CentroCusto, const QString& Simulado, const QString& CodEmpresaDespesa, const QString& LancAvulso, const QString& NumDocOrig, const QString& DC, const QString& Historico, const QString& ContaCx)
{
    registroDetalhe::naoImplementada();
}

QString TCaixaCancelaFatur::PRetornaClienteNF(const QString& NumNF, const QString& Serie)
{
    registroDetalhe::naoImplementada();
}
