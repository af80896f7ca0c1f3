#include "sales/billingcancel/lotes_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TLotesCancelaFatur::TLotesCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TLotesCancelaFatur::~TLotesCancelaFatur() = default;

void TLotesCancelaFatur::PExcluiLotesFornecedor(const QString& CodEmpresa, const QString& CodFornec, const QString& CodProd, const QString& Documento)
{
    registroDetalhe::naoImplementada();
}

void TLotesCancelaFatur::PExcluiLoteMovBaixa(const QString& CodEmpresa, const QString& TipoMov, const QString& CodProd, const QString& Documento)
{
    registroDetalhe::naoImplementada();
}

void TLotesCancelaFatur::PExcluiMvLotes(const QString& CodEmpresa, const QString& TipoMov, const QString& CodProd, const QString& Documento)
{
    registroDetalhe::naoImplementada();
}

void TLotesCancelaFatur::PLiberaSeriais(const QString& TipoMov, const QString& CodProd, const QString& CodEmpresa, const QString& Documento)
{
    registroDetalhe::naoImplementada();
}

void TLotesCancelaFatur::PEstornaConsignacao()
{
    registroDetalhe::naoImplementada();
}

void TLotesCancelaFatur::PEstornaLotesNFCE()
{
    registroDetalhe::naoImplementada();
}

void TLotesCancelaFatur::PEstornaAbastecimentos()
{
    registroDetalhe::naoImplementada();
}
