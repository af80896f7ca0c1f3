#pragma once

#include <QString>

class TCustomConnection;

// The NFS-e service type of a service product (TIPOSERVICOPRODUTO), read on
// the connection given (not owned), in its transaction.
class TTiposervicoprodutoDao {
public:
    explicit TTiposervicoprodutoDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The product's service type code; empty when it has none.
    QString TipoServico(const QString& CodProd);
    // Removes every service type of the product; the rows removed.
    int ExcluirDoProduto(const QString& CodProd);


    // Leaves the product with the one kind "-1" (no particular kind).
    void DefineSemTipo(const QString& CodProd);
    // Leaves the product with the one kind given.
    void DefineTipo(const QString& CodProd, const QString& CodTipoServico);

private:
    TCustomConnection* conexao_;
};
