/*
 * Removes and adds the ties between a product and its applications, one row per pair of codes.
 */
#include "model/produto/cadastro/aplicacoes/prodaplic_dao.h"

#include "model/produto/comum/condicao_produto.h"

TProdaplicDao::TProdaplicDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRODAPLIC"), {QStringLiteral("CODPROD"), QStringLiteral("CODAPLIC")})
{
}

int TProdaplicDao::ExcluiDoProduto(const QString& CodProd)
{
    // The empty row only tells ExcluirModelo the model; the condition picks the rows.
    TProdaplic linha;
    return ExcluirModelo(&linha, CondicaoDoProduto(CodProd));
}

void TProdaplicDao::Insere(const QString& CodProd, const QString& CodAplic)
{
    TProdaplic linha;
    linha.SetCodprod(CodProd);
    linha.SetCodaplic(CodAplic);
    InserirModelo(&linha);
}
