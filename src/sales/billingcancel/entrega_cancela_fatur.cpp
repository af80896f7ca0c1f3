/*
 * Takes a cancelled order out of delivery control and removes the links between a cancelled
 * invoice and its orders. For the delivery side, a lookup fills controlesEntrega_ and the removal
 * works from its first row, deleting the header and route once no order of the type is left in
 * them. For the invoice side, the links are gathered into a list before any is deleted, because
 * the first one decides which others are fetched.
 */
#include "sales/billingcancel/entrega_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/db/sql_connection.h"
#include "core/sessao/sessao_atual.h"
#include "model/estoque/entregas/funcoes_entregas.h"
#include "model/fiscal/notas/prdncadnf_dao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/servicos/controleentrega_dao.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"

TEntregaCancelaFatur::TEntregaCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TEntregaCancelaFatur::~TEntregaCancelaFatur() = default;

void TEntregaCancelaFatur::PRetiraControleEntrega()
{
    if (!FExisteControleEntrega(c_.CodEmpresa, c_.CodPedido, c_.TipoPedido))
        return;
    // Copied out of the member, because a later call to FExisteControleEntrega replaces the list.
    const TControleEntregaPedido controle = controlesEntrega_.constFirst();
    TControleentregaDao(c_.Conexao).ExcluiPedido(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido);

    // The header and the route go with the last order of the same type.
    TConsultasCancelamentoEntrega consultas(c_.Conexao);
    // Counted after the order's own row was deleted, so zero means it was the last one. With two
    // orders in the control, cancelling one leaves a count of 1 and keeps both header and route.
    if (consultas.PedidosNoControle(c_.CodEmpresa, c_.TipoPedido, controle.CodContEntrega) == 0)
        TControleentregacabecDao(c_.Conexao).Exclui(c_.CodEmpresa, controle.CodContEntrega);
    if (consultas.PedidosNoControle(c_.CodEmpresa, c_.TipoPedido, controle.CodContEntrega) == 0)
        TControleentregarotaDao(c_.Conexao).Exclui(c_.CodEmpresa, controle.CodContEntrega, controle.CodRota);

    // The order itself also carries the reference to its delivery control; clearing it keeps the
    // order from naming a control it has left.
    TPedidocDaoImpl(c_.Conexao).LimpaControleEntrega(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, c_.CodCliente);
    c_.EntregaConfirmada = false;
}

bool TEntregaCancelaFatur::FExisteControleEntrega(const QString& CodEmpresa, const QString& CodPedido,
                                                  const QString& TipoPedido)
{
    // Each call replaces the stored rows, so the member describes the last order asked about,
    // including an empty list when there was none.
    controlesEntrega_ = TConsultasCancelamentoEntrega(c_.Conexao).ControlesDoPedido(CodEmpresa, CodPedido, TipoPedido);
    return !controlesEntrega_.isEmpty();
}

void TEntregaCancelaFatur::PExcluiVinculosNF(bool Flag)
{
    Q_UNUSED(Flag);  // the invoice-row step never hands it on
    if (c_.NumNF.trimmed().isEmpty())
        return;
    TConsultasCancelamentoEntrega consultas(c_.Conexao);
    const std::optional<TVinculoNotaPedido> primeiro = consultas.PrimeiroVinculo(c_.CodEmpresa, c_.NumNF, c_.Serie);
    // The first link supplies the order for this wider search; without one the list stays empty
    // and the loop below does nothing.
    const QList<TVinculoNotaPedido> vinculos =
        primeiro ? consultas.VinculosDaNotaEDoPedido(c_.CodEmpresa, c_.NumNF, c_.Serie, *primeiro)
                 : QList<TVinculoNotaPedido>{};

    if (FImportaOSPortoSeguro(c_.CodEmpresa))
        PMarcaPreVendaExcluida(c_.CodEmpresa, QStringLiteral("55"), primeiro ? primeiro->CodPedido : QString());

    TNfepediDao ligacoes(c_.Conexao);
    TPrdncadnfDao descricoes(c_.Conexao);
    for (const TVinculoNotaPedido& v : vinculos) {
        // Only links of type "CE" have a delivery holding the invoice number, and it is cleared in
        // the order's company, which may differ from the invoice's.
        if (v.TipoPedido == QLatin1String("CE"))
            entregas::PLimpaNotaEntrega(v.NumNf, v.CodEmpresaPedido, c_.ConexaoNF);
        ligacoes.ExcluiLigacoesDaNota(v.CodEmpresa, v.NumNf, v.Serie);
        descricoes.ExcluiDaNota(v.CodEmpresa, v.NumNf, v.Serie);
    }
}

bool TEntregaCancelaFatur::FImportaOSPortoSeguro(const QString& CodEmpresa)
{
    // The logged branch's settings as the facade keeps them; another
    // branch's row read for the question.
    std::shared_ptr<const TParamecf> ecf;
    if (CodEmpresa == sessaoAtual::codigoFilial())
        ecf = TParametrosBO::get(c_.Conexao)->RetornaParamecf();
    else
        ecf = TParamecfDao(c_.Conexao).Busca(CodEmpresa);
    // A branch without a settings row counts as not using the import.
    return ecf && ecf->GetImportaosportoseguro() == QLatin1String("S");
}

void TEntregaCancelaFatur::PMarcaPreVendaExcluida(const QString& CodEmpresa, const QString& TipoPedido,
                                                  const QString& CodPedido)
{
    TPedidocDaoImpl(c_.Conexao).MarcaPedidoExcluido(CodEmpresa, TipoPedido, CodPedido);
}
