#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>

// One order a user took into a selection for an invoice of several orders
// (PEDIDOSSELNFVARPED), with the day it was taken. The table numbers the
// row itself when it is written, so the model only carries what it read.
class TPedidosselnfvarped {
    Q_GADGET
    MOVANTA_COLUNA_F(int, Id, 0, "leitura")
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA_F(QDateTime, Dataselecao, {}, "dia")
    MOVANTA_COLUNA(QString, Usuario, {})
};
