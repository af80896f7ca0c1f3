#pragma once

#include "core/db/coluna_modelo.h"

#include <QDate>
#include <QString>

// Register A2 kept for the counter program's fiscal printer: the total
// received on a day by a branch per payment means and document type (one
// ECF_REGISTROA2 row). Tipopagamento is the ordinal of the payment type (0
// cash, 1 cheque, 2 covenant, 3 card by TEF, 4 card by POS, 5 receivable, 6
// ticket, 7 credit used, 8 bank deposit, 9 financing, 10 not informed). The
// ID is given by the database when the row is inserted.
class TEcf_registroa2 {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QDate, Data, {})
    MOVANTA_COLUNA(QString, Codtipodocto, {})
    MOVANTA_COLUNA(int, Tipopagamento, 0)
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(double, Valor, 0)
};
