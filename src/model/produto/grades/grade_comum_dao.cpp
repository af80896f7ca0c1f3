/*
 * Maps TGradeComum to the GRADE table through the generic model DAO, keyed by CODGRADE. Reads,
 * deletes and the two usage checks share one condition on that column, and the key list and the
 * usage checks go through the cadastroTabela helpers.
 */
#include "model/produto/grades/grade_comum_dao.h"

#include "core/db/sql_query.h"
#include "model/produto/tabelas/cadastro_tabela.h"

namespace {
// Serves GRADE, MVGERAL and PRODGRADE alike, since the grade code is named CODGRADE in all three.
TCondicaoSQL condicaoGradeComum(const QString& CodGrade)
{
    return TCondicaoSQL(QStringLiteral("CODGRADE = :CODGRADE"), {{QStringLiteral("CODGRADE"), CodGrade}});
}
}  // namespace

TGradeComumDao::TGradeComumDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("GRADE"), {QStringLiteral("CODGRADE")})
{
}

std::unique_ptr<TGradeComum> TGradeComumDao::Retorna(const QString& CodGrade)
{
    return Primeiro(condicaoGradeComum(CodGrade));
}

void TGradeComumDao::Inserir(const TGradeComum& Grade)
{
    InserirModelo(const_cast<TGradeComum*>(&Grade));
}

// The row is found by the code inside Grade, so this method cannot rename a code.
void TGradeComumDao::Alterar(const TGradeComum& Grade)
{
    AtualizarModelo(&Grade);
}

void TGradeComumDao::Excluir(const QString& CodGrade)
{
    // A blank model is enough here, as the condition alone selects the row.
    TGradeComum g;
    ExcluirModelo(&g, condicaoGradeComum(CodGrade));
}

QStringList TGradeComumDao::Codigos()
{
    QStringList r;
    // Each key comes as a list of column values; only CODGRADE is requested, so first() is the
    // code.
    for (const QStringList& l :
         cadastroTabela::Chaves(Conexao(), Tabela(), {QStringLiteral("CODGRADE")}, QStringLiteral("CODGRADE")))
        r << l.first();
    return r;
}

std::vector<std::unique_ptr<TGradeComum>> TGradeComumDao::Lista()
{
    std::vector<std::unique_ptr<TGradeComum>> r;
    Selecionar({}, QStringLiteral("CODGRADE"), [&](const db::TLeitorModelo& l) {
        // The vector takes ownership of each new model, and returning true asks for the next row.
        // An empty table gives an empty vector.
        r.emplace_back(l.Novo<TGradeComum>());
        return true;
    });
    return r;
}

bool TGradeComumDao::TemMovimento(const QString& CodGrade)
{
    return cadastroTabela::Existe(Conexao(), QStringLiteral("MVGERAL"), condicaoGradeComum(CodGrade));
}

bool TGradeComumDao::TemProdutos(const QString& CodGrade)
{
    return cadastroTabela::Existe(Conexao(), QStringLiteral("PRODGRADE"), condicaoGradeComum(CodGrade));
}
