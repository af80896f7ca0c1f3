// The common and special grades of a product, driven through the dialog's
// widgets over a real database, with a fake product register.
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "model/produto/grades/screens/prod_grade.h"
#include "model/produto/comum/validacao_gtin.h"
#include "grades_produto_teste.h"
#include "params/parametros_bo.h"
#include "model/produto/screens/sessao_produto_teste.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_grades_screens_prod_grade_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QString kMovimento0002 = QStringLiteral(
    "Existe movimentação para a grade 0002\rdo produto 000001 - CAMISA.\rEsta grade não pode ser excluída da lista "
    "de grades deste produto.");

// Shirt 000001 of group 001/001 with the stored grades 0001 P (barcode 789,
// price 10, 5 in stock in branch 01) and 0002 M (moved in branch 01). The
// grade register holds grades of its group, of no group, of another group
// with no subgroup (0004, offered) and of another group and subgroup (0005,
// not offered). Branch 01 is logged.
class GradesDoProduto : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000001', 'CAMISA', 1)");
        // Both forms of a blank subgroup are present, an empty string in 0006 and NULL in 0004.
        // With group 001/001 in the register, 0003, 0004 and 0006 are offered and 0005 is not.
        for (const char* g : {"('0001', 'P', '001', '001')", "('0002', 'M', '001', '001')", "('0003', 'G', '', '')",
                              "('0004', 'GG', '002', NULL)", "('0005', 'XG', '002', '002')",
                              "('0006', 'EG', '001', '')"})
            banco.executar(QStringLiteral("INSERT INTO GRADE (CODGRADE, DESCRICAO, CODGRUPO, CODSUBGRUPO) VALUES ")
                           + QLatin1String(g));
        banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, PRECOGRADE, ATIVA) "
                       "VALUES ('000001', '0001', '789', 10, 'S')");
        banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000001', '0002', 'S')");
        banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000001', '01', '0001', 5)");
        movimento("01", "0002");
        cadastro.marcarTipo(1);
    }
    // Only branch and grade vary; product, date and quantity are fixed. The document carries the
    // grade, so grade 0002 is written with document NF0002.
    void movimento(const char* Filial, const char* Grade)
    {
        banco.executar(QStringLiteral("INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, "
                                      "CODGRADE, DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('%1', 'C', '0001', "
                                      "'NF%2', '000001', '%2', '2026-03-02', '51', 1)")
                           .arg(QLatin1String(Filial), QLatin1String(Grade)));
    }
    // Builds a new dialog over the register and loads it without running it modally. Preparar does
    // the loading, so what a test arranges in the tables, the register or the parameters has to
    // come before this call.
    std::unique_ptr<TFProdGrade> abrir()
    {
        auto t = std::make_unique<TFProdGrade>(&cadastro);
        t->Preparar();
        return t;
    }
    // A cell with no item counts as an empty string, so a grid emptied down to one blank row gives
    // a single empty entry, not an empty list.
    static QStringList coluna(const QTableWidget* g, int c)
    {
        QStringList r;
        for (int l = 0; l < g->rowCount(); ++l)
            r << (g->item(l, c) ? g->item(l, c)->text() : QString());
        return r;
    }
    static QStringList itens(const QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    // Makes the grade's row current, which is what VoltarClick acts on. When the grade is not in
    // the grid the current cell stays as it was.
    static void selecionar(TFProdGrade& t, const QString& Grade, int Coluna = TFProdGrade::ColGrade)
    {
        for (int l = 0; l < t.GridSelec->rowCount(); ++l)
            if (t.GridSelec->item(l, 0)->text() == Grade)
                t.GridSelec->setCurrentCell(l, Coluna);
    }
    int gravadas() const { return banco.valor("SELECT COUNT(*) FROM PRODGRADE").toInt(); }

    ConexaoDosParametros conexaoParametros;
    SessaoProdutoTeste sessao;
    DialogosRoteirizados dialogos;
    CadastroGradeFalso cadastro;
};

}  // namespace

