// The reads of the payment terms that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/pagamentos/formas/condpag_dao.h"

#include "core/db/sql_query.h"

void TCondpagDaoImpl::AbreCondicao(TSQLQuery& Query, const QString& CodPrazo)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = :C");
    Query.ParamByName(QStringLiteral("C")).SetAsString(CodPrazo);
    Query.Open();
}
