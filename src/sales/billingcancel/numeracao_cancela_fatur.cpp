#include "sales/billingcancel/numeracao_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TNumeracaoCancelaFatur::TNumeracaoCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TNumeracaoCancelaFatur::~TNumeracaoCancelaFatur() = default;

void TNumeracaoCancelaFatur::PDevolveNumeroNF(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, const QString& NumNF, const QString& Serie)
{
    registroDetalhe::naoImplementada();
}

void TNumeracaoCancelaFatur::PGravaInutilizacao(const QString& XmlEnvio, const QString& XmlRetorno, const QString& Status, const QString& NumNF, const QString& Serie, const QString& CodEmpresa, const QString& Justificativa)
{
    registroDetalhe::naoImplementada();
}

QString TNumeracaoCancelaFatur::FValorEntreTags(const QString& Inicio, const QString& Fim, const QString& Texto)
{
    registroDetalhe::naoImplementada();
}
