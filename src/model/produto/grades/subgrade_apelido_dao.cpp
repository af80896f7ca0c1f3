/*
 * Stores and fetches subgrade aliases through the generic table DAO, set up by the constructor
 * with the table and its key column.
 */
#include "model/produto/grades/subgrade_apelido_dao.h"

#include "params/dao_parametros.h"

namespace grades {

TSubgrade_apelidoDao::TSubgrade_apelidoDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("SUBGRADE_APELIDO"), {QStringLiteral("CODSUBGRADE")})
{
}

std::unique_ptr<TSubgrade_apelido> TSubgrade_apelidoDao::RetornaApelido(const QString& CodSubgrade)
{
    return Primeiro(
        TCondicaoSQL(QStringLiteral("CODSUBGRADE = :CODSUBGRADE"), {{QStringLiteral("CODSUBGRADE"), CodSubgrade}}));
}

bool TSubgrade_apelidoDao::Gravar(const TSubgrade_apelido& Apelido)
{
    try {
        GravarModelo(&Apelido);
    } catch (const std::exception& e) {
        // Raises with the cause, so the return below is reached only after a successful write.
        parametros::FalhaDeGravacao(QStringLiteral("atualizar"), QStringLiteral("TSubgrade_apelidoDao"), e, true);
    }
    return true;
}

}  // namespace grades
