/*
 * Drives the print settings dialog TConfigImp through its real widgets and checks what it loads
 * and where OK puts the result. A test first stores rows with linha (per menu option and station)
 * or padrao (defaults to restore), since the dialog picks its values up when abrir creates and
 * shows it. It then changes widgets, clicks BtOk or presses Esc, and reads the tables back with
 * valor and contar. Depending on the two check boxes, OK writes the station's row, writes the
 * shared *DEFAULT* row, or leaves a one-time configuration in ValoresImpressao, the state that
 * dialog and tests share.
 */
#include "printing/screens/config_imp.h"

#include "core/screens/num_edit.h"
#include "printing/screens/dialogos_impressao.h"
#include "support/configuracao_impressao_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/filho_widget.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractItemView>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_printing_screens_config_imp_test {

using ::testing::ElementsAre;

namespace {

class ConfigImp : public TesteConfigImpressao {
protected:
    // The dialog goes first, while the base fixture it took its connection from is still set up.
    // The window callback is then replaced by an empty one, because the first test registers a
    // lambda holding a reference to a local widget that is gone once the test body ends.
    void TearDown() override
    {
        tela.reset();
        Registro<dialogosImpressao::JanelaAtiva>::registrar({});
        TesteConfigImpressao::TearDown();
    }

    // A second call in the same test replaces the dialog. The new one is built before the old one
    // is destroyed, and widget pointers fetched earlier die with the old one.
    void abrir(const QString& opcao = QStringLiteral("FCdCli"))
    {
        tela = std::make_unique<TConfigImp>(conexao(), opcao);
        mostrarAtiva(*tela);
    }
    template <class T>
    T* w(const char* nome)
    {
        return filhoWidget<T>(tela.get(), nome);
    }
    QCheckBox* caixa(const char* nome) { return w<QCheckBox>(nome); }
    // Sends a real mouse click, which a disabled button would ignore.
    void clicar(const char* nome) { QTest::mouseClick(w<QPushButton>(nome), Qt::LeftButton); }
    // setChecked works on a disabled box too, so a test that cares whether the user could reach
    // the box must check isEnabled itself.
    void marcar(const char* nome, bool valor) { caixa(nome)->setChecked(valor); }

