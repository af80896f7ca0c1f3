// The entry form's item tax dialogs driven headless through their widgets
// and reached through its dialog port: the ICMS relief reason, the ICMS OP
// credit and the IPI CST choice (also the kit detail's).
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "invoicing/dialogs/taxes/screens/frm_creditamento_icms_op.h"
#include "invoicing/dialogs/taxes/screens/frm_inf_motivo_desoneracao.h"
#include "invoicing/dialogs/taxes/screens/frm_sel_cst_ipi.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "model/estoque/screens/detalhamento_de_kit.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_invoicing_dialogs_taxes_screens_dialogos_itens_tributos_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Tests set a script with aoAbrir, open a dialog through the port or its own static method, and
// compare the answer with the messages gathered in dialogos. The dialogs read their choices from
// the test database, so the rows present decide what a grid or list offers.
class DialogosItensTributos : public TesteComBanco {
protected:
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        // The parameters are read through this source, so it has to be in place before a dialog
        // asks for them.
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
        // Fills the registries that porta() and the kit detail's CST IPI choice read from;
        // exigido() below depends on it.
        registrarTelasInvoicing();
        // Two customers that differ in the SUFRAMA registration, the one thing the warning for
        // reason 7 depends on.
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'SEM SUFRAMA')"));
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, INSCRICAOSUFRAMA) VALUES ('00000002', "
                                      "'COM SUFRAMA', '200123456')"));
    }
    void TearDown() override
    {
        // These registrations are static, so they are emptied here to keep one test's script and
        // ports from reaching the next.
        Registro<dialogoModal::Executor>::registrar({});
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        Registro<TFrmDetalhamentoDeKit::TSelecaoCstIpi>::registrar({});
        // The singletons are destroyed so that nothing they hold from this test's database is
        // carried into another one.
        TMotivoDesoneracaoController::destruirInstancia();
        TClienteBO::destruirInstancia();
        TParametrosBO::destruirInstancia();
        // The connection source is withdrawn last, after the objects that may have used it are
        // gone.
        Registro<TParametrosBO::TFonteConexao>::registrar({});
    }
    // Takes the script by value and moves it into the registry, where it stays for later openings
    // until another one replaces it. One call can therefore serve several dialogs in a row.
    void aoAbrir(std::function<int(QDialog&)> Acao) { Registro<dialogoModal::Executor>::registrar(std::move(Acao)); }
    // Looks the port up at each call, so it follows what SetUp registered for the current test.
    static IDialogosDigEmNf& porta() { return Registro<IDialogosDigEmNf>::exigido(); }

    // Marks the row of the reason Codigo with the space bar and presses OK.
    static int marcaMotivo(QDialog& d, int Codigo)
    {
        auto& f = static_cast<TFrmInfMotivoDesoneracao&>(d);
        mostrarAtiva(d);
        // The code is compared as a number, so leading zeros in the cell do not matter. If no row
        // matches, the current cell stays where it was and the space bar acts on that row.
        for (int i = 0; i < f.grdMotivoDesoneracao->rowCount(); ++i)
            if (f.grdMotivoDesoneracao->item(i, 1)->text().toInt() == Codigo)
                f.grdMotivoDesoneracao->setCurrentCell(i, 1);
        // The mark is made by the key, not by setting the cell, so the grid's own handling of a
        // single mark is what runs.
        QTest::keyClick(f.grdMotivoDesoneracao, Qt::Key_Space);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        return d.result();
    }
};

