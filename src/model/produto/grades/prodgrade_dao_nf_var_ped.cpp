// The grade check of the several-orders invoices on pre-printed forms.

#include "model/produto/grades/prodgrade_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

namespace grades {

int TProdgradeDaoImpl::ContaGrade(const QString& CodProd, const QString& CodGrade)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS N FROM PRODGRADE WHERE CODPROD = :P AND CODGRADE = :G");
    q.ParamByName(QStringLiteral("P")).Value = CodProd;
    q.ParamByName(QStringLiteral("G")).Value = CodGrade;
    q.Open();
    return q.FieldByName(QStringLiteral("N")).AsInteger();
}

}  // namespace grades
