// The supplier register's "Contatos" and "Linhas" pages through their real
// widgets: typing in the grid with Enter and Delete, the phone keys, the
// check on leaving the grid, and the ticks of the lines list written by the
// save.
#include "core/db/custom_connection.h"
#include "core/db/sql_connection.h"
#include "registers/partners/contatos_linhas_fornecedor.h"
#include "registers/partners/contatos_linhas_fornecedor_teste.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/screens/aba_contatos_fornecedor.h"
#include "registers/partners/screens/aba_linhas_fornecedor.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_screens_contatos_linhas_fornecedor_test {

using ::testing::ElementsAre;

namespace {

// Drives the two pages together with the engine that serves them, on a test database and in a bare
// window, with a fake view in place of the supplier register. The fixture creates the pages first,
// hands them to the engine, then links the contacts page back to it. Tests load a supplier with
// Mostrar, allow editing with Habilitar, act on the widgets through keys and ticks, and check the
// cells or the tables that Gravar wrote.
class TelaContatosLinhasFornecedor : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        estado.Opcao = "A";
        contatos = new TAbaContatosFornecedor(&janela);
        linhas = new TAbaLinhasFornecedor(&janela);
        // A field outside both pages, so that a test can move the focus out of the grid.
        outro = new QLineEdit(&janela);
        contatos->setGeometry(0, 0, 900, 300);
        linhas->setGeometry(0, 300, 900, 200);
        outro->setGeometry(0, 520, 100, 20);
        motor = std::make_unique<TContatosLinhasFornecedor>(cn.get(), estado, cadastro, *contatos, *linhas,
                                                            [] { return QStringLiteral("3"); });
        contatos->Ligar(motor.get());
        janela.resize(900, 560);
        janela.show();
        // Typing needs a window that can hold the focus. If this fails, SetUp stops before grade
        // is set; googletest then skips the test body but still runs TearDown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        grade = contatos->Grade();
    }
    void TearDown() override
    {
        // The pages outlive the engine (the window frees them): focus moves
        // while they go must call nothing.
        contatos->Ligar(nullptr);
        // The engine was built on the raw pointer cn.get(), so it goes before the base class tears
        // down.
        motor.reset();
        TesteComConexao::TearDown();
    }
    // Types on the grid as a user does: the first key opens the cell's
    // editor, the others go to it.
    void digita(const QString& Texto)
    {
        // The target is looked up again for each character, and events are processed in between,
        // because the focus moves from the grid to the editor after the first key. Text must be
        // Latin-1: toLatin1 turns any other character into 0.
        for (QChar c : Texto) {
            QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : grade;
            QTest::keyClick(alvo, c.toLatin1());
            QApplication::processEvents();
        }
    }
    void enter()
    {
        QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : grade;
        QTest::keyClick(alvo, Qt::Key_Return);
        QApplication::processEvents();
    }
    QString celula(int Linha, int Coluna) const
    {
        // A cell that was never filled has no item and reads as empty, so "" does not tell the two
        // cases apart.
        const QTableWidgetItem* i = grade->item(Linha, Coluna);
        return i ? i->text() : QString();
    }

    TEstadoCadForne estado;
    VisaoCadForneFalsaTopicos cadastro;
    // Destroyed after TearDown, taking its child pages with it.
    QWidget janela;
    TAbaContatosFornecedor* contatos;
    TAbaLinhasFornecedor* linhas;
    QLineEdit* outro;
    QTableWidget* grade;
    std::unique_ptr<TContatosLinhasFornecedor> motor;
};

