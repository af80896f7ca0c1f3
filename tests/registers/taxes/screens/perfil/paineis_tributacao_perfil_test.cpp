// The two panels of a tax profile's "Tributações" tab through their real
// widgets, hosted as the tax-profile form hosts them: keys typed into the
// per-state grid and its Enter walk, the grid brought forward on a failed
// confirmation, the S.T. boxes, a code refused when its edit is left with
// Enter, the IPI code made whole, and the help of the ICMSUFDest box.
#include "core/screens/frm_basico.h"
#include "core/screens/num_edit.h"
#include "registers/taxes/screens/perfil/painel_tributacao_uf.h"
#include "registers/taxes/screens/perfil/painel_tributacoes_gerais.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_perfil_paineis_tributacao_perfil_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A form with the profile's two tabs, the panels on "Tributações" and the
// taxation's confirm button after them.
class TelaPerfil : public TFrmBasico {
public:
    TelaPerfil()
    {
        // The fixture owns the form through a unique_ptr, so closing it must not delete it as
        // well.
        setAttribute(Qt::WA_DeleteOnClose, false);
        auto* layout = new QVBoxLayout(this);
        abas = new QTabWidget(this);
        // Created without a parent; addTab hands it to the tab widget, which then deletes it.
        auto* principal = new QWidget;
        new QLineEdit(principal);
        auto* pagina = new QWidget;
        auto* lp = new QVBoxLayout(pagina);
        gerais = new TPainelTributacoesGerais(pagina);
        grade = new TPainelTributacaoUF(pagina);
        confirmar = new QPushButton(QStringLiteral("C&onfirmar"), pagina);
        // Keeps the button from acting as a dialog's default, so an Enter meant for the grid or an
        // edit does not press it.
        confirmar->setAutoDefault(false);
        lp->addWidget(gerais);
        lp->addWidget(grade);
        lp->addWidget(confirmar);
        abas->addTab(principal, QStringLiteral("Principal"));
        abas->addTab(pagina, QStringLiteral("Tributações"));
        layout->addWidget(abas);
        resize(1366, 768);
    }
    // These pointers are borrowed: the widgets belong to their Qt parents and go with the form.
    QTabWidget* abas;
    TPainelTributacoesGerais* gerais;
    TPainelTributacaoUF* grade;
    QPushButton* confirmar;
};

class PaineisTributacao : public TesteComBanco {
protected:
    void SetUp() override
    {
        // MATCHING makes the insert work whether or not the row is already there.
        banco.executar("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000') MATCHING (CODTRIBUT)");
        banco.executar("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('040') MATCHING (CODTRIBUT)");
        banco.executar("DELETE FROM MOTIVO_DESONERACAO");
        // Reason 5 serves the codes 20 and 40, and reason 9 serves 30. A row with CST 040 must
        // therefore be offered the first and not the second.
        banco.executar("INSERT INTO MOTIVO_DESONERACAO (CODIGO_MOTIVO, DESCRICAO_MOTIVO, CODIGOS_TRIBUTARIOS) "
                       "VALUES (5, 'ORGAO PUBLICO', '20,40')");
        banco.executar("INSERT INTO MOTIVO_DESONERACAO (CODIGO_MOTIVO, DESCRICAO_MOTIVO, CODIGOS_TRIBUTARIOS) "
                       "VALUES (9, 'OUTROS', '30')");
        banco.executar("UPDATE OR INSERT INTO CFOP (CFOP) VALUES ('5102') MATCHING (CFOP)");
        banco.executar("UPDATE OR INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5102') "
                       "MATCHING (CODTRIBUT, CFOP)");
        banco.executar("DELETE FROM CST_IPI");
        banco.executar("DELETE FROM CST_IPI");  // the test's own codes only
        // The single IPI code has a leading zero, so that typing "2" shows the code being
        // completed.
        banco.executar("INSERT INTO CST_IPI (CODCSTIPI, DESCRICAO) VALUES ('02', 'ENTRADA ISENTA')");
        // The state that the panels' engines ask the form for. With both modes at 1 the grid takes
        // edits; a test sets ModoPerfil to 0 to browse.
        ctx.ModoPerfil = 1;
        ctx.ModoTributacao = 1;
        ctx.Regime = QStringLiteral("R");
        ctx.OperacaoSaida = true;
        ctx.CfopsOperacoes = {QStringLiteral("5102")};
        ctx.IdTributacaoAtual = 1;
        tela = std::make_unique<TelaPerfil>();
        // The lambda copies ctx at each call, so a test can change ctx after SetUp and the engine
        // sees the new values.
        tela->grade->Motor().DefinirContexto([this] { return ctx; });
        // Read from the table, so it comes after the inserts above; the same holds for the IPI
        // codes below.
        tela->grade->Motor().PCarregaMotivosDesoneracao();
        // Tells the grid where Tab goes, as the confirm button lies outside the panel.
        tela->grade->ProximoAoTab = [this] { return tela->confirmar; };
        tela->gerais->Motor().DefinirContexto([this] { return ctx; });
        tela->gerais->Motor().CarregaCSTsIPI();
        tela->gerais->Motor().Habilitar(true);
        // The taxation tab is brought up before the form is shown, because widgets on a hidden
        // page cannot take the focus.
        tela->abas->setCurrentIndex(1);
        // The focus checks depend on the form being the active window.
        mostrarAtiva(*tela);
    }
    // The form goes before the fixture's ctx and dialogs, which its engines may still reach
    // through the lambdas.
    void TearDown() override { tela.reset(); }

