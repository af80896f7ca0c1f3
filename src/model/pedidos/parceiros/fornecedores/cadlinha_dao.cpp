/*
 * Reads product lines from CADLINHA, keyed by CODLINHA, into a new list the caller owns, passing
 * an empty filter.
 */
#include "model/pedidos/parceiros/fornecedores/cadlinha_dao.h"

TCadLinhaDao::TCadLinhaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CADLINHA"), {QStringLiteral("CODLINHA")})
{
}

std::unique_ptr<TColLinhasProduto> TCadLinhaDao::LinhasPorDescricao()
{
    auto lista = std::make_unique<TColLinhasProduto>();
    Acrescentar(*lista, {}, QStringLiteral("DESCRICAO"));
    return lista;
}
