// The order header DAO's reads for the invoicing dialogs: the searches and
// the imports into a document.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pedidos/pedido/pedidoc_dao.h"

#include <QDateTime>

// Reads order headers for the dialogs and, in one case, writes one: an imported service order
// stored as a type 55 order. The methods that receive a query append their SQL to it, bind the
// parameters and leave it open, so the caller must pass one without SQL text and read the rows
// from it. The others run their own query and return a plain value or rows as hashes. The
// existence check and the insert are separate calls, and the insert does not look for an existing
// order itself.
void TPedidocDaoImpl::AbrePedidosNaoFaturados(TSQLQuery& q, const QString& Codempresa, const QString& Codcliente,
                                              const QDateTime& Inicio, const QDateTime& Fim, bool SemEncerramentoF12)
{
    // Only type 66 orders not yet tied to a sale are wanted, and the link may be null or an empty
    // text, so both are tested. COALESCE keeps orders whose FATURADO is null, which a bare
    // comparison would drop. BETWEEN includes both limits, and these are bound with their time of
    // day.
    QString sql = QStringLiteral(
        "SELECT P.TIPOPEDIDO, P.CODPEDIDO, P.DATAPEDIDO, P.SEGURO, P.DESCONTOPERC, P.DESCONTOVLR, P.FRETE, "
        "P.TIPOFRETE, P.OUTRASDESPESAS, P.VLRACRESCIMO, P.DESCONTOTROCA, P.CODOPER FROM PEDIDOC P WHERE "
        "P.CODEMPRESA = :PCODEMPRESA AND P.CODCLIENTE = :PCODCLIENTE AND (P.CODPEDIDOVENDA IS NULL OR "
        "P.CODPEDIDOVENDA = '') AND COALESCE(P.FATURADO, '') <> 'S' AND P.DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM AND P.TIPOPEDIDO = '66'");
    // An order without a closing type counts as 0 here and therefore stays in the list.
    if (SemEncerramentoF12)
        sql += QStringLiteral(" AND COALESCE(P.TIPOENCERRAMENTO, 0) <> 2");
    sql += QStringLiteral(" ORDER BY P.TIPOPEDIDO, P.CODPEDIDO");
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(Codcliente);
    q.ParamByName(QStringLiteral("PDATAINI")).SetAsDateTime(Inicio);
    q.ParamByName(QStringLiteral("PDATAFIM")).SetAsDateTime(Fim);
    q.Open();
}

// An order marked 'X' does not count, so its number is reported as free even though the row is
// still in the table.
bool TPedidocDaoImpl::ExisteOrdemServicoImportada(const QString& Codempresa, const QString& Codpedido)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT COUNT(*) FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND "
                                           "CODPEDIDO = :P AND COALESCE(FATURADO, 'N') <> 'X'"));
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    q.Open();
    // COUNT gives one row even when nothing matches, so the first field can be read without
    // testing for the end.
    const bool existe = q.Fields(0).AsInteger() > 0;
    q.Close();
    return existe;
}

// Type '55' and FATURADO 'S' are fixed in the statement, so the order enters as already invoiced.
// Data fills both the order date and the invoice date through the one parameter D. Columns not
// named here are left to the table's defaults.
void TPedidocDaoImpl::InsereOrdemServicoImportada(const QString& Codempresa, const QString& Codpedido,
                                                  const QString& Codcliente, const QDateTime& Data,
                                                  double DescontoVlr, double VlrAcrescimo, double TotalPedido,
                                                  const QString& Hora, const QString& Observacao)
{
    db::ExecutarSql(conexao_, QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                             "DATAPEDIDO, DATAFATURA, FATURADO, DESCONTOVLR, VLRACRESCIMO, "
                                             "TOTALPEDIDO, HORA, OBSERVACAO) VALUES (:E, '55', :P, :C, :D, :D, 'S', "
                                             ":DV, :AC, :TP, :H, :O)"),
                              {{QStringLiteral("E"), Codempresa}, {QStringLiteral("P"), Codpedido},
                               {QStringLiteral("C"), Codcliente}, {QStringLiteral("D"), Data},
                               {QStringLiteral("DV"), DescontoVlr}, {QStringLiteral("AC"), VlrAcrescimo},
                               {QStringLiteral("TP"), TotalPedido}, {QStringLiteral("H"), Hora},
                               {QStringLiteral("O"), Observacao}});
}

