#pragma once

#include "core/db/coluna_modelo.h"

#include <QDate>
#include <QString>

// Register J1 kept for the counter program's fiscal printer: one invoice
// issued by this system (one ECF_REGISTROJ1 row, found by branch, invoice
// number and series). The record keeps its values as given; the CNPJs and
// the access key are stored with their digits only. Tipodoc: "1" an invoice
// without electronic document, "2" NF-e, "3" NFC-e. The ID is given by the
// database when the row is first written.
class TEcf_registroj1 {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Cnpj, {})
    MOVANTA_COLUNA(QDate, Dataemissao, {})
    MOVANTA_COLUNA(double, Subtotal, 0)
    MOVANTA_COLUNA(double, Descsubtotal, 0)
    MOVANTA_COLUNA(QString, Indtipodesc, {})
    MOVANTA_COLUNA(double, Acrescsubtotal, 0)
    MOVANTA_COLUNA(QString, Indtipoacresc, {})
    MOVANTA_COLUNA(double, Valortotliq, 0)
    MOVANTA_COLUNA(QString, Indcancelamento, {})
    MOVANTA_COLUNA(double, Valorcancacresc, 0)
    MOVANTA_COLUNA(QString, Ordemdescacresc, {})
    MOVANTA_COLUNA(QString, Nomecliente, {})
    MOVANTA_COLUNA(QString, Cgccliente, {})
    MOVANTA_COLUNA(QString, Numnotafiscal, {})
    MOVANTA_COLUNA(QString, Serienotafiscal, {})
    MOVANTA_COLUNA(QString, Chaveacesso, {})
    MOVANTA_COLUNA(QString, Tipodoc, {})
};
