#include "model/pagamentos/boleto/leiautes_boleto.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

QStringList FBancosComLeiauteBoleto(TSQLConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT DISTINCT CODBANCO FROM CADBOLC ORDER BY CODBANCO");
    q.Open();
    QStringList bancos;
    for (; !q.Eof(); q.Next())
        bancos << q.FieldByName(QStringLiteral("CODBANCO")).AsString().trimmed();
    return bancos;
}
