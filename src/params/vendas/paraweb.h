#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The client/server data integration of the installation: the single PARAWEB
// row. ClienteServidor is "SERVIDOR" on the integration server;
// UtilizaIntegWebService "S" replaces the integration by the web-service one;
// CadastroFiliaisCentralizador 1 keeps the branch register on the server.
// The last two came later and are read only where the table has them.
class TParaweb {
    Q_GADGET
    MOVANTA_COLUNA(QString, Clienteservidor, {})
    MOVANTA_COLUNA_F(QString, Utilizaintegwebservice, {}, "nova")
    MOVANTA_COLUNA_F(int, Cadastrofiliaiscentralizador, 0, "nova")
};

// Reads PARAWEB on the connection given (not owned), in the caller's
// transaction. Failures reach the caller unchanged.
class TParawebDao : public TDaoParametros<TParaweb> {
public:
    explicit TParawebDao(TSQLConnection* Conexao);

    // The first row as a new model; nullptr when the table is empty.
    std::unique_ptr<TParaweb> Busca();
};
