#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// A product of a card brand (credit, debit, voucher...): one
// PRODUTOBANDEIRACARTAO row, keyed by the product and its operator.
class TProdutobandeiracartao {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codoperadora, {})
    MOVANTA_COLUNA(QString, Codprodutobandeira, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    Q_PROPERTY(QString HashCode READ GetHashCode)
    MOVANTA_FATOS(HashCode, "fora")

public:
    // The key text of a product together with its operator: the trimmed
    // operator code followed by the trimmed product code, no separator.
    QString GetHashCode() const;
};
