/*
 * Gives each caller its own list of a branch's product search steps while reading the database
 * once per run for a connection and branch. The rows pass from a temporary list into a vector of
 * values held by the execution cache, and each call builds a new owning list from that vector, so
 * changing or freeing one list leaves the next caller's untouched.
 */
#include "params/gerais/ordempesquisaproduto.h"

#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "params/gerais/col_ordempesquisaproduto.h"
#include "params/dao_parametros.h"

#include <exception>
#include <vector>

TOrdempesquisaprodutoDaoImpl::TOrdempesquisaprodutoDaoImpl(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("ORDEMPESQUISAPRODUTO"))
{
}

std::unique_ptr<TColOrdempesquisaproduto> TOrdempesquisaprodutoDaoImpl::BuscaPorEmpresa(const QString& Codempresa)
{
    try {
        // The branch's search order does not change within a run: read once
        // for it, every caller gets a list of its own.
        using Linhas = std::vector<TOrdempesquisaproduto>;
        // The key joins the connection's address and the branch code, so the same branch on
        // another connection has its own entry.
        const auto linhas = TCacheExecucao::Obter<Linhas>(
            QStringLiteral("ORDEMPESQUISAPRODUTO|%1|%2").arg(reinterpret_cast<quintptr>(Conexao())).arg(Codempresa), [&] {
                TColOrdempesquisaproduto lidas;
                Acrescentar(lidas, parametros::DaFilial(Codempresa), QStringLiteral("ORDEMPESQ"));
                auto copia = std::make_shared<Linhas>();
                // Steps are copied by value because lidas owns its objects and frees them when the
                // lambda ends.
                for (int i = 0; i < lidas.Count(); ++i)
                    copia->push_back(*lidas.Get(i));
                return std::shared_ptr<const Linhas>(std::move(copia));
            });
        if (linhas->empty())
            return nullptr;
        auto lista = std::make_unique<TColOrdempesquisaproduto>();
        for (const TOrdempesquisaproduto& l : *linhas)
            lista->Add(new TOrdempesquisaproduto(l));
        return lista;
    } catch (const std::exception&) {
        return nullptr;
    }
}
