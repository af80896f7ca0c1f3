/*
 * Looks up and inserts identification rows in ID_BANCODADOS, with a new query per call on the
 * connection it was given.
 */
#include "access/login/id_bancodados_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

#include <QDateTime>

std::optional<TIdBancodadosDao::TLinha> TIdBancodadosDao::DoCliente(const QString& CodCliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT * FROM ID_BANCODADOS WHERE ID_BANCODADOS.CODCLIENTE = :CODCLIENTE");
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // Reads the current row only: if a customer had several, the one the database returns first
    // would win, as the query sets no order. The time part of DATA is dropped.
    return TLinha{q.FieldByName(QStringLiteral("DATA")).AsDateTime().date(),
                  q.FieldByName(QStringLiteral("IDBANCO")).AsString(),
                  q.FieldByName(QStringLiteral("CODCLIENTE")).AsString()};
}

void TIdBancodadosDao::Inclui(const QDate& Data, const QString& IdBanco, const QString& CodCliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("INSERT INTO ID_BANCODADOS (DATA, IDBANCO, CODCLIENTE)")
            << QStringLiteral("VALUES (:DATA, :IDBANCO, :CODCLIENTE)");
    // The column is written as a date with time, so the day is stored at midnight.
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(Data, QTime(0, 0)));
    q.ParamByName(QStringLiteral("IDBANCO")).SetAsString(IdBanco);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ExecSQL();
}