    DialogosRoteirizados dialogos;
    std::unique_ptr<TConfigImp> tela;
};

TEST_F(ConfigImp, CarregaALinhaLocalEGravaNelaMesmoComPadraoMarcado)
{
    linha(QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*"), 66);
    // The three trailing flags are bold, Windows printing and landscape, in that order. With both
    // rows stored, the one for ESTACAO1 wins over *DEFAULT*, hence 40 lines and not 66 below.
    linha(QStringLiteral("FCdCli"), QStringLiteral("ESTACAO1"), 40, QStringLiteral("\\\\SERV\\EPSON"),
          QStringLiteral("V"), QStringLiteral("V"), QStringLiteral("V"));
    QWidget filha;
    filha.setWindowTitle(QStringLiteral("Cadastro de Clientes"));
    // The title takes the caption of the window this callback returns. The lambda captures filha
    // by reference, so it must not be called after this test body; TearDown removes it.
    Registro<dialogosImpressao::JanelaAtiva>::registrar([&] { return &filha; });
    abrir();

    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Configurar Impressão"));
    EXPECT_EQ(w<QLabel>("PnTitulo")->text(),
              QStringLiteral("Opcões de Impressão para o : Cadastro de Clientes (ESTACAO1)"));
    EXPECT_TRUE(caixa("CkConfigLocal")->isChecked());
    // Loading a local row ticks the box and locks it; changing the line count unlocks it, as the
    // next test shows.
    EXPECT_FALSE(caixa("CkConfigLocal")->isEnabled());
    EXPECT_EQ(w<TNumEdit>("Linhas")->Value(), 40);
    EXPECT_EQ(w<TNumEdit>("Cabecalho")->Value(), 2);
    EXPECT_EQ(w<TNumEdit>("Rodape")->Value(), 3);
    EXPECT_EQ(w<QComboBox>("CbPorta")->currentText(), QStringLiteral("\\\\SERV\\EPSON"));  // as typed
    EXPECT_EQ(w<QComboBox>("CbImpressora")->currentText(), QStringLiteral("Rima"));
    EXPECT_TRUE(w<QRadioButton>("RbCompressao2")->isChecked());
    EXPECT_TRUE(caixa("CkNegrito")->isChecked());
    EXPECT_FALSE(caixa("CkExpandido")->isChecked());
    EXPECT_TRUE(caixa("CkImpressaoWindows")->isChecked());
    EXPECT_TRUE(caixa("CkPaisagem")->isChecked());
    // Opening the dialog on this row has already set the shared flag; OK has not been clicked yet.
    EXPECT_TRUE(ValoresImpressao().ImpressaoWindows);

    w<TNumEdit>("Linhas")->SetValue(50);
    // CkConfigLocal is still ticked, and it decides the target: the new count 50 goes to the
    // ESTACAO1 row, while *DEFAULT* keeps its 66.
    marcar("CkSalvaPadrao", true);
    marcar("CkNegrito", false);
    clicar("BtOk");

    EXPECT_EQ(tela->result(), QDialog::Accepted);
    EXPECT_EQ(valor(QStringLiteral("TAMANHOFORM"), QStringLiteral("FCdCli"), QStringLiteral("ESTACAO1")).toInt(), 50);
    EXPECT_EQ(valor(QStringLiteral("NEGRITO"), QStringLiteral("FCdCli"), QStringLiteral("ESTACAO1")).toString(), "F");
    EXPECT_EQ(valor(QStringLiteral("PORTA"), QStringLiteral("FCdCli"), QStringLiteral("ESTACAO1")).toString(),
              QStringLiteral("\\\\SERV\\EPSON"));
    EXPECT_EQ(valor(QStringLiteral("TAMANHOFORM"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*")).toInt(), 66);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(ConfigImp, PadraoApagaSoALinhaLocalDestaEstacao)
{
    // Three different counts make it visible which row was touched: on saving, ESTACAO1 (40) is
    // deleted, ESTACAO2 stays at 30 and *DEFAULT* goes from 66 to 70.
    linha(QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*"), 66);
    linha(QStringLiteral("FCdCli"), QStringLiteral("ESTACAO1"), 40);
    linha(QStringLiteral("FCdCli"), QStringLiteral("ESTACAO2"), 30);
    abrir();
    w<TNumEdit>("Linhas")->SetValue(70);  // a changed count lets the local row go
    EXPECT_TRUE(caixa("CkConfigLocal")->isEnabled());
    marcar("CkConfigLocal", false);
    marcar("CkSalvaPadrao", true);
    // Entry 0 is stored as an empty PORTA, not as the text shown in the list.
    w<QComboBox>("CbPorta")->setCurrentIndex(0);  // the Windows default printer
    clicar("BtOk");

    EXPECT_TRUE(valor(QStringLiteral("TAMANHOFORM"), QStringLiteral("FCdCli"), QStringLiteral("ESTACAO1")).isNull());
    EXPECT_EQ(valor(QStringLiteral("TAMANHOFORM"), QStringLiteral("FCdCli"), QStringLiteral("ESTACAO2")).toInt(), 30);
    EXPECT_EQ(valor(QStringLiteral("TAMANHOFORM"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*")).toInt(), 70);
    EXPECT_EQ(valor(QStringLiteral("PORTA"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*")).toString(), "");
    // loaded again: the default now applies here
    EXPECT_FALSE(caixa("CkConfigLocal")->isChecked());
}

TEST_F(ConfigImp, SemCaixasMarcadasSoAConfiguracaoTemporaria)
{
    linha(QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*"), 66, QString(), QStringLiteral("F"),
          QStringLiteral("F"), QStringLiteral("V"));
    abrir();
    // Neither CkConfigLocal nor CkSalvaPadrao is ticked in this test, so OK must leave the table
    // alone and hand the choices over in memory.
    w<QComboBox>("CbPorta")->setCurrentIndex(3);  // LPT3
    w<QComboBox>("CbImpressora")->setCurrentIndex(6);
    w<QRadioButton>("RbCompressao3")->setChecked(true);
    marcar("CkExpandido", true);
    marcar("CkImpressaoWindows", true);
    marcar("CkPaisagem", false);  // the loaded row's landscape counts, not the box
    clicar("BtOk");

    const TConfigImpTemporaria& v = ValoresImpressao().ConfigImpTemporaria;
    // The temporary configuration holds text: a ticked box becomes "True" and an unticked one an
    // empty string, not "False". Compression and printer are kept under their identifiers, so
    // radio button 3 gives pCompr20 and entry 6 gives pfEpson9pinos.
    EXPECT_THAT((QStringList{v.TamanhoForm, v.LinhasCabecalho, v.LinhasRodape, v.Porta, v.Compressao, v.Negrito,
                             v.Expandido, v.XL_P, v.Impressora, v.Windows, v.Paisagem}),
                ElementsAre("66", "2", "3", "LPT3", "pCompr20", "", "True", "", "pfEpson9pinos", "True", "True"));
    // The stored row is as it was: its port is still empty although LPT3 was chosen, and no second
    // row was added.
    EXPECT_EQ(valor(QStringLiteral("PORTA"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*")).toString(), "");
    EXPECT_EQ(contar(QStringLiteral("FCdCli")), 1);

    // a stored configuration drops a pending one-time configuration
    abrir();
    marcar("CkSalvaPadrao", true);
    clicar("BtOk");
    EXPECT_FALSE(ValoresImpressao().ConfigImpTemporaria.Pendente());
}

TEST_F(ConfigImp, MenosDeDezLinhasNaoGrava)
{
    abrir();
    // One below the minimum. The refusal has to keep the dialog open, put the focus back on the
    // count and write nothing.
    w<TNumEdit>("Linhas")->SetValue(9);
    marcar("CkSalvaPadrao", true);
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), ElementsAre("A quantidade mínima permitida para o número de linhas é 10!"));
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Informacao);
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(tela->focusWidget(), w<TNumEdit>("Linhas"));
    EXPECT_EQ(contar(QStringLiteral("FCdCli")), 0);

    // the same check when the count is left with Enter
    dialogos.limpar();
    // The earlier message was cleared just before, so a size of 1 means that Enter raised a
    // message of its own.
    QTest::keyClick(w<TNumEdit>("Linhas"), Qt::Key_Return);
    EXPECT_EQ(dialogos.textos().size(), 1);
    EXPECT_EQ(tela->focusWidget(), w<TNumEdit>("Linhas"));
    // The limit is inclusive: 10 passes and Enter moves the focus on.
    w<TNumEdit>("Linhas")->SetValue(10);
    QTest::keyClick(w<TNumEdit>("Linhas"), Qt::Key_Return);
    EXPECT_NE(tela->focusWidget(), w<TNumEdit>("Linhas"));
}

TEST_F(ConfigImp, SemLinhaRestauraORlPadraoEEscNaoGrava)
{
    // Both defaults match, and the one for the option (33) is preferred to GERAL (60). Its key is
    // the option name in upper case, FCDCLI for FCdCli.
    padrao(QStringLiteral("KWF"), QStringLiteral("GERAL"), 60);
    padrao(QStringLiteral("KWF"), QStringLiteral("FCDCLI"), 33);
    abrir();
    EXPECT_EQ(w<TNumEdit>("Linhas")->Value(), 33);
    EXPECT_EQ(w<QComboBox>("CbPorta")->currentText(), QStringLiteral("LPT2"));
    EXPECT_EQ(w<QComboBox>("CbImpressora")->currentText(), QStringLiteral("Epson 24 Agulhas"));
    EXPECT_TRUE(w<QRadioButton>("RbCompressao1")->isChecked());
    EXPECT_TRUE(caixa("CkExpandido")->isChecked());
    EXPECT_FALSE(caixa("CkConfigLocal")->isChecked());
    // No window callback is registered in this test, so the title ends after the colon.
    EXPECT_EQ(w<QLabel>("PnTitulo")->text(), QStringLiteral("Opcões de Impressão para o : "));

    // The key goes to an edit field, not to the dialog itself, and still closes it as rejected.
    QTest::keyClick(w<TNumEdit>("Rodape"), Qt::Key_Escape);
    EXPECT_EQ(tela->result(), QDialog::Rejected);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(contar(QStringLiteral("FCdCli")), 0);
    EXPECT_FALSE(ValoresImpressao().ConfigImpTemporaria.Pendente());
}

TEST_F(ConfigImp, RestauraPadraoDesmarcaNegritoEDeixaWindows)
{
    linha(QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*"), 66, QStringLiteral("COM1"), QStringLiteral("V"),
          QStringLiteral("V"));
    padrao(QStringLiteral("KWF"), QStringLiteral("FCDCLI"), 33, QStringLiteral("F"));
    abrir();
    EXPECT_TRUE(caixa("CkNegrito")->isChecked());
    // Restoring replaces the loaded values with those of the default: 66 lines become 33 and COM1
    // becomes LPT2. The Windows box is the exception and keeps what the row had set.
    clicar("BtRestauraPadrao");
    EXPECT_FALSE(caixa("CkNegrito")->isChecked());
    EXPECT_TRUE(caixa("CkImpressaoWindows")->isChecked());
    EXPECT_EQ(w<TNumEdit>("Linhas")->Value(), 33);
    EXPECT_EQ(w<QComboBox>("CbPorta")->currentText(), QStringLiteral("LPT2"));
}

TEST_F(ConfigImp, PorFilialGravaComOPrefixoERestauraPelaChaveNua)
{
    // PARACAD is emptied first so that the inserted row with 'S' is the one in the table.
    banco.executar(QStringLiteral("DELETE FROM PARACAD"));
    banco.executar(QStringLiteral("INSERT INTO PARACAD (CONFIGIMPRESSORAPORFILIAL) VALUES ('S')"));
    linha(QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*"), 66);  // another branch's configuration
    padrao(QStringLiteral("KWF"), QStringLiteral("FCDCLI"), 33);
    abrir();
    // With settings per branch the dialog looks for 03FCdCli, so the row under plain FCdCli (66)
    // does not count. The default is searched without the prefix and supplies 33, which OK then
    // stores under the prefixed key.
    EXPECT_EQ(w<TNumEdit>("Linhas")->Value(), 33);
    marcar("CkSalvaPadrao", true);
    clicar("BtOk");
    EXPECT_EQ(valor(QStringLiteral("TAMANHOFORM"), QStringLiteral("03FCdCli"), QStringLiteral("*DEFAULT*")).toInt(), 33);
    EXPECT_EQ(valor(QStringLiteral("TAMANHOFORM"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*")).toInt(), 66);
}

TEST_F(ConfigImp, OverrideCompartilhadoSubstituiAChave)
{
    // Must be set before abrir: the dialog is still created with FCdCli, but the shared option
    // takes its place and the row with 22 lines is loaded.
    ValoresImpressao().OpcaoMenuImpressao = QStringLiteral("DUPLINF");
    linha(QStringLiteral("DUPLINF"), QStringLiteral("*DEFAULT*"), 22);
    abrir();
    EXPECT_EQ(tela->OpcaoMenu(), QStringLiteral("DUPLINF"));
    EXPECT_EQ(w<TNumEdit>("Linhas")->Value(), 22);
}

TEST_F(ConfigImp, LinhasDigitadasSaoInteirasComSeparadorDeMilhar)
{
    abrir();
    auto* linhas = w<TNumEdit>("Linhas");
    EXPECT_EQ(linhas->Decimals(), 0);
    linhas->setFocus();
    QTest::keyClicks(linhas, QStringLiteral("1,2"));  // no decimals: the comma is refused
    EXPECT_EQ(linhas->text(), QStringLiteral("12"));
    // The dot belongs to TextoExibido; the digits typed above came back from text() without a
    // separator.
    linhas->SetValue(1200);
    EXPECT_EQ(linhas->TextoExibido(), QStringLiteral("1.200"));
    linhas->SetValue(72);
    marcar("CkSalvaPadrao", true);
    clicar("BtOk");
    EXPECT_EQ(valor(QStringLiteral("TAMANHOFORM"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*")).toInt(), 72);
}

TEST_F(ConfigImp, SetaParaCimaVoltaEEscComListaAbertaEscolheOPrimeiro)
{
    linha(QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*"), 66, QStringLiteral("COM1"));
    abrir();
    auto* porta = w<QComboBox>("CbPorta");
    auto* impressora = w<QComboBox>("CbImpressora");
    // Up walks back through the fields: from Cabecalho to Linhas, then to the port list.
    w<TNumEdit>("Cabecalho")->setFocus();
    QTest::keyClick(w<TNumEdit>("Cabecalho"), Qt::Key_Up);
    EXPECT_EQ(tela->focusWidget(), w<TNumEdit>("Linhas"));
    QTest::keyClick(w<TNumEdit>("Linhas"), Qt::Key_Up);
    EXPECT_EQ(tela->focusWidget(), porta);

    // the open list keeps Up for itself; Esc picks its first entry
    porta->showPopup();
    // The next keys are sent to the list view, so going on without an open list would test
    // nothing.
    ASSERT_TRUE(porta->view()->isVisible());
    QTest::keyClick(porta->view(), Qt::Key_Up);
    EXPECT_EQ(tela->focusWidget(), porta);
    // This Esc is used up by the list: it closes, the choice jumps from COM1 to the first entry,
    // and the dialog stays open.
    QTest::keyClick(porta->view(), Qt::Key_Escape);
    EXPECT_FALSE(porta->view()->isVisible());
    EXPECT_EQ(porta->currentText(), QStringLiteral("Impressora Padrão do Windows"));
    EXPECT_EQ(tela->focusWidget(), porta);
    EXPECT_TRUE(tela->isVisible());

    EXPECT_EQ(impressora->currentText(), QStringLiteral("Rima"));
    impressora->setFocus();
    impressora->showPopup();
    // The same rule for the printer list, which had moved from its first entry to "Rima" through
    // the stored row.
    ASSERT_TRUE(impressora->view()->isVisible());
    QTest::keyClick(impressora->view(), Qt::Key_Escape);
    EXPECT_EQ(impressora->currentText(), QStringLiteral("Impressora Padrão do Windows"));
    EXPECT_EQ(tela->focusWidget(), impressora);
    EXPECT_TRUE(tela->isVisible());

    // Esc with no list open leaves without storing anything
    QTest::keyClick(impressora, Qt::Key_Escape);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(tela->result(), QDialog::Rejected);
    // The port was changed on screen by the Esc in the list, but the row still says COM1 because
    // the dialog was left without OK.
    EXPECT_EQ(valor(QStringLiteral("PORTA"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*")).toString(), "COM1");
    EXPECT_FALSE(ValoresImpressao().ConfigImpTemporaria.Pendente());
}

}  // namespace

}  // namespace teste_printing_screens_config_imp_test
