/*
 * Checks the settings dialog of the manual cost calculation by filling its controls, clicking its
 * buttons and reading the stored row back through the controller. Each run builds a new dialog and
 * hands it to a script through the modal runner, so values seen in a second run come from what was
 * written and not from leftover widgets. Message texts are collected in dialogos, and the runner
 * and the controller singleton are dropped after each test.
 */
#include "model/produto/precos/screens/configuracao_calculo_manual_view.h"

#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "model/produto/precos/configuracao_calculo_manual_dao.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_precos_screens_configuracao_calculo_manual_view_test {

using ::testing::ElementsAre;

namespace {

class TelaConfiguracaoCalculo : public TesteComBanco {
protected:
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        TConfiguracaoCalculoManualController::destruirInstancia();
    }
    // Runs roteiro while a newly built dialog is open. The dialog dies when this returns, so a
    // script must not keep references to its controls; the result code is not passed on, and tests
    // judge by messages and stored data.
    void executar(const std::function<void(TfrmConfigCalculoManual&)>& roteiro)
    {
        TfrmConfigCalculoManual tela;
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            roteiro(static_cast<TfrmConfigCalculoManual&>(d));
            return d.result();
        });
        tela.Executa();
    }
    // Gives the caller its own copy of the stored settings, or null when none has been written
    // yet.
    std::unique_ptr<TConfiguracaoCalculoManual> lida() { return TConfiguracaoCalculoManualController::get()->Retornar(); }

    DialogosRoteirizados dialogos;
};

TEST_F(TelaConfiguracaoCalculo, GravaELeAConfiguracao)
{
    executar([&](TfrmConfigCalculoManual& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Configurações"));
        // State before any settings exist: IPI is taken from the invoice, while insurance is fixed
        // on the parameter and its choice is locked.
        EXPECT_TRUE(t.Controle<QRadioButton>("rbtIPIDadoNF")->isChecked());
        EXPECT_TRUE(t.Controle<QRadioButton>("rbtSeguroParam")->isChecked());
        EXPECT_FALSE(t.Controle<QRadioButton>("rbtSeguroParam")->isEnabled());
        t.Controle<QRadioButton>("rbtIPIParam")->setChecked(true);
        t.Controle<QCheckBox>("chkAlteraFrete")->setChecked(true);
        t.Controle<TNumEdit>("edtIPI")->SetValue(10);
        // 250 and 150 are accepted here although IPI is refused above 100: the price and the
        // markup are not held to that limit.
        t.Controle<TNumEdit>("edtVlrPrecoCompra")->SetValue(250);
        t.Controle<TNumEdit>("edtMarkup")->SetValue(150);
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Dados gravados com sucesso.")));
    auto c = lida();
    ASSERT_NE(c, nullptr);
    // 1 stands for the parameter and 0 for the invoice: IPI was switched to the parameter, freight
    // was left on the invoice, and insurance has its locked choice.
    EXPECT_EQ(c->GetIPINFPARAM(), 1);
    EXPECT_EQ(c->GetFRETENFPARAM(), 0);
    EXPECT_EQ(c->GetSEGURONFPARAM(), 1);
    EXPECT_EQ(c->GetALTERAFRETE(), 1);
    EXPECT_EQ(c->GetALTERAIPI(), 0);
    EXPECT_DOUBLE_EQ(c->GetIPIVLRDEFAULT(), 10);
    EXPECT_DOUBLE_EQ(c->GetPRECOCOMPRAVLRDEFAULT(), 250);
    EXPECT_DOUBLE_EQ(c->GetMARKUPVLRDEFAULT(), 150);

    // Shown again, changed and written over the same row.
    dialogos.limpar();
    executar([&](TfrmConfigCalculoManual& t) {
        EXPECT_TRUE(t.Controle<QRadioButton>("rbtIPIParam")->isChecked());
        EXPECT_TRUE(t.Controle<QCheckBox>("chkAlteraFrete")->isChecked());
        EXPECT_DOUBLE_EQ(t.Controle<TNumEdit>("edtIPI")->Value(), 10);
        // Clearing unticks the boxes and zeroes the numbers but leaves the invoice or parameter
        // choice alone. That is why the row saved next has IPI 0 and still IPINFPARAM 1.
        QTest::mouseClick(t.btnLimpar, Qt::LeftButton);
        EXPECT_FALSE(t.Controle<QCheckBox>("chkAlteraFrete")->isChecked());
        EXPECT_TRUE(t.Controle<QRadioButton>("rbtIPIParam")->isChecked());
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    // The second save must update the existing row; a count of 2 would mean it was inserted again.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAOCALCULOMANUAL")).toInt(), 1);
    c = lida();
    EXPECT_EQ(c->GetALTERAFRETE(), 0);
    EXPECT_DOUBLE_EQ(c->GetIPIVLRDEFAULT(), 0);
    EXPECT_EQ(c->GetIPINFPARAM(), 1);
}

TEST_F(TelaConfiguracaoCalculo, PercentuaisForaDaFaixaRecusados)
{
    executar([&](TfrmConfigCalculoManual& t) {
        t.Controle<TNumEdit>("edtIPI")->SetValue(150);
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
        // IPI goes back to 0 so that the next refusal can come just from the commission. Zero
        // itself passes, since the two clicks give exactly two messages.
        t.Controle<TNumEdit>("edtIPI")->SetValue(0);
        t.Controle<TNumEdit>("edtComissao")->SetValue(-1);
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
        EXPECT_TRUE(t.isVisible());
    });
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O valor não pode ser maior que 100."),
                                               QStringLiteral("O valor deve ser maior que zero.")));
    // A refused value keeps the dialog open and writes nothing, so there is still no settings row.
    EXPECT_EQ(lida(), nullptr);
}

}  // namespace

}  // namespace teste_model_produto_precos_screens_configuracao_calculo_manual_view_test
