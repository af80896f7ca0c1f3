#pragma once

#include "core/db/condicao_sql.h"

#include <QString>
#include <QVariant>
#include <functional>

class TSQLConnection;
class TSQLQuery;

// The few ways the exchange business object asks the database, each a
// statement of the program's own text with bound values, on the connection
// given and in its transaction.
namespace trocas {

// Every row of the query handed to Linha until it answers false.
void Percorrer(TSQLConnection* Conexao, const TCondicaoSQL& Consulta, const std::function<bool(TSQLQuery&)>& Linha);
// Whether the query gives some row.
bool Existe(TSQLConnection* Conexao, const TCondicaoSQL& Consulta);
// The first column of the first row; a null value when no row.
QVariant Valor(TSQLConnection* Conexao, const TCondicaoSQL& Consulta);
// Runs a write; the rows it changed.
int Executar(TSQLConnection* Conexao, const TCondicaoSQL& Comando);

}  // namespace trocas
