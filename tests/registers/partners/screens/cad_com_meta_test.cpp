// The commission-per-goal register through its real widgets: a table for a
// month typed in the masked edit and its goals added, F9, the goals register
// opened from "Incluir Meta" and its goal in the lookup afterwards, and the
// search page with Esc.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/registro.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "registers/partners/controles_cad_com_meta.h"
#include "registers/partners/screens/cad_com_meta.h"
#include "registers/partners/screens/cad_meta.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_screens_cad_com_meta_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the commission register and the goals register as scripts instead of modal loops. SetUp
// swaps the modal executor for a lambda, so Executa shows the dialog, plays the test's script on
// it and returns once the script ends. One executor serves both dialogs, and the goals script
// therefore runs nested inside the commission script, at the click that opens the goals register.
// A test must assign both scripts before calling Executa; assertions made outside them see only
// the state after closing.
class TelaCadComMeta : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // With goal 1 taken, the goal included during the test gets code 2, which later steps type
        // and query.
        banco.executar(u"INSERT INTO META (CODMETA, VALORMAX) VALUES (1, 1000)"_s);
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            mostrarAtiva(d);
            // A dialog that is not the goals register is cast to TFCadComMeta without a check, so
            // a third dialog type passing through this executor needs its own branch before the
            // else.
            if (auto* metas = qobject_cast<TFCadMeta*>(&d)) {
                if (roteiroMetas)
                    roteiroMetas(*metas);
            } else {
                // Measured after showing and before the script, because the script closes the
                // dialog; the nested goals register does not overwrite it.
                tamanho = d.size();
                if (roteiro)
                    roteiro(static_cast<TFCadComMeta&>(d));
            }
            return d.result();
        });
    }
    // The registered lambda captures this, so it has to go before the fixture is destroyed.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    // Keys go to the focused widget only when it lies inside D. With no focus, or focus left in
    // another window, D itself gets the key, so shortcuts such as F2 still reach the right dialog.
    static void tecla(QWidget& D, Qt::Key Tecla)
    {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco && D.isAncestorOf(foco) ? foco : &D, Tecla);
        QApplication::processEvents();
    }
    static void clicar(QWidget& D, const QString& Botao)
    {
        QTest::mouseClick(D.findChild<QPushButton*>(Botao), Qt::LeftButton);
        QApplication::processEvents();
    }
    // Selecting everything first makes the typed text replace the old content; with the month's
    // mask, 032024 ends up as 03/2024.
    static void digitar(QLineEdit* Campo, const QString& Texto)
    {
        Campo->setFocus();
        Campo->selectAll();
        QTest::keyClicks(Campo, Texto);
    }

    DialogosRoteirizados dialogos;
    std::function<void(TFCadComMeta&)> roteiro;
    std::function<void(TFCadMeta&)> roteiroMetas;
    QSize tamanho;
};

}  // namespace

