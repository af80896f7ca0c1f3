#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>

// A tax-change note of the tax-data partner (an ALTERACOESTRIBPARCEIRO row):
// the partner client writes one of kind "P" for each product the partner
// returned nothing for.
class TAlteracoesTributariasParceiro {
    Q_GADGET
    MOVANTA_COLUNA(QString, Referencia, {})
    MOVANTA_COLUNA(QString, CodProd, {})
    MOVANTA_COLUNA_F(QDateTime, DataInclusao, {}, "dia")
    MOVANTA_COLUNA(QString, Tipo, {})
    MOVANTA_COLUNA(QString, Motivo, {})
    MOVANTA_COLUNA(QString, Mensagem, {})
};
