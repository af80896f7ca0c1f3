// The redistribution dialog through its real widgets, opened by the slot the
// exchange and invoicing screens call: its controls, its size, a quantity
// typed in the grid, the buttons and the keys.
#include "sales/exchanges/screens/frm_redistribuicao_entregas.h"

#include "../redistribuicao_entregas_teste.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/issuing/run/redistribuicao_trocas_entrega.h"
#include "support/tabela_controles_tela.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_exchanges_screens_redistribuicao_entregas_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Opens the dialog through its registered interface and runs each test's steps while it is shown.
// The slot is emptied before the base fixture is torn down.
class TelaRedistribuicao : public RedistribuicaoTeste {
protected:
    void SetUp() override
    {
        RedistribuicaoTeste::SetUp();
        TfrmRedistribuicaoEntregas::Registrar();
    }
    void TearDown() override
    {
        Registro<IRedistribuicaoTrocasEntrega>::registrar(nullptr);
        RedistribuicaoTeste::TearDown();
    }
    // Returns what Redistribuir answers, not the dialog's own result. Devolucao picks the document
    // number passed along with the mode.
    bool abrir(const QString& Modo, bool Devolucao, const std::function<void(TfrmRedistribuicaoEntregas&)>& Passos)
    {
        // Drops the parameters instance left by an earlier opening, so a test that opens the
        // dialog twice does not carry it over.
        TParametrosBO::destruirInstancia();
        Registro<dialogoModal::Executor>::Substituicao executor([&](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            Passos(static_cast<TfrmRedistribuicaoEntregas&>(d));
            // Events raised by the last step are handled before the result is read.
            QApplication::processEvents();
            return d.result();
        });
        const bool r = Registro<IRedistribuicaoTrocasEntrega>::exigido().Redistribuir(
            dados, entregas, Devolucao ? u"5100000900"_s : u"2600000001"_s, Modo, Devolucao);
        QApplication::processEvents();
        return r;
    }
    // Botao is the widget's object name and must match exactly, since findChild gives null for an
    // unknown name.
    static void clicar(TfrmRedistribuicaoEntregas& T, const char* Botao)
    {
        QTest::mouseClick(T.findChild<QPushButton*>(QLatin1String(Botao)), Qt::LeftButton);
        QApplication::processEvents();
    }
};

// The engine's controls stand on the form, which fits the screen; a
// quantity typed in the grid, "&Confirmar" and "&OK" hand the changed and
// new delivery items over, and the deliveries are free again.
TEST_F(TelaRedistribuicao, DigitaConfirmaEEntrega)
{
    linha("00000777", "000010", 4);
    const bool aceito = abrir(u"A"_s, false, [&](TfrmRedistribuicaoEntregas& t) {
        EXPECT_EQ(controlesAusentes(t.ControlesNomeados(), controlesRedistribuicaoEntregas::Nomes), "");
        EXPECT_EQ(t.windowTitle(), u"Redistribuição de Trocas na Entrega"_s);
        EXPECT_LE(t.frameGeometry().width(), 1366);
        EXPECT_LE(t.frameGeometry().height(), 768);
        auto* itens = t.findChild<QTableWidget*>(u"grdItens"_s);
        auto* pedidos = t.findChild<QTableWidget*>(u"grdPedidos"_s);
        // A failed ASSERT leaves only this lambda; the executor still returns the dialog's result
        // and the checks after abrir still run.
        ASSERT_EQ(pedidos->rowCount(), 1);
        EXPECT_EQ(pedidos->item(0, 2)->text(), u"00000777"_s);
        ASSERT_EQ(itens->rowCount(), 2);
        EXPECT_EQ(itens->horizontalHeaderItem(7)->text(), u"Quantidade Trocada"_s);
        EXPECT_TRUE(itens->isColumnHidden(2)) << "no lot shown";
        EXPECT_EQ(itens->item(0, 6)->text(), u"3,00"_s);
        EXPECT_FALSE(itens->item(0, 6)->flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(itens->item(0, 7)->flags() & Qt::ItemIsEditable);

        // The line carries 4 units to spread: 3 typed in the first row, which shows 3,00 in column
        // 6, and 1 in the second. Events are processed after each edit so the form reacts to one
        // before the next arrives.
        itens->item(0, 7)->setText(u"3"_s);
        QApplication::processEvents();
        itens->item(1, 7)->setText(u"1"_s);
        QApplication::processEvents();
        EXPECT_TRUE(t.findChild<QPushButton*>(u"btnConfirmaEdicao"_s)->isEnabled());
        EXPECT_EQ(t.findChild<QLabel*>(u"lblDescricaoProduto"_s)->text(), u"000010 - TIJOLO"_s);
        clicar(t, "btnConfirmaEdicao");
        EXPECT_FALSE(t.findChild<QPushButton*>(u"btnConfirmaEdicao"_s)->isEnabled());
        EXPECT_EQ(t.focusWidget(), t.findChild<QPushButton*>(u"btnOk"_s));
        // Read while the dialog is still open: the delivery is marked as in use by ADMIN until the
        // form is left, and the same column is read again after closing to see the mark gone.
        EXPECT_EQ(banco.valor("SELECT REGISTROEMUSOPOR FROM ENTREGAC").toString(), u"ADMIN"_s);
        clicar(t, "btnOk");
    });
    EXPECT_TRUE(aceito);
    EXPECT_EQ(entregas.Count(), 3);
    // COALESCE lets a null and an empty mark both count as free.
    EXPECT_EQ(banco.valor("SELECT COALESCE(REGISTROEMUSOPOR, '') FROM ENTREGAC").toString(), u""_s);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u" | "_s).toStdString();
}

