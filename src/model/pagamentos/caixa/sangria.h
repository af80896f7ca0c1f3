#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>

// One row of SANGRIA: money taken out of ("D") or put into ("C") the cash
// drawer of a user's cash session, under an eight-digit code.
class TSangria {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codsangria, {})
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA_F(QDateTime, Datasangria, {}, "dia")
    MOVANTA_COLUNA(QString, Horasangria, {})
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(QString, Dc, {})
    MOVANTA_COLUNA(QString, Qliberou, {})
    MOVANTA_COLUNA(QString, Motivo, {})
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Aberturacaixa, {})
    MOVANTA_COLUNA(QString, Codoper, {})
    MOVANTA_COLUNA(int, Coo, 0)
    MOVANTA_COLUNA(int, Gnf, 0)
    MOVANTA_COLUNA(QString, Maquina, {})
    MOVANTA_COLUNA(QString, Espelhosangria, {})
    MOVANTA_COLUNA(int, Id_rotina_origem, 0)
    MOVANTA_COLUNA(int, Tipo_valor, 0)
    MOVANTA_COLUNA(QString, Codturno, {})
    MOVANTA_COLUNA(QString, Controle, {})
    MOVANTA_COLUNA(QString, Serienfce, {})
    MOVANTA_COLUNA(int, Idcaixa, 0)
};
