// The reads of the chart of accounts that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "refdata/financeiro/contact_dao.h"

#include "core/db/sql_query.h"

QString TContactDao::ContaAnaliticaDaReduzida(int ContaRedu)
{
    TSQLQuery c(Conexao());
    c.SQL() << QStringLiteral("SELECT CONTAANAL FROM CONTACT WHERE CONTAREDU = :R");
    c.ParamByName(QStringLiteral("R")).SetAsInteger(ContaRedu);
    c.Open();
    return c.Eof() ? QString() : c.FieldByName(QStringLiteral("CONTAANAL")).AsString();
}
