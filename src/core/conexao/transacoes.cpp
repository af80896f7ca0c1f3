/*
 * Starts, commits and rolls back transactions for a TSQLConnection or a TDatabase, and hands a
 * connection to a screen's data objects. Each transaction routine asks InTransaction() first: a
 * start then joins or opens, and a commit or rollback goes through or returns quietly.
 */
#include "core/conexao/transacoes.h"

#include "core/db/database.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"

#include <QObject>

void PIniciaTransacao(TSQLConnection* Conexao, int ID)
{
    // The connection's own state decides: the descriptor only carries the
    // identifier and the isolation level of the call.
    if (ID >= 0 && Conexao->InTransaction()) {
        // Returns before the descriptor is touched, so joining does not overwrite what the running
        // transaction put there. A negative ID skips this branch and goes straight to
        // StartTransaction.
        Conexao->JuntarTransacao();
        return;
    }
    TTransactionDesc& descritor = Conexao->DescritorTransacao;
    descritor.TransactionID = static_cast<quint32>(ID);
    descritor.IsolationLevel = xilREADCOMMITTED;
    Conexao->StartTransaction(descritor);
}

void PConfirmaTransacao(TSQLConnection* Conexao, int ID)
{
    if (!Conexao->InTransaction())
        return;
    TTransactionDesc& descritor = Conexao->DescritorTransacao;
    descritor.TransactionID = static_cast<quint32>(ID);
    descritor.IsolationLevel = xilREADCOMMITTED;
    Conexao->Commit(descritor);
}

void PCancelaTransacao(TSQLConnection* Conexao, int ID)
{
    // Lets a caller cancel after a start that failed, as TTransacaoCadastro::Executar does,
    // without a second error.
    if (!Conexao->InTransaction())
        return;
    TTransactionDesc& descritor = Conexao->DescritorTransacao;
    descritor.TransactionID = static_cast<quint32>(ID);
    descritor.IsolationLevel = xilREADCOMMITTED;
    Conexao->Rollback(descritor);
}

void PIniciaTransacaoBDE(TDatabase* Database)
{
    // No identifier takes part here: the running state alone decides whether to join.
    if (Database->InTransaction())
        Database->JuntarTransacao();
    else
        Database->StartTransaction();
}

void PConfirmaTransacaoBDE(TDatabase* Database)
{
    if (Database->InTransaction())
        Database->Commit();
}

void PCancelaTransacaoBDE(TDatabase* Database)
{
    if (Database->InTransaction())
        Database->Rollback();
}

void PAtribuiConexao(QObject* Dono, TSQLConnection* Conexao)
{
    if (!Dono)
        return;
    for (QObject* filho : Dono->children()) {
        // qobject_cast gives null for other types, so the remaining children are left alone.
        if (auto* q = qobject_cast<TSQLQuery*>(filho))
            q->SetSQLConnection(Conexao);
        else if (auto* p = qobject_cast<TStoredProc*>(filho))
            p->SetSQLConnection(Conexao);
    }
}
