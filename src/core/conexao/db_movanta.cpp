#include "core/conexao/db_movanta.h"

#include "core/funcoes/excecao.h"

namespace dbMovanta {

namespace {
TDatabase* registrado = nullptr;
}

void registrar(TDatabase* Banco)
{
    registrado = Banco;
}

TDatabase* atual()
{
    if (!registrado)
        throw Exception(QStringLiteral("Objeto de conexão não informado"));
    return registrado;
}

}  // namespace dbMovanta
