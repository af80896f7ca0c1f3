#pragma once

#include "access/usuarios/cadusua.h"

#include <memory>

class TSQLConnection;

// The users the invoice billing permissions name, read and written on the
// caller's connection (not owned). Database errors reach the caller.
namespace usuariosPermissaoNF {

// Every user, the administrator and the inactive ones too, by user name.
std::unique_ptr<TColCadusua> ListaUsuarios(TSQLConnection* Conexao);
// Every user with the release of returns with a difference
// (LIBERANFDEVOLUCAOCOMDIFERENCA) as the register holds it.
std::unique_ptr<TColCadusua> ListaDevolucaoComDiferenca(TSQLConnection* Conexao);
// Writes that release of each user given.
void GravaDevolucaoComDiferenca(TSQLConnection* Conexao, const TColCadusua& Usuarios);

}  // namespace usuariosPermissaoNF
