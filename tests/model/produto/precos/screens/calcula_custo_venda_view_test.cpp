/*
 * Drives the cost and sale price dialog as a user would and checks both the figures it shows and
 * the record it leaves behind. A test stores the settings, builds the dialog and hands executar a
 * script; executar registers that script as the modal runner, so Executa() runs it in place of
 * waiting for a user. Questions and warnings go to dialogos, which holds the queued answers and
 * the texts shown. Session, calculation and settings are singletons shared by the whole program,
 * so TearDown destroys them after each test.
 */
#include "model/produto/precos/screens/calcula_custo_venda_view.h"

#include "access/sessao/sessao.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "model/produto/precos/calcula_custo_venda_bo.h"
#include "model/produto/precos/configuracao_calculo_manual_dao.h"
#include "model/produto/precos/configuracao_exemplo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_precos_screens_calcula_custo_venda_view_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Compared character by character with the dialog's warning, including the \r line breaks. The
// text holds accented letters, so it has to be read with fromUtf8 and not as Latin-1.
const char* const kSemNotaNemAlteracao =
    "O sistema está configurado para:\r   - buscar o preço de compra da NF; \r   - não permitir alterar o "
    "preço;\rNão foi localizado nota de entrada para o produto, por isso não será possível definir \ro preço "
    "de compra para calcular o custo.";

// Branch 01 and user ADMIN logged; the settings of the worked example, every
// component open to change.
class TelaCalculoCustoVenda : public TesteComBanco {
protected:
    // The branch and user set here are the ones the confirmed record must carry in CODEMPRESA and
    // USUARIO. The two services stand in for what the dialog would ask of the rest of the program.
    void SetUp() override
    {
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
        // Supervisor authorisation is refused and counted, so a test can tell that it was asked
        // for and that the refusal held.
        servicos.AutorizarSupervisor = [this] {
            ++autorizacoes;
            return false;
        };
        servicos.NomeFornecedor = [](const QString& c) { return QStringLiteral("FORNECEDOR ") + c; };
    }
    void TearDown() override
    {
        // The runner registered by executar holds references to that call's arguments, so it must
        // not outlive the test.
        Registro<dialogoModal::Executor>::registrar({});
        TSessao::destruirInstancia();
        TCalculaCustoVendaBO::destruirInstancia();
        TConfiguracaoCalculoManualController::destruirInstancia();
    }

    // Has to run before executar when the test needs settings; a test that skips it gets the
    // unconfigured case. A failed ASSERT leaves just this helper, and the test body goes on.
    void gravarConfiguracao() { ASSERT_TRUE(TConfiguracaoCalculoManualController::get()->Inserir(configuracao)); }

    // The dialog for product 000001, run by the test while it is open.
    int executar(TfrmCalculaCustoVenda& tela, const std::function<void(TfrmCalculaCustoVenda&)>& roteiro)
    {
        // The trailing blank is deliberate: edtCodProduto and the record's CODPROD are both
        // expected as "000001", which shows that the code is trimmed.
        tela.CodProd = QStringLiteral("000001 ");
        tela.DescricaoProduto = QStringLiteral("PARAFUSO");
        // The cast to the concrete dialog is unchecked, so the script must not lead to another
        // kind of dialog being run through this registry. The value handed back is whatever the
        // script's clicks left in the dialog: Accepted after a confirmation, otherwise not.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            roteiro(static_cast<TfrmCalculaCustoVenda&>(d));
            return d.result();
        });
        return tela.Executa();
    }
    static double valor(const TfrmCalculaCustoVenda& t, const char* edit)
    {
        return t.Edit(QLatin1String(edit))->Value();
    }
    // The user types into the edit (after clearing it) and leaves it.
    static void digitar(TfrmCalculaCustoVenda& t, const char* edit, const char* texto)
    {
        // Real key events are sent because the dialog tells typed values from values set by code.
        // SaiEdit is called directly, so the recalculation on leaving the edit does not depend on
        // window focus.
        TNumEdit* e = t.Edit(QLatin1String(edit));
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, QLatin1String(texto));
        t.SaiEdit(e);
    }

    // A member so that a test can change single settings before gravarConfiguracao writes them.
    TConfiguracaoCalculoManual configuracao = configuracaoDoExemplo(true);
    TServicosCalculoCustoVenda servicos;
    int autorizacoes = 0;
    DialogosRoteirizados dialogos;
};

