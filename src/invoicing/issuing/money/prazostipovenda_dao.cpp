#include "invoicing/issuing/money/prazostipovenda_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

QStringList TPrazostipovendaDao::PrazosDoTipoVenda(const QString& CodTVenda)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODPRAZO FROM PRAZOSTIPOVENDA WHERE CODTVENDA = :T");
    q.ParamByName(QStringLiteral("T")).SetAsString(CodTVenda);
    q.Open();
    QStringList prazos;
    for (q.First(); !q.Eof(); q.Next())
        prazos << q.Fields(0).AsString();
    return prazos;
}
