#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>
#include <QMetaType>

// The approximate tax burden of an item, from the burden table.
// A plain value holder: the tax engine fills it, the totals read it.
class TTribAproximados {
    Q_GADGET
    MOVANTA_COLUNA(QString, Fonte, {})
    MOVANTA_COLUNA(double, TributoFederal, 0)
    MOVANTA_COLUNA(double, TributoEstadual, 0)
    MOVANTA_COLUNA(double, TributoMunicipal, 0)
    MOVANTA_COLUNA(QDateTime, VigenciaInicio, {})
    MOVANTA_COLUNA(QDateTime, VigenciaFim, {})
    MOVANTA_COLUNA(QString, ChaveIBPT, {})
};

namespace tributosAproximados {

// The sentence that states the approximate taxes of a document: the federal,
// state and municipal amounts above 0 in the installation's number format,
// the source and the table's key; empty when no amount is above 0.
QString Texto(double Federal, double Estadual, double Municipal, const QString& Fonte, const QString& Chave);

}  // namespace tributosAproximados
