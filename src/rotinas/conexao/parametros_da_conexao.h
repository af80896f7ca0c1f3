#pragma once

#include <memory>

class TCustomConnection;
class TParametrosBO;

// The parameters facade on the connection a routine works with, when the
// routine is given it as the base connection type (a query's connection):
// the dbExpress connection it is, as these routines are given; a connection
// of another kind has no parameters of its own, so the facade then uses the
// program's parameter connection.
std::unique_ptr<TParametrosBO> ParametrosDaConexao(TCustomConnection* Conexao);
