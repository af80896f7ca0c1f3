/*
 * Reads, removes and replaces the category rows of one product through a shared product condition.
 * Replacing is a delete followed by one insert per entry, so both belong in one transaction.
 */
#include "registers/ecommerce/categoriasprodutoecom_dao.h"

#include "model/produto/comum/condicao_produto.h"

TCategoriasprodutoecomDao::TCategoriasprodutoecomDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CATEGORIASPRODUTOECOM"),
                 {QStringLiteral("CODPROD"), QStringLiteral("CODCATEGORIA")})
{
}

TProdutoCategoriasList TCategoriasprodutoecomDao::RetornaCategorias(const QString& CodProd)
{
    TProdutoCategoriasList lista;
    Acrescentar(lista, CondicaoDoProduto(CodProd));
    return lista;
}

int TCategoriasprodutoecomDao::ExcluiCategorias(const QString& CodProd)
{
    TProdutoCategoriaEcom linha;
    return ExcluirModelo(&linha, CondicaoDoProduto(CodProd));
}

void TCategoriasprodutoecomDao::GravaCategorias(const QString& CodProd, const TProdutoCategoriasList& Categorias)
{
    // With an empty list this delete is all that happens.
    ExcluiCategorias(CodProd);
    for (qsizetype i = 0; i < Categorias.Count(); ++i) {
        TProdutoCategoriaEcom linha;
        // The code comes from the parameter, not from the entry, so another product's list can be
        // stored here.
        linha.SetCodProd(CodProd);
        linha.SetCodCategoria(Categorias.Item(i).GetCodCategoria());
        InserirModelo(&linha);
    }
}
