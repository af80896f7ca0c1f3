/*
 * Finds the formula choice for two states through the inherited Primeiro, on the same two columns
 * the constructor gives as key.
 */
#include "model/impostos/difal/formulasdifalporestado_dao.h"

TFormulasdifalporestadoDao::TFormulasdifalporestadoDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("FORMULASDIFALPORESTADO"),
                 {QStringLiteral("UFORIGEM"), QStringLiteral("UFDESTINO")})
{
}

std::unique_ptr<TFormulasdifalporestado> TFormulasdifalporestadoDao::Retornar(const QString& UFOrigem,
                                                                             const QString& UFDestino)
{
    // The pair is directional: SP to RJ and RJ to SP are different rows.
    return Primeiro(TCondicaoSQL(QStringLiteral("UFORIGEM = :UFORIGEM AND UFDESTINO = :UFDESTINO"),
                                 {{QStringLiteral("UFORIGEM"), UFOrigem}, {QStringLiteral("UFDESTINO"), UFDestino}}));
}
