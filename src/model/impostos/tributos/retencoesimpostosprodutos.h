#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>

// The taxes withheld on a goods document: base, rate (percent) and withheld
// amount of IRRF, INSS, CSLL, PIS and COFINS, as the retention dialog takes
// them; the invoice issuer copies them and the two totals into the invoice
// header. No table of its own; everything starts at 0.
class TRetencoesimpostosprodutos {
    Q_GADGET
    MOVANTA_COLUNA(double, BaseIrrf, 0)
    MOVANTA_COLUNA(double, AliqIrrf, 0)
    MOVANTA_COLUNA(double, VlrIrrf, 0)
    MOVANTA_COLUNA(double, BaseInss, 0)
    MOVANTA_COLUNA(double, AliqInss, 0)
    MOVANTA_COLUNA(double, VlrInss, 0)
    MOVANTA_COLUNA(double, BaseCsll, 0)
    MOVANTA_COLUNA(double, AliqCsll, 0)
    MOVANTA_COLUNA(double, VlrCsll, 0)
    MOVANTA_COLUNA(double, BasePis, 0)
    MOVANTA_COLUNA(double, AliqPis, 0)
    MOVANTA_COLUNA(double, VlrPis, 0)
    MOVANTA_COLUNA(double, BaseCofins, 0)
    MOVANTA_COLUNA(double, AliqCofins, 0)
    MOVANTA_COLUNA(double, VlrCofins, 0)
public:
    // Every amount withheld: IRRF + INSS + CSLL + PIS + COFINS.
    double GetTotalRetencoes() const;
    // PIS + COFINS + CSLL withheld.
    double GetTotalPisCofinsCsll() const;
};
