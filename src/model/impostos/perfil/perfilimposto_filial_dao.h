#pragma once

#include "model/impostos/perfil/dao_linhas_perfil.h"
#include "model/impostos/perfil/perfilimposto_filial.h"

class TCustomConnection;

// The branch rows of the tax profiles, PERFILIMPOSTO_FILIAL, on the
// connection given (not owned), inside whatever transaction it has: it never
// starts, commits or rolls one back.
class TPerfilimposto_filialDAO : public TDaoLinhasPerfil<TPerfilimposto_filial, TColPerfilimposto_filial> {
public:
    explicit TPerfilimposto_filialDAO(TCustomConnection* Conexao);
};
