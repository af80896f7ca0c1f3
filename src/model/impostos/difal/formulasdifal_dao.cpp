/*
 * Fetches a formula set by its key through the inherited Primeiro, the id travelling as a bound
 * parameter.
 */
#include "model/impostos/difal/formulasdifal_dao.h"

TFormulasdifalDao::TFormulasdifalDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("FORMULASDIFAL"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TFormulasdifal> TFormulasdifalDao::Retornar(int Id)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), Id}}));
}
