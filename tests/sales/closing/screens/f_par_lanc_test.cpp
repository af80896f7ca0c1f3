// "Financiamento" driven headless through its widgets, as the closing's
// receivables page opens it through its slot: keys, the split typed, the OK
// and Esc, and the size on a 1366×768 screen.
#include "sales/closing/screens/f_par_lanc.h"

#include "../fechamento_teste.h"
#include "core/screens/dialogo_modal.h"
#include "sales/closing/controles_par_lanc.h"
#include "sales/closing/dialogo_par_lanc.h"
#include "support/tabela_controles_tela.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_closing_screens_f_par_lanc_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Opens the real dialog through its registered slot and replaces the modal loop by a function that
// shows it, runs the steps of the test and returns the result.
class TelaParLanc : public FechamentoTeste {
protected:
    // The test's actions, run while the dialog is open; it must be set before Executar, which does
    // not return until they are done.
    std::function<void(TFParLanc&)> passos;

    void SetUp() override
    {
        FechamentoTeste::SetUp();
        cria();
        enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
        visaoEnc.textos[u"TotalVenda"_s] = u"1000,00"_s;
        visaoEnc.textos[u"ValorPago"_s] = u"0,00"_s;
        TFParLanc::Registrar();
        Registro<dialogoModal::Executor>::registrar([this](QDialog& D) {
            D.show();
            // Without an active window there would be no focus widget for tecla to send its keys
            // to.
            QApplication::setActiveWindow(&D);
            QApplication::processEvents();
            EXPECT_LE(D.frameGeometry().width(), 1366);
            EXPECT_LE(D.frameGeometry().height(), 768);
            auto& tela = dynamic_cast<TFParLanc&>(D);
            // The fake view and the real screen must know the same control names; a name missing
            // from the widgets shows up here as text.
            EXPECT_EQ(controlesAusentes(tela.ControlesNomeados(), controlesParLanc::Nomes), "");
            if (passos)
                passos(tela);
            QApplication::processEvents();
            // No modal loop waits for the user here, so a dialog the steps left open counts as
            // rejected. One they closed gives its own result.
            const int resultado = D.isVisible() ? int(QDialog::Rejected) : D.result();
            D.hide();
            return resultado;
        });
    }
    void TearDown() override
    {
        // The executor captures this fixture, so it is taken out before the fixture goes away, and
        // the dialog's slot is emptied with it.
        Registro<dialogoModal::Executor>::registrar({});
        Registro<IDialogoParLanc>::registrar(nullptr);
        FechamentoTeste::TearDown();
    }
    static QLineEdit* campo(TFParLanc& T, const QString& Nome) { return T.findChild<QLineEdit*>(Nome); }
    // Sends the key to whichever widget has the focus, as a keyboard would, and processes the
    // events so that a change of focus is done before the next check.
    static void tecla(Qt::Key Tecla)
    {
        QTest::keyClick(QApplication::focusWidget(), Tecla);
        QApplication::processEvents();
    }
    static QString focado(TFParLanc& T) { return T.Focado(); }
};

TEST_F(TelaParLanc, ASubdivisaoDigitadaComEnterEConfirmadaChegaAoFechamento)
{
    passos = [](TFParLanc& T) {
        EXPECT_EQ(T.windowTitle(), u"Financiamento"_s);
        EXPECT_EQ(campo(T, u"TotalDoPedido"_s)->text(), u"1000,00"_s);
        EXPECT_FALSE(campo(T, u"VencParc01"_s)->isEnabled());
        campo(T, u"Entrada"_s)->setFocus();
        QApplication::processEvents();
        // Up goes back, Enter on again.
        tecla(Qt::Key_Up);
        EXPECT_EQ(focado(T), u"DtEntrada"_s);
        tecla(Qt::Key_Return);
        EXPECT_EQ(focado(T), u"Entrada"_s);
        QTest::keyClicks(campo(T, u"Entrada"_s), u"100"_s);
        tecla(Qt::Key_Return);
        EXPECT_EQ(focado(T), u"QuantParc"_s);
        QTest::keyClicks(campo(T, u"QuantParc"_s), u"3"_s);
        tecla(Qt::Key_Return);
        EXPECT_EQ(focado(T), u"BtOk"_s);
        // The entry and three installments open four boxes; the fifth stays locked. Box 04 holds
        // (1000 − 100) / 3 = 300,00, and box 02 is one month after the movement of 10/12/2026.
        EXPECT_TRUE(campo(T, u"VencParc04"_s)->isEnabled());
        EXPECT_FALSE(campo(T, u"VencParc05"_s)->isEnabled());
        EXPECT_EQ(campo(T, u"VlrParc04"_s)->text(), u"300,00"_s);
        EXPECT_EQ(campo(T, u"VencParc02"_s)->text(), u"10/01/2027"_s);
        T.findChild<QPushButton*>(u"BtOk"_s)->click();
    };
    // Executar returns true because the click on BtOk closed the dialog as accepted; the closing
    // then holds the entry and the three installments.
    EXPECT_TRUE(Registro<IDialogoParLanc>::exigido().Executar(*enc)) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(enc->Estado().ArrayParcelas.size(), 4);
    EXPECT_TRUE(enc->Estado().ReceberInformado);
    EXPECT_EQ(visaoEnc.textos.value(u"ValorPago"_s), u"1000,00"_s);
}

TEST_F(TelaParLanc, EscFechaSemEntregarNadaEUmaDataErradaESegura)
{
    passos = [](TFParLanc& T) {
        campo(T, u"Entrada"_s)->setFocus();
        QTest::keyClicks(campo(T, u"Entrada"_s), u"100"_s);
        tecla(Qt::Key_Return);
        QTest::keyClicks(campo(T, u"QuantParc"_s), u"2"_s);
        tecla(Qt::Key_Return);
        // A due date that is no date, left with Enter.
        QLineEdit* venc = campo(T, u"VencParc02"_s);
        venc->setFocus();
        // Selected first, so that the typed digits replace the proposed date instead of mixing
        // with it.
        venc->selectAll();
        QTest::keyClicks(venc, u"31022027"_s);
        tecla(Qt::Key_Return);
        EXPECT_EQ(focado(T), u"VencParc02"_s);
        // Esc must get out even with the wrong date still in the box; the single message expected
        // below shows that leaving this way does not check it again.
        tecla(Qt::Key_Escape);
    };
    EXPECT_FALSE(Registro<IDialogoParLanc>::exigido().Executar(*enc));
    EXPECT_EQ(dialogos.textos(), QStringList{u"Data Inválida !"_s});
    EXPECT_TRUE(enc->Estado().ArrayParcelas.isEmpty());
    EXPECT_FALSE(enc->Estado().ReceberInformado);
}

}  // namespace

}  // namespace teste_sales_closing_screens_f_par_lanc_test
