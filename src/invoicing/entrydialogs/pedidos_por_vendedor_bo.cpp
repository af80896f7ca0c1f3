/*
 * Lists sellers and the orders of a period from the database, and prints a list of orders through
 * the shared TDmImprimePedido instance. Vendedores and Pedidos each run one query on conexao_ and
 * copy the rows into plain lists, so the caller works on values rather than on an open query.
 * Imprime takes such a list, writes the keys of one order at a time into the instance and has it
 * print that order, then closes the batch once after the loop.
 */
#include "invoicing/entrydialogs/pedidos_por_vendedor_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "model/estoque/documentos/dm_imprime_pedido.h"
#include "printing/print_fast.h"

TPedidosPorVendedorBO::TPedidosPorVendedorBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

QList<TPedidosPorVendedorBO::TVendedor> TPedidosPorVendedorBO::Vendedores() const
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT VENDEND.CODVENDEDOR, VENDEND.NOME FROM VENDEND WHERE ATIVO = 'S' AND "
                              "TIPOVENDEDOR = 'V' ORDER BY NOME");
    q.Open();
    QList<TVendedor> r;
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("CODVENDEDOR")).AsString(),
                  q.FieldByName(QStringLiteral("NOME")).AsString()});
    return r;
}

QList<TPedidosPorVendedorBO::TPedido> TPedidosPorVendedorBO::Pedidos(const QDate& Inicio, const QDate& Fim,
                                                                    const QString& CodEmpresa,
                                                                    const QString& CodVendedor) const
{
    TSQLQuery q(conexao_);
    // The + operators bind tighter than <<, so the pieces join into one statement before it
    // reaches SQL(). COALESCE matters for rows whose FATURADO is null: comparing null with 'X' is
    // not true in SQL, so without it those orders would drop out of the list.
    q.SQL() << QStringLiteral("SELECT CODEMPRESA, CODCLIENTE, TIPOPEDIDO, CODPEDIDO, CODVENDEDOR FROM PEDIDOC "
                              "WHERE (PEDIDOC.DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM) AND "
                              "PEDIDOC.CODEMPRESA = :PCODEMPRESA AND PEDIDOC.TIPOPEDIDO = :PTIPOPEDIDO AND "
                              "COALESCE(PEDIDOC.FATURADO, 'N') <> 'X'") +
                   (CodVendedor.trimmed().isEmpty() ? QString()
                                                    : QStringLiteral(" AND PEDIDOC.CODVENDEDOR = :PVENDEDOR")) +
                   QStringLiteral(" ORDER BY CODVENDEDOR, DATAPEDIDO");
    q.ParamByName(QStringLiteral("PDATAINI")).SetAsDateTime(Inicio.startOfDay());
    q.ParamByName(QStringLiteral("PDATAFIM")).SetAsDateTime(Fim.startOfDay());
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(QStringLiteral("51"));
    // The :PVENDEDOR placeholder is in the statement only when the trimmed seller is not empty, so
    // this test must stay the same as the one that built the text.
    if (!CodVendedor.trimmed().isEmpty())
        q.ParamByName(QStringLiteral("PVENDEDOR")).SetAsString(CodVendedor.trimmed());
    q.Open();
    QList<TPedido> r;
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("CODEMPRESA")).AsString(),
                  q.FieldByName(QStringLiteral("CODCLIENTE")).AsString(),
                  q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString(),
                  q.FieldByName(QStringLiteral("CODPEDIDO")).AsString(),
                  q.FieldByName(QStringLiteral("CODVENDEDOR")).AsString()});
    return r;
}

void TPedidosPorVendedorBO::Imprime(const QList<TPedido>& Pedidos, bool Visualizar, bool PorPagina,
                                    const std::function<void(int)>& Progresso)
{
    try {
        TDmImprimePedido* dm = TDmImprimePedido::getInstancia();
        dm->Visualizar = Visualizar;
        dm->ConfigurarImpressora = true;
        for (int i = 0; i < Pedidos.size(); ++i) {
            const TPedido& p = Pedidos[i];
            dm->CodEmpresa = p.CodEmpresa;
            dm->CodCliente = p.CodCliente;
            dm->TipoPedido = p.TipoPedido;
            dm->CodPedido = p.CodPedido;
            dm->CodVendedor = p.CodVendedor;
            // Caught per order, so a failure is shown and the loop goes on to the next one. A
            // failed ImprimirPedido also skips NovaPagina, so no page break is added for that
            // order.
            try {
                dm->ImprimirPedido(true);
                if (PorPagina)
                    dm->PFDigEmNf().NovaPagina();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarAlerta(QStringLiteral("O sistema não conseguiu gerar a impressão do pedido ") +
                                            p.CodPedido + QStringLiteral(" pelo seguinte motivo: ") + MensagemDe(e) +
                                            QStringLiteral("."));
            }
            // Only the first order asks for the printer.
            dm->ConfigurarImpressora = false;
            // Counts the orders handled, failed ones included: for three orders the callback gets
            // 1, 2 and 3, ending at Pedidos.size().
            if (Progresso)
                Progresso(i + 1);
        }
        dm->FinalizarLote();
    } catch (const std::exception& e) {
        // Reached by what the inner handler does not cover, such as a failure in getInstancia,
        // FinalizarLote or the progress callback.
        TMessageUtil::MostrarInformacao(QStringLiteral("O sistema não conseguiu gerar a impressão dos pedidos: ") +
                                        QStringLiteral("\r") + QStringLiteral("Motivo: ") + MensagemDe(e));
    }
}
