#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// One CONFPESQUISA row: the columns an administrator chose for one search
// (TABELA, the search's key in upper case), in display order, each name
// followed by "#"; the decimals of value columns; and, for the product
// search, whether only the logged branch's products are listed ("S").
class TConfPesquisa {
    Q_GADGET
    MOVANTA_COLUNA(QString, Tabela, {})
    MOVANTA_COLUNA_F(QString, Campos, {}, "blob")
    MOVANTA_COLUNA(int, Decimais, 0)
    MOVANTA_COLUNA(QString, Somentefilialativa, {})
};
