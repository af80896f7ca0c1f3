/*
 * Scans the components of kit 000010 into the real validation dialog and checks what the caller's
 * list holds afterwards. The list belongs to the fixture and is lent to the dialog by pointer, so
 * it can be read once the dialog is gone. Each test passes its steps to validar, which registers
 * them as the modal executor before it opens the dialog; the steps have to close the dialog
 * themselves.
 */
#include "sales/dialogs/screens/f_valida_componentes_kit.h"

#include "../kit_teste.h"
#include "core/screens/dialogo_modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_dialogs_screens_f_valida_componentes_kit_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

class TelaValidaComponentesKit : public KitTeste {
protected:
    QList<TComponenteValidado> componentes;

    void SetUp() override
    {
        KitTeste::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        KitTeste::TearDown();
    }
    // Passos is captured by value because the registered executor stays in place after this method
    // returns, until TearDown empties it.
    bool validar(double Quantidade, std::function<void(QDialog&, QLineEdit&)> Passos)
    {
        Registro<dialogoModal::Executor>::registrar([Passos](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            EXPECT_LE(d.frameGeometry().width(), 1366);
            EXPECT_LE(d.frameGeometry().height(), 768);
            Passos(d, *d.findChild<QLineEdit*>(u"EdtProduto"_s));
            return d.result();
        });
        TFValidaComponentesKit dialogo;
        // The list must be attached before Validar runs, since the scans are stored in it.
        dialogo.Componentes = &componentes;
        return dialogo.Validar(u"000010"_s, TTabelaValidacaoKit::ParaPed, Quantidade);
    }
    // Sets the focus again before each scan, so that a scan does not depend on where the previous
    // Return left it.
    static void escanear(QLineEdit& Campo, const QString& Texto, int Vezes)
    {
        for (int i = 0; i < Vezes; ++i) {
            Campo.setFocus();
            QTest::keyClicks(&Campo, Texto);
            QTest::keyClick(&Campo, Qt::Key_Return);
        }
    }
};

// Three kits: six scans of 000001 and three of 000002 through the product
// field, then "&Ok"; one scan short is refused with the focus back on the
// field.
TEST_F(TelaValidaComponentesKit, EscaneiaEConfirma)
{
    // One kit takes two of 000001 and one of 000002, so three kits need 6 and 3. Five scans of
    // 000001 leave it one short for the first OK, and the single scan after that brings it to 6.
    const bool ok = validar(3, [](QDialog& d, QLineEdit& campo) {
        escanear(campo, u"1"_s, 5);
        escanear(campo, u"2"_s, 3);
        auto* grade = d.findChild<QTableWidget*>(u"GridComponentes"_s);
        ASSERT_EQ(grade->rowCount(), 2);
        EXPECT_EQ(grade->item(0, 1)->text(), u"CAFÉ"_s);
        QTest::mouseClick(d.findChild<QPushButton*>(u"BtnOk"_s), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(campo.hasFocus());
        escanear(campo, u"1"_s, 1);
        EXPECT_EQ(campo.text(), QString());
        QTest::mouseClick(d.findChild<QPushButton*>(u"BtnOk"_s), Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    // OK is clicked twice but one message is expected, so the second click must pass in silence.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O componente '000001' está com a quantidade inválida!"_s));
    ASSERT_EQ(componentes.size(), 2);
    EXPECT_EQ(componentes[0].Quantidade, 6);
    EXPECT_EQ(componentes[1].Quantidade, 3);
}

// Esc asks; Yes leaves without validating and drops the kit's scans.
TEST_F(TelaValidaComponentesKit, EscSaiSemValidar)
{
    // The answer is queued before the dialog opens, because Esc asks its question while the steps
    // are still running.
    dialogos.responder(true);
    const bool ok = validar(1, [](QDialog&, QLineEdit& campo) {
        escanear(campo, u"1"_s, 2);
        QTest::keyClick(&campo, Qt::Key_Escape);
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(componentes.isEmpty());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Os componentes não serão validados.\rTem certeza que deseja sair?"_s));
}

}  // namespace

}  // namespace teste_sales_dialogs_screens_f_valida_componentes_kit_test
