/*
 * Looks up and saves one branch's setting, identified by branch code and key together. A lookup
 * wraps its row in a TLinhaParaDivEmp, which falls back on one shared empty row when nothing was
 * found.
 */
#include "params/gerais/paradivemp.h"

#include "core/db/sql_connection.h"

const TParaDivEmp& TParaDivEmp::Vazia()
{
    // Built on first use and kept until the program ends, so references to it stay valid.
    static const TParaDivEmp vazia;
    return vazia;
}

TParaDivEmpDao::TParaDivEmpDao(TCustomConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("PARADIVEMP"),
                     {QStringLiteral("ID_CODEMPRESA"), QStringLiteral("ID_DESCRICAO")})
{
}

TLinhaParaDivEmp TParaDivEmpDao::Busca(const QString& CodEmpresa, const QString& Chave)
{
    auto linha = Primeiro(
        TCondicaoSQL(QStringLiteral("ID_CODEMPRESA = :ID_CODEMPRESA And ID_DESCRICAO = :ID_DESCRICAO"),
                     {{QStringLiteral("ID_CODEMPRESA"), CodEmpresa}, {QStringLiteral("ID_DESCRICAO"), Chave}}));
    if (!linha)
        return {};
    // Ownership moves to a shared pointer, so copies of the answer refer to the same row.
    return TLinhaParaDivEmp(std::shared_ptr<TParaDivEmp>(std::move(linha)));
}

bool TParaDivEmpDao::Grava(const TParaDivEmp& ParaDivEmp)
{
    try {
        GravarCompleto(ParaDivEmp);
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("inserir ou atualizar"), QStringLiteral("TParaDivEmpDao"), e);
    }
    return true;
}