    QTableView* grid() const { return tela->grade->dbgTributacaoPorUF; }
    // Rows are found by state, so the tests do not depend on the order of the states in the grid.
    int linha(const char* Uf) const { return tela->grade->Motor().LinhaDaUF(QLatin1String(Uf)); }
    // Puts the user in a cell. Events are processed so that what entering the cell sets off, such
    // as the reason list opening, has happened before the test goes on.
    void naCelula(const char* Uf, TColunaUF Coluna)
    {
        grid()->setFocus();
        grid()->setCurrentIndex(grid()->model()->index(linha(Uf), static_cast<int>(Coluna)));
        QApplication::processEvents();
    }
    // Keys to whatever has the focus (the grid, then the cell's editor).
    void digita(const QString& Texto)
    {
        // The focus is looked up anew for each key, because the first one opens the editor and
        // moves the focus there. Keeping the first widget would send the rest of the text to the
        // grid.
        for (QChar c : Texto) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QApplication::processEvents();
        }
    }
    void enter()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    QString celula(const char* Uf, TColunaUF Coluna) const
    {
        // Reads the value from the engine and not from the view, whose text may be formatted: a
        // rate typed as 12 is shown as "12,00".
        return tela->grade->Motor().Celula(linha(Uf), Coluna);
    }

    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    TContextoTributacaoPerfil ctx;
    std::unique_ptr<TelaPerfil> tela;
};

