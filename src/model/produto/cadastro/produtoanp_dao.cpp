/*
 * Reads PRODUTOANP rows by their key, CODPRODANP, through the generic table DAO, cutting blanks
 * around the code before it is compared.
 */
#include "model/produto/cadastro/produtoanp_dao.h"

TProdutoanpDAO::TProdutoanpDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRODUTOANP"), {QStringLiteral("CODPRODANP")})
{
}

std::unique_ptr<TCodProdANP> TProdutoanpDAO::RetornaProdutoANP(const QString& CodProdANP)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODPRODANP = :CODPRODANP"),
                                 {{QStringLiteral("CODPRODANP"), CodProdANP.trimmed()}}));
}
