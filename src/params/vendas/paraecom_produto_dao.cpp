/*
 * Loads store field rows into a list through the shared parameter DAO base, which is given the
 * table name and CAMPO.
 */
#include "core/db/sql_connection.h"
#include "params/vendas/paraecom_produto.h"

TParaecom_produtoDAO::TParaecom_produtoDAO(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("PARAECOM_PRODUTO"), {QStringLiteral("CAMPO")})
{
}

std::unique_ptr<TColParaecom_produto> TParaecom_produtoDAO::Listar(const TCondicaoSQL& Onde)
{
    return ComoGenerico(db::OperacaoTabela::RetornarLista, [&]() -> std::unique_ptr<TColParaecom_produto> {
        auto lista = std::make_unique<TColParaecom_produto>();
        // Zero rows drop the new list here, so callers test the pointer and never an empty list.
        if (Acrescentar(*lista, Onde) == 0)
            return nullptr;
        return lista;
    });
}
