#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// A special price of a product (a PRECOSESPECIAIS row), valid from
// Datainicial to Datafinal, for whom Codcliente_status says: a customer
// code, "ZZZZZZZZ" for every customer, "CLCLI" and a customer
// classification, or "TVEN" and a sale type. Codgrade "0000" is the price of
// a product without grade.
class TPrecosespeciais {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codcliente_status, {})
    MOVANTA_COLUNA(QDateTime, Datainicial, {})
    MOVANTA_COLUNA(QDateTime, Datafinal, {})
    MOVANTA_COLUNA(double, Preco, 0)
    MOVANTA_COLUNA(double, Menorpreco, 0)
    MOVANTA_COLUNA(QString, Codgrade, {})
};

// Special prices in the order read; the list owns them.
class TColPrecosespeciais : public TListaDe<TPrecosespeciais> {
    Q_GADGET
public:
    TColPrecosespeciais() : TListaDe<TPrecosespeciais>(true) {}
};
