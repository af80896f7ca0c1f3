#pragma once

#include "core/conexao/conexao.h"

// The main connection the several-orders engine reads on.
inline TSQLConnection* conexaoNfVarPed() { return TConexao::getInstancia()->GetConexao(); }