// Counts the orders that point to this one through their three service-order columns; the order
// itself is not looked up. There is no filter on FATURADO, so orders marked 'X' are included.
int TPedidocDaoImpl::ContaPedidosDeServicos(const QString& Codempresa, const QString& Tipopedido,
                                            const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDOSERVICOS = :CODPEDIDO AND "
                              "TIPOPEDIDOSERVICOS = :TIPOPEDIDO AND EMPRESAPEDIDOSERVICOS = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInteger();
}

// MAX over no rows is null, and COALESCE turns that into 0, so an unknown order and one never
// printed give the same answer.
int TPedidocDaoImpl::VezesImpresso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                   const QString& Codcliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COALESCE(MAX(VEZESIMPRESSO), 0) FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND "
                              "TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND CODCLIENTE = :CODCLIENTE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Codcliente);
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInteger();
}

// Lists the orders of one type in a period, sorted by seller and then date so that a reader can
// group them by seller. An empty Codvendedor leaves the seller clause out and brings all sellers.
void TPedidocDaoImpl::AbrePedidosPorVendedor(TSQLQuery& q, const QDate& Inicio, const QDate& Fim,
                                             const QString& Codempresa, const QString& Tipopedido,
                                             const QString& Codvendedor)
{
    q.SQL() << QStringLiteral("SELECT CODEMPRESA, CODCLIENTE, TIPOPEDIDO, CODPEDIDO, CODVENDEDOR FROM PEDIDOC "
                              "WHERE (PEDIDOC.DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM) AND "
                              "PEDIDOC.CODEMPRESA = :PCODEMPRESA AND PEDIDOC.TIPOPEDIDO = :PTIPOPEDIDO AND "
                              "COALESCE(PEDIDOC.FATURADO, 'N') <> 'X'") +
                   (Codvendedor.isEmpty() ? QString() : QStringLiteral(" AND PEDIDOC.CODVENDEDOR = :PVENDEDOR")) +
                   QStringLiteral(" ORDER BY CODVENDEDOR, DATAPEDIDO");
    q.ParamByName(QStringLiteral("PDATAINI")).SetAsDateTime(Inicio.startOfDay());
    q.ParamByName(QStringLiteral("PDATAFIM")).SetAsDateTime(Fim.startOfDay());
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(Tipopedido);
    // Must repeat the test that added the clause above, because the PVENDEDOR parameter exists in
    // the SQL only in that case.
    if (!Codvendedor.isEmpty())
        q.ParamByName(QStringLiteral("PVENDEDOR")).SetAsString(Codvendedor);
    q.Open();
}

// Looks a type 55 order up by its number whatever its FATURADO, so unlike
// ExisteOrdemServicoImportada it also finds one marked 'X'.
QVariantHash TPedidocDaoImpl::PdvDoCodigo(const QString& Codempresa, const QString& Codpedido)
{
    return db::PrimeiraLinha(conexao_, QStringLiteral("SELECT CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND "
                                                      "TIPOPEDIDO = '55' AND CODPEDIDO = :P"),
                                       {{QStringLiteral("E"), Codempresa}, {QStringLiteral("P"), Codpedido}});
}

// Gives one row for each order made from the quote, holding just its type, so the same type
// appears twice if two such orders exist. Orders marked 'X' are included.
QList<QVariantHash> TPedidocDaoImpl::PedidosDoOrcamento(const QString& Codempresaorc, const QString& Codorc)
{
    return db::TodasLinhas(conexao_, QStringLiteral("SELECT TIPOPEDIDO FROM PEDIDOC WHERE CODEMPRESAORC = "
                                                    ":PCODEMPRESA AND CODORC = :PCODORC"),
                                     {{QStringLiteral("PCODEMPRESA"), Codempresaorc},
                                      {QStringLiteral("PCODORC"), Codorc}});
}
