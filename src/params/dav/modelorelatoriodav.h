#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TColModelorelatoriodav;
class TSQLConnection;

// A report model offered for the DAVs of a branch (a MODELORELATORIODAV row).
class TModelorelatoriodav {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Nomemodelorelatorio, {})
};

// Reads MODELORELATORIODAV on the connection given (not owned).
class TModelorelatoriodavDaoImpl : public TDaoParametros<TModelorelatoriodav> {
public:
    explicit TModelorelatoriodavDaoImpl(TSQLConnection* Conexao);

    // The branch's rows in the order the database returns them, or nullptr
    // (not an empty list) when it has none.
    std::unique_ptr<TColModelorelatoriodav> BuscaPorEmpresa(const QString& Codempresa);
};
