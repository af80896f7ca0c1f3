#pragma once

#include <QString>

class TDatabase;
class TSQLConnection;

// The older screens' helpers between their database component and a newer
// connection. Where the database is comes from the connection settings
// (TConexao), which the main window's start-up applies to every connection;
// a component given no server is taken to be on that same database.
void PAplicaCredenciaisBDE(TDatabase* Database);
void PCopiaParametrosBDE(TSQLConnection* Conexao, TDatabase* Database);
void PPastaAliasBDE(const QString& Alias, int Inicio, QString& Pasta);
QString PPastaAliasBDE(const QString& Alias, int Inicio);
