#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QString>

// One MVLOTES row: a lot that a document moved (lot, quantity, the lot's
// dates and supplier, the origin document). Dates are written as days; "no
// date" as the zero date.
class TMvlotes {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipomov, {})
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codlote, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(QDateTime, Dt_fabricacao, {})
    MOVANTA_COLUNA(QDateTime, Dt_validade, {})
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(QString, Doctoorig, {})
    MOVANTA_COLUNA(QString, Flag, {})
    MOVANTA_COLUNA(double, Quantant, 0)
    MOVANTA_COLUNA(QString, Partida, {})
    MOVANTA_COLUNA(int, Id_Item, 0)
};

// Lot movements in the order read; the list frees them, and whoever receives
// the list owns it.
class TColMvlotes : public TListaDe<TMvlotes> {
    Q_GADGET
public:
    TColMvlotes() : TListaDe<TMvlotes>(true) {}
};
