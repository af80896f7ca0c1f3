#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// What a coupon or invoice store tells of a document still open to a
// return: the returns business object turns each into the origin document
// it offers the clerk. Only documents with a balance above zero are given.
struct TDadosDocumentoOrigem {
    QString Tipopedido;   // the first two characters of the order type
    QString Descricao;    // "CF-e/SAT", "Cupom Fiscal", ...
    QString Codpedido;
    QDateTime Data;
    QString Codcliente;
    QString Nomecliente;
    QString Documento;    // the document number
    QString Cupom;        // the coupon number
    QString Pdv;          // the point of sale, or the SAT device's serial
    QString Serie;
    int Tipo = 0;         // kind of document: 1 fiscal-printer coupon, 2 NFC-e, 3 SAT coupon
    double Saldo = 0;     // quantity sold less the quantity already returned
};

using TListaDadosDocumentoOrigem = QList<TDadosDocumentoOrigem>;
