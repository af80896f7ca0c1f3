#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// The ICMS ST assessment of an issued invoice (an NFSAIDCAPURACAOICMSST row,
// keyed by branch, order code and order type): the ICMS ST and the FEM that
// the invoice settles.
class TNfsaidcapuracaoicmsst {
    Q_GADGET
    MOVANTA_TABELA("dia")
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QDateTime, Dt_emissao, {})
    MOVANTA_COLUNA(double, Valoricmsst, 0)
    MOVANTA_COLUNA(double, Valorfem, 0)
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    // The kind of settlement (CDOPERC.NFAPURACAOICMSST: 1 refund, 2
    // complement); not stored.
    MOVANTA_COLUNA_F(int, TipoApuracao, 0, "fora")
};
