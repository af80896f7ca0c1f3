#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/cadastro/aplicacoes/prodaplic.h"

#include <QString>

class TCustomConnection;

// The applications a product is tied to (PRODAPLIC), on the caller's
// connection and in its transaction (not owned). Database errors reach the
// caller.
class TProdaplicDao : public db::TDaoModelo<TProdaplic> {
public:
    explicit TProdaplicDao(TCustomConnection* Conexao);

    // Unties the product from every application; the rows removed.
    int ExcluiDoProduto(const QString& CodProd);
    // Ties the product to the application.
    void Insere(const QString& CodProd, const QString& CodAplic);
};
