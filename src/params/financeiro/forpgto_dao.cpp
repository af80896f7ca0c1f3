// The payment forms' listing of the sales screens.
#include "core/db/sql_query.h"
#include "params/financeiro/forpgto.h"

// Reads only two columns instead of whole models; the fields are taken by position, so 0 and 1
// must follow the SELECT's order.
QList<QPair<QString, QString>> TForpgtoDao::ListaPorDescricao()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODFORMA, DESCFORMA FROM FORPGTO ORDER BY DESCFORMA");
    q.Open();
    QList<QPair<QString, QString>> formas;
    for (q.First(); !q.Eof(); q.Next())
        formas.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    return formas;
}
