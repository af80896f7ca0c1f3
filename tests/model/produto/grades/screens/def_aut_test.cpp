// The composite grades of a product, driven through the dialog's widgets
// over a real database, with a fake product register.
#include "core/sessao/valores_login.h"
#include "grades_produto_teste.h"
#include "model/produto/grades/screens/def_aut.h"
#include "model/produto/screens/sessao_produto_teste.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_grades_screens_def_aut_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Trousers 000001 of the composite kind. First-division sub-grades 01 AZUL
// and 02 BRANCO; second-division 07 M, 5 P and 10 PP (listed by description).
// The stored combination 0107 (AZUL - M, no barcode) is in the register's
// lists.
class GradesCompostas : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000001', 'CAMISA', 3)");
        for (const char* s : {"('01', 'AZUL', 1)", "('02', 'BRANCO', 1)", "('07', 'M', 2)", "('5', 'P', 2)",
                              "('10', 'PP', 2)"})
            banco.executar(QStringLiteral("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ")
                           + QLatin1String(s));
        banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA, ECOMMERCE) VALUES ('000001', '0107', 'S', 1)");
        cadastro.marcarTipo(3);
        cadastro.listas.Codigos = {QStringLiteral("0107")};
        cadastro.listas.Ativas = {QStringLiteral("0107=S")};
        cadastro.listas.Ecommerce = {QStringLiteral("0107=S")};
    }
    std::unique_ptr<TFDefAut> abrir()
    {
        auto t = std::make_unique<TFDefAut>(&cadastro);
        t->Preparar();
        return t;
    }
    static void marcar(QListWidget* Lista, const QStringList& Codigos)
    {
        for (int i = 0; i < Lista->count(); ++i)
            if (Codigos.contains(Lista->item(i)->text().left(2)))
                Lista->item(i)->setCheckState(Qt::Checked);
    }
    static QStringList coluna(const QTableWidget* g, int c)
    {
        QStringList r;
        for (int l = 0; l < g->rowCount(); ++l)
            r << g->item(l, c)->text();
        return r;
    }
    int gravadas() const { return banco.valor("SELECT COUNT(*) FROM PRODGRADE").toInt(); }

    ConexaoDosParametros conexaoParametros;
    SessaoProdutoTeste sessao;
    DialogosRoteirizados dialogos;
    CadastroGradeFalso cadastro;
};

}  // namespace

