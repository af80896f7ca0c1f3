#include "sales/billingcancel/notas_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TNotasCancelaFatur::TNotasCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TNotasCancelaFatur::~TNotasCancelaFatur() = default;

void TNotasCancelaFatur::PCancelaNFSaida(bool& Resultado, bool PreVenda, bool ReaproveitaInicial, bool PorNota, bool OpcaoNota2, bool Contingencia)
{
    registroDetalhe::naoImplementada();
}

void TNotasCancelaFatur::PExcluiLancamentosContabeis(const TPedidoc& Pedido)
{
    registroDetalhe::naoImplementada();
}

void TNotasCancelaFatur::PExcluiContabilizacaoFutura(const TPedidoc& Pedido)
{
    registroDetalhe::naoImplementada();
}

bool TNotasCancelaFatur::FNotaMultiSeries(const QString& NumNF, const QString& Serie)
{
    registroDetalhe::naoImplementada();
}
