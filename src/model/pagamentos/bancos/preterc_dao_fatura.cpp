// The reads of the third-party cheques that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/pagamentos/bancos/preterc_dao.h"

#include "core/db/sql_query.h"

void TPretercDaoImpl::AbreDaOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumDocOrig)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM PRETERC WHERE CODEMPRESA = :E AND NUMDOCORIG = :D");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("D")).SetAsString(NumDocOrig);
    Query.Open();
}
