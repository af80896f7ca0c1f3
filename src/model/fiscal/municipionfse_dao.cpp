/*
 * Looks up the MUNICIPIONFSE record of one order. The constructor gives the base DAO the table and
 * three column names, and the lookup filters by those same columns through the inherited Primeiro.
 */
#include "model/fiscal/municipionfse_dao.h"

TMunicipionfseDao::TMunicipionfseDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MUNICIPIONFSE"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO")})
{
}

std::unique_ptr<TMunicipionfse> TMunicipionfseDao::RetornarMunicipioNfse(const QString& CodEmpresa,
                                                                         const QString& TipoPedido,
                                                                         const QString& CodPedido)
{
    // Branch, order type and order code are all needed to match; placeholders and list entries
    // must keep the same names.
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                                "AND CODPEDIDO = :CODPEDIDO"),
                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                                  {QStringLiteral("CODPEDIDO"), CodPedido}}));
}
