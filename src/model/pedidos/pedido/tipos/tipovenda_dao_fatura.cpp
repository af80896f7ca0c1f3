// The reads of the sale types that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"

#include "core/db/sql_query.h"

QString TTipovendaDao::VendaAVista(const QString& CodTVenda)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT VENDAAVISTA FROM TIPOVENDA WHERE CODTVENDA = :T");
    q.ParamByName(QStringLiteral("T")).SetAsString(CodTVenda);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}
