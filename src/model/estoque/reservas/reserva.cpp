/*
 * Builds the lines of a reservation in memory before they are stored. Both public ways of adding
 * go through one recursive private method, which replaces a kit by its components and then either
 * raises the quantity of a matching line or takes ownership of the new one. TClassReserva reads
 * the kits on the connection given.
 */
#include "model/estoque/reservas/reserva.h"

#include "core/funcoes/excecao.h"
#include "model/estoque/reservas/class_reserva.h"
#include "model/estoque/series/item_reserva_serie.h"

TReserva::TReserva(TCustomConnection* Conexao, bool UsaSerie) : conexao_(Conexao), usaSerie_(UsaSerie) {}

TReserva::~TReserva() = default;

void TReserva::Adicionar(std::unique_ptr<TItemReserva> Item)
{
    QStringList kits;
    adicionar(std::move(Item), false, kits);
}

void TReserva::AdicionarSerie(std::unique_ptr<TItemReservaSerie> Item)
{
    QStringList kits;
    adicionar(std::move(Item), true, kits);
}

void TReserva::adicionar(std::unique_ptr<TItemReserva> Item, bool PorSerie, QStringList& Kits)
{
    if (TClassReserva::EhKit(conexao_, Item->GetCodProd())) {
        const QString kit = Item->GetCodProd().trimmed();
        // Kits holds the path of kits open at this moment, not every kit seen: the same kit may
        // appear in two branches, but one found inside itself would recurse without end.
        if (Kits.contains(kit)) {
            const QString caminho = (Kits.mid(Kits.indexOf(kit)) << kit).join(QStringLiteral(" > "));
            throw Exception(QStringLiteral("O kit \"%1\" contém a si mesmo (%2). Corrija a composição do kit antes "
                                           "de reservar.")
                                .arg(kit, caminho));
        }
        Kits.append(kit);
        for (auto& componente : TClassReserva::RetornaItensKit(conexao_, Item->GetCodProd())) {
            // Quantities multiply down the levels: 2 kits with 3 of an inner kit that holds 4 of a
            // product give 24 of that product.
            componente->SetQuantidade(componente->GetQuantidade() * Item->GetQuantidade());
            adicionar(std::move(componente), PorSerie, Kits);
        }
        Kits.removeLast();
        return;
    }

    if (usaSerie_ && !dynamic_cast<TItemReservaSerie*>(Item.get()))
        Item = std::make_unique<TItemReservaSerie>(*Item);
    auto* serie = dynamic_cast<TItemReservaSerie*>(Item.get());
    // A line without serial data, possible when the reservation keeps no serials, is matched by
    // product and grade even when it came through AdicionarSerie.
    TItemReserva* existente = PorSerie && serie ? LocalizarSerie(*serie) : Localizar(*Item);
    if (existente)
        existente->SetQuantidade(existente->GetQuantidade() + Item->GetQuantidade());
    else
        itens_.push_back(std::move(Item));
}

TItemReserva* TReserva::Localizar(const TItemReserva& Item) const
{
    for (const auto& i : itens_)
        if (i->GetCodProd() == Item.GetCodProd() && i->GetCodGrade() == Item.GetCodGrade())
            return i.get();
    return nullptr;
}

TItemReservaSerie* TReserva::LocalizarSerie(const TItemReservaSerie& Item) const
{
    for (const auto& i : itens_) {
        auto* s = dynamic_cast<TItemReservaSerie*>(i.get());
        if (s && s->GetCodProd() == Item.GetCodProd() && s->GetCodGrade() == Item.GetCodGrade()
            && s->GetNumSerie() == Item.GetNumSerie())
            return s;
    }
    return nullptr;
}

TItemReserva* TReserva::GetItem(int Indice) const
{
    return Indice >= 0 && Indice < Count() ? itens_[Indice].get() : nullptr;
}

TItemReservaSerie* TReserva::GetItemSerie(int Indice) const
{
    return dynamic_cast<TItemReservaSerie*>(GetItem(Indice));
}
