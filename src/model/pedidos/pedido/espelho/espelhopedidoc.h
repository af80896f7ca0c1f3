#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// The mirror of a DAV header: one ESPELHOPEDIDOC row, the header's key and
// customer with the MD5 digest of the header's fiscally relevant values. A
// header changed behind the program's back no longer matches its digest.
class TEspelhopedidoc {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Md5, {})
};
