/*
 * Keeps a component list in two parallel containers: the base list of plain pointers, which does
 * not own them, and partes_, whose shared pointers keep them alive. Both must have the same order
 * and length.
 */
#include "model/pedidos/kits/kititem.h"

#include "core/funcoes/excecao.h"
#include "model/produto/cadastro/produto.h"

TKititem::TKititem() = default;
TKititem::~TKititem() = default;

QString TKititem::GetCodprod() const
{
    return produto_ && !produto_->GetCodprod().isEmpty() ? produto_->GetCodprod() : codprod_;
}

TKititem* TColKititem::GetItem(int Indice) const
{
    return Indice >= 0 && Indice < Count() ? TListaDe<TKititem>::GetItem(Indice) : nullptr;
}

int TColKititem::Add(std::shared_ptr<TKititem> Item)
{
    partes_.append(Item);
    return TListaDe<TKititem>::Adicionar(Item.get());
}

void TColKititem::Remover(int Indice)
{
    // The plain pointer goes first, since dropping the shared one may destroy the component.
    TListaDe<TKititem>::Remover(Indice);
    partes_.removeAt(Indice);
}

std::unique_ptr<TColKititem> TColKititem::RetornaItensDoKit(int Id_kit) const
{
    try {
        auto lista = std::make_unique<TColKititem>();
        for (const auto& item : partes_)
            if (item->GetId_kit() == Id_kit)
                lista->Add(item);
        return lista;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao buscar os Itens do kit.\rMotivo: ") + MensagemDe(e));
    }
}

void TColKititem::AdicionarRtti(void* Item)
{
    // Adicionar here is this class's own, which takes ownership, not the base list's.
    Adicionar(static_cast<TKititem*>(Item));
}
