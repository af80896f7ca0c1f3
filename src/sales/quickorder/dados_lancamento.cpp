/*
 * Gives the counter order code one place to get its table access objects, all working on the same
 * connection. Each accessor creates its object on the first call, keeps it in a member and returns
 * that same object from then on, so a run pays only for the ones it uses. The accessors do not
 * depend on one another and can be called in any order.
 */
#include "sales/quickorder/dados_lancamento.h"

#include "access/usuarios/aberturacaixa_dao.h"
#include "core/db/sql_connection.h"
#include "model/pedidos/itens/receituarios/kits_receituario_pedido_dao.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/clientes/numeracao_clientes.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/filiais/filiais_dao.h"
#include "sales/quickorder/complpedido_dao.h"
#include "sales/quickorder/consultas_lancamento.h"
#include "model/pedidos/kits/kitpadrao_dao.h"
#include "sales/quickorder/npdv_dao.h"
#include "sales/quickorder/saldost_dao.h"

// Only stores the connection; no access object exists yet. The pointer is not owned and is handed
// to each object created later, so it must stay valid as long as this one is in use.
TDadosLancamento::TDadosLancamento(TSQLConnection* Conexao) : conexao_(Conexao) {}

// Defined in this file, where the includes above make the held types complete enough to be
// deleted.
TDadosLancamento::~TDadosLancamento() = default;

TPedidocDaoImpl& TDadosLancamento::Pedidos()
{
    // The pattern of every accessor below: a null member means not created yet. The caller gets a
    // reference to an object owned here, so it must not delete it or keep it past this object's
    // life.
    if (!pedidos_)
        pedidos_ = std::make_unique<TPedidocDaoImpl>(conexao_);
    return *pedidos_;
}

TPedidoiDaoImpl& TDadosLancamento::Itens()
{
    if (!itens_)
        itens_ = std::make_unique<TPedidoiDaoImpl>(conexao_);
    return *itens_;
}

TComplpedidoDao& TDadosLancamento::Complementos()
{
    if (!complementos_)
        complementos_ = std::make_unique<TComplpedidoDao>(conexao_);
    return *complementos_;
}

TPedidoikitDao& TDadosLancamento::KitsPedido()
{
    if (!kitsPedido_)
        kitsPedido_ = std::make_unique<TPedidoikitDao>(conexao_);
    return *kitsPedido_;
}

TKitpadraoDao& TDadosLancamento::Kits()
{
    if (!kits_)
        kits_ = std::make_unique<TKitpadraoDao>(conexao_);
    return *kits_;
}

TNpdvDao& TDadosLancamento::Numeracao()
{
    // Order codes and NUMORD values drawn from generators do not come from this object but from
    // Consultas().
    if (!numeracao_)
        numeracao_ = std::make_unique<TNpdvDao>(conexao_);
    return *numeracao_;
}

TClienteDao& TDadosLancamento::Clientes()
{
    if (!clientes_)
        clientes_ = std::make_unique<TClienteDao>(conexao_);
    return *clientes_;
}

TNumeracaoClientes& TDadosLancamento::NumeracaoClientes()
{
    if (!numeracaoClientes_)
        numeracaoClientes_ = std::make_unique<TNumeracaoClientes>(conexao_);
    return *numeracaoClientes_;
}

TVendedorDaoImpl& TDadosLancamento::Vendedores()
{
    if (!vendedores_)
        vendedores_ = std::make_unique<TVendedorDaoImpl>(conexao_);
    return *vendedores_;
}

TCondpagDaoImpl& TDadosLancamento::Condicoes()
{
    if (!condicoes_)
        condicoes_ = std::make_unique<TCondpagDaoImpl>(conexao_);
    return *condicoes_;
}

TCidadesDao& TDadosLancamento::Cidades()
{
    if (!cidades_)
        cidades_ = std::make_unique<TCidadesDao>(conexao_);
    return *cidades_;
}

TFiliaisDao& TDadosLancamento::Filiais()
{
    if (!filiais_)
        filiais_ = std::make_unique<TFiliaisDao>(conexao_);
    return *filiais_;
}

TAberturacaixaDao& TDadosLancamento::Caixas()
{
    if (!caixas_)
        caixas_ = std::make_unique<TAberturacaixaDao>(conexao_);
    return *caixas_;
}

TProdutoDaoImpl& TDadosLancamento::Produtos()
{
    if (!produtos_)
        produtos_ = std::make_unique<TProdutoDaoImpl>(conexao_);
    return *produtos_;
}

TSaldostDao& TDadosLancamento::Saldos()
{
    if (!saldos_)
        saldos_ = std::make_unique<TSaldostDao>(conexao_);
    return *saldos_;
}

TDocurecDao& TDadosLancamento::Receber()
{
    if (!receber_)
        receber_ = std::make_unique<TDocurecDao>(conexao_);
    return *receber_;
}

TMovirecDao& TDadosLancamento::MovimentosReceber()
{
    if (!movimentosReceber_)
        movimentosReceber_ = std::make_unique<TMovirecDao>(conexao_);
    return *movimentosReceber_;
}

TMovimenDao& TDadosLancamento::MovimentosCaixa()
{
    if (!movimentosCaixa_)
        movimentosCaixa_ = std::make_unique<TMovimenDao>(conexao_);
    return *movimentosCaixa_;
}

TConsultasLancamento& TDadosLancamento::Consultas()
{
    // Keeping this object matters beyond saving its construction: it holds the generator
    // statements of GeraCodigoPedido and GeraNumOrd, and a new one for each call would have to
    // prepare them again.
    if (!consultas_)
        consultas_ = std::make_unique<TConsultasLancamento>(conexao_);
    return *consultas_;
}
