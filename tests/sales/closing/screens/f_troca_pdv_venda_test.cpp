/*
 * Checks the exchange dialog from the keys typed in it down to what it leaves in the engine and in
 * the closing's record. SetUp puts the dialog behind IDialogoTrocaPdvVenda, and abrir calls that
 * interface while a substitute executor shows the form and runs the test's steps in place of a
 * modal loop. Expectations inside the steps look at the live form; those after abrir look at motor
 * and enc, once the form is gone.
 */
#include "sales/closing/screens/f_troca_pdv_venda.h"

#include "../troca_pdv_venda_teste.h"
#include "core/screens/dialogo_modal.h"
#include "sales/closing/dialogo_troca_pdv_venda.h"
#include "support/tabela_controles_tela.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_closing_screens_f_troca_pdv_venda_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The exchange form opened through the closing's slot over the engine
// fixture's counter order and closing; Passos drives the shown form.
class TelaTroca : public TrocaTeste {
protected:
    void SetUp() override
    {
        TrocaTeste::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        TFTrocaPdvVenda::Registrar();
        cria();
    }
    void TearDown() override
    {
        // These registrations outlive a single test, so each is emptied here. The connection was
        // registered as the raw pointer held by cn, hence it is withdrawn before the base fixture
        // is torn down.
        Registro<IDialogoTrocaPdvVenda>::registrar(nullptr);
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        TrocaTeste::TearDown();
    }
    void abrir(const std::function<void(TFTrocaPdvVenda&)>& Passos)
    {
        // The steps run synchronously inside the executor, with the form shown and made active
        // first so that focus and key events reach it. Whatever result the steps left on the
        // dialog is returned as the modal result.
        Registro<dialogoModal::Executor>::Substituicao executor([&](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            // The cast is unchecked: it relies on the exchange form being the only dialog that
            // comes through this executor.
            Passos(static_cast<TFTrocaPdvVenda&>(d));
            return d.result();
        });
        Registro<IDialogoTrocaPdvVenda>::exigido().Executar(*motor, &enc);
        QApplication::processEvents();
        // processEvents leaves deferred deletes pending, so they are flushed here; a form released
        // with deleteLater would otherwise still exist when the test checks Instancia().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void enter(QWidget* W)
    {
        QTest::keyClick(W, Qt::Key_Return);
        QApplication::processEvents();
    }
};

// The engine's controls stand on the form, which fits the screen; an
// order typed and a line keyed in the grid are handed over with "&Ok",
// and the form goes away.
TEST_F(TelaTroca, DigitaPedidoELinhaEEntrega)
{
    enc.totalVenda = 100;
    abrir([&](TFTrocaPdvVenda& t) {
        EXPECT_EQ(controlesAusentes(t.ControlesNomeados(), controlesTrocaPdvVenda::Nomes), "");
        EXPECT_EQ(t.windowTitle(), u"Formulário de Troca"_s);
        EXPECT_LE(t.frameGeometry().width(), 1366);
        EXPECT_LE(t.frameGeometry().height(), 768);
        EXPECT_EQ(TFTrocaPdvVenda::Instancia(), &t);
        auto* codPedido = t.findChild<QLineEdit*>(u"CodPedido"_s);
        auto* grade = t.findChild<QTableWidget*>(u"StringTroca"_s);
        EXPECT_EQ(grade->horizontalHeaderItem(5)->text(), u"Nº Série"_s);
        EXPECT_EQ(t.findChild<QLineEdit*>(u"VlrLiquido"_s)->text(), u"100,00"_s);

        codPedido->setFocus();
        QTest::keyClicks(codPedido, u"123"_s);
        enter(codPedido);
        // Enter pads the order code to eight digits, 123 becoming 00000123, then shows its
        // customer and moves to the grid.
        EXPECT_EQ(codPedido->text(), u"00000123"_s);
        EXPECT_EQ(t.findChild<QLineEdit*>(u"MostraCliente"_s)->text(), u"MARIA"_s);
        EXPECT_EQ(QApplication::focusWidget(), grade);

        grade->setCurrentCell(0, 0);
        grade->item(0, 0)->setText(u"000001"_s);
        enter(grade);
        EXPECT_EQ(grade->item(0, 1)->text(), u"CAFÉ"_s);
        EXPECT_EQ(grade->item(0, 4)->text(), u"45,00"_s);
        EXPECT_EQ(grade->currentColumn(), 3);
        grade->item(0, 3)->setText(u"2"_s);
        enter(grade);
        EXPECT_EQ(grade->rowCount(), 2);
        // 2 units at 45,00 give 90,00, which after OK is expected as enc.desconto, within the
        // sale's total of 100.
        EXPECT_EQ(t.findChild<QLineEdit*>(u"VlrTroca"_s)->text(), u"90,00"_s);
        EXPECT_FALSE(codPedido->isEnabled());

        QTest::mouseClick(t.findChild<QPushButton*>(u"BtOk"_s), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(t.isVisible());
    });
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(motor->Troca().Flag, 1);
    ASSERT_EQ(motor->Troca().Itens.size(), 1);
    EXPECT_DOUBLE_EQ(enc.desconto, 90);
    EXPECT_EQ(TFTrocaPdvVenda::Instancia(), nullptr);
}

// Esc on an empty order field leaves like "&Sair": the exchange leaves
// the sale.
TEST_F(TelaTroca, EscSaiEDescartaATroca)
{
    // Set beforehand so that the final 0 proves Esc cleared it.
    motor->Troca().Flag = 1;
    abrir([&](TFTrocaPdvVenda& t) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &t, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(t.isVisible());
    });
    EXPECT_EQ(motor->Troca().Flag, 0);
}

}  // namespace

}  // namespace teste_sales_closing_screens_f_troca_pdv_venda_test