TEST_F(GradesDoProduto, MostraAsGravadasOfereceAsDoGrupoEOkReescreveAsListas)
{
    auto t = abrir();
    EXPECT_EQ(t->Produto->text(), QStringLiteral("000001 - CAMISA"));
    EXPECT_FALSE(t->Produto->isEnabled());
    EXPECT_EQ(t->LbTipo->text(), QStringLiteral("Comum"));
    EXPECT_THAT(coluna(t->GridSelec, TFProdGrade::ColGrade), ElementsAre("0001", "0002"));
    // A price never typed is stored by the column's default.
    EXPECT_THAT(coluna(t->GridSelec, TFProdGrade::ColPreco), ElementsAre("10,00", "0,00"));
    EXPECT_THAT(coluna(t->GridSelec, TFProdGrade::ColCodBarra), ElementsAre("789", ""));
    // Read from the table: the register is told nothing changed.
    EXPECT_FALSE(t->Resultado());
    EXPECT_THAT(itens(t->ListaGrade), ElementsAre("0003 - G", "0004 - GG", "0006 - EG"));

    // Row 1 is 0004 - GG. Once it moves to the grid, row 1 is 0006 - EG, so the cursor keeps its
    // place and the next grade can be launched at once.
    t->ListaGrade->setCurrentRow(1);
    t->LancarClick();
    EXPECT_THAT(itens(t->ListaGrade), ElementsAre("0003 - G", "0006 - EG"));
    EXPECT_EQ(t->ListaGrade->currentRow(), 1);
    EXPECT_TRUE(t->Pendente());
    // The launched grade lands in row 2, after the two stored ones. GridEnter works on the current
    // cell, so the cell is chosen before the text is typed and confirmed; 12,5 becomes 12,50.
    t->GridSelec->setCurrentCell(2, TFProdGrade::ColPreco);
    t->GridSelec->item(2, TFProdGrade::ColPreco)->setText(QStringLiteral("12,5"));
    t->GridEnter();
    t->GridSelec->item(1, TFProdGrade::ColAtiva)->setText(QStringLiteral("N"));

    t->BtOkClick();
    EXPECT_THAT(cadastro.listas.Codigos, ElementsAre("0001", "0002", "0004"));
    EXPECT_THAT(cadastro.listas.CodBarras, ElementsAre("0001=789", "0002=", "0004="));
    EXPECT_THAT(cadastro.listas.Precos, ElementsAre("0001=10,00", "0002=0,00", "0004=12,50"));
    EXPECT_THAT(cadastro.listas.Ativas, ElementsAre("0001=S", "0002=N", "0004=S"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Ok hands the grades over in the register's lists as code=value and inserts nothing: 0004 is
    // not in the table yet.
    EXPECT_EQ(gravadas(), 2);
}

// A refused price empties the cell and keeps the cursor on row 0; an accepted price, and a barcode
// even when cut, moves it to row 1.
TEST_F(GradesDoProduto, PrecoEBarraConferidosAoTeclarEnter)
{
    struct Caso {
        int coluna;
        const char* digitado;
        const char* fica;
        const char* aviso;
    };
    // Prices are read with a dot for thousands and a comma for decimals, 1.234,5 becoming 1234,50;
    // zero and blank pass. The barcode has its outer blanks removed, and its 25 digits are cut to
    // the first 20 with a warning.
    const Caso casos[] = {
        {TFProdGrade::ColPreco, "0", "0,00", nullptr},
        {TFProdGrade::ColPreco, "", "", nullptr},
        {TFProdGrade::ColPreco, "1.234,5", "1234,50", nullptr},
        {TFProdGrade::ColPreco, "-1", "", "O preço da grade 0001 deve ser maior que 0 (zero)."},
        {TFProdGrade::ColPreco, "abc", "", "Valor inválido."},
        {TFProdGrade::ColCodBarra, " 1234567890123456789012345 ", "12345678901234567890",
         "O código de barra informado possui mais de 20 caracteres."},
    };
    auto t = abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        dialogos.limpar();
        t->GridSelec->item(0, TFProdGrade::ColPreco)->setText(QString());
        t->GridSelec->setCurrentCell(0, c.coluna);
        t->GridSelec->item(0, c.coluna)->setText(QString::fromUtf8(c.digitado));
        t->GridEnter();
        EXPECT_EQ(t->GridSelec->item(0, c.coluna)->text(), QString::fromUtf8(c.fica));
        if (c.aviso)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.aviso)));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        // A price that passed moves to the next row.
        EXPECT_EQ(t->GridSelec->currentRow(), c.aviso && c.coluna == TFProdGrade::ColPreco ? 0 : 1);
    }
}

