// The accounting panels of the operation-type register through their real
// widgets: the editors each kind shows, the branch padded and the account
// checked only on Enter, the per-branch grid and its delete column, and the
// templates' grid with its refusals and the row left when the only one goes.
#include "core/db/sql_connection.h"
#include "core/screens/radio_group.h"
#include "registers/operations/contas_filial_tipo_operacao.h"
#include "registers/operations/lancamentos_contabeis_tipo_operacao.h"
#include "registers/operations/screens/painel_contas_contabeis.h"
#include "registers/operations/screens/painel_lancamentos_contabeis.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_screens_paineis_contabeis_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The two accounts are set up as opposites: 1.1 exists in branch 01 alone and 7.7 in branch 00
// alone. A lookup in the wrong branch therefore fails visibly.
class PaineisContabeis : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Emptied so that 00, 01 and 02 are the only branches, whatever the fresh database brings.
        banco.executar(QStringLiteral("DELETE FROM FILIAIS"));
        for (const char* f : {"00", "01", "02"})
            banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) "
                                          "VALUES ('%1', 'FILIAL %1', 'S')")
                               .arg(QLatin1String(f)));
        // The account is reached in two ways: by its code 1.1 in the accounts panel and by its
        // reduced code 10 in the templates panel. Both lead to the description CAIXA LOJA.
        banco.executar(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO, ANALSINT, "
                                      "NATLANCAMENTOS) VALUES (10, '1.1', '01', 'CAIXA LOJA', 'A', 'I')"));
        banco.executar(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO, ANALSINT, "
                                      "NATLANCAMENTOS) VALUES (11, '7.7', '00', 'GERAL', 'A', 'I')"));
    }
    // The text arrives as key presses and without a closing Enter or Tab, so a test decides for
    // itself how the field is left.
    static void digita(QLineEdit* Edit, const QString& Texto)
    {
        Edit->clear();
        QTest::keyClicks(Edit, Texto);
    }
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(PaineisContabeis, ContasPorFilialNaGradeESoEnterConfere)
{
    TContasFilialTipoOperacao contas(cn.get());
    // The second argument selects accounts per branch, which shows the grid. The next test passes
    // false and gets the single account.
    TPainelContasContabeis painel(&contas, true);
    painel.AplicaTipo(QStringLiteral("4"), true);
    painel.show();
    EXPECT_TRUE(painel.grpContasPorFilial->isVisible());
    EXPECT_FALSE(painel.grpCtContabil->isVisible());
    EXPECT_TRUE(painel.rdgTipo->isVisible());

    digita(painel.edtFilial, QStringLiteral("1"));
    // No branch has an account 9.9, so silence after Tab shows that no check ran, not that the
    // account was found.
    digita(painel.edtConta, QStringLiteral("9.9"));
    QTest::keyClick(painel.edtConta, Qt::Key_Tab);  // not checked on Tab
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    QTest::keyClick(painel.edtConta, Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Conta não cadastrada para essa empresa.")));
    // A refused account is cleared, so the next one is typed into an empty field.
    EXPECT_TRUE(painel.edtConta->text().isEmpty());

    digita(painel.edtConta, QStringLiteral("1.1"));
    // The branch was typed as "1" and was not left with Enter. The account is still found under
    // 01, and the grid row shows the padded code.
    QTest::mouseClick(painel.btnAdicionar, Qt::LeftButton);
    ASSERT_EQ(painel.grdCtaCtbFilial->rowCount(), 1);
    EXPECT_EQ(painel.grdCtaCtbFilial->item(0, 0)->text(), QStringLiteral("01"));  // padded before the lookup
    EXPECT_EQ(painel.grdCtaCtbFilial->item(0, 2)->text(), QStringLiteral("CAIXA LOJA"));
    EXPECT_TRUE(painel.edtFilial->text().isEmpty());

    // The fifth column deletes the row.
    emit painel.grdCtaCtbFilial->cellClicked(0, 4);
    EXPECT_EQ(painel.grdCtaCtbFilial->rowCount(), 0);
    // The grid and the object behind it are checked separately, since a row could vanish from the
    // screen and still be saved.
    EXPECT_TRUE(contas.Linhas().isEmpty());

    // The kinds 5 to 8 leave the editors disabled.
    painel.AplicaTipo(QStringLiteral("6"), true);
    EXPECT_FALSE(painel.edtFilial->isEnabled());
    EXPECT_FALSE(painel.rdgTipo->isVisible());
    EXPECT_LE(painel.sizeHint().width(), 1366);
    EXPECT_LE(painel.sizeHint().height(), 768);
}

// In single-account mode kind "1" shows one account field, checked against branch 00, and kind "4"
// swaps it for a pair of combos.
TEST_F(PaineisContabeis, ContaUnicaEParDoTipoRevendaServico)
{
    TContasFilialTipoOperacao contas(cn.get());
    TPainelContasContabeis painel(&contas, false);
    painel.AplicaTipo(QStringLiteral("1"), true);
    painel.show();
    EXPECT_FALSE(painel.grpContasPorFilial->isVisible());
    EXPECT_TRUE(painel.grpCtContabil->isVisible());
    digita(painel.edtCtContabil, QStringLiteral("1.1"));  // branch 01's, not 00's
    QTest::keyClick(painel.edtCtContabil, Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Conta contábil não encontrada.")));
    digita(painel.edtCtContabil, QStringLiteral("7.7"));
    // Called directly, without Enter in the field, so the account is validated from the text that
    // stands there.
    EXPECT_TRUE(painel.ValidaContaUnica());
    EXPECT_EQ(painel.ContaAnal(), QStringLiteral("7.7"));
    // For a kind with one account the service account stays empty, even though the account field
    // is filled.
    EXPECT_EQ(painel.ContaServico(), QString());

    painel.AplicaTipo(QStringLiteral("4"), true);
    EXPECT_FALSE(painel.grpCtContabil->isVisible());
    EXPECT_TRUE(painel.grpCtCtbPadroes->isVisible());
    // Sets both combos from account codes. They are read back through the item's data, which holds
    // the code, not through the text shown.
    painel.SetContas(QStringLiteral("7.7"), QStringLiteral("7.7"));
    EXPECT_EQ(painel.ContaServico(), QStringLiteral("7.7"));
    EXPECT_EQ(painel.cmbCtDespesa->currentData().toString(), QStringLiteral("7.7"));
}

TEST_F(PaineisContabeis, LancamentosNaGrade)
{
    // The branch given here is where typed accounts are looked up, so the reduced code 10 resolves
    // to the account of branch 01.
    TLancamentosContabeisTipoOperacao lancamentos(cn.get(), false, QStringLiteral("01"));
    TPainelLancamentosContabeis painel(&lancamentos);
    painel.show();
    EXPECT_FALSE(painel.TipoIntegracao->isVisible());
    EXPECT_EQ(painel.TpContabPosterior->ItemIndex(), 1);
    // With no template yet the grid still shows one blank row, so the row count alone doesn't tell
    // how many templates exist. The tests ask Linhas() for that.
    EXPECT_EQ(painel.GridIntCon->rowCount(), 1);

    digita(painel.ContaDeb, QStringLiteral("10"));
    // Adding works without Enter in the field first. The new row has its description filled in and
    // the debit field is emptied for the next entry.
    QTest::mouseClick(painel.BtIncluiIntCon, Qt::LeftButton);
    ASSERT_EQ(lancamentos.Linhas().size(), 1);
    EXPECT_EQ(painel.GridIntCon->item(0, 2)->text(), QStringLiteral("CAIXA LOJA"));
    EXPECT_TRUE(painel.ContaDeb->text().isEmpty());

    // Same debit and again no credit, which makes it the same pair as the first template. It is
    // refused when added.
    digita(painel.ContaDeb, QStringLiteral("10"));
    QTest::mouseClick(painel.BtIncluiIntCon, Qt::LeftButton);
    digita(painel.CodigoHis, QStringLiteral("7A"));
    QTest::keyClick(painel.CodigoHis, Qt::Key_Return);
    // The order matters: the repeated pair is reported by the button, the history code by the
    // Enter that follows.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Esse par débito-crédito já foi cadastrado!"),
                                               QStringLiteral("7A não é um código histórico válido!")));

    // Selecting the row fills the fields; removing the only row leaves one empty row.
    emit painel.GridIntCon->cellClicked(0, 0);
    EXPECT_EQ(painel.ContaDeb->text(), QStringLiteral("10"));
    // Emitting cellClicked by hand fills the fields but doesn't move the grid's current cell, so
    // the row to remove is made current here.
    painel.GridIntCon->setCurrentCell(0, 0);
    QTest::mouseClick(painel.BtExcluiIntCon, Qt::LeftButton);
    EXPECT_TRUE(lancamentos.Linhas().isEmpty());
    EXPECT_EQ(painel.GridIntCon->rowCount(), 1);
    // A null item, not one with empty text: the remaining row is a blank one, with nothing of the
    // deleted template in it.
    EXPECT_EQ(painel.GridIntCon->item(0, 2), nullptr);

    // Changing the choice on screen must reach the object behind the panel at once, with no button
    // in between.
    painel.TpContabPosterior->SetItemIndex(0);
    EXPECT_EQ(lancamentos.TpContabPosterior(), 0);
    EXPECT_LE(painel.sizeHint().width(), 1366);
    EXPECT_LE(painel.sizeHint().height(), 768);
}

}  // namespace teste_registers_operations_screens_paineis_contabeis_test
