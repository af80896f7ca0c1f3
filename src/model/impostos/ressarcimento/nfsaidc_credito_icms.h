#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// The ICMS credit an ICMS credit-note invoice records (an
// NFSAIDC_CREDITO_ICMS row, keyed by branch, order type and order code):
// description, amount, fiscal observation and the SPED adjustment code of
// record C197. The invoice entry creates it; the issuer completes the
// invoice number once the invoice is numbered.
class TNfSaidcCreditoICMS {
    Q_GADGET
    MOVANTA_TABELA("dia")
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(QString, TipoPedido, {})
    MOVANTA_COLUNA(QString, CodPedido, {})
    MOVANTA_COLUNA(QString, NumNF, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(QString, Observacao_Fiscal, {})
    MOVANTA_COLUNA(QString, Cod_Ajuste_Reg_C197, {})
    MOVANTA_COLUNA(QDateTime, Data_Emissao, {})
    MOVANTA_COLUNA(double, Valor_Credito_ICMS, 0)
};
