/*
 * Hands out the registered TDatabase, raising when there is none so callers need no null test.
 */
#include "core/conexao/db_movanta.h"

#include "core/funcoes/excecao.h"

namespace dbMovanta {

TDatabase* atual()
{
    TDatabase* registrado = Registro<TDatabase>::atual();
    if (!registrado)
        throw Exception(QStringLiteral("Objeto de conexão não informado"));
    return registrado;
}

}  // namespace dbMovanta
