/*
 * Looks up one CLASFISC row by CODCLASFIS, bound as a parameter; the base class supplies the
 * statement and the model.
 */
#include "model/impostos/clasfisc_dao.h"

TClasfiscDao::TClasfiscDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CLASFISC"), {QStringLiteral("CODCLASFIS")})
{
}

std::unique_ptr<TClasfisc> TClasfiscDao::RetornarClasfisc(const QString& CodClasfis)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODCLASFIS = :CODCLASFIS"), {{QStringLiteral("CODCLASFIS"), CodClasfis}}));
}