TEST_F(TelaCadComMeta, TabelaDeUmMesComUmaMetaNovaDoCadastroDeMetas)
{
    // Plays during the click on BtIncluiMeta further down: F2 starts an inclusion, Ok saves 500
    // and BtSair closes, which lets the outer script go on.
    roteiroMetas = [](TFCadMeta& m) {
        tecla(m, Qt::Key_F2);
        auto* valor = m.findChild<TNumEdit*>(u"ValorMaximo"_s);
        valor->selectAll();
        QTest::keyClicks(valor, u"500"_s);
        clicar(m, u"BtOk"_s);
        clicar(m, u"BtSair"_s);
    };
    // A failing ASSERT in here leaves only the lambda; Executa still returns and the size checks
    // after it still run.
    roteiro = [this](TFCadComMeta& d) {
        EXPECT_EQ(controlesAusentes(d.ControlesNomeados(), controlesCadComMeta::Nomes), "");
        EXPECT_EQ(d.windowTitle(), u"Cadastro de Comissão por Meta"_s);
        EXPECT_EQ(d.findChild<QLabel*>(u"lblNomeVend"_s)->text(), u"Vendedor: 0003 - BIA"_s);
        auto* mes = d.findChild<QLineEdit*>(u"MesValidade"_s);
        auto* padrao = d.findChild<QCheckBox*>(u"chbComisPadrao"_s);
        auto* meta = d.findChild<QLineEdit*>(u"edtMeta"_s);
        auto* lookup = d.findChild<QComboBox*>(u"MostraMeta"_s);
        auto* comissao = d.findChild<TNumEdit*>(u"Comissao"_s);
        auto* lista = d.findChild<QTableWidget*>(u"dbgComissao"_s);
        EXPECT_FALSE(mes->isEnabled());
        EXPECT_EQ(lookup->count(), 1);

        tecla(d, Qt::Key_F2);
        EXPECT_EQ(QApplication::focusWidget(), mes);
        EXPECT_TRUE(padrao->isChecked());
        clicar(d, u"BtIncluiMeta"_s);
        mostrarAtiva(d);  // the register is the active window again
        ASSERT_EQ(lookup->count(), 2) << "the goals read again";
        // Goal 2 (500) comes before goal 1 (1000), so the lookup's rows do not follow ascending
        // codes and a row index must not be used as a goal code.
        EXPECT_EQ(lookup->itemText(0), u"500,00"_s);

        // Month 13 fits the mask, so it is Return that triggers the check and its message.
        digitar(mes, u"132024"_s);
        tecla(d, Qt::Key_Return);
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Data de validade inválida."_s));
        dialogos.limpar();
        digitar(mes, u"032024"_s);
        tecla(d, Qt::Key_Return);
        EXPECT_THAT(dialogos.textos(), IsEmpty());
        EXPECT_EQ(mes->text(), u"03/2024"_s);
        EXPECT_FALSE(padrao->isChecked());

        digitar(meta, u"2"_s);
        EXPECT_EQ(lookup->currentText(), u"500,00"_s);
        // The minus does not make the value small: it is refused as above 100%, one hundredth over
        // the limit. Exactly 100 then passes, so the limit is inclusive.
        digitar(comissao, u"-100,01"_s);
        clicar(d, u"btIncComis"_s);
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Comissão não pode ser maior que 100%."_s));
        dialogos.limpar();
        digitar(comissao, u"100"_s);
        clicar(d, u"btIncComis"_s);
        EXPECT_THAT(dialogos.textos(), IsEmpty());
        ASSERT_EQ(lista->rowCount(), 1);
        EXPECT_EQ(lista->item(0, 0)->text(), u"2 - 500,00"_s);
        EXPECT_EQ(lista->item(0, 1)->text(), u"100,00"_s);
        EXPECT_EQ(meta->text(), QString());

        // F9 writes what the table holds and empties it; until then the added goal is only on
        // screen.
        tecla(d, Qt::Key_F9);
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Cadastro realizado com sucesso."_s));
        EXPECT_EQ(lista->rowCount(), 0);
        EXPECT_EQ(db::PrimeiroValor(cn.get(), u"SELECT COMISSAO FROM METACOMISSAO WHERE CODVENDEDOR = '0003' "
                                              "AND CODIGOCOMISSAO = 1 AND CODMETA = 2"_s)
                      .toDouble(),
                  100);

        // The search page lists it; Enter loads it; Esc closes at last.
        tecla(d, Qt::Key_F8);
        auto* paginas = d.findChild<QTabWidget*>();
        EXPECT_EQ(paginas->currentIndex(), 1);
        auto* pesquisa = d.findChild<QTableWidget*>(u"dbgMetaVend"_s);
        ASSERT_EQ(pesquisa->rowCount(), 1);
        // The month is listed as a full date on its first day: 03/2024 becomes 01/03/2024.
        EXPECT_EQ(pesquisa->item(0, 2)->text(), u"01/03/2024"_s);
        // tecla follows the focus, so the grid must have it for Return to load the row.
        pesquisa->setFocus();
        tecla(d, Qt::Key_Return);
        EXPECT_EQ(paginas->currentIndex(), 0);
        EXPECT_EQ(mes->text(), u"03/2024"_s);
        EXPECT_EQ(lista->rowCount(), 1);
        tecla(d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible()) << "Esc first cancels the search";
        tecla(d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    };
    TFCadComMeta dialogo(nullptr, cn.get());
    dialogo.Executa({u"0003"_s, u"BIA"_s});
    EXPECT_LE(tamanho.width(), 1366);
    EXPECT_LE(tamanho.height(), 768);
}

}  // namespace teste_registers_partners_screens_cad_com_meta_test
