// The NF-e parameters as the program opens them: the menu item "NF-e" under
// the parameters opens one window that fits the 1366×768 desktop and holds
// every control its engine names; an environment clicked, an address typed
// in the services' grid and "&OK" store the branch's row and its address.
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "registers/screens/janela_registros_teste.h"
#include "registers/settings/controles_cd_pa_nfe.h"
#include "registers/settings/screens/cd_pa_nfe.h"
#include "core/screens/radio_group.h"
#include "support/tabela_controles_tela.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_settings_screens_cd_pa_nfe_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Follows one path through the NF-e parameters: open the window from the menu, pick an
// environment, type a service address, confirm, and read back what was stored. The environment is
// picked before the address is typed, and the address is later looked up under that environment.
// The parameter row is read through TParanfeDao and the address through plain SQL, so both results
// are checked apart from the window, which has closed by then.
class CdPaNfePeloMenu : public JanelaRegistrosTeste {
protected:
    CdPaNfePeloMenu() : JanelaRegistrosTeste({u"ParaNFe"_s}) {}

    void SetUp() override
    {
        // SP is the state the test expects in EdtUFWS and in both stored rows.
        banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 18)");
        JanelaRegistrosTeste::SetUp();
        TParametrosBO::destruirInstancia();
    }
    void TearDown() override
    {
        JanelaRegistrosTeste::TearDown();
        TParametrosBO::destruirInstancia();
    }
    TFCdPaNfe* abrir()
    {
        QAction* acao = janela->AcaoMenu(u"ParaNFe"_s);
        // A missing action gives null, as does a window that did not open, and the test asserts on
        // the result before using it.
        if (!acao)
            return nullptr;
        acao->setEnabled(true);
        acao->trigger();
        QApplication::processEvents();
        auto* tela = aberta<TFCdPaNfe>();
        if (tela)
            QApplication::setActiveWindow(janela.get());
        QApplication::processEvents();
        return tela;
    }
    template <class W = QWidget>
    static W* controle(TFCdPaNfe& Tela, const QString& Nome)
    {
        return qobject_cast<W*>(Tela.ControlesNomeados().Controle(Nome));
    }
};

TEST_F(CdPaNfePeloMenu, OItemAbreAJanelaEOkGravaALinhaEOEndereco)
{
    ASSERT_NE(janela->AcaoMenu(u"ParaNFe"_s), nullptr);
    EXPECT_EQ(janela->AcaoMenu(u"ParaNFe"_s)->text(), u"NF-e"_s);
    TFCdPaNfe* tela = abrir();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(TFCdPaNfe::Instancia().data(), tela);
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesCdPaNfe::Nomes), std::string());
    // Triggered once more with the window open: the count of child windows must stay at one.
    abrir();
    EXPECT_EQ(janela->AreaMdi()->subWindowList().size(), 1);
    EXPECT_TRUE(cabe(*tela, janela->AreaMdi()->viewport()->width()));
    auto* abas = controle<QTabWidget>(*tela, u"PageControl1"_s);
    ASSERT_NE(abas, nullptr);
    EXPECT_EQ(abas->currentWidget()->objectName(), u"TabGeral"_s);
    QStringList titulos;
    for (int i = 0; i < abas->count(); ++i)
        titulos << abas->tabText(i);
    EXPECT_EQ(titulos, (QStringList{u"Geral"_s, u"DANFE"_s, u"Web Services"_s}));
    EXPECT_EQ(controle<QLineEdit>(*tela, u"EdtUFWS"_s)->text(), u"SP"_s);
    EXPECT_EQ(controle<QComboBox>(*tela, u"CmbCRT"_s)->currentText(), u"3 - Regime Normal"_s);

    auto* ambiente = controle<TRadioGroup>(*tela, u"rgAmbiente"_s);
    ASSERT_NE(ambiente, nullptr);
    // Button positions count from 0 and the stored codes from 1, so position 1 is read back below
    // as environment "2".
    ambiente->Botao(1)->click();
    QApplication::processEvents();
    ASSERT_EQ(ambiente->ItemIndex(), 1);

    // Index 2 is the "Web Services" page. It has to be current before its grid can take the focus
    // and open an editor.
    abas->setCurrentIndex(2);
    QApplication::processEvents();
    auto* grade = controle<QTableWidget>(*tela, u"GradeServicos"_s);
    ASSERT_NE(grade, nullptr);
    // Fatal, because item(1, 0) and item(1, 1) would be null in a grid without those rows.
    ASSERT_EQ(grade->rowCount(), 7);
    EXPECT_TRUE(grade->isEnabled());
    EXPECT_EQ(grade->item(1, 0)->text(), u"Autorização"_s);
    // Column 0 holds the service's title and is read-only, while column 1 takes the address.
    EXPECT_FALSE(grade->item(1, 0)->flags() & Qt::ItemIsEditable);
    grade->setFocus();
    // The row index counts from 0 as well: row 1, "Autorização", is looked up below as TIPOWS '2'.
    grade->setCurrentCell(1, 1);
    grade->editItem(grade->item(1, 1));
    QApplication::processEvents();
    // An open cell editor takes the focus, so it is found as the focused widget. A null here means
    // that the cell did not go into editing.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, u"https://homologacao.nfe.sp/NFeAutorizacao4"_s);
    // Enter commits the editor's text to the cell. Until then the address exists only in the
    // editor.
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();

    QTest::mouseClick(controle<QAbstractButton>(*tela, u"BtOk"_s), Qt::LeftButton);
    // Closing the window can post further events, so a second round runs before the window is
    // checked to be gone.
    QApplication::processEvents();
    QApplication::processEvents();

    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Dados gravados com sucesso."_s));
    EXPECT_TRUE(TFCdPaNfe::Instancia().isNull());
    // Reads the row of branch "01" through the main window's own connection.
    const auto p = TParanfeDao(&janela->CnMovanta).Busca(u"01"_s);
    EXPECT_EQ(p->GetTipoambiente(), u"2"_s);
    EXPECT_EQ(p->GetUfws(), u"SP"_s);
    EXPECT_EQ(p->GetVersaolayout(), u"4.00"_s);
    // Only the code in front of "3 - Regime Normal" is stored.
    EXPECT_EQ(p->GetCodregtribut(), u"3"_s);
    // The address is found by state, service, environment and layout version together, so saving
    // it under any other combination would give an empty text here.
    EXPECT_EQ(banco.valor("SELECT URLWS FROM PARANFEWS WHERE UFWS = 'SP' AND TIPOWS = '2' AND TIPOAMB = '2' "
                          "AND VERSAOXML = '4.00'")
                  .toString()
                  .trimmed(),
              u"https://homologacao.nfe.sp/NFeAutorizacao4"_s);
}

}  // namespace teste_registers_settings_screens_cd_pa_nfe_test
