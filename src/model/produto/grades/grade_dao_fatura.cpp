// The reads of the grades that the issuing form's printout asks for.
#include "core/db/sql_connection.h"
#include "model/produto/grades/grade_dao.h"

#include "core/db/sql_query.h"

namespace grades {

QString TGradeDaoImpl::DescricaoImpressao(const QString& CodGrade)
{
    TSQLQuery d(Conexao);
    d.SQL() << QStringLiteral("SELECT DESCRICAO AS D FROM GRADE WHERE CODGRADE = :G");
    d.ParamByName(QStringLiteral("G")).SetAsString(CodGrade);
    d.Open();
    return d.Eof() ? QString() : d.FieldByName(QStringLiteral("D")).AsString();
}

}  // namespace grades
