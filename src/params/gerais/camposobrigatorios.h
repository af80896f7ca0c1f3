#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// Whether a field of a register screen must be filled: one
// CAMPOSOBRIGATORIOS row per screen routine ("PRODUTO", "CLIENTE") and field
// ("GRUPO", "DATANASCIMENTO"); Obrigatorio 1 marks it required. A new model
// is empty (Id and Obrigatorio 0): a field without a row is not required.
class TCamposobrigatorios {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Rotina, {})
    MOVANTA_COLUNA(QString, Campo, {})
    MOVANTA_COLUNA(int, Obrigatorio, 0)
};

// Reads CAMPOSOBRIGATORIOS on the connection given (not owned), in the
// caller's transaction. Failures reach the caller unchanged.
class TCamposobrigatoriosDAO : public TDaoParametros<TCamposobrigatorios> {
public:
    explicit TCamposobrigatoriosDAO(TSQLConnection* Conexao);

    // The row of that routine and field (both as given); never nullptr: an
    // empty model when there is no row.
    std::unique_ptr<TCamposobrigatorios> Busca(const QString& Rotina, const QString& Campo);
};
