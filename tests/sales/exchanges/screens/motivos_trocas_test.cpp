/*
 * Exercises the register of exchange reasons with key presses and clicks on its real widgets. The
 * fixture puts the form in its slot, and abrir swaps the modal executor for one that shows the
 * form, runs the test's steps on it and then reads its result, so no modal loop blocks the test.
 * What outlives the form, such as the dialog texts and the captured list, is checked after abrir
 * returns.
 */
#include "sales/exchanges/screens/frm_motivos_trocas.h"

#include "../motivos_trocas_teste.h"
#include "core/screens/dialogo_modal.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "support/tabela_controles_tela.h"

#include <QApplication>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_exchanges_screens_motivos_trocas_test {

using namespace Qt::Literals::StringLiterals;

// The register opened through its slot; Passos drives the shown form.
class TelaMotivosTrocas : public MotivosTrocasTeste {
protected:
    void SetUp() override
    {
        MotivosTrocasTeste::SetUp();
        TFrmMotivosTrocas::Registrar();
    }
    void TearDown() override
    {
        Registro<TTelaMotivosTrocas>::registrar({});
        MotivosTrocasTeste::TearDown();
    }
    // Returns the form's result, or -1 when the slot never reached the executor.
    int abrir(const std::function<void(TFrmMotivosTrocas&)>& Passos)
    {
        int resultado = -1;
        Registro<dialogoModal::Executor>::Substituicao executor([&](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            Passos(static_cast<TFrmMotivosTrocas&>(d));
            return resultado = d.result();
        });
        Registro<TTelaMotivosTrocas>::atual()();
        QApplication::processEvents();
        // processEvents does not deliver deferred deletes outside an event loop, so they are
        // flushed here; the check that Instancia() is null after closing depends on the form being
        // gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return resultado;
    }
    // The key goes to the focused widget, as real typing would, and falls back to the form when
    // nothing has focus.
    static void tecla(QWidget& Tela, Qt::Key Tecla)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &Tela, Tecla);
        QApplication::processEvents();
    }
};

// The engine's controls stand on the form, which fits the screen also with
// the grid shown; F2 includes what is typed (upper-cased), a blank code
// left with Enter opens the grid, Esc there resets, and Esc then leaves.
TEST_F(TelaMotivosTrocas, TeclasIncluemPesquisamESaem)
{
    abrir([&](TFrmMotivosTrocas& t) {
        EXPECT_EQ(controlesAusentes(t.ControlesNomeados(), controlesMotivosTrocas::Nomes), "");
        EXPECT_EQ(t.windowTitle(), u"Motivos de trocas"_s);
        EXPECT_EQ(TFrmMotivosTrocas::Instancia(), &t);
        auto* codigo = t.findChild<QLineEdit*>(u"edtCodigo"_s);
        auto* descricao = t.findChild<QLineEdit*>(u"edtDescricao"_s);
        auto* grade = t.findChild<QTableWidget*>(u"grdMotivos"_s);
        EXPECT_FALSE(grade->isVisible());

        tecla(t, Qt::Key_F2);
        EXPECT_EQ(QApplication::focusWidget(), descricao);
        QTest::keyClicks(descricao, u"defeito"_s);
        EXPECT_EQ(descricao->text(), u"DEFEITO"_s);
        QTest::mouseClick(t.findChild<QPushButton*>(u"btnOk"_s), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_GT(idDe(u"DEFEITO"_s), 0);

        tecla(t, Qt::Key_F5);
        EXPECT_EQ(QApplication::focusWidget(), codigo);
        QTest::keyClicks(codigo, u"a1"_s);
        // The letter is dropped from "a1", leaving "1".
        EXPECT_EQ(codigo->text(), u"1"_s);
        codigo->clear();
        tecla(t, Qt::Key_Return);
        EXPECT_TRUE(grade->isVisible());
        EXPECT_TRUE(t.findChild<QPushButton*>(u"btnVoltar"_s)->isVisible());
        EXPECT_EQ(grade->rowCount(), 1);
        // Measured while the grid is visible, the state in which the form needs the most room.
        EXPECT_LE(t.frameGeometry().width(), 1366);
        EXPECT_LE(t.frameGeometry().height(), 768);
        tecla(t, Qt::Key_Escape);
        EXPECT_FALSE(grade->isVisible());
        EXPECT_TRUE(t.isVisible());
        tecla(t, Qt::Key_Escape);
        EXPECT_FALSE(t.isVisible());
    });
    // ElementsAre is exact: a second message anywhere in the steps would fail here.
    EXPECT_THAT(dialogos.textos(), ::testing::ElementsAre(u"Motivo incluído com sucesso."_s));
    EXPECT_EQ(TFrmMotivosTrocas::Instancia(), nullptr);
}

// F6 previews the list, whose pages are drawn on A4.
TEST_F(TelaMotivosTrocas, ListaDesenhada)
{
    motivo(u"DEFEITO"_s);
    abrir([&](TFrmMotivosTrocas& t) {
        tecla(t, Qt::Key_F6);
        tecla(t, Qt::Key_Escape);
    });
    ASSERT_EQ(lista.titulos.size(), 1);
    // Declared before the writer, so the writer is destroyed first and the folder is removed after
    // it.
    QTemporaryDir pasta;
    QPdfWriter pdf(pasta.filePath(u"lista.pdf"_s));
    EXPECT_EQ(lista.desenho(pdf), 1);
}

}  // namespace teste_sales_exchanges_screens_motivos_trocas_test
