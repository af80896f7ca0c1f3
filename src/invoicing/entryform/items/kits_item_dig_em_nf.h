#pragma once

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"

#include <QList>
#include <QString>

class TMotorDigEmNf;

// What the item rules need of standard kits (KITPADRAO): whether a product
// is one and how many kits its components' stock makes.
class TKitsItemDigEmNf {
public:
    explicit TKitsItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // KITPADRAO has components for the code; codes of 7 characters or more
    // are never kits.
    bool FProdutoEhKit(const QString& CodProd);
    // How many kits the branch's stock of the components makes: the
    // smallest stock / quantity over the components that count, or
    // kSemLimiteKit when none counts.
    double FEstoqueKit(const QString& CodKit);
    static constexpr double kSemLimiteKit = 9.9e100;
    // "&Kit": the standard kit of the product in CodProd shown in the kit
    // components dialog (editable where the parameters allow it while an
    // item is typed) and kept for the form with the components the clerk
    // left; the stock shown becomes the kit's. Nothing unless the billing
    // uses kits.
    void btKitClick();

    // The standard kits opened with "&Kit" in this form, each with its
    // components as the clerk left them.
    struct TKitPadrao {
        QString CodKit;
        QList<IDialogosDigEmNf::TComponenteKit> Componentes;
    };
    const QList<TKitPadrao>& ColecaoKits() const { return colecaoKits_; }

private:
    TMotorDigEmNf& m_;
    QList<TKitPadrao> colecaoKits_;
};
