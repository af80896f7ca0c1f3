/*
 * Reads PRODUTODETALHE rows keyed by CODPROD, turning a product code into a condition and fetching
 * the first match.
 */
#include "model/produto/produtodetalhe_dao.h"
#include "model/produto/condicao_produto.h"

TProdutodetalheDao::TProdutodetalheDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRODUTODETALHE"), {QStringLiteral("CODPROD")})
{
}

std::unique_ptr<TProdutodetalhe> TProdutodetalheDao::RetornaProdutodetalhe(const QString& CodProd)
{
    return Primeiro(CondicaoDoProduto(CodProd));
}
