#include "sales/billingcancel/receber_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TReceberCancelaFatur::TReceberCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TReceberCancelaFatur::~TReceberCancelaFatur() = default;

void TReceberCancelaFatur::PCancelaContasReceber(bool Regerar)
{
    registroDetalhe::naoImplementada();
}

QString TReceberCancelaFatur::PRetornaDocOrigemNFVP(const QString& NumNF, const QString& Serie, const QString& CodEmpresa)
{
    registroDetalhe::naoImplementada();
}

bool TReceberCancelaFatur::FRetornaPrimeiraNFPedido(const QString& NumNF, const QString& Serie, QString& NumNFOrigem)
{
    registroDetalhe::naoImplementada();
}

bool TReceberCancelaFatur::FUsaDevolucaoPorItem()
{
    registroDetalhe::naoImplementada();
}
