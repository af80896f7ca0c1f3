#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>

// The import and export complement of an item of an NF-e: one COMPLNFEI row
// per branch, invoice number, series, product and origin NF-e key.
class TComplnfei {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codfabric, {})
    MOVANTA_COLUNA(double, Vlrbcii, 0)
    MOVANTA_COLUNA(double, Vlrdespadu, 0)
    MOVANTA_COLUNA(double, Vlrii, 0)
    MOVANTA_COLUNA(double, Vlriof, 0)
    MOVANTA_COLUNA(double, Vlrbcpiscofins, 0)
    MOVANTA_COLUNA(QString, NRDRAWBACK, {})
    MOVANTA_COLUNA(QString, NRREGEXPORT, {})
    MOVANTA_COLUNA(double, QUANTEXPORT, 0)
    MOVANTA_COLUNA(QString, Chavenfeorigem, {})
    MOVANTA_COLUNA_F(double, AFRMMITEM, 0, "nova")
    MOVANTA_COLUNA_F(double, SISCOMEXITEM, 0, "nova")
public:
    TComplnfei() = default;
};
