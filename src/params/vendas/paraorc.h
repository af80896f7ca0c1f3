#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The quotation module's settings: the single PARAORC row.
// Prazoprioridadeparcavulsa: when filled, the instalments typed on a quote
// take the place of an order's own when the order prints without any.
// Gerareserva 1 or 2: quotes reserve stock, and an order made from a quote
// gives its reservation back when it is deleted.
class TParaorc {
    Q_GADGET
    MOVANTA_COLUNA(int, Mostrahistoricopesqcli, 0)
    MOVANTA_COLUNA(QString, Prazoprioridadeparcavulsa, {})
    MOVANTA_COLUNA_F(int, Gerareserva, 0, "nova")
    MOVANTA_COLUNA_F(int, Precokit, 0, "nova")
};

// Reads PARAORC on the connection given (not owned), in the caller's
// transaction. Failures reach the caller unchanged.
class TParaorcDao : public TDaoParametros<TParaorc> {
public:
    explicit TParaorcDao(TSQLConnection* Conexao);

    // The first row as a new model; nullptr when the table is empty.
    std::unique_ptr<TParaorc> Busca();
    // Whether the customer search shows the chosen customer's history
    // (MostraHistoricoPesqCli 0) or not (1), in every row.
    void GravaMostraHistoricoPesqCli(bool Mostrar);
};