// "C&ima p/ Baixo" from its button, Enter walking the rows, and Esc leaving
// as "&Sair": nothing handed over.
TEST_F(TelaRedistribuicao, BotaoRedistribuiEEscSai)
{
    linha("00000777", "000010", 4);
    // The list starts with one item so that the final count of 0 shows it was emptied, not merely
    // left untouched.
    entregas.Adicionar(std::make_shared<TEntregai>());
    const bool aceito = abrir(u"A"_s, false, [&](TfrmRedistribuicaoEntregas& t) {
        auto* itens = t.findChild<QTableWidget*>(u"grdItens"_s);
        // Filling goes from the top: of the 4 units the first row takes 3,00 and the remaining
        // 1,00 falls to the second.
        clicar(t, "btnRedistribuirCimaBaixo");
        EXPECT_EQ(itens->item(0, 7)->text(), u"3,00"_s);
        EXPECT_EQ(itens->item(1, 7)->text(), u"1,00"_s);
        itens->setFocus();
        QTest::keyClick(itens, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(itens->currentRow(), 1);
        // From the last row Enter has no row to move to, so the focus passes to the confirm
        // button.
        QTest::keyClick(itens, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(t.focusWidget(), t.findChild<QPushButton*>(u"btnConfirmaEdicao"_s));
        // Esc is sent to the focused button rather than to the form, so it has to work from
        // wherever the focus stands.
        QTest::keyClick(t.focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
    });
    EXPECT_FALSE(aceito);
    EXPECT_EQ(entregas.Count(), 0);
}

// Consult mode and return mode on the real form.
TEST_F(TelaRedistribuicao, ConsultaEDevolucao)
{
    linha("00000777", "000010", 4);
    // Even "&OK" answers false in consult mode, as there is nothing to hand over.
    EXPECT_FALSE(abrir(u"C"_s, false, [&](TfrmRedistribuicaoEntregas& t) {
        auto* itens = t.findChild<QTableWidget*>(u"grdItens"_s);
        EXPECT_TRUE(itens->isColumnHidden(7));
        EXPECT_EQ(itens->horizontalHeaderItem(6)->text(), u"Quantidade"_s);
        // The hidden column still has its items, and they are locked as well as out of sight.
        EXPECT_FALSE(itens->item(0, 7)->flags() & Qt::ItemIsEditable);
        EXPECT_FALSE(t.findChild<QWidget*>(u"pnlEdicao"_s)->isVisible());
        EXPECT_FALSE(t.findChild<QWidget*>(u"pnlRedistribuicao"_s)->isVisible());
        clicar(t, "btnOk");
        EXPECT_FALSE(t.isVisible());
    }));
    // A return is opened with a null mode; the flag alone selects the other title and keeps the
    // redistribution panel visible.
    EXPECT_FALSE(abrir(QString(), true, [&](TfrmRedistribuicaoEntregas& t) {
        EXPECT_EQ(t.windowTitle(), u"Redistribuição de Devoluções na Entrega"_s);
        // The label shows the number without its first two characters: 5100000900 becomes
        // 00000900.
        EXPECT_EQ(t.findChild<QLabel*>(u"lblIdTroca"_s)->text(), u"00000900"_s);
        EXPECT_TRUE(t.findChild<QWidget*>(u"pnlRedistribuicao"_s)->isVisible());
        clicar(t, "btnSair");
    }));
}

}  // namespace

}  // namespace teste_sales_exchanges_screens_redistribuicao_entregas_test
