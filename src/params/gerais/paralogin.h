#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// How the program reaches the maker's version service: the single PARALOGIN
// row (the service's address, and the HTTP proxy with its login). "S"/"N"
// switches are kept as stored. SENHAPROXY is the proxy's password as stored
// (scrambled); it is never shown or logged.
class TParalogin {
    Q_GADGET
    MOVANTA_COLUNA(QString, Wsqvdversaocliente, {})
    MOVANTA_COLUNA(QString, Utilizaproxy, {})
    MOVANTA_COLUNA(QString, Proxy, {})
    MOVANTA_COLUNA(QString, Portaproxy, {})
    MOVANTA_COLUNA(QString, Autenticacaoproxy, {})
    MOVANTA_COLUNA(QString, Usuarioproxy, {})
    MOVANTA_COLUNA(QString, Senhaproxy, {})
};

// Reads PARALOGIN on the connection given (not owned), in the caller's
// transaction. Failures reach the caller unchanged.
class TParaloginDao : public TDaoParametros<TParalogin> {
public:
    explicit TParaloginDao(TSQLConnection* Conexao);

    // The first row as a new model; nullptr when the table is empty.
    std::unique_ptr<TParalogin> Busca();
};
