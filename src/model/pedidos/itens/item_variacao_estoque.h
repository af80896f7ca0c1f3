#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TCompprod;

// The stock an item of a sale takes its goods from: the grade stock row of a
// plain or grade product, the lot write-offs of a lot-controlled one, the
// serial numbers of a serial-controlled one. The stock business object makes
// it from the item's reservations; the sale reads from it only what tells
// one item from another.
class IVariacaoEstoque {
public:
    virtual ~IVariacaoEstoque() = default;

    // The grade code of a grade stock row; empty for lots and serials.
    virtual QString Codgrade() const = 0;

    // One lot the item writes off: its code, its supplier's (empty when the
    // lot has none) and the quantity the item takes from it.
    struct TLoteItem {
        QString Codlote;
        QString Codfornec;
        double Quantidade = 0;
    };
    // The lot write-offs in their order; none for other stocks.
    virtual QList<TLoteItem> Lotes() const { return {}; }
    // The serial numbers in their order; none for other stocks.
    virtual QStringList Series() const { return {}; }
};

// The grade stock row (COMPPROD) an item of a plain or grade product takes
// its goods from.
class TVariacaoGrade : public IVariacaoEstoque {
public:
    explicit TVariacaoGrade(std::shared_ptr<TCompprod> Compprod) : compprod_(std::move(Compprod)) {}

    QString Codgrade() const override;
    const std::shared_ptr<TCompprod>& GetCompprod() const { return compprod_; }

private:
    std::shared_ptr<TCompprod> compprod_;
};

class TItem;

// Ties the item to the row of its product's grade stock whose code is
// Codgrade: that row becomes the item's stock variation, and the item names
// the row's grade when the product's stock is of grades (kinds 2 to 5),
// "0000" otherwise. False, and the item untouched, when the stock has no
// such row.
bool AtribuiVariacaoGrade(TItem& Item, const QString& Codgrade);
