#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// A kind of digital wallet (one CARTEIRADIGITAL row) and the integrations
// that serve it. A flag is set exactly when its column holds 1.
class TCarteiradigital {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(bool, Web, false)
    MOVANTA_COLUNA(bool, Desktop, false)
    MOVANTA_COLUNA(bool, VUZ, false)
    MOVANTA_COLUNA_F(bool, NorvaBank, false, "coluna=ZEVIRARID")
    MOVANTA_COLUNA(bool, Sitef, false)
    MOVANTA_COLUNA(QString, CodCliente, {})
    MOVANTA_COLUNA(bool, ACBr, false)
    MOVANTA_COLUNA(int, Ativo, 0)
    MOVANTA_COLUNA(int, IdCarteiraDigitalMovantaWeb, 0)
    MOVANTA_COLUNA(QDateTime, Version, datas::dataZero())
    MOVANTA_COLUNA(bool, SmartTef, false)

public:
    TCarteiradigital();
};
