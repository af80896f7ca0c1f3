/*
 * Keeps the operations each tax profile applies to and answers the reverse question, which
 * profiles serve an operation in a branch. Reads by profile start from the shared profile
 * condition and narrow it, while the reverse lookup runs its own join. Writes turn a failure into
 * an exception that carries the verb and the DAO name.
 */
#include "model/impostos/perfilimposto_operacao_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "model/impostos/perfilimposto_condicoes.h"
#include "params/dao_parametros.h"

namespace {
const QString kDaoOperacao = QStringLiteral("TPerfilimposto_operacaoDAO");
}

TPerfilimposto_operacaoDAO::TPerfilimposto_operacaoDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PERFILIMPOSTO_OPERACAO"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TColPerfilimposto_operacao> TPerfilimposto_operacaoDAO::Listar(const TCondicaoSQL& Onde)
{
    auto lista = std::make_unique<TColPerfilimposto_operacao>();
    if (Acrescentar(*lista, Onde, QStringLiteral("ID")) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TPerfilimposto_operacao> TPerfilimposto_operacaoDAO::RetornarPorPerfil(int IdPerfil,
                                                                                      const QString& CodOper)
{
    TCondicaoSQL onde = perfilImposto::DoPerfil(IdPerfil);
    // An empty code leaves the profile condition as it is. Otherwise the text and the parameter
    // list must grow together, since the new placeholder needs a value of the same name.
    if (!CodOper.isEmpty()) {
        onde.Texto += QStringLiteral(" AND CODOPER = :CODOPER");
        onde.Parametros.append({QStringLiteral("CODOPER"), CodOper});
    }
    // Ordering by ID makes the choice repeatable: with matching rows 4 and 9, row 4 is returned.
    return Primeiro(onde, QStringLiteral("ID"));
}

bool TPerfilimposto_operacaoDAO::Inserir(const TPerfilimposto_operacao& Operacao)
{
    try {
        // The insert works on a copy, so a key it assigns stays out of the caller's row.
        TPerfilimposto_operacao linha(Operacao);
        InserirModelo(&linha);
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("inserir"), kDaoOperacao, e);
    }
}

bool TPerfilimposto_operacaoDAO::InserirLista(const TColPerfilimposto_operacao& Operacoes)
{
    for (const TPerfilimposto_operacao* linha : Operacoes.Itens()) {
        if (!Inserir(*linha))
            return false;
    }
    return true;
}

bool TPerfilimposto_operacaoDAO::Excluir(int IdPerfil)
{
    try {
        ExcluirModelo(nullptr, perfilImposto::DoPerfil(IdPerfil));
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("apagar"), kDaoOperacao, e);
    }
}

// Unlike RetornarPorPerfil, an empty CodOper is not a wildcard here: it is bound and compared as
// it stands.
std::optional<QStringList> TPerfilimposto_operacaoDAO::RetornaIdsPerfis(const QString& CodOper,
                                                                        const QString& CodEmpresa)
{
    // The inner joins drop a profile that is inactive or lacks the branch. A profile comes back
    // once per matching pair of operation and branch rows, so duplicates of either repeat its key.
    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO FROM PERFILIMPOSTO_OPERACAO "
                       "INNER JOIN PERFILIMPOSTO ON PERFILIMPOSTO.ID = PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO "
                       "AND PERFILIMPOSTO.ATIVO = 1 "
                       "INNER JOIN PERFILIMPOSTO_FILIAL ON PERFILIMPOSTO_FILIAL.ID_PERFILIMPOSTO = PERFILIMPOSTO.ID "
                       "AND PERFILIMPOSTO_FILIAL.CODEMPRESA = :CODEMPRESA "
                       "WHERE PERFILIMPOSTO_OPERACAO.CODOPER = :CODOPER"),
        TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODOPER"), CodOper}}));
    QStringList ids;
    for (q.Open(); !q.Eof(); q.Next())
        ids << QString::number(q.Fields(0).AsInteger());
    // q is a reference, so leaving the method would not close the query.
    q.Close();
    if (ids.isEmpty())
        return std::nullopt;
    return ids;
}
