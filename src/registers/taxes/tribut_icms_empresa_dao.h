#pragma once

#include "registers/taxes/icms_por_empresa.h"

#include <QString>
#include <memory>

class TCustomConnection;

// TRIBUTACAOICMSEMPRESA's one writer, on the connection given (not owned),
// in whatever transaction the connection holds: it starts, commits and
// rolls back none. Database errors reach the caller unchanged.
class TTributIcmsEmpresaDao {
public:
    explicit TTributIcmsEmpresaDao(TCustomConnection* Conexao);

    // The product's rows of the branches FILIAIS has, with the branch's name
    // and the NBM code of the row's classification; a new, empty list when
    // there are none. Every entry carries CodProd as given.
    std::unique_ptr<TColTributIcmsEmpresa> RetornarLista(const QString& CodProd);
    // Deletes every row of the product.
    void Excluir(const QString& CodProd);
    // Replaces the product's rows by the list's, in list order, each with
    // CodProd as given (not the entry's own).
    void Gravar(const TColTributIcmsEmpresa& Lista, const QString& CodProd);

private:
    TCustomConnection* conexao_;
};