TEST_F(TelaContatosLinhasFornecedor, TypingAContactWithEnterThroughTheRowAndSavingIt)
{
    motor->Mostrar("000001");
    motor->Habilitar(true);
    EXPECT_EQ(grade->horizontalHeaderItem(2)->text(), "e-mail");
    // SetUp showed the page before Mostrar ran; the caption changes only with this new hide and
    // show.
    contatos->hide();
    contatos->show();
    EXPECT_EQ(grade->horizontalHeaderItem(2)->text(), "E-mail");
    grade->setFocus();
    grade->setCurrentCell(0, 0);

    digita("maria");
    enter();
    EXPECT_EQ(celula(0, 0), "MARIA");
    EXPECT_EQ(grade->currentColumn(), 1);
    // The brackets, space, dash and letter are dropped: the save below stores 1133334444.
    digita("(11) 3333-444a4");
    enter();
    digita("Maria@Forn.com");
    enter();
    EXPECT_EQ(celula(0, 2), "maria@forn.com");
    enter();
    enter();
    // The last column's Enter opens a new row.
    EXPECT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(grade->currentRow(), 1);
    EXPECT_EQ(grade->currentColumn(), 0);

    cn->ExecutarEmTransacao([&] { motor->Gravar("000001"); });
    // In SQL, || with a NULL gives NULL, so this one string proves that all three columns were
    // filled.
    EXPECT_EQ(banco.valor("SELECT CONTATO || '|' || TELEFONE || '|' || EMAIL FROM FORNECCONTATOS").toString(),
              "MARIA|1133334444|maria@forn.com");
}

TEST_F(TelaContatosLinhasFornecedor, LeavingTheGridWithDuplicateNamesWarnsAndEmptiesTheCurrentName)
{
    DialogosRoteirizados dialogos;
    for (const char* n : {"ANA", "BIA"})
        banco.executar(QStringLiteral("INSERT INTO FORNECCONTATOS (CODFORNEC, CONTATO) VALUES ('000001', '%1')")
                           .arg(QLatin1String(n)));
    motor->Mostrar("000001");
    motor->Habilitar(true);
    grade->setFocus();
    // ANA and BIA take rows 0 and 1; row 2 is the blank one after them. The typed "ana" clashes
    // with row 0 despite its case.
    grade->setCurrentCell(2, 0);
    digita("ana");
    // Tab ends the editing first, so the name is in the grid when the focus leaves it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    outro->setFocus();
    QApplication::processEvents();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Existem nomes de contatos duplicados."));
    EXPECT_EQ(celula(2, 0), "");
}

TEST_F(TelaContatosLinhasFornecedor, DeleteAsksAndRemovesTheRowUnderTheCursor)
{
    DialogosRoteirizados dialogos;
    for (const char* n : {"A", "B", "C"})
        banco.executar(QStringLiteral("INSERT INTO FORNECCONTATOS (CODFORNEC, CONTATO) VALUES ('000001', '%1')")
                           .arg(QLatin1String(n)));
    motor->Mostrar("000001");
    grade->setFocus();
    grade->setCurrentCell(1, 3);
    // The answer is set beforehand because the question opens inside the key press.
    dialogos.responder(true);
    QTest::keyClick(grade, Qt::Key_Delete);
    // Four rows, counting the blank last one, become three: A, C and the blank.
    EXPECT_EQ(grade->rowCount(), 3);
    EXPECT_EQ(celula(0, 0), "A");
    EXPECT_EQ(celula(1, 0), "C");
}

TEST_F(TelaContatosLinhasFornecedor, TheLinesListTicksTheSuppliersLinesAndTheSaveWritesTheTicks)
{
    banco.executar("INSERT INTO CADLINHA (CODLINHA, DESCRICAO) VALUES (7, 'PARAFUSOS')");
    banco.executar("INSERT INTO CADLINHA (CODLINHA, DESCRICAO) VALUES (8, 'PORCAS')");
    banco.executar("INSERT INTO LINHASFORNEC (CODFORNEC, CODLINHA) VALUES ('000001', 8)");
    motor->Preparar();
    QListWidget* lista = linhas->Lista();
    EXPECT_EQ(lista->objectName(), "clbLinhas");
    EXPECT_FALSE(lista->isEnabled());
    motor->Mostrar("000001");
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(), "007 - PARAFUSOS");
    EXPECT_EQ(lista->item(1)->checkState(), Qt::Checked);

    motor->Habilitar(true);
    EXPECT_TRUE(lista->isEnabled());
    lista->item(0)->setCheckState(Qt::Checked);
    lista->item(1)->setCheckState(Qt::Unchecked);
    cn->ExecutarEmTransacao([&] { motor->Gravar("000001"); });
    // LIST joins the codes with commas, so a leftover 8 would give text such as "7,8", which toInt
    // turns into 0.
    EXPECT_EQ(banco.valor("SELECT LIST(CODLINHA) FROM LINHASFORNEC WHERE CODFORNEC = '000001'").toInt(), 7);
}

}  // namespace
}  // namespace teste_registers_partners_screens_contatos_linhas_fornecedor_test
