#include "sales/billingcancel/banco_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TBancoCancelaFatur::TBancoCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TBancoCancelaFatur::~TBancoCancelaFatur() = default;

void TBancoCancelaFatur::PEstornaMovimentoBancario()
{
    registroDetalhe::naoImplementada();
}

void TBancoCancelaFatur::PRegeraBancoPagamentoDigital()
{
    registroDetalhe::naoImplementada();
}

bool TBancoCancelaFatur::FCancelaPagamentoDigital(const QString& CodEmpresa, int IdPagamentoDigital)
{
    registroDetalhe::naoImplementada();
}

void TBancoCancelaFatur::PDevolvePagamentosDigitais()
{
    registroDetalhe::naoImplementada();
}
