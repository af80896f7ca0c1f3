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
// The customer credits move two cash accounts: Containcluibaixacredito when
// a write-off is included or a credit deleted, Contaexcluibaixacredito when
// a credit is included or a write-off deleted (empty: no cash movement).
// Tipofechamento "1": the cash register is closed in detail. Contaestvd is
// the cash account of sales reversals.
class TParacxa {
    Q_GADGET
    MOVANTA_COLUNA(QString, Perlancaut, {})
    MOVANTA_COLUNA(int, Diasanteriores, 0)
    MOVANTA_COLUNA(int, Diasposteriores, 0)
    MOVANTA_COLUNA(QString, Containcluibaixacredito, {})
    MOVANTA_COLUNA(QString, Contaexcluibaixacredito, {})
    MOVANTA_COLUNA(QString, Tipofechamento, {})
    MOVANTA_COLUNA_F(QString, Contaestvd, {}, "nova")
};

// Reads PARACXA on the connection given (not owned), in the caller's
// transaction. Failures reach the caller unchanged.
class TParacxaDao : public TDaoParametros<TParacxa> {
public:
    explicit TParacxaDao(TSQLConnection* Conexao);

    // The first row as a new model; nullptr when the table is empty.
    std::unique_ptr<TParacxa> Busca();
    // The two cash accounts of the customer credits, on every row.
    void GravaContasCredito(const QString& ContaInclui, const QString& ContaExclui);
};
