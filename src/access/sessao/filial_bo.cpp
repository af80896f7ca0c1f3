/*
 * Wraps the branch DAO for callers that want ready-made error messages. Each call builds a
 * temporary DAO on the shared connection and passes ownership of the result to the caller.
 */
#include "access/sessao/filial_bo.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "refdata/filiais/filiais_dao.h"

TFilialBO* TFilialBO::getInstancia()
{
    static TFilialBO instancia;
    return &instancia;
}

std::unique_ptr<TFiliais> TFilialBO::BuscaFilial(const QString& CodEmpresa)
{
    try {
        return TFiliaisDao(TConexao::getInstancia()->GetConexao()).Busca(CodEmpresa);
    } catch (const std::exception& e) {
        // The code is quoted in the message, and the original reason follows the "\r". Only
        // std::exception descendants are reworded; anything else passes through unchanged.
        throw Exception(QStringLiteral("Falha ao buscar dados da Filial \"") + CodEmpresa + QStringLiteral("\".\r")
                        + MensagemDe(e));
    }
}

std::unique_ptr<TColFiliais> TFilialBO::ListaFiliais(const TCondicaoSQL& Filtro, const QString& Ordem)
{
    try {
        return TFiliaisDao(TConexao::getInstancia()->GetConexao()).Lista(Filtro, Ordem);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao buscar lista de filiais.\r") + MensagemDe(e));
    }
}
