/*
 * Builds a parameters object from a generic connection; a failed cast passes null to
 * NovaInstancia.
 */
#include "rotinas/conexao/parametros_da_conexao.h"

#include "core/db/sql_connection.h"
#include "params/parametros_bo.h"

std::unique_ptr<TParametrosBO> ParametrosDaConexao(TCustomConnection* Conexao)
{
    return TParametrosBO::NovaInstancia(dynamic_cast<TSQLConnection*>(Conexao));
}
