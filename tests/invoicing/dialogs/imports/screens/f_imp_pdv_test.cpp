// "Importação de Pedido" driven headless through its widgets, opened the way
// the entry form opens it: through its dialog port.
#include "../importacao_pedido_teste.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/imports/screens/f_imp_pdv.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_invoicing_dialogs_imports_screens_f_imp_pdv_test {

using ::testing::ElementsAre;

namespace {

// Adds the registered screens to the order fixture. Each test hands aoAbrir() a function that
// plays the user, then opens the dialog through the port.
class TelaImportacaoPedido : public ImportacaoPedido {
protected:
    void SetUp() override
    {
        ImportacaoPedido::SetUp();
        registrarTelasInvoicing();
    }
    void TearDown() override
    {
        // Both registrations are global. The executor would otherwise keep a function whose
        // captured variables are gone, and the next test would run it on its own dialog.
        Registro<dialogoModal::Executor>::registrar({});
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        ImportacaoPedido::TearDown();
    }
    // The function runs in place of the modal loop, so it must bring the dialog to its end itself
    // and return the result code the caller would get.
    void aoAbrir(std::function<int(QDialog&)> Acao) { Registro<dialogoModal::Executor>::registrar(std::move(Acao)); }
};

TEST_F(TelaImportacaoPedido, NumeroDigitadoConfirmadoETravado)
{
    pedido(QStringLiteral("51"), QStringLiteral("00000123"));
    aoAbrir([&](QDialog& d) {
        // The cast is unchecked and relies on the port opening exactly this dialog.
        auto& f = static_cast<TFImpPDV&>(d);
        mostrarAtiva(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Importação de Pedido"));
        EXPECT_EQ(f.CodEmpresa->text(), QStringLiteral("01"));
        EXPECT_TRUE(f.CbUltimosDias->isChecked());
        EXPECT_TRUE(f.chkAlterarInfoItens->isHidden());  // not a DF branch
        EXPECT_EQ(f.MostraTipoPedido->count(), 2);        // PDV taken out
        // The second entry is then the exit authorisation.
        f.MostraTipoPedido->setCurrentIndex(1);
        // Qt emits activated only when the user picks an entry, not on setCurrentIndex, so the
        // signal is sent by hand to make the dialog react.
        emit f.MostraTipoPedido->activated(1);
        EXPECT_EQ(f.TipoPedido->text(), QStringLiteral("66"));
        f.TipoPedido->setText(QStringLiteral("51"));
        f.TipoPedido->setFocus();
        // Return leaves the field, which validates the type and reloads the list; the single order
        // of type 51 then appears.
        QTest::keyClick(f.TipoPedido, Qt::Key_Return);
        EXPECT_EQ(f.MostraPedido->count(), 1);
        f.CodPedido->setFocus();
        QTest::keyClicks(f.CodPedido, QStringLiteral("123"));
        QTest::keyClick(f.CodPedido, Qt::Key_Return);
        EXPECT_EQ(f.CodPedido->text(), QStringLiteral("00000123"));
        EXPECT_EQ(f.NomeCliente->text(), QStringLiteral("CLIENTE UM"));
        EXPECT_EQ(f.TotalPedido->text(), QStringLiteral("150,50"));
        EXPECT_EQ(f.DataPedido->text(), QStringLiteral("19/12/2026"));
        // Typing the number validates it and fills in customer, total and date, but the lock waits
        // for OK.
        EXPECT_EQ(travas(), 0);
        QTest::mouseClick(f.BtOK, Qt::LeftButton);
        return d.result();
    });
    const auto escolha = Registro<IDialogosDigEmNf>::exigido().ImportacaoPedido(QStringLiteral("500"), false, true);
    ASSERT_TRUE(escolha);
    EXPECT_EQ(escolha->CodEmpresa, QStringLiteral("01"));
    EXPECT_EQ(escolha->TipoPedido, QStringLiteral("51"));
    EXPECT_EQ(escolha->CodPedido, QStringLiteral("00000123"));
    EXPECT_FALSE(escolha->AlterarInfoItens);
    EXPECT_EQ(travas(), 1);
}

// Two refusals in a row, first the type and then the number. Each empties its field, and the
// dialog stays open until the user leaves it.
TEST_F(TelaImportacaoPedido, RecusaMantemDialogoAbertoSemTrava)
{
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFImpPDV&>(d);
        mostrarAtiva(d);
        f.TipoPedido->setText(QStringLiteral("77"));
        f.TipoPedido->setFocus();
        QTest::keyClick(f.TipoPedido, Qt::Key_Return);
        EXPECT_EQ(f.TipoPedido->text(), QString());
        f.TipoPedido->setText(QStringLiteral("51"));
        // The order does not exist and Return is not pressed, so it is the click on OK that has to
        // find this out.
        f.CodPedido->setText(QStringLiteral("5"));
        QTest::mouseClick(f.BtOK, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(f.CodPedido->text(), QString());
        QTest::mouseClick(f.BtSair, Qt::LeftButton);
        return d.result();
    });
    // Leaving through the exit button gives an empty choice, the same answer the entry form gets
    // when nothing was imported.
    EXPECT_FALSE(Registro<IDialogosDigEmNf>::exigido().ImportacaoPedido(QStringLiteral("500"), false, false));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Tipo pedido inválido."), QStringLiteral("Pedido não localizado!")));
    EXPECT_EQ(travas(), 0);
}

// In services mode the type is fixed to 55 and cannot be changed. The dialog is never shown here,
// which is why the checks use isHidden and isEnabled: they do not depend on the window being
// visible.
TEST_F(TelaImportacaoPedido, ModoServicosSoPreVendas)
{
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFImpPDV&>(d);
        EXPECT_EQ(f.TipoPedido->text(), QStringLiteral("55"));
        EXPECT_FALSE(f.TipoPedido->isEnabled());
        EXPECT_FALSE(f.MostraTipoPedido->isEnabled());
        EXPECT_EQ(f.MostraTipoPedido->currentText(), QStringLiteral("PDV"));
        EXPECT_TRUE(f.Label6->isHidden());
        EXPECT_EQ(f.Label8->text(),
                  QStringLiteral("Para o pedido que será gerado, não será criado nenhum vínculo com o pedido de origem."));
        // Ends the dialog as cancelled without any click, since only its initial state is of
        // interest.
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(Registro<IDialogosDigEmNf>::exigido().ImportacaoPedido(QStringLiteral("500"), true, false));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_imports_screens_f_imp_pdv_test
