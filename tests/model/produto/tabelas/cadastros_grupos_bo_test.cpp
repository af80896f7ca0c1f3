// The product groups, subgroups and grades registers without their
// windows: the checks of a typed code and the writes that keep what stops
// a deletion.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/produto/grades/cadastro_grades_bo.h"
#include "model/produto/tabelas/cadastro_grupos_bo.h"
#include "model/produto/tabelas/cadastro_subgrupos_bo.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_produto_tabelas_cadastros_grupos_bo_test {

namespace {

// Starts each test with group 001 stored, which gives the code checks a taken code and the
// subgroups a parent. The connection belongs to TConexao and is just borrowed here.
class CadastrosGrupos : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = TConexao::getInstancia()->GetConexao();
        TGruprod g;
        g.SetCodgrupo(QStringLiteral("001"));
        g.SetDescricao(QStringLiteral("BEBIDAS"));
        TCadastroGruposBO(conexao).Grava(g, true, false, QString());
    }
    TCustomConnection* conexao = nullptr;
};

// One typed code, whether it is for a new record or an existing one, and the refusal expected.
struct CasoCodigo {
    const char* digitado;
    bool inclusao;
    const char* recusa;  // empty: accepted
};

// Runs one table of cases against a register's check, passed as a function so that groups,
// subgroups and grades share it. The code and mode go into the failure text to show which case
// broke.
void confere(const std::function<TCodigoCadastro(const QString&, bool)>& Confere, std::initializer_list<CasoCodigo> Casos)
{
    for (const CasoCodigo& c : Casos) {
        const TCodigoCadastro r = Confere(QString::fromUtf8(c.digitado), c.inclusao);
        EXPECT_EQ(r.Recusa, QString::fromUtf8(c.recusa)) << c.digitado << " " << c.inclusao;
        // A refused code is typed again from scratch.
        EXPECT_EQ(r.Limpa, !r.Aceito()) << c.digitado;
    }
}

}  // namespace

// Typed codes are filled with zeros before the lookup: "1" finds the stored 001, so it is refused
// for a new group and accepted for an existing one, while "2" is the reverse. Checking writes
// nothing, so the next code is still 002 after "2" was accepted.
TEST_F(CadastrosGrupos, CodigoDoGrupo)
{
    TCadastroGruposBO bo(conexao);
    confere([&](const QString& d, bool i) { return bo.ConfereCodigo(d, i); },
            {{" ", true, "O campo do código não pode ficar em branco."},
             {"1A", true, "Código inválido."},
             {"1", true, "Código já cadastrado."},
             {"1", false, ""},
             {"2", true, ""},
             {"2", false, "Código não cadastrado."}});
    EXPECT_EQ(bo.ProximoCodigo(), QStringLiteral("002"));
}

TEST_F(CadastrosGrupos, GrupoComSubgrupoNaoSeExclui)
{
    TCadastroGruposBO grupos(conexao);
    TCadastroSubgruposBO subgrupos(conexao);
    // An empty text means that nothing stops the deletion; otherwise it names what does.
    EXPECT_EQ(grupos.UsoQueImpedeExclusao(QStringLiteral("001")), QString());
    TSubgrup s;
    s.SetCodgrupo(QStringLiteral("001"));
    s.SetCodsubgrupo(QStringLiteral("001"));
    s.SetDescricao(QStringLiteral("REFRIGERANTES"));
    subgrupos.Grava(s, true);
    EXPECT_EQ(grupos.UsoQueImpedeExclusao(QStringLiteral("001")), QStringLiteral("SubGrupo(s)"));
    EXPECT_EQ(subgrupos.ProximoCodigo(QStringLiteral("001")), QStringLiteral("002"));
    // The lambda fixes the group, as a subgroup's code is checked within its group and confere
    // passes just the code and the mode.
    confere([&](const QString& d, bool i) { return subgrupos.ConfereCodigo(QStringLiteral("001"), d, i); },
            {{"", true, "Código de sub-grupo não pode ficar em branco!"},
             {"1", true, "Código de sub-grupo já cadastrado!"},
             {"1", false, ""},
             {"2", false, "Código de sub-grupo não cadastrado!"}});
    // A code that is not a number loses its outer blanks and gets no zeros in front.
    EXPECT_EQ(TCadastroSubgruposBO::CodigoCompleto(QStringLiteral(" AB ")), QStringLiteral("AB"));
    // The subgroup has to go first, since it is what stopped the group's deletion.
    subgrupos.Exclui(QStringLiteral("001"), QStringLiteral("001"));
    grupos.Exclui(QStringLiteral("001"));
    EXPECT_TRUE(grupos.Codigos().isEmpty());
    // The cast is unchecked and relies on the shared connection being a TSQLConnection. Both
    // deletions must have ended their transactions.
    EXPECT_FALSE(static_cast<TSQLConnection*>(conexao)->InTransaction());
}

TEST_F(CadastrosGrupos, CodigoDaGradeENuncaAPadrao)
{
    TCadastroGradesBO bo(conexao);
    TGradeComum g;
    g.SetCodgrade(QStringLiteral("0007"));
    g.SetDescricao(QStringLiteral("P M G"));
    bo.Grava(g, true);
    // Read before the cases because it decides the last one: "0" becomes 0000, which is refused as
    // taken if the database already has the default grade and as reserved if it does not. It is
    // refused either way.
    const bool padrao = bo.Codigos().contains(QStringLiteral("0000"));
    confere([&](const QString& d, bool i) { return bo.ConfereCodigo(d, i); },
            {{"", true, "Código não pode ficar em branco!"},
             {"X", false, "Código inválido!"},
             {"7", true, "Código já cadastrado!"},
             {"7", false, ""},
             {"8", false, "Código não cadastrado!"},
             {"0", true, padrao ? "Código já cadastrado!" : "Não é permitido cadastrar a (0000)GRADE PADRÃO do sistema."}});
    // Grade 0007 is not in use, so no impediment is given and it can be deleted.
    EXPECT_EQ(bo.ImpedimentoExclusao(QStringLiteral("0007")), QString());
    bo.Exclui(QStringLiteral("0007"));
    EXPECT_FALSE(bo.Codigos().contains(QStringLiteral("0007")));
}

}  // namespace teste_model_produto_tabelas_cadastros_grupos_bo_test
