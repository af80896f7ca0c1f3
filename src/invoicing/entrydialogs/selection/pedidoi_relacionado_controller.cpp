/*
 * Keeps the links between delivery items and the billed items they deliver, and answers two
 * questions from them: may a billing be cancelled, and does a delivery quantity fit in the billed
 * balance. Reads and writes go through data objects built for the call on the shared connection,
 * so no link data is kept here between calls. Saving deletes the stored links and then inserts the
 * new ones inside the caller's transaction. Failures of the quantity read, the save and the
 * removal are raised again with a text for the user.
 */
#include "invoicing/entrydialogs/selection/pedidoi_relacionado_controller.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "invoicing/entrydialogs/selection/consultas_pedidos_relacionados.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado_dao.h"

// The single instance is built at the first call and lives until the program ends; callers get a
// plain pointer they must not delete.
TPedidoIRelacionadoController* TPedidoIRelacionadoController::get()
{
    static TPedidoIRelacionadoController instancia;
    return &instancia;
}

TSQLConnection* TPedidoIRelacionadoController::conexao() { return TConexao::getInstancia()->GetConexao(); }

double TPedidoIRelacionadoController::FRetornaQuantidadeRelacionada(
    TTipoRelacionado Tipo, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
    const QString& CompDoctoOrigem, const QString& DoctoOrigem, const QString& CodProd, const QString& CodGrade,
    const QString& CodEstoque, int IdItemOrigem, int IdItem, bool SomenteFaturados)
{
    // The failure is caught as std::exception, so database errors and standard library ones both
    // leave here as Exception with the same opening text.
    try {
        return TPedidoIRelacionadoDAO(conexao())
            .RetornaQuantidadeRelacionada(FRetornaTipoRelacionado(Tipo), CodEmpresa, TipoPedido, CodPedido,
                                          CompDoctoOrigem, DoctoOrigem, CodProd, CodGrade, CodEstoque, IdItemOrigem,
                                          IdItem, SomenteFaturados);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao buscar a quantidade do item do pedido relacionado.\r") +
                        MensagemDe(e));
    }
}

bool TPedidoIRelacionadoController::FIncluiRelacionados(TTipoRelacionado Tipo, const TColPedidoIRelacionado* Lista)
{
    // Returning before the delete means an empty list leaves the stored links as they are; to
    // remove them, FExcluiRelacionados must be called.
    if (!Lista || Lista->Count() == 0)
        return true;
    try {
        TPedidoIRelacionadoDAO dao(conexao());
        const TPedidoIRelacionado& p = *Lista->GetItem(0);
        // The keys to delete come from the first link alone, so the whole list must belong to one
        // delivery item and one billed item. A link of another item would be inserted without its
        // older rows being removed.
        dao.Excluir(FRetornaTipoRelacionado(Tipo), p.GetCodempresa(), p.GetTipopedido(), p.GetCodpedido(),
                    p.GetCodprod(), p.GetCodgrade(), p.GetSequencia(), p.GetId_item(), {}, {}, {}, {}, {},
                    p.GetId_itemOrigem());
        // The insert must follow the delete, which would otherwise remove the new rows too. If it
        // fails, the delete is still pending in the caller's transaction, and the caller has to
        // roll back to get the former links.
        dao.InserirLista(*Lista);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao incluir pedido relacionado. Motivo: \r") + MensagemDe(e));
    }
    return true;
}

bool TPedidoIRelacionadoController::FExcluiRelacionados(TTipoRelacionado Tipo, const QString& CodEmpresa,
                                                        const QString& TipoPedido, const QString& CodPedido,
                                                        const QString& CodProd, const QString& CodGrade,
                                                        int Sequencia, int IdItem)
{
    try {
        // The empty texts and the final 0 leave the origin keys out, so the delivery item's links
        // go whichever billed item they point to.
        TPedidoIRelacionadoDAO(conexao()).Excluir(FRetornaTipoRelacionado(Tipo), CodEmpresa, TipoPedido, CodPedido,
                                                  CodProd, CodGrade, Sequencia, IdItem, {}, {}, {}, {}, {}, 0);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao excluir pedido relacionado. Motivo: \r") + MensagemDe(e));
    }
    return true;
}

bool TPedidoIRelacionadoController::FPermiteCancelarFaturamento(const QString& CodEmpresa, const QString& TipoPedido,
                                                                const QString& CodPedido)
{
    TSQLQuery q(conexao());
    // An order with no linked deliveries may be cancelled without a message; otherwise the rows
    // are read to the end to build the list shown.
    TConsultasPedidosRelacionados(conexao()).AbreRemessasDoFaturamento(q, CodEmpresa, TipoPedido, CodPedido);
    if (q.IsEmpty())
        return true;
    QString lista;
    for (; !q.Eof(); q.Next())
        lista += q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString() + QStringLiteral(" | ") +
                 q.FieldByName(QStringLiteral("CODPEDIDO")).AsString() + QStringLiteral("\r");
    TMessageUtil::MostrarAlerta(
        QStringLiteral("Não é permitido cancelar o pedido de simples faturamento, pois existe(m) documento(s) de "
                       "simples remessa relacionados a ele.\rAbaixo segue a lista do(s) pedidos (Tipo pedido | "
                       "Código do Pedido) relacionado(s):\r\r") +
        lista);
    return false;
}

// The stored links give the billed item, then its deliveries and returns are summed and compared
// with the billed quantity. A delivery item without links has nothing to be measured against and
// passes.
bool TPedidoIRelacionadoController::FValidaSaldoEntrega(const QString& CodEmpresa, const QString& TipoPedido,
                                                        const QString& CodPedido, const QString& CodProd,
                                                        const QString& CodGrade, int Sequencia, int IdItem,
                                                        double Quantidade)
{
    const auto linhas = TPedidoIRelacionadoDAO(conexao()).RetornaRelacionados(
        FRetornaTipoRelacionado(trEntregaFutura), CodEmpresa, TipoPedido, CodPedido, CodProd, CodGrade, Sequencia,
        IdItem);
    if (!linhas || linhas->Count() == 0)
        return true;
    // The last link supplies the origin document, item and quantity for the rest of the check.
    const TPedidoIRelacionado& ultima = *linhas->GetItem(linhas->Count() - 1);
    // The delivery's order type and code are left empty so that the sum covers the billed item and
    // not one delivery order; the final true counts billed deliveries alone.
    const double entregue = FRetornaQuantidadeRelacionada(
        trEntregaFutura, CodEmpresa, {}, {}, ultima.GetCompDoctoOrigem(), ultima.GetDoctoOrigem(), CodProd, CodGrade,
        {}, ultima.GetId_itemOrigem(), 0, true);
    const double devolvido = TPedidoidevolucaoDao(conexao()).RetornaTotalDevolvido(
        CodEmpresa, {}, {}, ultima.GetDoctoOrigem(), CodProd, CodGrade, ultima.GetCompDoctoOrigem(), {},
        ultima.GetId_itemOrigem(), 0);
    const double origem = ultima.GetQuantidadeOrigem();
    // With 10 billed, 4 delivered and 1 returned, 5 are left: a quantity of 5 passes and 6 is
    // refused, as 6 - 5 is above 0.001. An origin quantity of 0.001 or less turns the check off.
    return !(origem > 0.001 && Quantidade - (origem - (entregue + devolvido)) > 0.001);
}
