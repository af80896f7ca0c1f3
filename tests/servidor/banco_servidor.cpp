/*
 * Gives each test a new database on the test server, with helpers that reach it over its network
 * path. SetUp fills arquivo, from which conectar derives its default path, so valor and executar
 * need it to have run. Those two open a connection that lives only for the call.
 */
#include "banco_servidor.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

void TesteNoServidor::SetUp()
{
    TesteComServidor::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    arquivo = servidor().novoBanco(QStringLiteral("MOVANTA.FDB"));
}

std::unique_ptr<TSQLConnection> TesteNoServidor::conectar(const QString& caminho, const QString& usuario,
                                                         const QString& senha) const
{
    auto c = std::make_unique<TSQLConnection>();
    // An empty usuario means SYSDBA with the server's own password, and senha is then ignored.
    c->Params << QStringLiteral("Database=") + (caminho.isEmpty() ? remoto() : caminho)
              << QStringLiteral("User_Name=") + (usuario.isEmpty() ? QStringLiteral("SYSDBA") : usuario)
              << QStringLiteral("Password=") + (usuario.isEmpty() ? servidor().senhaSysdba() : senha);
    c->Open();
    return c;
}

QVariant TesteNoServidor::valor(const QString& sql) const
{
    auto c = conectar();
    TSQLQuery q(c.get());
    q.SQL() << sql;
    q.Open();
    return q.Eof() ? QVariant() : q.Fields(0).Value();
}

void TesteNoServidor::executar(const QString& sql) const
{
    auto c = conectar();
    TSQLQuery q(c.get());
    q.SQL() << sql;
    q.ExecSQL();
}

TesteNoServidor::Anexacao TesteNoServidor::anexacao(TCustomConnection* conexao)
{
    TSQLQuery q(conexao);
    // CURRENT_CONNECTION narrows the attachments to this one, so the join gives a single row.
    q.SQL() << QStringLiteral(
        "SELECT D.MON$DATABASE_NAME, A.MON$USER, A.MON$REMOTE_PROTOCOL FROM MON$DATABASE D "
        "CROSS JOIN MON$ATTACHMENTS A WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION");
    q.Open();
    return {q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed(), q.Fields(2).AsString().trimmed()};
}
