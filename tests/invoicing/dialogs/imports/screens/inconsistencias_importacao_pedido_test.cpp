// The list of import findings, driven headless through its widgets: what it
// shows, and whether the clerk may continue.
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/imports/screens/inconsistencias_importacao_pedido.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_imports_screens_inconsistencias_importacao_pedido_test {

namespace {

// The tests call the static Executar, which hands its dialog to the registered executor; the
// lambda there inspects the labels, buttons and grid, clicks one button and returns the result.
// Executar turns that into a yes or no for the caller. Its last argument decides whether
// continuing is offered, and so the buttons, their places and the heading. The executor has to be
// registered before Executar and is cleared after each test.
class InconsistenciasImportacao : public ::testing::Test {
protected:
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    void aoAbrir(std::function<int(QDialog&)> Acao) { Registro<dialogoModal::Executor>::registrar(std::move(Acao)); }

    // One finding has no description and the other has one, so that moving between the rows
    // visibly changes the memo.
    static TInconsistenciasImportacao lista()
    {
        TInconsistenciasImportacao l;
        l.Adiciona(QStringLiteral("O pedido não possui itens."), {});
        l.Adiciona(QStringLiteral("O total pago difere do total do pedido."),
                   QStringLiteral("O pedido está faturado mas o total das formas de pagamento difere do total do pedido."));
        return l;
    }
};

TEST_F(InconsistenciasImportacao, SemContinuarSoFecha)
{
    // Executar is expected to return false, which alone would not show that the lambda ran; this
    // flag does.
    bool visto = false;
    aoAbrir([&](QDialog& d) {
        auto& dlg = static_cast<TInconsistenciasImportacaoPedido&>(d);
        visto = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Inconsistências na importação do pedido"));
        EXPECT_EQ(dlg.lblValorTipoPedido->text(), QStringLiteral("55"));
        EXPECT_EQ(dlg.lblVlrCodPed->text(), QStringLiteral("00000042"));
        // isHidden tells whether the button itself was hidden, whereas isVisible would also depend
        // on the dialog being on screen.
        EXPECT_TRUE(dlg.btnCancelar->isHidden());
        EXPECT_EQ(dlg.btnOk->text(), QStringLiteral("&Ok"));
        // Alone, the button sits at 260, halfway between the 220 and 300 used when both buttons
        // are shown.
        EXPECT_EQ(dlg.btnOk->x(), 260);
        EXPECT_EQ(dlg.lblImportacao->text(),
                  QStringLiteral("Não é possível importar o pedido selecionado devido às inconsistências citadas abaixo."));
        // With tdNenhum there is no document type to show, so the caption goes along with its
        // value.
        EXPECT_TRUE(dlg.lblTipoDocumento->isHidden());
        EXPECT_TRUE(dlg.lblValorTipoDocumento->isHidden());
        EXPECT_EQ(dlg.dbgInconsistencias->rowCount(), 2);
        EXPECT_EQ(dlg.dbgInconsistencias->item(0, 0)->text(), QStringLiteral("O pedido não possui itens."));
        EXPECT_EQ(dlg.mmoDescricao->toPlainText(), QString());
        // Row 0 left the memo empty as its description is empty; selecting row 1 must fill it.
        dlg.dbgInconsistencias->setCurrentCell(1, 0);
        EXPECT_EQ(dlg.mmoDescricao->toPlainText(),
                  QStringLiteral("O pedido está faturado mas o total das formas de pagamento difere do total do pedido."));
        // Even a click on Ok gives false from Executar here, because continuing was not allowed.
        QTest::mouseClick(dlg.btnOk, Qt::LeftButton);
        return d.result();
    });
    EXPECT_FALSE(TInconsistenciasImportacaoPedido::Executar(QStringLiteral("55"), QStringLiteral("00000042"),
                                                            tiposPedido::tdNenhum, lista(), false));
    EXPECT_TRUE(visto);
}

TEST_F(InconsistenciasImportacao, ContinuarOuCancelar)
{
    // Each pass registers a new executor over the last one. Capturing the loop variable by
    // reference holds, since Executar runs the lambda within the same pass.
    for (bool continuar : {true, false}) {
        aoAbrir([&](QDialog& d) {
            auto& dlg = static_cast<TInconsistenciasImportacaoPedido&>(d);
            EXPECT_FALSE(dlg.btnCancelar->isHidden());
            EXPECT_EQ(dlg.btnOk->text(), QStringLiteral("C&ontinuar"));
            EXPECT_EQ(dlg.btnOk->x(), 220);
            EXPECT_EQ(dlg.btnCancelar->x(), 300);
            EXPECT_EQ(dlg.lblImportacao->text(),
                      QStringLiteral("Ocorreram inconsistências na importação do pedido conforme descrito abaixo."));
            EXPECT_FALSE(dlg.lblValorTipoDocumento->isHidden());
            EXPECT_EQ(dlg.lblValorTipoDocumento->text(), QStringLiteral("NF"));
            QTest::mouseClick(continuar ? dlg.btnOk : dlg.btnCancelar, Qt::LeftButton);
            return d.result();
        });
        // The result follows the button: true after "C&ontinuar", false after the cancel button,
        // with the same findings listed in both passes.
        EXPECT_EQ(TInconsistenciasImportacaoPedido::Executar(QStringLiteral("55"), QStringLiteral("00000042"),
                                                             tiposPedido::tdNF, lista(), true),
                  continuar);
    }
}

}  // namespace

}  // namespace teste_invoicing_dialogs_imports_screens_inconsistencias_importacao_pedido_test
