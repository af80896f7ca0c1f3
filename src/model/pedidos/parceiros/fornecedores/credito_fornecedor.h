#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>

// One CREDITO_FORNECEDOR row: a credit the company holds with a supplier
// (TipoRegistro "C"), made by an invoice returning goods to it, or a use of
// such a credit by a later document (any other TipoRegistro). Documento is
// the invoice's number and series joined by "-"; a credit's
// TipoDocumentoBaixa is "0" and its DocumentoBaixa "00000000".
class TCreditoFornecedor {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(QString, TipoDocumento, {})
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(QString, CodFornec, {})
    MOVANTA_COLUNA(QString, TipoRegistro, {})
    MOVANTA_COLUNA(QString, TipoDocumentoBaixa, {})
    MOVANTA_COLUNA(QString, DocumentoBaixa, {})
    MOVANTA_COLUNA(QDateTime, Data_Movimento, {})
    MOVANTA_COLUNA(double, Valor_Movimento, 0)
    MOVANTA_COLUNA(double, Valor_Aproveitado, 0)
    MOVANTA_COLUNA(QString, Historico, {})
    MOVANTA_COLUNA(QString, Usuario_Alteracao, {})
    MOVANTA_COLUNA(QString, Usuario_Inclusao, {})
    MOVANTA_COLUNA(QDateTime, Data_Hora_Inclusao, {})
    MOVANTA_COLUNA(QString, Form_Origem_Registro, {})
    MOVANTA_COLUNA(QString, CodEmpresaOrigem, {})
};

// What a credit was before an update, for the audit trail of the change.
struct TInformacoesCredito {
    QDateTime Data_Movimento;
    double Valor_Movimento = 0;
    QString Historico;
};
