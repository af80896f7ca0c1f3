#pragma once

#include "support/servidor_firebird.h"

#include <QString>
#include <QVariant>
#include <memory>

class TCustomConnection;
class TSQLConnection;

// A fresh database on the test executable's server for one test, reached as
// a workstation reaches it: through "localhost/<port>:<file>".
class TesteNoServidor : public TesteComServidor {
protected:
    void SetUp() override;

    // The database's path on the workstation, with the port and without it
    // (the client's default port is the server's).
    QString remoto() const { return servidor().caminhoRemoto(arquivo); }
    QString remotoSemPorta() const { return QStringLiteral("localhost:") + arquivo; }
    // A new open connection of the caller's, as SYSDBA unless told otherwise.
    std::unique_ptr<TSQLConnection> conectar(const QString& caminho = {}, const QString& usuario = {},
                                             const QString& senha = {}) const;
    // The first column of the first row of a query on a connection of its own
    // (null when no row); statements are run and committed.
    QVariant valor(const QString& sql) const;
    void executar(const QString& sql) const;

    // The file on the server, the user and the protocol ("TCPv4") of an open
    // connection, read from the server's monitoring tables.
    struct Anexacao {
        QString banco;
        QString usuario;
        QString protocolo;
    };
    static Anexacao anexacao(TCustomConnection* conexao);

    QString arquivo;  // the database's file on the server
};
