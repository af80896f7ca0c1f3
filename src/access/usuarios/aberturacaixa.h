#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One cash opening (a row of ABERTURACAIXA): per user, branch and shift,
// when the cash was opened and when it was closed (no closing time while it
// is open), and whether it is the cash of a fiscal printer.
class TAberturacaixa {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(QDateTime, Dt_abertura, {})
    MOVANTA_COLUNA(QString, Hora_ab, {})
    MOVANTA_COLUNA(QDateTime, Dt_fecha, {})
    MOVANTA_COLUNA(QString, Hora_fh, {})
    MOVANTA_COLUNA(double, Valorlib, 0)
    MOVANTA_COLUNA(QString, Qliberou, {})
    MOVANTA_COLUNA(QString, Chavereceber, {})
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codturno, {})
    MOVANTA_COLUNA(int, Idcaixa, 0)
    MOVANTA_COLUNA(int, Aberturaecf, 0)
    MOVANTA_COLUNA(int, IdFechamentoCaixa, 0)
};
