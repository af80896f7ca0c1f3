// The reads of the banks that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/pagamentos/bancos/bancos_dao.h"

#include "core/db/sql_direto.h"

// Asks only whether a row exists and builds no TBancos, so it is the lighter choice when the
// bank's data is not needed.
bool TBancosDao::ExisteBanco(const QString& CodBanco)
{
    return db::ExisteLinha(Conexao(), QStringLiteral("SELECT CODBANCO FROM BANCOS WHERE CODBANCO = :CODBANCO"),
                           {{QStringLiteral("CODBANCO"), CodBanco}});
}

// Uses a query of its own and reads two columns without building TBancos objects. An empty table
// gives an empty list, and there is no ORDER BY, so a caller that needs sorted banks must sort
// them.
QList<QPair<QString, QString>> TBancosDao::CodigosENomes()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODBANCO, NOMEBANCO FROM BANCOS");
    q.Open();
    QList<QPair<QString, QString>> bancos;
    for (; !q.Eof(); q.Next())
        bancos.append({q.FieldByName(QStringLiteral("CODBANCO")).AsString(),
                       q.FieldByName(QStringLiteral("NOMEBANCO")).AsString()});
    return bancos;
}
