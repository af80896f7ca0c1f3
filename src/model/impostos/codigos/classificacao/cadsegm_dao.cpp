#include "model/impostos/codigos/classificacao/cadsegm_dao.h"

TCadsegmDao::TCadsegmDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CADSEGM"), {QStringLiteral("CODSEGMENTO")})
{
}

std::unique_ptr<TColCadsegm> TCadsegmDao::RetornarLista()
{
    auto lista = std::make_unique<TColCadsegm>();
    if (Acrescentar(*lista) == 0)
        return nullptr;
    return lista;
}