TEST_F(PaineisTributacao, TheGridTakesDigitsOnlyAndRefusesAnFCPSTAboveTwoPercent)
{
    EXPECT_EQ(grid()->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Alíquota ICMS"));
    naCelula("SP", TColunaUF::AliquotaFCPST);
    // The first value above the limit with two decimals. It is refused with a message and the cell
    // stays empty.
    digita(QStringLiteral("2,01"));
    enter();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O valor percentual da alíquota FCP ST não poder ser superior a 2%.")));
    EXPECT_EQ(celula("SP", TColunaUF::AliquotaFCPST), QString());

    dialogos.limpar();
    naCelula("SP", TColunaUF::AliquotaFCPST);
    // The letter is dropped and 2 remains. The limit itself is accepted, as the rule only refuses
    // what is above 2%.
    digita(QStringLiteral("2x"));
    enter();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(celula("SP", TColunaUF::AliquotaFCPST), QStringLiteral("2"));
    // Enter went on to the next column.
    EXPECT_EQ(grid()->currentIndex().column(), static_cast<int>(TColunaUF::MostraMotivoDesoneracao));
    // From the last column Enter goes to the CST of the next state.
    enter();
    EXPECT_EQ(grid()->currentIndex().row(), linha("SP") + 1);
    EXPECT_EQ(grid()->currentIndex().column(), static_cast<int>(TColunaUF::CST));

    // Tab leaves for the taxation's confirm button.
    QTest::keyClick(grid(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->confirmar);
}

TEST_F(PaineisTributacao, TheReliefReasonIsChosenFromTheListOfItsRowsCST)
{
    // The grid holds the CST with three digits while the reasons list theirs with two, so 040 has
    // to be matched with 40.
    naCelula("SP", TColunaUF::CST);
    digita(QStringLiteral("040"));
    enter();
    ASSERT_EQ(celula("SP", TColunaUF::CST), QStringLiteral("040"));
    // Entering the reason column opens its list: the blank reason and those
    // of CST 40.
    naCelula("SP", TColunaUF::MostraMotivoDesoneracao);
    // The cell's editor is a child of the grid's viewport, so it can be found there only while the
    // cell is being edited.
    auto* lista = grid()->viewport()->findChild<QComboBox*>();
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->view()->isVisible());
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->itemText(1), QStringLiteral("ORGAO PUBLICO"));
    // The popup is closed and the focus put back on the box, so that the Return sent by enter()
    // reaches the editor and stores the choice.
    lista->hidePopup();
    lista->setCurrentIndex(1);
    lista->setFocus();
    QApplication::processEvents();
    enter();
    EXPECT_EQ(celula("SP", TColunaUF::MostraMotivoDesoneracao), QStringLiteral("ORGAO PUBLICO"));
    // The reason is the last column, so Enter goes down to the next state.
    EXPECT_EQ(grid()->currentIndex().row(), linha("SP") + 1);

    // A row without a CST has no reason to choose.
    naCelula("MG", TColunaUF::MostraMotivoDesoneracao);
    // The focus stays on the grid, which means that no editor was opened.
    EXPECT_EQ(QApplication::focusWidget(), grid());
}

TEST_F(PaineisTributacao, WhileBrowsingTheGridTakesNoEdit)
{
    // Changed after the form is built; it works because the context is asked for again.
    ctx.ModoPerfil = 0;
    naCelula("SP", TColunaUF::AliquotaICMS);
    digita(QStringLiteral("12"));
    enter();
    EXPECT_EQ(celula("SP", TColunaUF::AliquotaICMS), QString());
}

TEST_F(PaineisTributacao, AFailedConfirmationBringsTheGridForwardOnTheFaultyState)
{
    // The base is the column after the rate, so the Enter that closes the 12 already leads to the
    // cell that takes the 100.
    naCelula("MG", TColunaUF::AliquotaICMS);
    digita(QStringLiteral("12"));
    enter();
    digita(QStringLiteral("100"));
    enter();
    ASSERT_EQ(celula("MG", TColunaUF::BaseICMS), QStringLiteral("100"));
    const auto aliquota = grid()->model()->index(linha("MG"), static_cast<int>(TColunaUF::AliquotaICMS));
    EXPECT_EQ(aliquota.data().toString(), QStringLiteral("12,00"));
    // Leaves the taxation tab, so that the failed check has to bring it back by itself.
    tela->abas->setCurrentIndex(0);
    // MG has a rate and a base and nothing else filled in, which is not enough to pass.
    EXPECT_FALSE(tela->grade->Motor().FValidaTributacaoUF());
    ASSERT_EQ(dialogos.textos().size(), 1);
    // The state stands on a line of its own in the message, after a blank line.
    EXPECT_TRUE(dialogos.textos().at(0).contains(QStringLiteral("\r\rMG\r")));
    EXPECT_EQ(tela->abas->currentIndex(), 1);
    EXPECT_EQ(grid()->currentIndex().row(), linha("MG"));
    EXPECT_EQ(QApplication::focusWidget(), grid());
}

