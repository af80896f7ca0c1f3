#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// A special tax regime granted to a branch (a REGIMEESPECIAL row), in force
// from PeriodoInicial to PeriodoFinal, both days included. Tipo 0 is
// "Outros", 1 "Estorno de Crédito" (credit reversal), whose legal basis the
// invoice prints.
class TRegimeEspecial {
    Q_GADGET
    MOVANTA_TABELA("dia")
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(QString, CodRegimeEspecial, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(int, Tipo, 0)
    MOVANTA_COLUNA(QDateTime, PeriodoInicial, {})
    MOVANTA_COLUNA(QDateTime, PeriodoFinal, {})
    MOVANTA_COLUNA(QString, EmbasamentoFiscal, {})
};

using TColRegimeEspecial = TListaDe<TRegimeEspecial>;
