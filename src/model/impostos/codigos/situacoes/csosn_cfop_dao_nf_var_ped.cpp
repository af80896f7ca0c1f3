// The link check of the several-orders billing's tax codes.

#include "model/impostos/codigos/situacoes/csosn_cfop_dao.h"

#include "core/db/sql_query.h"

// One row is enough to prove the link, hence FIRST 1. The CSOSN is compared with its origin digit
// in front, as in "0500".
bool TCsosn_cfopDAO::ExisteLigacao(const QString& CSOSN, const QString& CFOP)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 CFOP FROM CSOSN_CFOP WHERE CSOSN = :CODIGO AND CFOP = :CFOP");
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(CSOSN);
    q.ParamByName(QStringLiteral("CFOP")).SetAsString(CFOP);
    q.Open();
    return !q.IsEmpty();
}
