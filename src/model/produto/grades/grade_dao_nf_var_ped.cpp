// The grade description the several-orders invoices on pre-printed forms
// print.

#include "model/produto/grades/grade_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace grades {

QString TGradeDaoImpl::DescricaoGrade(const QString& CodGrade)
{
    TSQLQuery d(Conexao);
    d.SQL() << QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :G");
    d.ParamByName(QStringLiteral("G")).Value = CodGrade;
    d.Open();
    return d.Eof() ? QString() : d.Fields(0).AsString();
}

}  // namespace grades
