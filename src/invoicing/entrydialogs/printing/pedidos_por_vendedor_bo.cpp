/*
 * Supplies sellers and orders for the orders-by-seller printout and drives the printing itself.
 * The reads are left to the seller and order DAOs on conexao_, and their results are copied into
 * the small structs of this class. Imprime is static and needs no connection: it feeds a list of
 * orders to the shared TDmImprimePedido instance, whose fields carry each order's keys into
 * ImprimirPedido. The batch is closed by a single FinalizarLote after the loop.
 */
#include "invoicing/entrydialogs/printing/pedidos_por_vendedor_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "model/estoque/documentos/dm_imprime_pedido.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "printing/print_fast.h"

TPedidosPorVendedorBO::TPedidosPorVendedorBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

QList<TPedidosPorVendedorBO::TVendedor> TPedidosPorVendedorBO::Vendedores() const
{
    QList<TVendedor> r;
    for (const auto& [codigo, nome] : TVendedorDaoImpl(conexao_).VendedoresAtivos())
        r.append({codigo, nome});
    return r;
}

QList<TPedidosPorVendedorBO::TPedido> TPedidosPorVendedorBO::Pedidos(const QDate& Inicio, const QDate& Fim,
                                                                    const QString& CodEmpresa,
                                                                    const QString& CodVendedor) const
{
    TSQLQuery q(conexao_);
    // The order type is fixed to "51". Trimming means that a seller made of blanks reaches the DAO
    // as empty text, which stands for every seller.
    TPedidocDaoImpl(conexao_).AbrePedidosPorVendedor(q, Inicio, Fim, CodEmpresa, QStringLiteral("51"),
                                                     CodVendedor.trimmed());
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
        // Set again on each run because the instance is shared and the loop below leaves it false.
        dm->ConfigurarImpressora = true;
        for (int i = 0; i < Pedidos.size(); ++i) {
            const TPedido& p = Pedidos[i];
            // These keys must be in place before ImprimirPedido, which is not given the order as
            // an argument.
            dm->CodEmpresa = p.CodEmpresa;
            dm->CodCliente = p.CodCliente;
            dm->TipoPedido = p.TipoPedido;
            dm->CodPedido = p.CodPedido;
            dm->CodVendedor = p.CodVendedor;
            // Keeps one order's error from ending the run: it is shown with its code and the loop
            // carries on. The page break sits inside the try, so it is reached only after the
            // order printed.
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
            // The callback is optional. It gets a count from 1 that includes failed orders, so the
            // last call equals the size of the list.
            if (Progresso)
                Progresso(i + 1);
        }
        dm->FinalizarLote();
    } catch (const std::exception& e) {
        // Errors from outside the single orders end here, so a std::exception does not reach the
        // caller; one thrown by the callback also stops the remaining orders.
        TMessageUtil::MostrarInformacao(QStringLiteral("O sistema não conseguiu gerar a impressão dos pedidos: ") +
                                        QStringLiteral("\r") + QStringLiteral("Motivo: ") + MensagemDe(e));
    }
}
