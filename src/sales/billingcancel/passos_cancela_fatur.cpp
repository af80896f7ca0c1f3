#include "sales/billingcancel/passos_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/pedido/pedidoc.h"

TPassosCancelaFatur::TPassosCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TPassosCancelaFatur::~TPassosCancelaFatur() = default;

std::unique_ptr<TAuditoria> TPassosCancelaFatur::FCriaAuditoria(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, const QString& NumNF, const QString& Serie, const QString& Motivo)
{
    registroDetalhe::naoImplementada();
}

void TPassosCancelaFatur::PRetornaDocumento(QString& TipoDocto, QString& CodDocto)
{
    registroDetalhe::naoImplementada();
}

QString TPassosCancelaFatur::PRetornaDocsCreditoFornecedor(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, const QString& CodCliente)
{
    registroDetalhe::naoImplementada();
}

void TPassosCancelaFatur::PRetornaNotaServico(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF, const QString& Serie, QString& CodPedidoServico, QString& SerieServico)
{
    registroDetalhe::naoImplementada();
}

bool TPassosCancelaFatur::FNotaDenegada(const QString& CodPedido, const QString& CodCliente, const QString& CodEmpresa)
{
    registroDetalhe::naoImplementada();
}

void TPassosCancelaFatur::PAtualizaArquivosNFe()
{
    registroDetalhe::naoImplementada();
}

void TPassosCancelaFatur::PIniciaSincronizacaoNFe()
{
    registroDetalhe::naoImplementada();
}

void TPassosCancelaFatur::PExcluiNfeCupom()
{
    registroDetalhe::naoImplementada();
}

void TPassosCancelaFatur::PCancelaReservaDAV()
{
    registroDetalhe::naoImplementada();
}

void TPassosCancelaFatur::PLimpaPedidoExportadoOrcamento()
{
    registroDetalhe::naoImplementada();
}

void TPassosCancelaFatur::PCancelaControleEntrega(const QString& CodEmpresa, const QString& Documento)
{
    registroDetalhe::naoImplementada();
}

void TPassosCancelaFatur::PExcluiPedidoPreVendaEntrega()
{
    registroDetalhe::naoImplementada();
}

void TPassosCancelaFatur::PExcluiEnceFat()
{
    registroDetalhe::naoImplementada();
}

void TPassosCancelaFatur::PExcluiConvenioVariosPedidos(bool PorNota, const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto, const QString& NumNF, const QString& Serie)
{
    registroDetalhe::naoImplementada();
}

void TPassosCancelaFatur::PExcluiPedidoEstorno(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    registroDetalhe::naoImplementada();
}

bool TPassosCancelaFatur::FExcluiLiberacoes(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    registroDetalhe::naoImplementada();
}

bool TPassosCancelaFatur::FExcluiDocumentoKit(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    registroDetalhe::naoImplementada();
}

void TPassosCancelaFatur::PGravaMotivoREDF(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, const QString& Motivo)
{
    registroDetalhe::naoImplementada();
}

bool TPassosCancelaFatur::FExisteComplNFREDF(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    registroDetalhe::naoImplementada();
}

void TPassosCancelaFatur::PEstornaRegistroA2()
{
    registroDetalhe::naoImplementada();
}
