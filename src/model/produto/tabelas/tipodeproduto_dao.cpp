/*
 * Finds one product type by its code, bound as a parameter, and hands the caller ownership of the
 * row found, or nullptr.
 */
#include "model/produto/tabelas/tipodeproduto_dao.h"

TTipodeProdutoDao::TTipodeProdutoDao(TCustomConnection* Connection)
    : TDaoModelo(Connection, QStringLiteral("TIPODEPRODUTO"), {QStringLiteral("CODTIPOPRODUTO")})
{
}

std::unique_ptr<TTipodeProduto> TTipodeProdutoDao::RetornaTipodeProduto(const QString& Codtipoproduto)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODTIPOPRODUTO = :CODTIPOPRODUTO"),
                                 {{QStringLiteral("CODTIPOPRODUTO"), Codtipoproduto}}));
}
