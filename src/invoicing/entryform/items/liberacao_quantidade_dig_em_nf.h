#pragma once

#include "core/interface/pesquisa/client_data_set.h"

#include <QString>

class TClientDataSet;
class TMotorDigEmNf;

// The release by password of quantities short of stock. The document
// remembers each product and grade released with the quantity released, so
// the same quantity is not asked again; any other quantity, larger or
// smaller, is. The password is the installation's release password; it is
// compared in constant time and held no longer than the comparison.
class TLiberacaoQuantidadeDigEmNf {
public:
    explicit TLiberacaoQuantidadeDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // Asks until the password is right or the clerk cancels.
    bool FSenhaAutoriz();
    bool FQteProdAutorizada(const QString& CodProd, const QString& CodGrade, double Quantidade);
    bool FAutorizQteProd(const QString& CodProd, const QString& CodGrade, double Quantidade);
    // Releases a list of products (CodProd, CodGrade, Quantidade) with one password.
    bool FAutorizQteProds(TClientDataSet& Lista);
    // Records the product and grade in the list, replacing the quantity of its row.
    static void PLogaQuantProd(TClientDataSet& Lista, const QString& CodProd, const QString& CodGrade,
                               double Quantidade);
    // A list of that shape ready for use (ProdutosAutoriz, ProdutosSemEst).
    static void PreparaLista(TClientDataSet& Lista);

    // Products released by password (CodProd, CodGrade, Quantidade) for the
    // Document being typed.
    const TClientDataSet& ProdutosAutoriz() const { return produtosAutoriz_; }

private:
    TMotorDigEmNf& m_;
    TClientDataSet produtosAutoriz_;
};