// Full path from parameters to confirmed record. The sale price is 30% above the cost, 115 * 1.3 =
// 149.5, and the operational profit is given over the sale price: 18.115 / 149.5 = 12.1171% at
// four decimals.
TEST_F(TelaCalculoCustoVenda, CalculaEConfirma)
{
    gravarConfiguracao();
    TfrmCalculaCustoVenda tela(servicos);
    const int resultado = executar(tela, [&](TfrmCalculaCustoVenda& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Calcula Preço de Custo/Venda"));
        EXPECT_EQ(t.edtCodProduto->text(), QStringLiteral("000001"));
        EXPECT_FALSE(t.chkUsarDadosUltimaNF->isChecked());  // never bought
        QTest::mouseClick(t.btnOkParametros, Qt::LeftButton);
        EXPECT_TRUE(t.Alterado());
        EXPECT_DOUBLE_EQ(valor(t, "edtPrecoCustoTotal"), 115);
        EXPECT_DOUBLE_EQ(valor(t, "edtVlrPrecoVenda"), 149.5);
        EXPECT_DOUBLE_EQ(valor(t, "edtVlrICMSRecolher"), 8.91);
        EXPECT_DOUBLE_EQ(valor(t, "edtVlrLucroOperacional"), 18.115);
        EXPECT_DOUBLE_EQ(valor(t, "edtPercLucroOperacional"), 12.1171);
        // Unticked before confirming, so the record must say 0 in ATUALIZOUPRECOVENDA while
        // ATUALIZOUPRECOCUSTO stays 1; the calculated sale price is still kept in the record.
        t.chkAtualizaPrecoVenda->setChecked(false);
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    EXPECT_EQ(resultado, int(QDialog::Accepted));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The record belongs to the dialog object and is read after Executa() returns, so tela has to
    // outlive the run.
    ASSERT_NE(tela.PrecoCustoVenda, nullptr);
    const TPrecoCustoVendaCalculado& p = *tela.PrecoCustoVenda;
    EXPECT_EQ(p.GetCODPROD(), QStringLiteral("000001"));
    EXPECT_EQ(p.GetCODEMPRESA(), QStringLiteral("01"));
    EXPECT_EQ(p.GetUSUARIO(), QStringLiteral("ADMIN"));
    EXPECT_EQ(p.GetNUMERONF(), QString());
    EXPECT_EQ(p.GetUSOUDADOSULTIMANF(), 0);
    EXPECT_EQ(p.GetUSOUDADOSULTIMOCALCULO(), 1);
    EXPECT_EQ(p.GetUSOUDADOSDEFAULT(), 0);
    EXPECT_EQ(p.GetGRAVOUDADOSCALCULADOS(), 1);
    EXPECT_EQ(p.GetATUALIZOUPRECOCUSTO(), 1);
    EXPECT_EQ(p.GetATUALIZOUPRECOVENDA(), 0);
    EXPECT_DOUBLE_EQ(p.GetPRECOVENDA(), 149.5);
    EXPECT_TRUE(p.GetDATAREGISTRO().isValid());
    // The time changes from run to run, so just its length of eight characters is checked.
    EXPECT_EQ(p.GetHORAREGISTRO().size(), 8);
}

// Amount and percentage of a component are two views of one value. The edit's Tag remembers
// whether the amount was typed: 1 makes the amount set the percentage, 0 makes the percentage set
// the amount.
TEST_F(TelaCalculoCustoVenda, ValorDigitadoDaOPercentualEOPercentualGoverna)
{
    gravarConfiguracao();
    TfrmCalculaCustoVenda tela(servicos);
    executar(tela, [&](TfrmCalculaCustoVenda& t) {
        QTest::mouseClick(t.btnOkParametros, Qt::LeftButton);
        digitar(t, "edtPrecoCompra", "200");
        // Typing 10 over a purchase price of 200 gives 10 / 200 = 5%, and the amount typed stays
        // on the screen.
        digitar(t, "edtVlrFrete", "10");
        EXPECT_EQ(TfrmCalculaCustoVenda::Tag(t.Edit(QStringLiteral("edtVlrFrete"))), 1);
        EXPECT_DOUBLE_EQ(t.PrecoCustoVenda->GetPERCFRETE(), 5);
        EXPECT_DOUBLE_EQ(valor(t, "edtVlrFrete"), 10);
        EXPECT_DOUBLE_EQ(valor(t, "edtPercFrete"), 5);

        // Typing the percentage puts the amount's Tag back to 0. The 30 set by code below is
        // therefore replaced on leaving the edit by 5% of 200, which is 10.
        digitar(t, "edtPercFrete", "5");
        EXPECT_EQ(TfrmCalculaCustoVenda::Tag(t.Edit(QStringLiteral("edtVlrFrete"))), 0);
        // A value that reaches the edit without being typed does not govern.
        t.Edit(QStringLiteral("edtVlrFrete"))->SetValue(30);
        t.SaiEdit(t.Edit(QStringLiteral("edtVlrFrete")));
        EXPECT_DOUBLE_EQ(valor(t, "edtVlrFrete"), 10);

        // Only digits and the comma are typed.
        digitar(t, "edtPercIPI", "1a.2");
        // The letter and the point are both dropped, so "1a.2" becomes 12 and not 1.2.
        EXPECT_DOUBLE_EQ(t.PrecoCustoVenda->GetPERCIPI(), 12);

        // With a tax substitution there is no ICMS to be paid, typed or not.
        digitar(t, "edtPercSubsTributaria", "2");
        EXPECT_DOUBLE_EQ(valor(t, "edtPercICMSRecolher"), 0);
        EXPECT_DOUBLE_EQ(valor(t, "edtVlrICMSRecolher"), 0);
        digitar(t, "edtVlrICMSRecolher", "7");
        EXPECT_DOUBLE_EQ(t.PrecoCustoVenda->GetPERCICMSRECOLHER(), 0);
        EXPECT_DOUBLE_EQ(t.PrecoCustoVenda->GetVLRICMSRECOLHER(), 0);

        // No purchase price: nothing to show.
        digitar(t, "edtPrecoCompra", "0");
        // The edit is left blank rather than showing a zero, and Alterado() turns false, so no
        // calculated data is pending any more.
        EXPECT_EQ(t.Edit(QStringLiteral("edtPrecoCustoTotal"))->text(), QString());
        EXPECT_FALSE(t.Alterado());
    });
}

TEST_F(TelaCalculoCustoVenda, DescartarPerguntaENaoFecha)
{
    gravarConfiguracao();
    TfrmCalculaCustoVenda tela(servicos);
    // Answers are used in the order queued: the first refuses to discard and keeps the dialog open
    // with its figures, the second accepts and closes it.
    dialogos.responder(false).responder(true);
    const int resultado = executar(tela, [&](TfrmCalculaCustoVenda& t) {
        QTest::mouseClick(t.btnOkParametros, Qt::LeftButton);
        QTest::mouseClick(t.btnSair, Qt::LeftButton);
        EXPECT_TRUE(t.isVisible());
        EXPECT_DOUBLE_EQ(valor(t, "edtPrecoCustoTotal"), 115);
        QTest::mouseClick(t.btnSair, Qt::LeftButton);
        EXPECT_FALSE(t.isVisible());
    });
    EXPECT_NE(resultado, int(QDialog::Accepted));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Existem dados calculados que não foram salvos, ao continuar os valores "
                                           "serão descartados.\r\rDeseja continuar?"),
                            QStringLiteral("Existem dados calculados que não foram salvos, ao continuar os valores "
                                           "serão descartados.\r\rDeseja continuar?")));
}

