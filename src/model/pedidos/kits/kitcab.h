#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "model/pedidos/kits/kititem.h"

#include <QMetaType>
#include <QString>
#include <memory>

// A kit (a KITCAB row): a product sold as a bundle of others, its price
// mode and its components, which it owns. While a kit line of a document is
// being edited the kit also carries that line's values (how many kits, the
// unit price, discount and surcharge, and the line's sequence in the
// document); they are copied from and to the document's kit line and are
// no columns.
class TKitcab {
    Q_GADGET
    MOVANTA_COLUNA(int, Id_kit, 0)
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(int, Tipopreco, 0)
    MOVANTA_COLUNA_F(int, IdKitJava, 0, "nova")
    MOVANTA_COLUNA_F(double, Quantidade, 0, "fora")
    MOVANTA_COLUNA_F(double, Pcounitario, 0, "fora")
    MOVANTA_COLUNA_F(double, Vlrdesconto, 0, "fora")
    MOVANTA_COLUNA_F(double, Vlracrescimo, 0, "fora")
    MOVANTA_COLUNA_F(int, Idseqkit, 0, "fora")
public:
    TKitcab();
    ~TKitcab();

    // The components; never nullptr (a kit read without them has none).
    TColKititem* GetItens() const { return itens_.get(); }
    void SetItens(std::unique_ptr<TColKititem> Valor);

private:
    std::unique_ptr<TColKititem> itens_;
};

// Kits read together; the list owns them.
class TColKitcab : public TListaDe<TKitcab> {
    Q_GADGET
public:
    TColKitcab() : TListaDe<TKitcab>(true) {}

    // The kit at that position; nullptr outside the list.
    TKitcab* GetItem(int Indice) const;
    int Add(std::unique_ptr<TKitcab> Kit) { return Adicionar(Kit.release()); }
};
