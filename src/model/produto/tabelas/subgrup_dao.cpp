/*
 * Reads and writes product subgroups through the base DAO, using group code plus subgroup code as
 * the key. Lookup, deletion and the product check share one bound condition, so they agree on what
 * counts as the same pair. Excluir does not consult TemProdutos: a caller that must keep subgroups
 * in use has to ask first.
 */
#include "model/produto/tabelas/subgrup_dao.h"

#include "core/db/sql_query.h"
#include "model/produto/tabelas/cadastro_tabela.h"

namespace {
// Fits any table with both columns, which is how TemProdutos applies it to PRODUTO.
TCondicaoSQL condicaoSubgrupo(const QString& CodGrupo, const QString& CodSubGrupo)
{
    return TCondicaoSQL(QStringLiteral("CODGRUPO = :CODGRUPO AND CODSUBGRUPO = :CODSUBGRUPO"),
                        {{QStringLiteral("CODGRUPO"), CodGrupo}, {QStringLiteral("CODSUBGRUPO"), CodSubGrupo}});
}
}  // namespace

TSubgrupDao::TSubgrupDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("SUBGRUP"), {QStringLiteral("CODGRUPO"), QStringLiteral("CODSUBGRUPO")})
{
}

std::unique_ptr<TSubgrup> TSubgrupDao::RetornaSubgrup(const QString& CodGrupo, const QString& CodSubGrupo)
{
    return Primeiro(condicaoSubgrupo(CodGrupo, CodSubGrupo));
}

void TSubgrupDao::Inserir(const TSubgrup& Subgrupo)
{
    // InserirModelo takes a mutable pointer, hence the cast.
    InserirModelo(const_cast<TSubgrup*>(&Subgrupo));
}

void TSubgrupDao::Alterar(const TSubgrup& Subgrupo)
{
    AtualizarModelo(&Subgrupo);
}

void TSubgrupDao::Excluir(const QString& CodGrupo, const QString& CodSubGrupo)
{
    TSubgrup s;
    // The model is blank; the pair reaches the deletion through the condition.
    ExcluirModelo(&s, condicaoSubgrupo(CodGrupo, CodSubGrupo));
}

QList<QStringList> TSubgrupDao::Chaves()
{
    return cadastroTabela::Chaves(Conexao(), Tabela(), {QStringLiteral("CODGRUPO"), QStringLiteral("CODSUBGRUPO")},
                                  QStringLiteral("CODGRUPO, CODSUBGRUPO"));
}

QStringList TSubgrupDao::CodigosDoGrupo(const QString& CodGrupo)
{
    QStringList r;
    Selecionar(TCondicaoSQL(QStringLiteral("CODGRUPO = :CODGRUPO"), {{QStringLiteral("CODGRUPO"), CodGrupo}}),
               QStringLiteral("CODSUBGRUPO"), [&](const db::TLeitorModelo& l) {
                   std::unique_ptr<TSubgrup> s(l.Novo<TSubgrup>());
                   // Trimmed so that padding in the column does not spoil comparisons with plain
                   // codes.
                   r << s->GetCodsubgrupo().trimmed();
                   return true;
               });
    return r;
}

bool TSubgrupDao::TemProdutos(const QString& CodGrupo, const QString& CodSubGrupo)
{
    return cadastroTabela::Existe(Conexao(), QStringLiteral("PRODUTO"), condicaoSubgrupo(CodGrupo, CodSubGrupo));
}