TEST_F(GradesDoProduto, RetirarUmaGradeRecusadoComMovimentoDaFilial)
{
    // A database without the store's variants: a grade taken out goes at Ok.
    banco.executar("DROP TABLE ECOM_PRODUTO_FILHO");
    // sai tells whether the grade leaves the grid for the offered list, avisa whether the movement
    // message appears. Both are false for the user below level 3, who is refused in silence.
    struct Caso {
        const char* nome;
        int tipo;
        const char* nivel;
        const char* grade;
        bool sai;
        bool avisa;
    };
    const Caso casos[] = {
        {"common grade moved in the branch", 1, "3", "0002", false, true},
        {"common grade without movement", 1, "3", "0001", true, false},
        {"user below level 3", 1, "2", "0001", false, false},
        // Special grades move under the standard grade.
        {"special grade, the product moved under 0000", 2, "3", "0001", false, true},
    };
    // Movement of 0001 in branch 02 must not hold it back: the check looks at the logged branch
    // 01, so the second case still removes the grade.
    movimento("02", "0001");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.limpar();
        // The movement under 0000 belongs to the special case alone, so it is removed first and
        // put back only for kind 2.
        banco.executar("DELETE FROM MVGERAL WHERE CODGRADE = '0000'");
        if (c.tipo == 2)
            movimento("01", "0000");
        // marcarTipo never unchecks, so Comum is cleared by hand, or the special case would run
        // with two kinds checked.
        cadastro.tipos.item(0)->setCheckState(Qt::Unchecked);
        cadastro.marcarTipo(c.tipo);
        cadastro.nivel = QString::fromLatin1(c.nivel);
        auto t = abrir();
        selecionar(*t, QString::fromLatin1(c.grade));
        t->VoltarClick();
        EXPECT_EQ(coluna(t->GridSelec, 0).contains(QString::fromLatin1(c.grade)), !c.sai);
        EXPECT_EQ(itens(t->ListaGrade).contains(QString::fromLatin1(c.grade) + QStringLiteral(" - P")), c.sai);
        if (c.avisa)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Existe movimentação para a grade ")
                                                       + QString::fromLatin1(c.grade)
                                                       + QStringLiteral("\rdo produto 000001 - CAMISA.\rEsta grade "
                                                                        "não pode ser excluída da lista de grades "
                                                                        "deste produto.")));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        EXPECT_EQ(gravadas(), 2);
    }
}

TEST_F(GradesDoProduto, RetirarTodasPerguntaUmaVezPorGradeComMovimento)
{
    {
        auto t = abrir();
        // With no, the whole removal stops and 0001 stays as well, though nothing holds it; with
        // yes, in the second run, 0001 goes and 0002 remains.
        dialogos.responder(false);
        t->VoltarTodosClick();
        EXPECT_THAT(coluna(t->GridSelec, 0), ElementsAre("0001", "0002"));
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(kMovimento0002 + QStringLiteral("\rDeseja continuar excluindo as outras grades?")));
    }
    auto t = abrir();
    dialogos.responder(true);
    t->VoltarTodosClick();
    EXPECT_THAT(coluna(t->GridSelec, 0), ElementsAre("0002"));
    EXPECT_TRUE(itens(t->ListaGrade).contains(QStringLiteral("0001 - P")));
}

TEST_F(GradesDoProduto, OkSemGradeApagaAsGravadasComRastroNumaTransacao)
{
    // A database without the store's variants: a grade taken out goes at Ok.
    banco.executar("DROP TABLE ECOM_PRODUTO_FILHO");
    banco.executar("DELETE FROM MVGERAL");
    // Turns the log on, which the MOVLOG row checked below depends on. The parameters instance is
    // dropped after the update so that the next use reads the new value.
    banco.executar("UPDATE PARACAD SET USARLOG = 'S'");
    SessaoProdutoTeste::usuarioLogado(banco);
    TParametrosBO::destruirInstancia();
    auto t = abrir();
    t->VoltarTodosClick();
    EXPECT_THAT(coluna(t->GridSelec, 0), ElementsAre(""));
    // An empty grid disables the button, so from here on the test calls the slot directly to reach
    // the confirmation.
    EXPECT_FALSE(t->BtOk->isEnabled());

    // Refused: the cancel question follows, and nothing is deleted.
    dialogos.responder(false).responder(false);
    t->BtOkClick();
    EXPECT_EQ(gravadas(), 2);

    dialogos.limpar();
    dialogos.responder(true);
    t->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Você está excluindo todas as grades do produto "
                                                              "000001 - CAMISA.\rConfirmar esta ação?")));
    EXPECT_EQ(gravadas(), 0);
    EXPECT_EQ(banco.valor("SELECT NOMETAB || '|' || CHAVE FROM MOVLOG").toString(), QStringLiteral("PRODGRADE|000001"));
    EXPECT_TRUE(t->Resultado());
    EXPECT_THAT(cadastro.listas.Codigos, IsEmpty());
    // With no grades left the product has no kind either: the Comum mark set in SetUp is gone.
    EXPECT_EQ(cadastro.marcados(), 0);
}

TEST_F(GradesDoProduto, DesativarRecusadoComEstoque)
{
    auto t = abrir();
    t->GridDuploClique(0, TFProdGrade::ColAtiva);
    EXPECT_EQ(t->GridSelec->item(0, TFProdGrade::ColAtiva)->text(), QStringLiteral("S"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("A grade 0001 do produto 000001 - CAMISA não pode ser "
                                                              "desativada, pois possui estoque.")));
    t->GridDuploClique(1, TFProdGrade::ColAtiva);
    EXPECT_EQ(t->GridSelec->item(1, TFProdGrade::ColAtiva)->text(), QStringLiteral("N"));
    t->GridDuploClique(1, TFProdGrade::ColAtiva);
    EXPECT_EQ(t->GridSelec->item(1, TFProdGrade::ColAtiva)->text(), QStringLiteral("S"));
    EXPECT_EQ(coluna(t->GridSelec, 0).size(), 2);
}

