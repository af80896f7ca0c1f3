/*
 * Looks up whether a screen field is required, with routine and field name bound in the letter
 * case given.
 */
#include "params/gerais/camposobrigatorios.h"

#include "core/db/sql_connection.h"

TCamposobrigatoriosDAO::TCamposobrigatoriosDAO(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("CAMPOSOBRIGATORIOS"))
{
}

std::unique_ptr<TCamposobrigatorios> TCamposobrigatoriosDAO::Busca(const QString& Rotina, const QString& Campo)
{
    auto campo = Primeiro(TCondicaoSQL(QStringLiteral("ROTINA = :ROTINA AND CAMPO = :CAMPO"),
                                       {{QStringLiteral("ROTINA"), Rotina}, {QStringLiteral("CAMPO"), Campo}}));
    // A null result becomes a new model, so callers can read Obrigatorio without a null check and
    // get 0.
    return campo ? std::move(campo) : std::make_unique<TCamposobrigatorios>();
}
