#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>

// One LOGPRECOSPRODUTO row: a product price changed in the product register,
// with the price before and after. TIPOPRECO says which price: "1".."4" the
// sale prices, "P" the promotion price, "C" the cost, "U1".."U4" the prices
// of a unit of sale (named in UNIDADEPRODUTO). The lot is always empty. A
// new row has empty texts and zeros.
class TLogprecosproduto {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Horaalteracao, {})
    MOVANTA_COLUNA_F(QDateTime, Dataalteracao, {}, "dia")
    MOVANTA_COLUNA(QString, Tipopreco, {})
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(double, PrecoAnterior, 0)
    MOVANTA_COLUNA(double, Preco, 0)
    MOVANTA_COLUNA(double, PercentualDiferenca, 0)
    MOVANTA_COLUNA(QString, UnidadeProduto, {})
    Q_PROPERTY(QString LoteProduto READ GetLoteProduto)
    MOVANTA_COLUNA(QString, Observacao, {})

public:
    QString GetLoteProduto() const { return {}; }
};
