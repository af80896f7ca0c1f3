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
