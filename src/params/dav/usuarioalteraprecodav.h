#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TColUsuarioalteraprecodav;
class TSQLConnection;

// A user (login name) who may change product prices in the DAVs of a branch
// (a USUARIOALTERAPRECODAV row).
class TUsuarioalteraprecodav {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Usuario, {})
};

// Reads USUARIOALTERAPRECODAV on the connection given (not owned).
class TUsuarioalteraprecodavDaoImpl : public TDaoParametros<TUsuarioalteraprecodav> {
public:
    explicit TUsuarioalteraprecodavDaoImpl(TSQLConnection* Conexao);

    // The branch's rows in the order the database returns them, or nullptr
    // (not an empty list) when it has none.
    std::unique_ptr<TColUsuarioalteraprecodav> BuscaPorEmpresa(const QString& Codempresa);
};
