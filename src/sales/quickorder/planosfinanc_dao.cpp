/*
 * Checks for a plan by fetching at most one constant row, so no plan data is read.
 */
#include "sales/quickorder/planosfinanc_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

bool TPlanosfinancDao::ExistePlano()
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT FIRST 1 1 FROM PLANOSFINANC"_s;
    q.Open();
    return !q.IsEmpty();
}
