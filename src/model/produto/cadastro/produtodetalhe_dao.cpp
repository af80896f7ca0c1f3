#include "model/produto/cadastro/produtodetalhe_dao.h"
#include "model/produto/cadastro/condicao_produto.h"

TProdutodetalheDao::TProdutodetalheDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRODUTODETALHE"), {QStringLiteral("CODPROD")})
{
}

std::unique_ptr<TProdutodetalhe> TProdutodetalheDao::RetornaProdutodetalhe(const QString& CodProd)
{
    return Primeiro(CondicaoDoProduto(CodProd));
}
