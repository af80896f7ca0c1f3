#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The cash book's posting window: the single PARACXA row. With Perlancaut
// "S" the window of every branch is worked out again at each login, from
// the movement date less Diasanteriores to the date plus Diasposteriores.
class TParacxa {
    Q_GADGET
    MOVANTA_COLUNA(QString, Perlancaut, {})
    MOVANTA_COLUNA(int, Diasanteriores, 0)
    MOVANTA_COLUNA(int, Diasposteriores, 0)
};

// Reads PARACXA on the connection given (not owned), in the caller's
// transaction. Failures reach the caller unchanged.
class TParacxaDao : public TDaoParametros<TParacxa> {
public:
    explicit TParacxaDao(TSQLConnection* Conexao);

    // The first row as a new model; nullptr when the table is empty.
    std::unique_ptr<TParacxa> Busca();
};
