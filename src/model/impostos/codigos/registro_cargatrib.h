#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One row of the approximate tax burden table (CARGATRIB): the federal,
// state and municipal percentages of an NCM (goods) or NBS (services) code
// for a branch, from the published burden table. A new record has every
// field zero or empty.
class TRegistroCargatrib {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(int, Codigo, 0)
    MOVANTA_COLUNA(int, Ex, 0)
    MOVANTA_COLUNA(QString, Tabela, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(double, Aliqnac, 0)
    MOVANTA_COLUNA(double, Aliqimp, 0)
    MOVANTA_COLUNA(double, Estadual, 0)
    MOVANTA_COLUNA(double, Municipal, 0)
    MOVANTA_COLUNA(QDateTime, VigenciaInicio, {})
    MOVANTA_COLUNA(QDateTime, VigenciaFim, {})
    MOVANTA_COLUNA(QString, Chave, {})
    MOVANTA_COLUNA(QString, Versao, {})
};
