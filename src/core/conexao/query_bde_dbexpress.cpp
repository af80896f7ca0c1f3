/*
 * Runs SQL through one inner TSQLQuery built on the connection given, after checking that
 * connection's class.
 */
#include "core/conexao/query_bde_dbexpress.h"

#include "core/db/database.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"

TQueryBdeDbExpress::TQueryBdeDbExpress(TCustomConnection* Connection) : conexao_(Connection)
{
    // Tested first because a null pointer would fail both casts and be reported as an invalid
    // connection. The casts also accept subclasses.
    if (!Connection)
        throw Exception(QStringLiteral("Objeto de conexão não informado"));
    if (dynamic_cast<TSQLConnection*>(Connection))
        bde_ = false;
    else if (dynamic_cast<TDatabase*>(Connection))
        bde_ = true;
    else
        throw Exception(QStringLiteral("Objeto de conexão inválido"));
    query_ = std::make_unique<TSQLQuery>(Connection);
}

TQueryBdeDbExpress::~TQueryBdeDbExpress() = default;

QStringList& TQueryBdeDbExpress::SQL()
{
    return query_->SQL();
}

TParams& TQueryBdeDbExpress::Params()
{
    return query_->Params();
}

// Closes first, so a query already open runs again with its current SQL and parameters.
void TQueryBdeDbExpress::Open()
{
    query_->Close();
    query_->Open();
}

void TQueryBdeDbExpress::ExecSQL()
{
    query_->Close();
    query_->ExecSQL();
}
