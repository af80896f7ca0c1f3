#pragma once

#include "registers/products/estado_cad_prod.h"

#include <QString>
#include <memory>

class TDadosadicecom;

// The additional store data of the product on screen, held while the
// register shows it: loaded with the product, lent to the additional-data
// form, written with the confirmation.
class TDadosAdicEcomCadProd {
public:
    explicit TDadosAdicEcomCadProd(TContextoCadProd& Contexto);
    ~TDadosAdicEcomCadProd();

    // The product's record (none: nothing held); PrecoIndice 1 to 4 has its
    // price replaced by Preco, the sale price of that number; 0 leaves it.
    void PCarregaDadosAdicEcom(const QString& CodProd, int PrecoIndice, double Preco);
    // The record held, or nullptr; a new one taking its place; none.
    TDadosadicecom* DadosAdicEcom() const { return dados_.get(); }
    void DefinirDadosAdicEcom(std::unique_ptr<TDadosadicecom> Dados);
    void PLiberaDadosAdicEcom();
    // The record held written for the code in the caller's transaction: an
    // inclusion inserts it; an alteration updates the stored row, or
    // inserts one when the product had none. Nothing without a record.
    void PGravaDadosAdicEcom(const QString& CodProd, bool Inclusao);

private:
    TContextoCadProd& ctx_;
    std::unique_ptr<TDadosadicecom> dados_;
};
