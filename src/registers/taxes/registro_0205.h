#pragma once

#include "core/db/coluna_modelo.h"

#include <QDate>
#include <QMetaType>
#include <QString>

// One earlier description of an item for the SPED fiscal file (a
// REGISTRO_0205 row): the description, with the grade's text when the item
// is a grade of the product, and the first and last day it was in use. The
// ID is the database's: a new record carries 0. ULTIMOMESANOENVIO is filled
// by the SPED file; a new record leaves it empty. A start that is not known
// is stored as the "no date" of the stored data (30/12/1899).
class TRegistro_0205 {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, CodGrade, {})
    MOVANTA_COLUNA(QString, Descr_ant_item, {})
    MOVANTA_COLUNA(QDate, Dt_ini, {})
    MOVANTA_COLUNA(QDate, Dt_fim, {})
    MOVANTA_COLUNA(QString, Ultimomesanoenvio, {})
};