TEST_F(DialogosItensTributos, MotivoDeDesoneracaoPelaPorta)
{
    aoAbrir([](QDialog& d) {
        auto& f = static_cast<TFrmInfMotivoDesoneracao&>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Informa motivo de desoneração"));
        EXPECT_EQ(f.lblTitulo->text(), QStringLiteral("Motivo da desoneração do CST 020 "));
        // CST 020 offers three reasons, so there is a first row to mark and a different one,
        // reason 12, to move the mark to.
        EXPECT_EQ(f.grdMotivoDesoneracao->rowCount(), 3);
        // A second mark takes the first one away.
        mostrarAtiva(d);
        f.grdMotivoDesoneracao->setCurrentCell(0, 1);
        QTest::keyClick(f.grdMotivoDesoneracao, Qt::Key_Space);
        return marcaMotivo(d, 12);
    });
    // The answer is the reason's code, not the dialog's result. Had the mark on row 0 survived, 12
    // could not be told apart as the one choice.
    EXPECT_EQ(porta().InformaMotivoDesoneracao(QStringLiteral("020"), QStringLiteral("00000001")), 12);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // SUFRAMA for a customer without the registration: warned, -5 though
    // the dialog closed with OK; with the registration, or no customer, the
    // reason itself.
    aoAbrir([](QDialog& d) { return marcaMotivo(d, 7); });
    // The same script serves the three openings that follow; only the customer changes between
    // them.
    EXPECT_EQ(porta().FInformaMotivoDesoneracao(QStringLiteral("040"), QStringLiteral("00000001")), -5);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(
        QStringLiteral("A inscrição SUFRAMA não está cadastrada para o cliente indicado nesta nota.")));
    dialogos.limpar();
    // Customer 00000002 has a registration, so reason 7 is returned as chosen.
    EXPECT_EQ(porta().InformaMotivoDesoneracao(QStringLiteral("040"), QStringLiteral("00000002")), 7);
    EXPECT_EQ(porta().InformaMotivoDesoneracao(QStringLiteral("040"), QString()), 7);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(DialogosItensTributos, MotivoSemEscolhaPerguntaAntesDeSair)
{
    // CST 60 has no reason: OK asks whether to leave; No keeps the dialog,
    // Yes leaves without one.
    dialogos.responder(false).responder(true);
    // The two clicks use up the scripted answers in order: the first gets No and the window must
    // still be visible, the second gets Yes and closes it.
    aoAbrir([](QDialog& d) {
        auto& f = static_cast<TFrmInfMotivoDesoneracao&>(d);
        mostrarAtiva(d);
        EXPECT_EQ(f.grdMotivoDesoneracao->rowCount(), 0);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        return d.result();
    });
    // Leaving without a reason is reported as -1, which keeps it apart from the reason codes and
    // from the -5 of the SUFRAMA warning.
    EXPECT_EQ(TFrmInfMotivoDesoneracao::InformarMotivo(QStringLiteral("060"), QString()), -1);
    const QString pergunta = QStringLiteral("Deseja sair sem informar um motivo para a desoneração do ICMS do item.");
    // The question appears once per click on OK, so two identical entries are expected.
    EXPECT_THAT(dialogos.textos(), ElementsAre(pergunta, pergunta));

    aoAbrir([](QDialog& d) {
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    // Esc also gives -1, even for a CST that has reasons to offer.
    EXPECT_EQ(TFrmInfMotivoDesoneracao::InformarMotivo(QStringLiteral("020"), QString()), -1);
}

TEST_F(DialogosItensTributos, CreditamentoIcmsOpPelaPorta)
{
    // The first day of the current month, because the field carries just month and year. The
    // current month is the latest period accepted; the next test shows the following one refused.
    const QDate mes(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    QDateTime periodo(QDate(2024, 3, 1), QTime());
    double total = 12.5;
    // The script captures by reference, which holds because the port call below runs it while
    // these locals are still alive.
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFrmCreditamentoIcmsOp&>(d);
        mostrarAtiva(d);
        // The period handed in, 1 March 2024, is shown as month and year.
        EXPECT_EQ(f.edtData->text(), QStringLiteral("03/2024"));
        // A total of 0 is refused before the period is looked at.
        f.edtTotalIcmsOp->SetValue(0);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        // With both fields filled the second OK passes, so the first refusal left the dialog
        // usable.
        f.edtData->setText(mes.toString(QStringLiteral("MM/yyyy")));
        f.edtTotalIcmsOp->SetValue(321.45);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        return d.result();
    });
    EXPECT_TRUE(porta().InformaCreditamentoIcmsOp(periodo, total));
    // Typing month and year comes back as day 1 at midnight, written into the caller's variable.
    EXPECT_EQ(periodo, QDateTime(mes, QTime(0, 0)));
    EXPECT_DOUBLE_EQ(total, 321.45);
    // A single message proves that the second OK raised no further objection.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O Campo \"Período Referência\" e o campo \"Total ICMS "
                                                              "OP\"\r devem estar preenchidos.")));
}

