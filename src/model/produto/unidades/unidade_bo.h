#pragma once

#include "core/db/condicao_sql.h"

#include <QString>
#include <memory>

class TColProdunid;
class TProdunidDao;
class TUnidades;
class TUnidadesDao;

// The units of measure and a product's alternative units for the business
// objects and the product register, on the business layer's shared
// connection. One object for the program, created on first use; its DAOs are
// made when first needed.
class TUnidadeBO {
public:
    static TUnidadeBO* getInstancia();
    // Frees the object (end of the process, and between tests).
    static void destruirInstancia();

    TUnidadeBO(const TUnidadeBO&) = delete;
    TUnidadeBO& operator=(const TUnidadeBO&) = delete;
    ~TUnidadeBO();

    std::unique_ptr<TUnidades> RetornaUnidade(const QString& Unidade);
    // Every unit row of the product, of every branch; nullptr when none.
    std::unique_ptr<TColProdunid> RetornaProdunids(const QString& CodProd);
    bool ExcluirProdunids(const QString& CodProd, const QString& CodEmpresa);
    bool GravarProdunids(const TColProdunid& Lista);

private:
    TUnidadeBO() = default;
    TProdunidDao& produnidDao();
    TUnidadesDao& unidadesDao();

    std::unique_ptr<TProdunidDao> produnidDao_;
    std::unique_ptr<TUnidadesDao> unidadesDao_;
};
