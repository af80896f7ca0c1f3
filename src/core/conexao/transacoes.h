#pragma once

#include "core/db/sql_connection.h"

class QObject;
class TDatabase;

// The screens' transaction routines over the main window's connections. The
// identifier 1 everywhere makes nested screens and routines share one
// transaction: a start while the connection runs one joins it, a commit by a
// routine that joined only lets go of its hold, and the outermost holder's
// commit commits the run. A rollback by a routine while the routines around
// it still hold the transaction cancels the whole run: their later
// statements commit nothing and their commit raises, until the outermost one
// rolls back (see TCustomConnection::JuntarTransacao). The same holds for
// the BDE routines. A commit or rollback without a transaction does nothing.
// Driver errors reach the caller unchanged. For the main thread only. The
// descriptor each call passes is the connection's own (DescritorTransacao).

void PIniciaTransacao(TSQLConnection* Conexao, int ID);
void PConfirmaTransacao(TSQLConnection* Conexao, int ID);
void PCancelaTransacao(TSQLConnection* Conexao, int ID);

void PIniciaTransacaoBDE(TDatabase* Database);
void PConfirmaTransacaoBDE(TDatabase* Database);
void PCancelaTransacaoBDE(TDatabase* Database);

// Points every query and stored procedure that the screen owns directly at
// one connection; open ones keep their rows and use it from their next
// opening.
void PAtribuiConexao(QObject* Dono, TSQLConnection* Conexao);
