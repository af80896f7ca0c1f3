// The cash movements of the source orders that a several-orders billing
// moves to its invoice.

#include "model/pagamentos/caixa/movimen_dao.h"

#include "core/db/sql_query.h"

void TMovimenDao::ExcluiPorOrigem(const QString& NumDocOrig)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("DELETE FROM MOVIMEN WHERE NUMDOCORIG = :O");
    q.ParamByName(QStringLiteral("O")).SetAsString(NumDocOrig);
    q.ExecSQL();
}
