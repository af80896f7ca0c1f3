#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>

// A CF-e coupon issued through a SAT device: one CFESATC row, keyed by the
// branch, the device's serial number and the coupon's internal number. The
// customer knows the coupon by the device's serial number and the number
// the device gave it (NumCupomSAT). The counter programs write these rows;
// this system reads them, with the serial and the internal number trimmed.
// IDCAIXA came with the cash-register sessions: read where the table has it.
class TCfesatc {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numeroserie, {})
    MOVANTA_COLUNA(QString, Numcupominterno, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QDateTime, Dt_emissao, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Codoper, {})
    MOVANTA_COLUNA(QString, Codtranspt, {})
    MOVANTA_COLUNA(QString, Cancelado, {})
    MOVANTA_COLUNA(QString, Codvendedor, {})
    MOVANTA_COLUNA(double, Totalcupom, 0)
    MOVANTA_COLUNA(double, Vlrbaseicms, 0)
    MOVANTA_COLUNA(double, Totalicms, 0)
    MOVANTA_COLUNA(double, Vlrbaseiss, 0)
    MOVANTA_COLUNA(double, Totaliss, 0)
    MOVANTA_COLUNA(double, Vlrbasepis, 0)
    MOVANTA_COLUNA(double, Totalpis, 0)
    MOVANTA_COLUNA(double, Vlrbasecofins, 0)
    MOVANTA_COLUNA(double, Totalcofins, 0)
    MOVANTA_COLUNA(double, Vlrdesconto, 0)
    MOVANTA_COLUNA(double, Outrasdespesas, 0)
    MOVANTA_COLUNA_F(QString, Dadosadic, {}, "blob")
    MOVANTA_COLUNA(QDateTime, Dt_cancelamento, {})
    MOVANTA_COLUNA(double, Valorissretido, 0)
    MOVANTA_COLUNA(QDateTime, Datasaida, {})
    MOVANTA_COLUNA(QString, Horasaida, {})
    MOVANTA_COLUNA(QString, Horaemissao, {})
    MOVANTA_COLUNA(QString, Codigooperador, {})
    MOVANTA_COLUNA(double, Vlraproxtribfederal, 0)
    MOVANTA_COLUNA(double, Vlraproxtribestadual, 0)
    MOVANTA_COLUNA(double, Vlraproxtribmunicipal, 0)
    MOVANTA_COLUNA(QString, Chaveibpt, {})
    MOVANTA_COLUNA(QString, Sincronizado, {})
    MOVANTA_COLUNA_F(QString, Erro_sinc_java, {}, "blob")
    MOVANTA_COLUNA(QString, Coddav, {})
    MOVANTA_COLUNA(QString, NumCupomSAT, {})
    MOVANTA_COLUNA_F(int, IDCaixa, 0, "nova")
};
