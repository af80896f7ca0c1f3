// The grade-to-lower pairs of a product, driven through the dialog's
// widgets over a real database.
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "model/produto/grades/screens/grade_baixar.h"
#include "model/produto/screens/sessao_produto_teste.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_grades_screens_grade_baixar_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Shirt 000001 (common grades 0001 P and 0002 M) lowers the stock of fabric
// 000002 (common grades 0001, 0002 and 0003, the last without a stock row
// in branch 01), of special 000003 or of composite 000004, whose grades are
// 0105 (AZUL P), 0107 (no second sub-grade) and 0202 (both sub-grades
// described X).
class GradeBaixar : public TesteComBanco {
protected:
    // Loads the products with their kind in GRADE: 1 common, 2 special, 3 composite, 0 no grades.
    // The rows must exist before abrir, since Preparar fills the lists from them.
    void SetUp() override
    {
        for (const char* p : {"('000001', 'CAMISA', 1)", "('000002', 'TECIDO', 1)", "('000003', 'LINHA', 2)",
                              "('000004', 'BOTAO', 3)", "('000005', 'AVULSO', 0)"})
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ") + QLatin1String(p));
        for (const char* g : {"('0001', 'P')", "('0002', 'M')", "('0003', 'G')"})
            banco.executar(QStringLiteral("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ") + QLatin1String(g));
        // A composite code is two sub-grade codes of two digits, the first looked up with
        // TIPODIVISAO 1 and the second with 2: 0105 is 01 AZUL plus 05 P, shown as AZUL P. There
        // is no 07 of either kind, so 0107 stays half described.
        for (const char* s : {"('01', 'AZUL', 1)", "('05', 'P', 2)", "('02', 'X', 1)", "('02', 'X', 2)"})
            banco.executar(QStringLiteral("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ")
                           + QLatin1String(s));
        for (const char* pg : {"'000001', '0001'", "'000001', '0002'", "'000002', '0001'", "'000002', '0002'",
                               "'000002', '0003'", "'000003', '0001'", "'000004', '0105'", "'000004', '0107'",
                               "'000004', '0202'"})
            banco.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES (%1)").arg(QLatin1String(pg)));
        // Stock rows in branch 01 decide what the common product can offer, and 000002/0003 has
        // none. Special 000003 has no row here at all and its grade is still offered.
        for (const char* c : {"'000001', '0001'", "'000001', '0002'", "'000002', '0001'", "'000002', '0002'", "'000004', '0105'", "'000004', '0107'",
                              "'000004', '0202'"})
            banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODGRADE, CODEMPRESA) VALUES (%1, '01')")
                               .arg(QLatin1String(c)));
    }
    // Fills the fixture's dialog without running it, so a test calls the click slots itself. With
    // Codigos empty the dialog lists the product's own grades. Tipo goes with Produto, not with
    // Baixar: it stays 1 when Baixar is the composite 000004.
    void abrir(const char* Baixar, const QStringList& Codigos = {}, const char* Produto = "000001", int Tipo = 1)
    {
        t.Preparar(TConexao::getInstancia()->GetConexao(), relacao, Tipo, Codigos, QLatin1String(Baixar),
                   QLatin1String(Produto));
    }
    static QStringList itens(const QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    static void marcar(QListWidget* l, const QString& Texto)
    {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == Texto)
                l->item(i)->setCheckState(Qt::Checked);
    }
    static QStringList pares(const TColProdGrade& r)
    {
        QStringList s;
        for (const TProdGrade& p : r)
            s << p.CodProd + QLatin1Char('/') + p.CodGrade + QLatin1Char('>') + p.CodGradeBaixar;
        return s;
    }

    // Members are built in this order and destroyed in reverse, so the dialog goes first and the
    // collection it was prepared with outlives it.
    ConexaoDosParametros conexaoParametros;
    SessaoProdutoTeste sessao;
    DialogosRoteirizados dialogos;
    TColProdGrade relacao;
    TFGradeBaixar t;
};

}  // namespace

