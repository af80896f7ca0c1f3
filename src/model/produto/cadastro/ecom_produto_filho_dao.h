#pragma once

#include <QString>

class TCustomConnection;

// The online store's variants of a product (ECOM_PRODUTO_FILHO), its one
// writer, on the connection given (not owned), in whatever transaction the
// connection holds. Database errors reach the caller with their codes.
class TEcom_produto_filhoDao {
public:
    explicit TEcom_produto_filhoDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Deletes the product's inactive variants (SKUATIVA 0); the rows deleted.
    int ExcluiSkusInativos(const QString& CodProd);

private:
    TCustomConnection* conexao_;
};
