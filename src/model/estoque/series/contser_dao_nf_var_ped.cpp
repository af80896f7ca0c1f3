// The serial numbers the several-orders invoices on pre-printed forms print
// with their items.

#include "model/estoque/series/contser_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

// Runs the statement once per order and appends to one list, so the result follows the order of
// Pedidos and is sorted only within each order: serials 7 and 9 of the first order come before
// serial 3 of the second. No orders means the query is never opened and the list is empty.
QStringList TContserDaoImpl::SeriesDosPedidos(const QString& CodEmpresa, const QList<QStringList>& Pedidos,
                                              const QString& CodProd)
{
    QStringList series;
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :E AND TIPOMOV = :T AND DOCUMENTO = :C "
                              "AND CODPROD = :P ORDER BY SEQUENCIA, NUMSERIE");
    for (const QStringList& pedido : Pedidos) {
        q.ParamByName(QStringLiteral("E")).Value = CodEmpresa;
        // Each entry holds the type at 0 and the code at 1; value() gives an empty text for a
        // missing position, where at() would require it to exist.
        q.ParamByName(QStringLiteral("T")).Value = pedido.value(0);
        q.ParamByName(QStringLiteral("C")).Value = pedido.value(1);
        q.ParamByName(QStringLiteral("P")).Value = CodProd;
        q.Open();
        for (; !q.Eof(); q.Next())
            series << q.FieldByName(QStringLiteral("NUMSERIE")).AsString();
        // Closed so that the next order opens the query afresh with its own parameters.
        q.Close();
    }
    return series;
}

QStringList TContserDaoImpl::SeriesDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido, const QString& CodProd)
{
    TSQLQuery q(Conexao());
    // No ORDER BY, so the sequence is the server's, unlike in SeriesDosPedidos; the numbers are
    // returned as stored, without trimming.
    q.SQL() << QStringLiteral("SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :E AND TIPOMOV = :T AND DOCUMENTO = :D "
                              "AND CODPROD = :P");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("D")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.Open();
    QStringList series;
    for (; !q.Eof(); q.Next())
        series << q.FieldByName(QStringLiteral("NUMSERIE")).AsString();
    return series;
}
