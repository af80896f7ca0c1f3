// What the issuing form reads of the reservation headers.
#include "model/estoque/reservas/reservasc_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Type rules differ from CodigoReservaDoPedido: NULL and '' are tested apart because NULL = '' is
// never true in SQL. With headers of types X, NULL and Y, asking for X counts 2 and asking for a
// blank type counts 1.
int TReservascDaoImpl::ContaReservasDoPedido(const QString& CodEmpresa, const QString& CodPedido,
                                             const QString& TipoPedido)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS TOTAL FROM RESERVASC WHERE CODEMPRESA = :CODEMPRESA "
                              "AND CODPEDIDO = :CODPEDIDO AND (TIPOPEDIDO IS NULL OR TIPOPEDIDO = '' "
                              "OR TIPOPEDIDO = :TIPOPEDIDO)");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.Open();
    // COUNT(*) gives one row even when nothing matches; the Eof test covers a result without rows.
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("TOTAL")).AsInteger();
}

QVariant TReservascDaoImpl::CodigoReservaDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                  const QString& CodPedido)
{
    // Plain equality: a header whose type is NULL is counted by ContaReservasDoPedido but not
    // found here. Without ORDER BY, the database decides which of several headers comes first.
    return db::PrimeiroValor(Conexao(),
                             QStringLiteral("SELECT CODRESERVA FROM RESERVASC WHERE CODEMPRESA = :CODEMPRESA AND "
                                            "TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                             {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                              {QStringLiteral("CODPEDIDO"), CodPedido}});
}