TEST_F(GradesDoProduto, ListasDoCadastroTemPrecedenciaSobreATabela)
{
    // The table holds 0001 and 0002, so seeing only 0003 shows that the lists were read in its
    // place. The price arrives as 5 and is shown as 5,00.
    cadastro.listas.Codigos = {QStringLiteral("0003")};
    cadastro.listas.Precos = {QStringLiteral("0003=5")};
    cadastro.listas.Ativas = {QStringLiteral("0003=N")};
    QString titulo;
    QStringList grades;
    // The dialog lives inside FDefinirGrades, so its title and cells are copied out while the
    // registered executor runs.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto& t = static_cast<TFProdGrade&>(d);
        titulo = t.windowTitle();
        grades = coluna(t.GridSelec, 0) + coluna(t.GridSelec, TFProdGrade::ColPreco)
                 + coluna(t.GridSelec, TFProdGrade::ColAtiva);
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(TFProdGrade::FDefinirGrades(&cadastro));
    EXPECT_EQ(titulo, QStringLiteral("Definir grades para os produtos"));
    EXPECT_THAT(grades, ElementsAre("0003", "5,00", "N"));

    // A change of kind empties the lists: the dialog starts empty.
    cadastro.listas.Limpar();
    // With the kind changed the empty lists are taken as they are, and the stored 0001 and 0002
    // are not loaded.
    cadastro.tipoAlterado = true;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        grades = coluna(static_cast<TFProdGrade&>(d).GridSelec, 0);
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(TFProdGrade::FDefinirGrades(&cadastro));
    EXPECT_THAT(grades, ElementsAre(""));
}

TEST_F(GradesDoProduto, CodigoDeBarraConferidoComoGtinQuandoAFilialPede)
{
    // These two settings of branch 01 bring the check in. The parameters instance is dropped once
    // both are stored, so the dialogs opened below meet the new values.
    banco.executar("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, VERSAOLAYOUT, USARREFGRADE) "
                   "VALUES ('01', '2', '4.00', 'S')");
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   "VALUES ('01', 'ENVIARSEMGTIN', 'I', 1)");
    TParametrosBO::destruirInstancia();
    {
        // Without the tax configuration's check nothing passes unchecked.
        auto t = abrir();
        t->GridSelec->setCurrentCell(1, TFProdGrade::ColCodBarra);
        t->GridSelec->item(1, TFProdGrade::ColCodBarra)->setText(QStringLiteral("123"));
        EXPECT_THROW(t->GridEnter(), std::exception);
    }
    QStringList conferidos;
    // Records each call, adding ? when the validator is told it may ask the user, and rejects just
    // the code 123.
    Registro<validacaoGtin::Validador>::registrar([&](const QString& Codigo, bool Perguntar) {
        conferidos << Codigo + (Perguntar ? QStringLiteral("?") : QString());
        return Codigo != QLatin1String("123");
    });
    auto t = abrir();
    t->GridSelec->setCurrentCell(1, TFProdGrade::ColCodBarra);
    t->GridSelec->item(1, TFProdGrade::ColCodBarra)->setText(QStringLiteral(" 123 "));
    t->GridEnter();
    // Not kept: the cell is emptied.
    EXPECT_EQ(t->GridSelec->item(1, TFProdGrade::ColCodBarra)->text(), QString());
    // Put back without GridEnter, so the invalid code reaches Ok unconfirmed and Ok must find it
    // itself.
    t->GridSelec->item(1, TFProdGrade::ColCodBarra)->setText(QStringLiteral("123"));
    dialogos.responder(false);
    t->BtOkClick();
    // The first call comes from typing, with the blanks trimmed and asking allowed. Ok then checks
    // 789 and 123 in row order without asking, and gathers what failed into one question, here
    // 0002-123.
    EXPECT_THAT(conferidos, ElementsAre("123?", "789", "123"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Uma ou mais grades estão com a referência inválida, o que pode causar "
                                           "\rproblemas na emissão da NFe por conta das validações do GTIN.\rDeseja "
                                           "manter essa(s) referência(s)?\r0002-123")));
    EXPECT_THAT(cadastro.listas.Codigos, IsEmpty());
    // The registration outlives the test and its function captures conferidos by reference, so it
    // is replaced by an empty one before that list is destroyed.
    Registro<validacaoGtin::Validador>::registrar({});
}

}  // namespace teste_model_produto_grades_screens_prod_grade_test
