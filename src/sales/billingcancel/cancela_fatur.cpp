#include "sales/billingcancel/cancela_fatur.h"

#include "sales/billingcancel/banco_cancela_fatur.h"
#include "sales/billingcancel/caixa_cancela_fatur.h"
#include "sales/billingcancel/checagens_cancela_fatur.h"
#include "sales/billingcancel/creditos_cancela_fatur.h"
#include "sales/billingcancel/dav_cancela_fatur.h"
#include "sales/billingcancel/entrega_cancela_fatur.h"
#include "sales/billingcancel/estoque_cancela_fatur.h"
#include "sales/billingcancel/listas_cancela_fatur.h"
#include "sales/billingcancel/lotes_cancela_fatur.h"
#include "sales/billingcancel/nfe_cancela_fatur.h"
#include "sales/billingcancel/nfse_cancela_fatur.h"
#include "sales/billingcancel/notas_cancela_fatur.h"
#include "sales/billingcancel/numeracao_cancela_fatur.h"
#include "sales/billingcancel/passos_cancela_fatur.h"
#include "sales/billingcancel/pedido_cancela_fatur.h"
#include "sales/billingcancel/receber_cancela_fatur.h"
#include "sales/billingcancel/reservas_cancela_fatur.h"

#include "core/db/sql_connection.h"

TCancelaFatur::TCancelaFatur(TSQLConnection* Conexao, bool AbreBancoNF)
{
    c_.Conexao = Conexao;
    c_.ConexaoNF = Conexao;
    if (AbreBancoNF && PConectaBancoNF())
        c_.ConexaoNF = conexaoNFPropria_.get();
    c_.receber_ = std::make_unique<TReceberCancelaFatur>(c_);
    c_.caixa_ = std::make_unique<TCaixaCancelaFatur>(c_);
    c_.banco_ = std::make_unique<TBancoCancelaFatur>(c_);
    c_.checagens_ = std::make_unique<TChecagensCancelaFatur>(c_);
    c_.listas_ = std::make_unique<TListasCancelaFatur>(c_);
    c_.passos_ = std::make_unique<TPassosCancelaFatur>(c_);
    c_.entrega_ = std::make_unique<TEntregaCancelaFatur>(c_);
    c_.numeracao_ = std::make_unique<TNumeracaoCancelaFatur>(c_);
    c_.pedido_ = std::make_unique<TPedidoCancelaFatur>(c_);
    c_.reservas_ = std::make_unique<TReservasCancelaFatur>(c_);
    c_.dav_ = std::make_unique<TDavCancelaFatur>(c_);
    c_.estoque_ = std::make_unique<TEstoqueCancelaFatur>(c_);
    c_.lotes_ = std::make_unique<TLotesCancelaFatur>(c_);
    c_.notas_ = std::make_unique<TNotasCancelaFatur>(c_);
    c_.creditos_ = std::make_unique<TCreditosCancelaFatur>(c_);
    c_.nfe_ = std::make_unique<TNFeCancelaFatur>(c_);
    c_.nfse_ = std::make_unique<TNFSeCancelaFatur>(c_);
}

TCancelaFatur::~TCancelaFatur() = default;

bool TCancelaFatur::PConectaBancoNF()
{
    return false;
}

void TCancelaFatur::PEstornaMvGeral(const QString& CodEmpresa, const QString& TipoMov, const QString& CodGrade,
                                    const QString& CodProd, const QString& Documento, const QString& CodigoAgente)
{
    c_.Estoque().PEstornaMvGeral(CodEmpresa, TipoMov, CodigoAgente, Documento, CodProd, CodGrade);
}

bool TCancelaFatur::PPreparaCancelamento(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido, const QString& NumNf, const QString& Serie)
{
    return c_.Checagens().PPreparaCancelamento(CodEmpresa, TipoPedido, CodPedido, NumNf, Serie);
}

QString TCancelaFatur::PRetornaSerieUltimaNF(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido)
{
    return c_.Checagens().PRetornaSerieUltimaNF(CodEmpresa, TipoPedido, CodPedido);
}

void TCancelaFatur::RegistrarNasRotinas() {}
