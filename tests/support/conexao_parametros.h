#pragma once

#include "core/conexao/conexao.h"
#include "params/parametros_bo.h"

// The program's connection for its parameters, as the main window registers
// its own: here the business layer's shared connection to the test's
// database. Registered while the object lives; the shared facade goes with
// it.
class ConexaoDosParametros {
public:
    ConexaoDosParametros()
    {
        // A facade an earlier test left behind would answer with its rows.
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::getInstancia()->GetConexao(); });
    }
    ~ConexaoDosParametros()
    {
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
    }
    ConexaoDosParametros(const ConexaoDosParametros&) = delete;
    ConexaoDosParametros& operator=(const ConexaoDosParametros&) = delete;
};
