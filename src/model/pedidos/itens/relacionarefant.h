#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/generic_dao.h"

#include <QMetaType>
#include <QString>
#include <memory>

// An old product reference and the reference that replaced it: one
// RELACIONAREFANT row.
class TRelacionarefant {
    Q_GADGET
    MOVANTA_COLUNA(QString, Referenciaatual, {})
    MOVANTA_COLUNA(QString, Referenciaantiga, {})
    MOVANTA_COLUNA_F(QString, Tiporeferencia, {}, "nova")
    MOVANTA_COLUNA_F(int, IdRefAntigaJava, 0, "nova")
};

// RELACIONAREFANT through the generic DAO, on the connection given (not
// owned).
class TRelacionarefantDao : public TGenericDAO {
public:
    explicit TRelacionarefantDao(TSQLConnection* Conexao_);

    // The row of that old reference, or nullptr.
    std::unique_ptr<TRelacionarefant> RetornaPorReferenciaAntiga(const QString& ReferenciaAntiga);
};
