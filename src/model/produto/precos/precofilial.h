#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// The prices of a product in one branch (a PRECOFILIAL row): the four sale
// prices with their names, profits and markups, and the promotion. Where
// prices are kept per branch the sale screens take them from here instead
// of the product. The price before the last change of price 1 and the day of
// that change are kept by the database itself, so they are never written
// from here.
class TPrecofilial {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(double, Preco, 0)
    MOVANTA_COLUNA(double, Preco2, 0)
    MOVANTA_COLUNA(double, Preco3, 0)
    MOVANTA_COLUNA(double, Preco4, 0)
    MOVANTA_COLUNA(QString, Descricaopreco, {})
    MOVANTA_COLUNA(QString, Descricaopreco2, {})
    MOVANTA_COLUNA(QString, Descricaopreco3, {})
    MOVANTA_COLUNA(QString, Descricaopreco4, {})
    MOVANTA_COLUNA(double, Lucro, 0)
    MOVANTA_COLUNA(double, Lucro2, 0)
    MOVANTA_COLUNA(double, Lucro3, 0)
    MOVANTA_COLUNA(double, Lucro4, 0)
    MOVANTA_COLUNA(QDateTime, Datainipromo, {})
    MOVANTA_COLUNA(QDateTime, Datafimpromo, {})
    MOVANTA_COLUNA(double, Precopromo, 0)
    MOVANTA_COLUNA_F(double, Preco_anterior, 0, "leitura")
    MOVANTA_COLUNA_F(QDateTime, Data_ult_reajuste, {}, "leitura")
    MOVANTA_COLUNA(int, Codpromocao, 0)
    MOVANTA_COLUNA(double, PercentDesctoPromocao, 0)
    MOVANTA_COLUNA(double, Markuppreco1, 0)
    MOVANTA_COLUNA(double, Markuppreco2, 0)
    MOVANTA_COLUNA(double, Markuppreco3, 0)
    MOVANTA_COLUNA(double, Markuppreco4, 0)
};