TEST_F(DialogosItensTributos, CreditamentoIcmsOpRecusasECancelamento)
{
    // The dialog's static method takes a QDate, while the port used above takes a QDateTime.
    QDate periodo(2024, 3, 1);
    double total = 12.5;
    // addMonths carries over the year end: from December 2024 it gives 01/2025.
    const QString proximo = QDate::currentDate().addMonths(1).toString(QStringLiteral("MM/yyyy"));
    // The next month is refused and the period emptied; Esc then leaves
    // the values as they were, without asking.
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFrmCreditamentoIcmsOp&>(d);
        mostrarAtiva(d);
        f.edtData->setText(proximo);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        // The slash and blanks are removed before comparing, so an emptied field passes even when
        // its separator remains in the text.
        EXPECT_EQ(QString(f.edtData->text()).remove(QLatin1Char('/')).trimmed(), QString());
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    // Leaving gives false, and the two arguments keep 1 March 2024 and 12.5 although the field was
    // changed and emptied on screen.
    EXPECT_FALSE(TFrmCreditamentoIcmsOp::InformarCreditamento(periodo, total));
    EXPECT_EQ(periodo, QDate(2024, 3, 1));
    EXPECT_DOUBLE_EQ(total, 12.5);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral(
                                       "O período de apuração informado não pode ser maior que o mês de movimento do "
                                       "sistema.")));
    // "&Cancelar" asks: No stays, Yes leaves.
    dialogos.limpar();
    // Answers are queued before the dialog opens and are taken in order, one per question.
    dialogos.responder(false).responder(true);
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFrmCreditamentoIcmsOp&>(d);
        mostrarAtiva(d);
        QTest::mouseClick(f.btnCancelar, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(f.btnCancelar, Qt::LeftButton);
        return d.result();
    });
    EXPECT_FALSE(TFrmCreditamentoIcmsOp::InformarCreditamento(periodo, total));
    // One question for each click on the button, and none besides.
    EXPECT_EQ(dialogos.textos().size(), 2);
}

TEST_F(DialogosItensTributos, CstIpiUmMarcadoPelaPortaEPeloKit)
{
    // An empty register answers an empty code without showing anything.
    banco.executar(QStringLiteral("DELETE FROM CST_IPI"));
    // Set by the script, so it stays false as long as no dialog reaches the executor.
    bool mostrou = false;
    aoAbrir([&](QDialog& d) {
        mostrou = true;
        return d.result();
    });
    EXPECT_EQ(porta().SelecionaCstIpi(), QString());
    EXPECT_FALSE(mostrou);

    banco.executar(QStringLiteral("INSERT INTO CST_IPI (CODCSTIPI, DESCRICAO) VALUES ('99', 'OUTRAS SAIDAS')"));
    banco.executar(QStringLiteral("INSERT INTO CST_IPI (CODCSTIPI, DESCRICAO) VALUES ('50', 'SAIDA TRIBUTADA')"));
    banco.executar(QStringLiteral("INSERT INTO CST_IPI (CODCSTIPI, DESCRICAO) VALUES ('53', 'SAIDA NAO TRIBUTADA')"));
    // This script is used twice, first through the port and then through the kit detail, so both
    // must show the same list.
    aoAbrir([](QDialog& d) {
        auto& f = static_cast<TfrmSelCstIpi&>(d);
        mostrarAtiva(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Seleção de CST IPI"));
        EXPECT_EQ(f.chkListCstIpi->count(), 3);
        // A plain return guards item(2) below, since the fatal assertions of the test library
        // cannot be used in a lambda that returns a value.
        if (f.chkListCstIpi->count() != 3)
            return d.result();
        // The rows were inserted as 99, 50, 53 but the list begins with 50, so it is ordered by
        // code and item 2 is 99.
        EXPECT_EQ(f.chkListCstIpi->item(0)->text(), QStringLiteral("50 - SAIDA TRIBUTADA"));
        f.chkListCstIpi->item(0)->setCheckState(Qt::Checked);
        f.chkListCstIpi->item(2)->setCheckState(Qt::Checked);
        // Ticking 99 has unticked 50: one code at most is chosen, and the last tick wins.
        EXPECT_EQ(f.chkListCstIpi->item(0)->checkState(), Qt::Unchecked);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        return d.result();
    });
    // The answer is the bare code, without the description shown beside it in the list.
    EXPECT_EQ(porta().SelecionaCstIpi(), QStringLiteral("99"));
    // The kit detail reaches the same choice on its own connection.
    const auto& kit = Registro<TFrmDetalhamentoDeKit::TSelecaoCstIpi>::atual();
    // The reference is checked before the call because an empty std::function throws when called.
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit(TConexao::get()->GetConexao()), QStringLiteral("99"));
    // OK with nothing ticked is a cancel.
    aoAbrir([](QDialog& d) {
        QTest::mouseClick(static_cast<TfrmSelCstIpi&>(d).btnOk, Qt::LeftButton);
        return d.result();
    });
    // The answer is an empty code, the same as for an empty register, so callers see one value for
    // no choice.
    EXPECT_EQ(porta().SelecionaCstIpi(), QString());
}

}  // namespace

}  // namespace teste_invoicing_dialogs_taxes_screens_dialogos_itens_tributos_test
