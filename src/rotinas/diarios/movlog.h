#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One row of the audit journal MOVLOG. The zero date is written as such.
class TMovlog {
    Q_GADGET
    MOVANTA_TABELA("zero=data")
    MOVANTA_COLUNA(QString, Nometab, {})
    MOVANTA_COLUNA(QString, Chave, {})
    MOVANTA_COLUNA(QString, Acao, {})
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(QDateTime, Data, {})
    MOVANTA_COLUNA(QString, Hora, {})
    MOVANTA_COLUNA(QString, Sistema, {})
    MOVANTA_COLUNA(QString, Observacao, {})
};
