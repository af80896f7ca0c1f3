#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// An alternative sale unit of a product (a PRODUNID row), kept per branch
// when prices are kept per branch (Codempresa empty otherwise): its
// conversion to the product's base unit, its own barcode and four prices.
class TProdunid {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Unidade, {})
    MOVANTA_COLUNA(QString, Multdivide, {})
    MOVANTA_COLUNA(double, Fatorconversao, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codbarra, {})
    MOVANTA_COLUNA(double, Preco, 0)
    MOVANTA_COLUNA(double, Preco2, 0)
    MOVANTA_COLUNA(double, Preco3, 0)
    MOVANTA_COLUNA(double, Preco4, 0)
};

// A product's units; the list owns them.
class TColProdunid : public TListaDe<TProdunid> {
    Q_GADGET
public:
    TColProdunid() : TListaDe<TProdunid>(true) {}

    // The first row of that product and unit (compared exactly), or nullptr.
    TProdunid* Localiza(const QString& CodProd, const QString& Unidade) const;
};

// A quantity given in an alternative unit, in base units: multiplied by the
// factor, or divided by it when the mark is "D". A factor of 0 counts as 1,
// as the product register reads it, so a unit with no factor keeps the
// quantity instead of wiping it out or dividing by zero.
double QuantidadeNaUnidadeBase(double Quantidade, double Fator, const QString& MultDivide);
