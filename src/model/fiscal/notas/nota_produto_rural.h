#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>

// The rural producer's note a counter-note refers to: one CONTRANOTAPRODUTOR
// row per branch, order code and order type.
class TNotaProdutoRural {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(QString, CodPedido, {})
    MOVANTA_COLUNA(QString, TipoPedido, {})
    MOVANTA_COLUNA(QString, NumNfProdutor, {})
    MOVANTA_COLUNA(QString, SerieNfProdutor, {})
    MOVANTA_COLUNA(QString, ModeloNfProdutor, {})
    MOVANTA_COLUNA_F(QDateTime, DtEmissaoNfProdutor, {}, "dia")
public:
    TNotaProdutoRural() = default;
};
