#pragma once

#include <QString>

class TDatabase;
class TSQLConnection;

// Keeps the older screens' database component and the newer connections on
// the same database with the same login when the program starts.
void PAplicaCredenciaisBDE(TDatabase* Database);
void PCopiaParametrosBDE(TSQLConnection* Conexao, TDatabase* Database);
void PPastaAliasBDE(const QString& Alias, int Inicio, QString& Pasta);
QString PPastaAliasBDE(const QString& Alias, int Inicio);
