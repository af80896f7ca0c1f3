// A seller's goals per month as a user works them: opened for a seller as
// one child window that keeps its seller, its table of controls held
// against the real form, months and values typed in the grid's cells,
// marking with Space and deleting, on a real database.
#include "registers/partners/controles_cad_meta_vend.h"
#include "registers/partners/screens/cad_meta_vend.h"
#include "registers/screens/janela_registros_teste.h"
#include "support/tabela_controles_tela.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_screens_cad_meta_vend_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Opens the sellers' monthly goals as a child of the test's main window and works its grid through
// real mouse and key events. SetUp leaves seller 0001 with one goal, 02/2024 of 500 on a base of
// 100; abrir brings the window up, and clicar and digitar act on it. Grid columns used by the
// tests are 0 for the mark, 1 for the month, 2 for the goal and 3 for the base.
class TelaCadMetaVend : public JanelaRegistrosTeste {
protected:
    TelaCadMetaVend() : JanelaRegistrosTeste({}, {QString::fromLatin1(TMotorCadMetaVend::kNomeForm)}) {}

    void SetUp() override
    {
        // The base class prepares the database first; the inserts below depend on it.
        JanelaRegistrosTeste::SetUp();
        banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'JOAO')"_s);
        banco.executar(u"INSERT INTO METAPORVALOR (CODVENDEDOR, MESANO, META, BASE) VALUES ('0001', '02/2024', 500, 100)"_s);
    }

    // Looks the window up after Abrir, so it also returns one that was already open, whatever
    // seller was asked for.
    TFrmCadMetaVend* abrir(const QString& Cod = u"0001"_s, const QString& Nome = u"JOAO"_s)
    {
        TFrmCadMetaVend::Abrir(Cod, Nome);
        QApplication::processEvents();
        return aberta<TFrmCadMetaVend>();
    }
    // The checks name the button when it is missing or disabled, where a click would simply have
    // no effect. A failure returns from this helper only, and the calling test carries on.
    static void clicar(TFrmCadMetaVend* Tela, const char* Botao)
    {
        auto* b = Tela->findChild<QAbstractButton*>(QString::fromLatin1(Botao));
        ASSERT_NE(b, nullptr) << Botao;
        ASSERT_TRUE(b->isEnabled()) << Botao;
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Text typed into a cell: the first key opens its editor, Enter leaves it.
    static void digitar(QTableWidget* Grade, int Linha, int Coluna, const QString& Texto)
    {
        Grade->setFocus();
        Grade->setCurrentCell(Linha, Coluna);
        QTest::keyClick(Grade, Texto.at(0).toLatin1());
        // The first character opened the cell's editor and moved the focus to it, so the rest must
        // go there; if the focus is still on the grid, the cell did not enter editing.
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, Grade);
        QTest::keyClicks(editor, Texto.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(TelaCadMetaVend, AbreParaOVendedorUmaVezECabeNaTela)
{
    TFrmCadMetaVend* tela = abrir();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), u"Cadastro de Metas Por Vendedor"_s);
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesCadMetaVend::Nomes), "");
    EXPECT_TRUE(cabe(*tela, janela->AreaMdi()->viewport()->width()));
    EXPECT_EQ(tela->findChild<QLineEdit*>(u"edtNomeVendedor"_s)->text(), u"JOAO"_s);
    auto* grade = tela->findChild<QTableWidget*>(u"dbgMetaVendedor"_s);
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 1)->text(), u"02/2024"_s);
    EXPECT_EQ(grade->item(0, 2)->text(), u"500,00"_s);
    EXPECT_EQ(grade->horizontalHeaderItem(2)->text(), u"Meta(R$)"_s);
    // Nothing is marked yet, so there is nothing to delete.
    EXPECT_FALSE(tela->findChild<QAbstractButton*>(u"BtExc"_s)->isEnabled());
    // Another seller's "Metas" brings the same window, still for the first.
    EXPECT_EQ(abrir(u"0002"_s, u"MARIA"_s), tela);
    EXPECT_EQ(tela->findChild<QLineEdit*>(u"edtCodVendedor"_s)->text(), u"0001"_s);
}

TEST_F(TelaCadMetaVend, MesesEValoresDigitadosNaGradeEGravados)
{
    TFrmCadMetaVend* tela = abrir();
    ASSERT_NE(tela, nullptr);
    auto* grade = tela->findChild<QTableWidget*>(u"dbgMetaVendedor"_s);
    auto* caixa = tela->findChild<QCheckBox*>(u"cbBaseMeta"_s);
    // Clicks near the left edge, where the check indicator is drawn, because the middle of a wide
    // check box may fall outside its clickable part.
    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(4, caixa->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(tela->findChild<QLineEdit*>(u"edtBaseMeta"_s)->text(), u"70"_s);
    // Down past the last row appends one.
    grade->setFocus();
    grade->setCurrentCell(0, 1);
    QTest::keyClick(grade, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(grade->rowCount(), 2);
    // The appended row takes its base from the field the check box has just filled with 70; the
    // seeded row's 100 plays no part.
    EXPECT_EQ(grade->item(1, 3)->text(), u"70,00"_s);
    // Month 13 is refused when Return leaves the editor. The message list is then cleared, so that
    // the later IsEmpty covers the valid month and the value together.
    digitar(grade, 1, 1, u"132024"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O mês informado não é válido!"_s));
    dialogos.limpar();
    digitar(grade, 1, 1, u"012025"_s);
    EXPECT_EQ(grade->item(1, 1)->text(), u"01/2025"_s);
    // Letters do not get into a value.
    digitar(grade, 1, 2, u"1x2,5"_s);
    EXPECT_EQ(grade->item(1, 2)->text(), u"12,50"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    clicar(tela, "BtOk");
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Dados gravados com sucesso!"_s));
    // Saving reorders the grid: the month appended as row 1 is now row 0, so row numbers noted
    // before BtOk no longer hold.
    EXPECT_EQ(grade->item(0, 1)->text(), u"01/2025"_s);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT META FROM METAPORVALOR WHERE MESANO = '01/2025'"_s).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT BASE FROM METAPORVALOR WHERE MESANO = '01/2025'"_s).toDouble(), 70);
}

TEST_F(TelaCadMetaVend, EspacoMarcaEExclusaoTiraDaGrade)
{
    TFrmCadMetaVend* tela = abrir();
    ASSERT_NE(tela, nullptr);
    auto* grade = tela->findChild<QTableWidget*>(u"dbgMetaVendedor"_s);
    grade->setFocus();
    grade->setCurrentCell(0, 0);
    // Space writes S in the mark column. While a row is marked saving is blocked and BtExc becomes
    // available, which clicar checks before clicking.
    QTest::keyClick(grade, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(grade->item(0, 0)->text(), u"S"_s);
    EXPECT_FALSE(tela->findChild<QAbstractButton*>(u"BtOk"_s)->isEnabled());
    // Queued ahead of the click, since the question is answered while the click is handled.
    dialogos.responder(true);
    clicar(tela, "BtExc");
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Deseja realmente excluir esses registros ?"_s, u"Alterações salvas com sucesso!"_s));
    EXPECT_EQ(grade->rowCount(), 0);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM METAPORVALOR"_s).toInt(), 0);
    // With the marked row gone, saving is available again.
    EXPECT_TRUE(tela->findChild<QAbstractButton*>(u"BtOk"_s)->isEnabled());
}

}  // namespace teste_registers_partners_screens_cad_meta_vend_test
