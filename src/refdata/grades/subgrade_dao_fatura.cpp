// The reads of the sub-grades that the issuing form's printout asks for.
#include "core/db/sql_connection.h"
#include "refdata/grades/subgrade_dao.h"

#include "core/db/sql_query.h"

namespace grades {

QString TSubgradeDaoImpl::DescricaoDivisoes(const QString& CodSubgrade1, const QString& CodSubgrade2)
{
    TSQLQuery d(Conexao());
    // The join yields a row only when both subgrades exist, so one missing half empties the whole
    // result, whereas DescricaoCompleta keeps the half it finds. A null description also makes the
    // joined text null. "P" and "AZUL" give "P AZUL".
    d.SQL() << QStringLiteral("SELECT a.DESCSUBGRADE || ' ' || b.DESCSUBGRADE AS D FROM SUBGRADE a, SUBGRADE b "
                              "WHERE a.TIPODIVISAO = 1 AND a.CODSUBGRADE = :A AND b.TIPODIVISAO = 2 AND b.CODSUBGRADE "
                              "= :B");
    d.ParamByName(QStringLiteral("A")).SetAsString(CodSubgrade1);
    d.ParamByName(QStringLiteral("B")).SetAsString(CodSubgrade2);
    d.Open();
    return d.Eof() ? QString() : d.FieldByName(QStringLiteral("D")).AsString();
}

}  // namespace grades
