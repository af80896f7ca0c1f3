#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The barcode-scale settings of the DAV screens of a branch (a
// PARAMBALANCADAV row).
class TParambalancadav {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Idenbalancacodbarra, {})
    MOVANTA_COLUNA(int, Digsrefcodbarra, 0)
    MOVANTA_COLUNA(QString, Tipocodbarra, {})
    MOVANTA_COLUNA(int, Digsvalorcodbarra, 0)
    MOVANTA_COLUNA(int, Decimaiscodbarra, 0)
    MOVANTA_COLUNA(int, Digsprbalanca, 0)
    MOVANTA_COLUNA(int, Tamcodenvio, 0)
    MOVANTA_COLUNA(QString, Tipobalanca, {})
    MOVANTA_COLUNA(QString, Portabalanca, {})
    // True exactly when the column holds 1.
    MOVANTA_COLUNA(bool, Modelobalancadav, false)
};

// Reads PARAMBALANCADAV on the connection given (not owned).
class TParambalancadavDao : public TDaoParametros<TParambalancadav> {
public:
    explicit TParambalancadavDao(TSQLConnection* Conexao);

    // The branch's first row, or nullptr when it has none.
    std::unique_ptr<TParambalancadav> BuscaPorEmpresa(const QString& Codempresa);
};
