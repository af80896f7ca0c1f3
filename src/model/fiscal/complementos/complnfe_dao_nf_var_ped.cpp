// The protocol the several-orders billing asks of a sent NF-e.

#include "model/fiscal/complementos/complnfe_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

std::optional<QString> TComplnfeDao::Protocolo(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT PROTOCOLO FROM COMPLNFE WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                              "AND SERIE = :PSERIE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.Open();
    // Eof right after Open means that no row matched, which gives nullopt. A row whose PROTOCOLO
    // is still blank gives a present string instead, so callers can tell a missing complement from
    // one without a protocol.
    if (q.Eof())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("PROTOCOLO")).AsString();
}
