// The item confirmation window driven headless: OK writes the listed CFOPs
// back or stops on a CFOP outside the operation type; without "Sair" a
// document without services cannot be left by Esc.
#include "invoicing/dialogs/taxes/screens/altera_cfop_cst_na_nf.h"

#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/taxes/altera_cfop_cst_na_nf_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>

namespace teste_invoicing_dialogs_taxes_screens_altera_cfop_cst_na_nf_test {

using ::testing::ElementsAre;

namespace {

// Each test hands a script to executar, which installs it as the dialogoModal::Executor.
// TFAlteraCFOPCSTnaNF::Executar then passes its window to the script, whose return value comes
// back to the test. The order rows come from the base fixture, since the tests insert none.
class TelaAlteraCFOPCSTnaNF : public TesteAlteraCFOPCSTnaNF {
protected:
    void TearDown() override
    {
        // The registry is static and outlives the test, so the script goes first, before the base
        // class takes down its own state.
        Registro<dialogoModal::Executor>::registrar({});
        TesteAlteraCFOPCSTnaNF::TearDown();
    }
    // Gives the dialog's result, or -1 when the script ends with the window still open. An
    // unclosed QDialog reports 0, the same as Rejected, so -1 is what tells a refused close from a
    // real exit.
    int executar(const QString& CFOPs, const std::function<void(TFAlteraCFOPCSTnaNF&)>& Roteiro,
                 bool SemCancelar = false)
    {
        // The script holds references to this call's arguments, so it is good only while Executar
        // below runs; the next call replaces it.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            mostrarAtiva(d);
            Roteiro(static_cast<TFAlteraCFOPCSTnaNF&>(d));
            return d.isVisible() ? -1 : d.result();
        });
        return TFAlteraCFOPCSTnaNF::Executar(CFOPs, QString(), QStringLiteral("01"), QStringLiteral("51"), false, false,
                                             QStringLiteral("500"), QStringLiteral("00000010"), SemCancelar);
    }
    DialogosRoteirizados dialogos;
};

TEST_F(TelaAlteraCFOPCSTnaNF, OkGravaOuParaNoCfopForaDoTipoDeOperacao)
{
    EXPECT_EQ(executar(QStringLiteral("6101/6102"),
                       [](TFAlteraCFOPCSTnaNF& t) {
                           EXPECT_EQ(t.edtCFOPs->text(), QStringLiteral("6101/6102"));
                           EXPECT_EQ(t.dbgItens->rowCount(), 3);
                           EXPECT_TRUE(t.dbgItens->isColumnHidden(TFAlteraCFOPCSTnaNF::ColUF));
                           QTest::mouseClick(t.btnOK, Qt::LeftButton);
                           // The refusal leads the clerk to the cell at fault: the CFOP column of
                           // the first row.
                           EXPECT_EQ(t.dbgItens->currentColumn(), int(TFAlteraCFOPCSTnaNF::ColCFOP));
                           EXPECT_EQ(t.dbgItens->currentRow(), 0);
                       }),
              -1);
    // Stops the test here if nothing was shown, because first() needs a list that is not empty.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("A natureza de operação \"5102\" não consta")));
    // A refused OK writes nothing, not even for part of the rows.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PEDIDOI WHERE CFOP = '5102'").toInt(), 0);

    dialogos.limpar();
    // With 5102 among the listed CFOPs the same rows pass, and OK closes the window.
    EXPECT_EQ(executar(QStringLiteral("5101/5102"),
                       [](TFAlteraCFOPCSTnaNF& t) {
                           EXPECT_EQ(t.dbgItens->item(1, TFAlteraCFOPCSTnaNF::ColCST)->text(), QStringLiteral("040"));
                           QTest::mouseClick(t.btnOK, Qt::LeftButton);
                       }),
              int(QDialog::Accepted));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    // The three rows of the grid are now stored with 5102, against 0 after the refusal.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PEDIDOI WHERE CFOP = '5102'").toInt(), 3);
}

TEST_F(TelaAlteraCFOPCSTnaNF, SemSairOEscPedeOOk)
{
    // The last argument is SemCancelar: the exit button is hidden and Esc shows a message instead
    // of closing, hence -1.
    EXPECT_EQ(executar(QStringLiteral("5101/5102"),
                       [](TFAlteraCFOPCSTnaNF& t) {
                           EXPECT_TRUE(t.btnSair->isHidden());
                           QTest::keyClick(&t, Qt::Key_Escape);
                       },
                       true),
              -1);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Informe os dados desejados e clique em \"OK\".")));

    dialogos.limpar();
    // SemCancelar is false by default, so the button closes the window with Rejected and no
    // message.
    EXPECT_EQ(executar(QStringLiteral("5101/5102"),
                       [](TFAlteraCFOPCSTnaNF& t) { QTest::mouseClick(t.btnSair, Qt::LeftButton); }),
              int(QDialog::Rejected));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PEDIDOI WHERE CFOP = '5102'").toInt(), 0);
}

}  // namespace

}  // namespace teste_invoicing_dialogs_taxes_screens_altera_cfop_cst_na_nf_test
