#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class TCustomConnection;

// A payment form: one FORPGTO row, keyed by the two-character CODFORMA,
// with the entry types and cash accounts it uses on the payables and
// receivables sides. One property per column, in the table's order.
class TForpgto {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codforma, {})
    MOVANTA_COLUNA(QString, Descforma, {})
    MOVANTA_COLUNA(QString, Origdest, {})
    MOVANTA_COLUNA(QString, Tipolanpag, {})
    MOVANTA_COLUNA(QString, Tipolanrec, {})
    MOVANTA_COLUNA(QString, Contacxarec, {})
    MOVANTA_COLUNA(QString, Contacxapag, {})
    MOVANTA_COLUNA(int, Tipopagto, 0)
};

// Reads payment forms on the connection given (not owned), in the caller's
// transaction. Failures reach the caller unchanged.
class TForpgtoDao : public TDaoParametros<TForpgto> {
public:
    explicit TForpgtoDao(TCustomConnection* Conexao);

    // The form of that code; nullptr when there is none.
    std::unique_ptr<TForpgto> Busca(const QString& CodForma);

    // Every form's code and description as stored, by description.
    QList<QPair<QString, QString>> ListaPorDescricao();
};
