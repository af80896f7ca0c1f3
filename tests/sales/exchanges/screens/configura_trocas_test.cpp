/*
 * Exercises the exchange settings screen from its registered slot to the database rows it writes.
 * abrir puts its own modal executor in place, so the call through the slot shows the form, runs
 * the test's steps on it and comes back with the dialog's result. Assertions inside the steps look
 * at the live form; those after abrir look at the messages and tables. One test saves through OK,
 * the other leaves with Esc.
 */
#include "sales/exchanges/screens/frm_configura_trocas.h"

#include "../configura_trocas_teste.h"
#include "core/screens/dialogo_modal.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "support/tabela_controles_tela.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_exchanges_screens_configura_trocas_test {

using namespace Qt::Literals::StringLiterals;

// The settings screen opened through its slot; Passos drives the shown form.
class TelaConfiguraTrocas : public ConfiguraTrocasTeste {
protected:
    void SetUp() override
    {
        ConfiguraTrocasTeste::SetUp();
        TFrmConfiguraTrocas::Registrar();
    }
    void TearDown() override
    {
        Registro<TTelaConfiguraTrocas>::registrar({});
        ConfiguraTrocasTeste::TearDown();
    }
    // Opens the screen through its slot and gives back the dialog's result, or -1 if no dialog was
    // run. The executor stands only for this call. Passos gets a form already shown and active,
    // because focus checks and key events depend on an active window.
    int abrir(const std::function<void(TFrmConfiguraTrocas&)>& Passos)
    {
        int resultado = -1;
        Registro<dialogoModal::Executor>::Substituicao executor([&](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            // The cast is unchecked: it holds as long as the only dialog run during the call is
            // the settings form.
            Passos(static_cast<TFrmConfiguraTrocas&>(d));
            return resultado = d.result();
        });
        Registro<TTelaConfiguraTrocas>::atual()();
        QApplication::processEvents();
        // processEvents can leave deleteLater requests pending, so they are delivered here, before
        // the fixture's connection goes away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return resultado;
    }
    static void enter(QWidget* W)
    {
        QTest::keyClick(W, Qt::Key_Return);
        QApplication::processEvents();
    }
};

// The engine's controls stand on the form, which fits the screen; a code
// typed and left with Enter is padded and picks its row in the list; a
// permission tick opens its list; OK saves both and closes as accepted.
TEST_F(TelaConfiguraTrocas, DigitaEGrava)
{
    validos();
    const int resultado = abrir([&](TFrmConfiguraTrocas& t) {
        EXPECT_EQ(controlesAusentes(t.ControlesNomeados(), controlesConfiguraTrocas::Nomes), "");
        for (const char* n : {"rbtAbateFinancFinalTrocaNao", "rbtAbateFinancFinalTrocaSim",
                              "rbtAbateFinancFinalTrocaPerguntar", "btnInfoTPOIdent", "btnAjudaAbatimentoFinanceiro",
                              "btnCasasDecimais", "btnInforVendedor"})
            EXPECT_TRUE(t.ControlesNomeados().Tem(QLatin1String(n))) << n;
        EXPECT_EQ(t.windowTitle(), u"Configurações da Troca"_s);
        EXPECT_LE(t.frameGeometry().width(), 1366);
        EXPECT_LE(t.frameGeometry().height(), 768);

        auto* codigo = t.findChild<QLineEdit*>(u"edtTpoIdentificado"_s);
        codigo->setFocus();
        QTest::keyClicks(codigo, u"x1"_s);
        // The x is refused while typing; Enter then pads 1 to 001.
        EXPECT_EQ(codigo->text(), u"1"_s);
        enter(codigo);
        EXPECT_EQ(codigo->text(), u"001"_s);
        EXPECT_EQ(t.findChild<QComboBox*>(u"cmbTpoIdentificado"_s)->currentText(), u"DEVOLUCAO IDENT"_s);
        EXPECT_NE(QApplication::focusWidget(), codigo);

        auto* outro = t.findChild<QLineEdit*>(u"edtTpoNaoIdentificado"_s);
        // Operation 3 is refused on Enter: the field is emptied, keeps the focus, and the first
        // expected message appears. The 2 set afterwards gets no Enter, yet is saved as 002.
        outro->setText(u"3"_s);
        outro->setFocus();
        enter(outro);
        EXPECT_EQ(outro->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), outro);
        outro->setText(u"2"_s);

        auto* caixa = t.findChild<QCheckBox*>(u"chkUsuarioReimpressao"_s);
        auto* usuarios = t.findChild<QListWidget*>(u"lstUsuarioReimpressao"_s);
        EXPECT_FALSE(usuarios->isEnabled());
        // The tab page must be current before the click. The click is aimed near the left edge,
        // since a check box reacts only over its box and text, not over the empty width.
        t.findChild<QTabWidget*>(u"pgcConfiguracoes"_s)->setCurrentIndex(1);
        QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
        QApplication::processEvents();
        EXPECT_TRUE(usuarios->isEnabled());
        usuarios->item(1)->setCheckState(Qt::Checked);
        QTest::mouseClick(t.findChild<QPushButton*>(u"btnOK"_s), Qt::LeftButton);
        QApplication::processEvents();
    });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_THAT(dialogos.textos(), ::testing::ElementsAre(u"Tipo de operação não é válido para troca de mercadorias."_s,
                                                          u"Parâmetros de troca gravados com sucesso."_s));
    // The three columns joined: 001, 002 and the permission flag 1.
    EXPECT_EQ(valor(u"SELECT CODOPERDOCTOIDENT || CODOPERDOCTONAOIDENT || PERMITEREIMPRESSAO FROM PARAMTROCAS"_s)
                  .toString(),
              u"0010021"_s);
    EXPECT_EQ(valor(u"SELECT REIMPRIMIRCOMPROVANTE FROM PERMISSAOUSUARIOTROCA WHERE USUARIO = 'DUDA'"_s).toInt(), 1);
}

// Esc leaves as cancelled and writes nothing.
TEST_F(TelaConfiguraTrocas, EscCancela)
{
    validos();
    const int resultado = abrir([&](TFrmConfiguraTrocas& t) {
        t.findChild<QLineEdit*>(u"edtTpoIdentificado"_s)->setFocus();
        // Sent to the focused field, from where the key has to reach the form.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(t.isVisible());
    });
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_TRUE(valor(u"SELECT CODOPERDOCTOIDENT FROM PARAMTROCAS"_s).isNull());
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PERMISSAOUSUARIOTROCA"_s).toInt(), 0);
}

}  // namespace teste_sales_exchanges_screens_configura_trocas_test