TEST_F(GradesCompostas, CombinacoesNaOrdemDasListas)
{
    auto t = abrir();
    ASSERT_EQ(t->ListaFinal->count(), 3);
    EXPECT_EQ(t->ListaFinal->item(1)->text(), QStringLiteral("05 - P"));
    EXPECT_THAT(coluna(t->GridDuplicado, TFDefAut::ColGrade), ElementsAre("0107"));
    EXPECT_THAT(coluna(t->GridDuplicado, TFDefAut::ColDescricao), ElementsAre("AZUL - M"));

    marcar(t->ListaInicial, {"01", "02"});
    marcar(t->ListaFinal, {"05", "10"});
    t->BtSelecionarClick();
    t->BtSelecionarClick();
    EXPECT_THAT(coluna(t->GridSelec, TFDefAut::ColGrade), ElementsAre("0105", "0110", "0205", "0210"));
    EXPECT_THAT(coluna(t->GridSelec, TFDefAut::ColDescricao),
                ElementsAre("AZUL - P", "AZUL - PP", "BRANCO - P", "BRANCO - PP"));
    EXPECT_THAT(coluna(t->GridSelec, TFDefAut::ColEcommerce), ElementsAre("S", "S", "S", "S"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // A stored combination is reported, not added again.
    marcar(t->ListaFinal, {"07"});
    t->BtSelecionarClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Grade AZUL - M já está cadastrada para o produto."));
    EXPECT_EQ(t->GridSelec->rowCount(), 5);

    t->GridDuploClique(t->GridSelec, 1, TFDefAut::ColEcommerce);
    t->GridSelec->setCurrentCell(0, TFDefAut::ColPreco);
    t->GridSelec->item(0, TFDefAut::ColPreco)->setText(QStringLiteral("-2"));
    t->GridEnter(t->GridSelec);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("O Preço da Grade 0105 deve ser maior que 0(Zero)!"));
    t->GridSelec->item(0, TFDefAut::ColPreco)->setText(QStringLiteral("7"));

    t->BtOKClick();
    EXPECT_TRUE(t->Resultado());
    EXPECT_THAT(cadastro.listas.Codigos, ElementsAre("0107", "0105", "0110", "0205", "0210", "0207"));
    EXPECT_EQ(TListasGrade::Valor(cadastro.listas.Precos, "0105"), QStringLiteral("7,00"));
    EXPECT_EQ(TListasGrade::Valor(cadastro.listas.Ecommerce, "0110"), QStringLiteral("N"));
    EXPECT_EQ(TListasGrade::Valor(cadastro.listas.Ativas, "0210"), QStringLiteral("S"));
}

TEST_F(GradesCompostas, NadaMarcadoEmUmLadoInforma)
{
    auto t = abrir();
    marcar(t->ListaInicial, {"01"});
    t->BtSelecionarClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Grade inicial e grade final devem ser selecionadas."));
    EXPECT_EQ(t->GridSelec->rowCount(), 0);
}

TEST_F(GradesCompostas, UltimaGradeAtivaNaoSeDesativaNoOk)
{
    auto t = abrir();
    t->GridDuploClique(t->GridDuplicado, 0, TFDefAut::ColAtiva);
    EXPECT_EQ(t->GridDuplicado->item(0, TFDefAut::ColAtiva)->text(), QStringLiteral("N"));
    // New combinations do not count as active grades.
    marcar(t->ListaInicial, {"02"});
    marcar(t->ListaFinal, {"05"});
    t->BtSelecionarClick();
    t->BtOKClick();
    EXPECT_FALSE(t->Resultado());
    EXPECT_THAT(dialogos.textos(), ElementsAre("O produto deve ter no minímo uma grade ativa.\rSe deseja desativar "
                                               "todas as grades, desative o produto."));
    EXPECT_EQ(t->GridDuplicado->item(0, TFDefAut::ColAtiva)->text(), QStringLiteral("S"));
    EXPECT_THAT(cadastro.listas.Ativas, ElementsAre("0107=S"));
}

TEST_F(GradesCompostas, ExcluirRelacaoExistenteCasaOCodigoDeBarraMostrado)
{
    {
        // The stored barcode is null: the row leaves the grid, the table keeps it.
        auto t = abrir();
        t->GridDuplicado->setCurrentCell(0, 0);
        dialogos.responder(true);
        t->BtexcClick();
        EXPECT_EQ(t->GridDuplicado->rowCount(), 0);
        EXPECT_EQ(gravadas(), 1);
    }
    banco.executar("UPDATE PRODGRADE SET CODBARRA = '7890'");
    cadastro.listas.CodBarras = {QStringLiteral("0107=7890")};
    banco.executar("INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, CODGRADE, "
                   "DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('05', 'C', '1', 'X', '000001', '0107', '2026-03-02', "
                   "'51', 1)");
    dialogos.limpar();
    auto t = abrir();
    t->GridDuplicado->setCurrentCell(0, 0);
    // Moved in another branch: still kept.
    t->BtexcClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Existe movimentação para a grade 0107\rdo produto 000001.\rEsta "
                                               "grade não pode ser excluída da lista de grades deste produto."));
    banco.executar("DELETE FROM MVGERAL");
    dialogos.responder(true);
    t->BtexcClick();
    EXPECT_EQ(gravadas(), 0);
}

TEST_F(GradesCompostas, TeclaAceleradoraSemAltBloqueiaUmClique)
{
    auto t = abrir();
    t->show();
    t->ListaInicial->setFocus();
    struct Caso {
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
        bool bloqueia;
    };
    const Caso casos[] = {
        {Qt::Key_S, Qt::NoModifier, true},   {Qt::Key_O, Qt::NoModifier, true},
        {Qt::Key_S, Qt::AltModifier, false}, {Qt::Key_Shift, Qt::ShiftModifier, false},
        {Qt::Key_Right, Qt::NoModifier, false}, {Qt::Key_X, Qt::NoModifier, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.tecla));
        QTest::keyClick(t->ListaInicial, c.tecla, c.mod);
        EXPECT_EQ(t->PermiteClique(), !c.bloqueia);
    }
    QTest::keyClick(t->ListaInicial, Qt::Key_S);
    t->BtSairClick();
    EXPECT_TRUE(t->isVisible());
    t->BtSairClick();
    EXPECT_FALSE(t->isVisible());
}

}  // namespace teste_model_produto_grades_screens_def_aut_test
