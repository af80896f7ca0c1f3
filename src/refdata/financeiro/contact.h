#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// One CONTACT row: an account of the chart of accounts. The natures are
// "C" credit, "D" debit or "I" indifferent; ANALSINT "A" marks an analytic
// account.
class TContact {
    Q_GADGET
    MOVANTA_COLUNA(int, Contaredu, 0)
    MOVANTA_COLUNA(QString, Contaanal, {})
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(QString, Natlancamentos, {})
    MOVANTA_COLUNA(QString, Natsaldo, {})
    MOVANTA_COLUNA(QString, Analsint, {})
    MOVANTA_COLUNA(int, Grau, 0)
};

class TColContact : public TListaDe<TContact> {
    Q_GADGET
public:
    TColContact() : TListaDe<TContact>(true) {}
};