TEST_F(TelaCalculoCustoVenda, PrecoDaNotaExigidoSemNotaNemAlteracao)
{
    // With both settings at 0 the purchase price must come from an invoice and cannot be typed,
    // while this product has no entry invoice.
    configuracao.SetPRECOCOMPRANFPARAM(0);
    configuracao.SetALTERAPRECOCOMPRA(0);
    gravarConfiguracao();
    TfrmCalculaCustoVenda tela(servicos);
    executar(tela, [&](TfrmCalculaCustoVenda& t) {
        // The dialog ticks the invoice option itself and locks it. Just the price is closed to
        // typing; the IPI amount, whose settings were left alone, stays open.
        EXPECT_TRUE(t.chkUsarDadosUltimaNF->isChecked());
        EXPECT_FALSE(t.chkUsarDadosUltimaNF->isEnabled());
        EXPECT_FALSE(t.Edit(QStringLiteral("edtPrecoCompra"))->isEnabled());
        EXPECT_TRUE(t.Edit(QStringLiteral("edtVlrIPI"))->isEnabled());
        // Showing the dialog a second time must not repeat the warning, which is why exactly one
        // text is expected below.
        t.hide();
        t.show();
    });
    EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(kSemNotaNemAlteracao)));
}

// No settings are stored here. The click on the parameters' button leaves the record null and one
// message, and the supervisor is asked once and refuses.
TEST_F(TelaCalculoCustoVenda, SemConfiguracaoNaoCalcula)
{
    TfrmCalculaCustoVenda tela(servicos);
    executar(tela, [&](TfrmCalculaCustoVenda& t) {
        QTest::mouseClick(t.btnOkParametros, Qt::LeftButton);
        EXPECT_EQ(t.PrecoCustoVenda, nullptr);
    });
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("É necessário realizar a configuração padrão.")));
    EXPECT_EQ(autorizacoes, 1);
}

}  // namespace

}  // namespace teste_model_produto_precos_screens_calcula_custo_venda_view_test
