#pragma once

#include <QString>

class TCustomConnection;

// Whether a product has additional store data, and their removal with the
// product: the row, its gallery and its categories (categories left behind
// would reappear on a new product given the same code). Runs on the
// connection given (not owned), joining its running transaction.
class TClassDadosAdicEcom {
public:
    explicit TClassDadosAdicEcom(TCustomConnection* Conexao) : conexao_(Conexao) {}

    bool Existe(const QString& CodProd);
    // In one transaction (the running one when there is one): the row, the
    // pictures and the categories of the product. A failure is rolled back
    // and raised, with the DAO's wording, for the caller to report.
    void Exclui(const QString& CodProd);
    void ExcluiImagens(const QString& CodProd);

private:
    TCustomConnection* conexao_;
};
