#pragma once

#include "core/db/coluna_modelo.h"

#include <QDate>
#include <QMetaType>
#include <QString>

// One commission table of a seller (METAVENDEDOR): its code, numbered per
// seller, and either the first day of its validity month or the default mark
// (PADRAO 1, no date).
class TMetavendedor {
    Q_GADGET
    MOVANTA_TABELA("zero=nulo,dia")
    MOVANTA_COLUNA(int, Codigocomissao, 0)
    MOVANTA_COLUNA(QString, Codvendedor, {})
    MOVANTA_COLUNA(QDate, Datavalidade, {})
    MOVANTA_COLUNA(int, Padrao, 0)
};
