#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// One PARAMFE row: the MF-e equipment of a branch (the fiscal equipment that
// issues CF-e through exchange folders), one row per branch and serial
// number. One property per column, in the table's order.
class TParamfe {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numeroserie, {})
    MOVANTA_COLUNA(int, Fabricante, 0)
    MOVANTA_COLUNA(QString, Codativacao, {})
    MOVANTA_COLUNA(QString, Diretoriocfe, {})
    MOVANTA_COLUNA(QString, Logomarca, {})
    MOVANTA_COLUNA(QString, Assinaturacnpjs, {})
    MOVANTA_COLUNA(QString, Descincideicms, {})
    MOVANTA_COLUNA(QString, Diretorioinput, {})
    MOVANTA_COLUNA(QString, Diretoriooutput, {})
    MOVANTA_COLUNA(QString, Chaveacessovalid, {})
};

// PARAMFE on the connection given (not owned). Each call runs its own query
// in whatever transaction the caller holds on the connection.
class TParamfeDao : public TDaoParametros<TParamfe> {
public:
    explicit TParamfeDao(TSQLConnection* Conexao);

    // The branch's equipment as a new model of the caller's, or nullptr when
    // the branch has none. A branch with several pieces of equipment gives
    // the first row the server returns. Database failures raise unchanged.
    std::unique_ptr<TParamfe> Busca(const QString& Codempresa);
};
