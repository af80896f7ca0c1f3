/*
 * Looks up and saves one installation-wide setting, with ID_DESCRICAO as the key that identifies
 * its row.
 */
#include "params/gerais/paradiv.h"

#include "core/db/sql_connection.h"

TParaDivDao::TParaDivDao(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("PARADIV"), {QStringLiteral("ID_DESCRICAO")})
{
}

std::unique_ptr<TParaDiv> TParaDivDao::Busca(const QString& Chave)
{
    auto linha = Primeiro(
        TCondicaoSQL(QStringLiteral("ID_DESCRICAO = :ID_DESCRICAO"), {{QStringLiteral("ID_DESCRICAO"), Chave}}));
    // A key without a row becomes a default object, so callers can read values without testing for
    // null.
    return linha ? std::move(linha) : std::make_unique<TParaDiv>();
}

bool TParaDivDao::Grava(const TParaDiv& ParaDiv)
{
    try {
        GravarCompleto(ParaDiv);
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("inserir ou atualizar"), QStringLiteral("TParaDivDao"), e);
    }
    return true;
}
