#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One open lot of a product in a branch, as the product search lists it:
// what entered and is not written off yet, what documents reserved of it
// and what is left to sell. Dates without a value read as the zero date.
class TLotePesquisa {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codlote, {})
    MOVANTA_COLUNA_F(QDateTime, DtFabricacao, {}, "coluna=DT_FABRICACAO")
    MOVANTA_COLUNA_F(QDateTime, DtValidade, {}, "coluna=DT_VALIDADE")
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, Qtdereservada, 0)
    MOVANTA_COLUNA(double, Disponivel, 0)
};