TEST_F(GradeBaixar, OkSoQuandoTodaGradeDoProdutoTemPar)
{
    abrir("000002", {QStringLiteral("0001"), QStringLiteral("0002")});
    EXPECT_EQ(t.MostraProdutoBaixar->text(), QStringLiteral("TECIDO"));
    EXPECT_THAT(itens(t.ListaGradesProduto), ElementsAre("0001 - P", "0002 - M"));
    // By description; a grade without stock in the branch is not offered.
    EXPECT_THAT(itens(t.ListaGradesBaixar), ElementsAre("0002 - M", "0001 - P"));

    // Nothing is marked yet, so this click asks for the product's grade; the next one, with 0001 -
    // P marked, asks for the grade to lower.
    t.btIncluiItemClick();
    marcar(t.ListaGradesProduto, QStringLiteral("0001 - P"));
    t.btIncluiItemClick();
    marcar(t.ListaGradesBaixar, QStringLiteral("0002 - M"));
    // The second mark replaces the first: the pair made below lowers 0001, not 0002.
    marcar(t.ListaGradesBaixar, QStringLiteral("0001 - P"));
    t.btIncluiItemClick();
    t.BtOKClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Informe a grade do produto.", "Informe a grade a baixar.",
                            "Existem grades não relacionadas com as grades a baixar.\rConclua a relação entre as "
                            "grades."));
    // No new mark is set on the grades to lower: 0001 - P is still marked and serves a second
    // product grade, giving 000001/0002>0001.
    marcar(t.ListaGradesProduto, QStringLiteral("0002 - M"));
    t.btIncluiItemClick();
    EXPECT_THAT(pares(t.Relacoes()), ElementsAre("000001/0001>0001", "000001/0002>0001"));

    // Undoing returns the grade to the end of the list.
    dialogos.limpar();
    t.btRetornaItemClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Nenhum item selecionado."));
    // A double click on a row selects it for return; without it the call above only reports that
    // no item is selected.
    t.GridDuploClique(0);
    t.btRetornaItemClick();
    EXPECT_THAT(itens(t.ListaGradesProduto), ElementsAre("0001 - P"));
    EXPECT_THAT(pares(t.Relacoes()), ElementsAre("000001/0002>0001"));
}

TEST_F(GradeBaixar, GradesOferecidasPeloTipoDoProdutoABaixar)
{
    abrir("000003");
    marcar(t.ListaGradesProduto, QStringLiteral("0001 - P"));
    marcar(t.ListaGradesBaixar, QStringLiteral("0001 - P"));
    t.btIncluiItemClick();
    // Column 3 shows the grade to lower. For a special product the chosen 0001 is replaced by the
    // standard grade 0000.
    EXPECT_EQ(t.GridRelacao->item(0, 3)->text(), QStringLiteral("0000 - GRADE PADRÃO"));

    abrir("000004");
    // 0107 drops out for its missing second half, and 0202 is not offered either, although both
    // its halves have a description.
    EXPECT_THAT(itens(t.ListaGradesBaixar), ElementsAre("0105 - AZUL P"));
}

TEST_F(GradeBaixar, ParesDoCadastroEProdutoSemGrade)
{
    // The stored pair comes in through the collection: 0002 is already related, so only 0001 is
    // left to pair and Ok must refuse.
    relacao.DefinirItens({{QStringLiteral("000001"), QStringLiteral("0002"), {}, QStringLiteral("0001")}});
    bool ok = false;
    // The registered function runs in place of the dialog's modal loop and its return value
    // becomes the outcome, so the widgets are checked from inside it.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto& g = static_cast<TFGradeBaixar&>(d);
        EXPECT_THAT(itens(g.ListaGradesProduto), ElementsAre("0001 - P"));
        EXPECT_EQ(g.GridRelacao->item(0, 1)->text(), QStringLiteral("0002 - M"));
        g.BtOKClick();
        ok = g.result() == QDialog::Accepted;
        return g.result();
    });
    TFGradeBaixar dialogo;
    dialogo.FRelacionarGrades(TConexao::getInstancia()->GetConexao(), relacao, 1, {}, QStringLiteral("000002"),
                              QStringLiteral("000001"));
    EXPECT_FALSE(ok);
    EXPECT_EQ(relacao.Count(), 1);

    // A product without grades leaves at once with one empty pair.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        static_cast<TFGradeBaixar&>(d).BtOKClick();
        return d.result();
    });
    relacao.Limpa();
    TFGradeBaixar semGrade;
    semGrade.FRelacionarGrades(TConexao::getInstancia()->GetConexao(), relacao, 0, {}, QStringLiteral("000002"),
                               QStringLiteral("000005"));
    EXPECT_THAT(pares(relacao), ElementsAre("/>"));
}

}  // namespace teste_model_produto_grades_screens_grade_baixar_test
