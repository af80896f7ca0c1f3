/*
 * Looks up one CST row by its CODTRIBUT, handing table, key column and condition to the generic
 * model DAO.
 */
#include "model/impostos/codigos/situacoes/cst_dao.h"

TCstDaoImpl::TCstDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CST"), {QStringLiteral("CODTRIBUT")})
{
}

std::unique_ptr<TCst> TCstDaoImpl::RetornarCst(const QString& CodTribut)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODTRIBUT = :CODTRIBUT"), {{QStringLiteral("CODTRIBUT"), CodTribut}}));
}
