/*
 * Creates an origin line with its grade, grade rows and taxes already in place, and adds up the
 * quantities of a set of lines.
 */
#include "model/pedidos/devolucoes/documento_origem_item.h"

#include "model/impostos/tributos/imposto.h"
#include "model/produto/grades/prodgrade.h"
#include "refdata/grades/grade.h"

TDocumentoOrigemItem::TDocumentoOrigemItem()
    : grade_(std::make_unique<grades::TGrade>()),
      prodgrades_(std::make_unique<grades::TColProdgrade>()),
      impostos_(std::make_unique<TImposto>())
{
}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them.
TDocumentoOrigemItem::~TDocumentoOrigemItem() = default;

void TDocumentoOrigemItem::SetGrade(std::unique_ptr<grades::TGrade> Grade)
{
    grade_ = std::move(Grade);
}

void TDocumentoOrigemItem::SetProdgrades(std::unique_ptr<grades::TColProdgrade> Prodgrades)
{
    prodgrades_ = Prodgrades ? std::move(Prodgrades) : std::make_unique<grades::TColProdgrade>();
}

double TColDocumentoOrigemItem::Total() const
{
    double total = 0;
    for (const TDocumentoOrigemItem* i : Itens())
        total += i->GetQuantidade();
    return total;
}
