#include "sales/billingcancel/checagens_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TChecagensCancelaFatur::TChecagensCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TChecagensCancelaFatur::~TChecagensCancelaFatur() = default;

bool TChecagensCancelaFatur::PPreparaCancelamento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, const QString& NumNF, const QString& Serie)
{
    registroDetalhe::naoImplementada();
}

bool TChecagensCancelaFatur::FValidaCancelamento(bool SemPermissao, bool LiquidaAVista, bool Contingencia)
{
    registroDetalhe::naoImplementada();
}

QString TChecagensCancelaFatur::PRetornaSerieUltimaNF(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    registroDetalhe::naoImplementada();
}
