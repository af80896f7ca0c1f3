#pragma once

#include "core/db/dao_tabela.h"
#include "registers/ecommerce/produto_categoria_ecom.h"

#include <QString>

class TCustomConnection;

// The store categories of the products (CATEGORIASPRODUTOECOM), on the
// caller's connection and in its transaction. Database errors reach the
// caller.
class TCategoriasprodutoecomDao : public db::TDaoModelo<TProdutoCategoriaEcom> {
public:
    explicit TCategoriasprodutoecomDao(TCustomConnection* Conexao);

    TProdutoCategoriasList RetornaCategorias(const QString& CodProd);
    // The product's categories removed; the rows removed.
    int ExcluiCategorias(const QString& CodProd);
    // The product's categories replaced by the list's, each row under
    // CodProd.
    void GravaCategorias(const QString& CodProd, const TProdutoCategoriasList& Categorias);
};