TEST_F(PaineisTributacao, AnSTBoxLocksItsCodeAndRate)
{
    auto* p = tela->gerais;
    // A rate is set first, so that the 0 read after the click shows that the box cleared it.
    p->edtAliqPisSaida->SetValue(1.65);
    QTest::mouseClick(p->chkSTPISSaida, Qt::LeftButton);
    EXPECT_EQ(p->edtCSTPISSaida->text(), QStringLiteral("99"));
    EXPECT_EQ(p->edtAliqPisSaida->Value(), 0);
    EXPECT_FALSE(p->edtCSTPISSaida->isEnabled());
    EXPECT_FALSE(p->edtAliqPisSaida->isEnabled());
    // The second click unlocks the code and empties it, so the 99 put in by the box does not stay
    // behind as if typed.
    QTest::mouseClick(p->chkSTPISSaida, Qt::LeftButton);
    EXPECT_EQ(p->edtCSTPISSaida->text(), QString());
    EXPECT_TRUE(p->edtCSTPISSaida->isEnabled());
}

TEST_F(PaineisTributacao, ACodeLeftWithEnterIsChecked)
{
    auto* p = tela->gerais;
    p->edtCSTPISSaida->setFocus();
    QApplication::processEvents();
    // The letter is dropped while typing, which leaves "10", a code refused for the PIS on sales.
    QTest::keyClicks(p->edtCSTPISSaida, QStringLiteral("1a0"));
    EXPECT_EQ(p->edtCSTPISSaida->text(), QStringLiteral("10"));
    enter();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Favor preencher um CST PIS de SAÍDA válido.\rEm caso "
                                                              "de dúvida, entre em contato com sua contabilidade.")));
    // The refused code is erased and the focus comes back to the same edit, so the user can type
    // another at once.
    EXPECT_EQ(p->edtCSTPISSaida->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), p->edtCSTPISSaida);

    // The IPI code made whole, its description shown.
    dialogos.limpar();
    p->edtCodCSTIPI->setFocus();
    QApplication::processEvents();
    // "2" is completed to "02", the code stored in SetUp, and the description is found from it.
    QTest::keyClicks(p->edtCodCSTIPI, QStringLiteral("2"));
    enter();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(p->edtCodCSTIPI->text(), QStringLiteral("02"));
    EXPECT_EQ(p->cmbCSTIPI->currentText(), QStringLiteral("ENTRADA ISENTA"));
}

TEST_F(PaineisTributacao, TheHelpButtonExplainsTheICMSUFDestBox)
{
    auto* p = tela->gerais;
    EXPECT_EQ(p->btnAjuda->toolTip(), QStringLiteral("Informação operacional"));
    QTest::mouseClick(p->btnAjuda, Qt::LeftButton);
    // One message only, of the information kind, so the help does not look like a warning.
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Informacao);
    EXPECT_TRUE(
        dialogos.textos().at(0).startsWith(QStringLiteral("Ao marcar este parâmetro o sistema irá considerar")));
    EXPECT_TRUE(dialogos.textos().at(0).endsWith(QStringLiteral("confira com sua contabilidade. ")));
}

TEST_F(PaineisTributacao, BothPanelsFitTheScreenAndCarryTheControlsTheirEnginesName)
{
    // Answers the names that the panel does not have, so an empty text means that each name the
    // engine uses has its control.
    EXPECT_EQ(controlesAusentes(tela->gerais->ControlesNomeados(), controlesTributacoesGerais::Nomes), "");
    // The smallest size the layout accepts; if this fits, no control has to be cut off on the
    // screen.
    const QSize gerais = tela->gerais->minimumSizeHint();
    const QSize grade = tela->grade->minimumSizeHint();
    // The panels are stacked, so the wider one sets the width while the heights add up. Together
    // they may take 768 - 120 = 648 pixels.
    EXPECT_LE(std::max(gerais.width(), grade.width()), 1366);
    EXPECT_LE(gerais.height() + grade.height(), 768 - 120);  // the form's header and buttons above
}

}  // namespace

}  // namespace teste_registers_taxes_screens_perfil_paineis_tributacao_perfil_test
