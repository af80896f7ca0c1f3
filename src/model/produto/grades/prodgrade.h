#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>
#include <memory>

namespace grades {

// One PRODGRADE row: a grade a product is sold in, with the grade's own
// barcode and price, its active mark ("S"/"N"), the grade of the write-off
// product whose stock it lowers and its e-commerce data (Ecommerce 1 when
// the variant is offered there). Not the grade-to-lower pairs of the product
// register, which have a class of their own.
class TProdgrade {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(QString, Codbarra, {})
    MOVANTA_COLUNA(double, Precograde, 0)
    MOVANTA_COLUNA(QString, Codgradebaixar, {})
    MOVANTA_COLUNA(QString, Ativa, {})
    MOVANTA_COLUNA(int, Idprodgradeecom, 0)
    MOVANTA_COLUNA(int, Ecommerce, 0)
};

// A product's grade rows in the order read; the list owns them.
class TColProdgrade : public TListaDe<TProdgrade> {
    Q_GADGET
public:
    TColProdgrade() : TListaDe<TProdgrade>(true) {}
};

}  // namespace grades
