#include "model/produto/produtodetalhe_dao.h"

TProdutodetalheDao::TProdutodetalheDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRODUTODETALHE"), {QStringLiteral("CODPROD")})
{
}

std::unique_ptr<TProdutodetalhe> TProdutodetalheDao::RetornaProdutodetalhe(const QString& CodProd)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD"), {{QStringLiteral("CODPROD"), CodProd}}));
}
