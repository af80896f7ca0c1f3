#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// One product group (a GRUPROD row): its name, the default stock tolerances
// and markups of its products, their maximum discount and the optional
// marks of later upgrades.
class TGruprod {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codgrupo, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(int, Diasestminimo, 0)
    MOVANTA_COLUNA(int, Diasestmaximo, 0)
    MOVANTA_COLUNA(double, Markuppreco1, 0)
    MOVANTA_COLUNA(double, Markuppreco2, 0)
    MOVANTA_COLUNA(double, Markuppreco3, 0)
    MOVANTA_COLUNA(double, Markuppreco4, 0)
    MOVANTA_COLUNA(double, DescontoMaximoGrupo, 0)
    MOVANTA_COLUNA_F(double, CoeficienteSeguranca, 0, "nova")
    MOVANTA_COLUNA_F(int, IntegraCatalogoDigital, 0, "nova")
    MOVANTA_COLUNA_F(QString, TipoProd, {}, "nova")
};
