#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <memory>

class IVariacaoEstoque;
class TProduto;

// One component of a kit (a KITITEM row): a product, its grade and how much
// of it goes into one kit. The grade is empty while the kit leaves it open.
// The product is shared: a bulk read of components hands the same product
// object to every component of that code.
class TKititem {
    Q_GADGET
    MOVANTA_COLUNA(int, Id_kit, 0)
    // The product's code: the product's own when it has one, else the code
    // the row held.
    Q_PROPERTY(QString Codprod READ GetCodprod WRITE SetCodprod)
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA_F(int, MPdoBem, 0, "nova")
public:
    TKititem();
    ~TKititem();

    const std::shared_ptr<TProduto>& GetProduto() const { return produto_; }
    void SetProduto(std::shared_ptr<TProduto> Valor) { produto_ = std::move(Valor); }

    QString GetCodprod() const;
    void SetCodprod(const QString& Valor) { codprod_ = Valor; }

    // The stock the component is taken from while a kit line is being
    // detailed: the lots or serials picked for it, or the stock of the
    // matching item already on the document; none until then.
    const std::shared_ptr<IVariacaoEstoque>& GetSelecaoEstoque() const { return selecaoEstoque_; }
    void SetSelecaoEstoque(std::shared_ptr<IVariacaoEstoque> Valor) { selecaoEstoque_ = std::move(Valor); }

private:
    std::shared_ptr<TProduto> produto_;
    std::shared_ptr<IVariacaoEstoque> selecaoEstoque_;
    QString codprod_;
};

// The components of one kit, or of several when they are read at once, in
// their order. A component may sit in more than one list (the per-kit lists
// taken from a bulk read share its components); it goes when the last list
// holding it does.
class TColKititem : public TListaDe<TKititem> {
    Q_GADGET
public:
    TColKititem() : TListaDe<TKititem>(false) {}

    // The component at that position; nullptr outside the list.
    TKititem* GetItem(int Indice) const;
    int Add(std::shared_ptr<TKititem> Item);
    // Appends a component the list takes over (as the row readers hand
    // them).
    int Adicionar(TKititem* Item) { return Add(std::shared_ptr<TKititem>(Item)); }
    // Takes a component out of this list (it goes when no other list
    // holds it).
    void Remover(int Indice);
    // A new list with the components of that kit, in their order, shared
    // with this one.
    std::unique_ptr<TColKititem> RetornaItensDoKit(int Id_kit) const;

    void AdicionarRtti(void* Item) override;

private:
    QList<std::shared_ptr<TKititem>> partes_;
};
