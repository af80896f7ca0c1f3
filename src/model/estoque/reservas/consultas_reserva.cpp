/*
 * Runs the two selects that feed the rebuilding of a reservation and turns their rows into item
 * models. Both methods follow the same path: fill in the statement, bind the keys, open the query
 * and let lerModelosDaConsultaReserva read it to the end. The models returned belong to the caller
 * and outlive the query, which is local to the method.
 */
#include "model/estoque/reservas/consultas_reserva.h"

#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/mapeamento.h"
#include "model/estoque/reservas/item_reserva.h"
#include "model/estoque/series/item_reserva_serie.h"

namespace {

// Each row of the open query as a new model of class M; columns the query
// lacks keep the model's start values.
template <class M>
std::vector<std::unique_ptr<M>> lerModelosDaConsultaReserva(TQueryBdeDbExpress& Query)
{
    std::vector<std::unique_ptr<M>> linhas;
    // An empty result returns before the reader is built, so callers get an empty list rather than
    // a null or an error.
    if (Query.IsEmpty())
        return linhas;
    // Ignoring absent columns lets the kit query leave out the grade, for instance, which then
    // stays at the model's default.
    const db::TLeitorModelo leitor(db::TMapeamento::De(M::staticMetaObject), Query.Query(),
                                   db::ColunaAusente::Ignorar);
    for (; !Query.Eof(); Query.Next())
        linhas.emplace_back(leitor.template Novo<M>());
    return linhas;
}

}  // namespace

std::vector<std::unique_ptr<TItemReserva>> TConsultasReserva::RetornaItensKit(const QString& CodKit,
                                                                              const QString& ColunaPreco)
{
    TQueryBdeDbExpress q(conexao_);
    // The price column is one of the program's four, chosen by the setting.
    q.SQL() << QStringLiteral(
                   "SELECT KITPADRAO.CODKIT, KITPADRAO.CODPROD, KITPADRAO.QUANTIDADE, %1 AS PRECO "
                   "FROM KITPADRAO JOIN PRODUTO ON PRODUTO.CODPROD = KITPADRAO.CODPROD "
                   "WHERE KITPADRAO.CODKIT = :CODKIT")
                   .arg(ColunaPreco);
    // An SQL parameter can stand for a value but not for a column name, so the kit code is bound
    // while the price column goes into the text.
    q.ParamByName(QStringLiteral("CODKIT")).SetAsString(CodKit);
    q.Open();
    return lerModelosDaConsultaReserva<TItemReserva>(q);
}

std::vector<std::unique_ptr<TItemReservaSerie>> TConsultasReserva::RetornaItensPedido(const QString& CodPedido,
                                                                                     const QString& CodEmpresa,
                                                                                     const QString& TipoPedido,
                                                                                     const QString& CodCliente)
{
    TQueryBdeDbExpress q(conexao_);
    // Items and header are joined on all four key columns, so an equal order code in another
    // branch, type or customer does not mix in. COALESCE makes a null CANCELADO or FATURADO count
    // as 'N'; without it the comparison with null would not be true and the row would drop out.
    q.SQL() << QStringLiteral(
        "SELECT PEDIDOI.CODPROD, PEDIDOI.CODGRADE, PEDIDOI.QUANTIDADE, PEDIDOI.PRECOUNIT AS PRECO, "
        "PEDIDOI.NUMSERIE, PEDIDOI.CONTRATO FROM PEDIDOI JOIN PEDIDOC ON PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO "
        "AND PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO "
        "AND PEDIDOC.CODCLIENTE = PEDIDOI.CODCLIENTE "
        "WHERE PEDIDOC.CODPEDIDO = :CODPEDIDO AND PEDIDOC.CODEMPRESA = :CODEMPRESA "
        "AND PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO AND PEDIDOC.CODCLIENTE = :CODCLIENTE "
        "AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N' AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X' "
        "ORDER BY PEDIDOI.ID_ITEM, PEDIDOI.SEQUENCIA");
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.Open();
    // PRECOUNIT is selected as PRECO, the same column name the kit query uses, so both sources
    // fill the price alike.
    return lerModelosDaConsultaReserva<TItemReservaSerie>(q);
}
