/*
 * Builds and totals the origin-document tree: a document owns its item list, and an item owns its
 * taxes and grade rows but shares its grade.
 */
#include "model/fiscal/documento_origem_compra.h"

#include "model/impostos/imposto.h"
#include "model/produto/prodgrade.h"
#include "refdata/grade.h"

namespace compra {

TDocumentoOrigemItem::TDocumentoOrigemItem()
    : impostos_(std::make_unique<TImposto>()),
      grade_(std::make_shared<grades::TGrade>()),
      prodgrades_(std::make_unique<grades::TColProdgrade>())
{
}

// Defined here because unique_ptr needs the complete types to delete them.
TDocumentoOrigemItem::~TDocumentoOrigemItem() = default;

void TDocumentoOrigemItem::SetProdgrades(std::unique_ptr<grades::TColProdgrade> Lista)
{
    // A null list becomes an empty one, so GetProdgrades never returns null.
    prodgrades_ = Lista ? std::move(Lista) : std::make_unique<grades::TColProdgrade>();
}

double TColDocumentoOrigemItem::Total() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += GetItem(i)->GetQuantidade();
    return total;
}

TDocumentoOrigem::TDocumentoOrigem() : itens_(std::make_unique<TColDocumentoOrigemItem>()) {}

TDocumentoOrigem::~TDocumentoOrigem() = default;

void TColDocumentoOrigem::Exclui(int Indice)
{
    Remover(Indice);
}

double TColDocumentoOrigem::Total() const
{
    // Documents with items of 2 and 3, and of 4, give 9.
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += GetItem(i)->GetItens()->Total();
    return total;
}

}  // namespace compra
