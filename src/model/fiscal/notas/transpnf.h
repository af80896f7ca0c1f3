#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>

// The transport of an invoice: carrier, volumes, weights and vehicle; one
// TRANSPNF row per branch, invoice number and series.
class TTranspnf {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Codtransp, {})
    MOVANTA_COLUNA(double, Qtdvolumes, 0)
    MOVANTA_COLUNA(double, Pesobruto, 0)
    MOVANTA_COLUNA(double, Pesoliq, 0)
    MOVANTA_COLUNA(QString, Especie, {})
    MOVANTA_COLUNA(QString, Marcavolume, {})
    MOVANTA_COLUNA(QString, Numeracaovolume, {})
    MOVANTA_COLUNA(QString, Numerolacre, {})
    MOVANTA_COLUNA(QString, Placa, {})
    MOVANTA_COLUNA(QString, Ufplaca, {})
    MOVANTA_COLUNA(QString, Rntc, {})
public:
    TTranspnf() = default;
};
