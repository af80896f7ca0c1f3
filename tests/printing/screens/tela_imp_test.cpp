/*
 * Drives the print dialog without a user. Each test shows it through executar(), answers it by
 * clicking widgets found by object name, and checks the one-letter answer together with what was
 * left in ValoresImpressao(). The dialog is one shared instance reached through
 * TTelaImp::TelaImp(), while the modal loop, the file dialogs and the active window are replaced
 * through Registro. The active window's object name gives the key of the report's settings, so a
 * test that wants no "not configured" notice first calls linha() for that key.
 */
#include "printing/screens/tela_imp.h"

#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "printing/screens/dialogos_impressao.h"
#include "support/configuracao_impressao_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/filho_widget.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_printing_screens_tela_imp_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Compared whole with the recorded message, so the "\r" between the sentences counts too.
const char* const NaoConfigurado = "Relatório não configurado.\rClique no botão CONFIGURAR para configurá-lo.";

class TelaImp : public TesteConfigImpressao {
protected:
    void SetUp() override
    {
        // The base set-up runs first and the base tear-down last, so the hooks registered here
        // live wholly within the base fixture's.
        TesteConfigImpressao::SetUp();
        filha.setObjectName(QStringLiteral("FCadClientes"));
        // The dialog takes its default key from this window: "FCadClientes" cut to 8 characters
        // gives "FCadClie", the key used in the tests below.
        Registro<dialogosImpressao::JanelaAtiva>::registrar([this] { return &filha; });
    }
    void TearDown() override
    {
        // The instance survives from one executar() to the next, so it has to be destroyed here or
        // its state would reach the next test. The hooks are emptied because their lambdas capture
        // the fixture or locals of a test body that has already ended.
        TTelaImp::DestruirTelaImp();
        Registro<dialogoModal::Executor>::registrar({});
        Registro<dialogoArquivo::Salvador>::registrar({});
        Registro<dialogosImpressao::Abridor>::registrar({});
        Registro<dialogosImpressao::JanelaAtiva>::registrar({});
        TesteConfigImpressao::TearDown();
    }

    // Shows the dialog as the report actions do and lets Acao answer it.
    QString executar(const std::function<void()>& Acao)
    {
        // Takes the place of the modal loop: Executar() reaches this lambda, Acao clicks a button,
        // and the result that click set on the dialog is handed back as if the user had answered.
        // Acao is captured by reference, so each showing must go through executar(), which
        // registers a fresh lambda.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            mostrarAtiva(d);
            Acao();
            return d.result();
        });
        return tela()->Executar();
    }
    TTelaImp* tela() { return TTelaImp::TelaImp(); }
    template <class T>
    T* w(const char* nome)
    {
        // Searched again at each call, so no widget pointer is kept from one showing to the next.
        return filhoWidget<T>(tela(), nome);
    }
    // Sends real mouse events, which a disabled button ignores; the file dialog test relies on
    // this to prove that a button is off.
    void clicar(const char* nome) { QTest::mouseClick(w<QPushButton>(nome), Qt::LeftButton); }
    QLineEdit* caixa(const char* nome) { return w<QLineEdit>(nome); }
    QCheckBox* opcao(const char* nome) { return w<QCheckBox>(nome); }
    // Gives a full path in a folder that exists, since the name boxes refuse a bare name or a
    // missing file.
    QString arquivo(const QString& nome) { return QDir(banco.pasta().caminho()).filePath(nome); }

    QWidget filha;
    // Records the text of each message shown and supplies the scripted answers to questions.
    DialogosRoteirizados dialogos;
};

TEST_F(TelaImp, ImprimirVisualizarECancelar)
{
    // Without this row the notice would be recorded at the first showing and the IsEmpty() check
    // at the end would fail.
    linha(QStringLiteral("FCadClie"), QStringLiteral("*DEFAULT*"), 66);
    EXPECT_EQ(executar([&] {
                  EXPECT_EQ(tela()->windowTitle(), QStringLiteral("Você Deseja?"));
                  EXPECT_EQ(tela()->OpcaoMenu, QStringLiteral("FCadClie"));  // the child's name, 8 characters
                  // The compact size; BtArquivo makes the dialog 170 pixels taller, from 161 to
                  // 331.
                  EXPECT_EQ(tela()->size(), QSize(287, 161));
                  clicar("BtImprimir");
              }),
              QStringLiteral("I"));
    // The key is cleared once the dialog is answered, so one report's key can't carry over to the
    // next showing.
    EXPECT_TRUE(tela()->OpcaoMenu.isEmpty());
    EXPECT_EQ(executar([&] { clicar("BtVisualizar"); }), QStringLiteral("V"));

    // cancelling keeps what the last answer left
    ValoresImpressao().PaginasImpressao = QStringLiteral("2");
    // An accepted answer with no page list leaves an empty list and true. Setting "2" and false by
    // hand therefore shows whether cancelling really left both alone.
    ValoresImpressao().TodasPaginasImpressao = false;
    EXPECT_EQ(executar([&] { QTest::keyClick(w<QPushButton>("BtImprimir"), Qt::Key_Escape); }), QStringLiteral("C"));
    EXPECT_EQ(ValoresImpressao().PaginasImpressao, QStringLiteral("2"));
    EXPECT_FALSE(ValoresImpressao().TodasPaginasImpressao);
    // the window's close box answers "C" as well
    EXPECT_EQ(executar([&] { tela()->close(); }), QStringLiteral("C"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The key is cut when the dialog is shown, not when it is assigned, and a key given in
// ValoresImpressao() takes precedence and stays whole.
TEST_F(TelaImp, ChaveDoChamadorCortadaEOverrideInteiro)
{
    EXPECT_EQ(executar([&] {
                  // Assigned while the dialog is already open, so all 12 characters remain. The
                  // notice for this showing concerns "FCadClie", which has no row here.
                  tela()->OpcaoMenu = QStringLiteral("ReceitaTotal");
                  EXPECT_EQ(tela()->OpcaoMenu, QStringLiteral("ReceitaTotal"));
                  clicar("BtCancelar");
              }),
              QStringLiteral("C"));
    // set before showing, as the callers do
    linha(QStringLiteral("ReceitaT"), QStringLiteral("*DEFAULT*"), 66);
    // The showing cuts this to "ReceitaT", which matches the row just added, so no second notice
    // appears.
    tela()->OpcaoMenu = QStringLiteral("ReceitaTotal");
    executar([&] {
        EXPECT_EQ(tela()->OpcaoMenu, QStringLiteral("ReceitaT"));
        clicar("BtCancelar");
    });
    EXPECT_THAT(dialogos.textos(), ElementsAre(NaoConfigurado));  // only the first showing had no row

    // This key has 13 characters and still arrives uncut, unlike one taken from the window or from
    // OpcaoMenu.
    ValoresImpressao().OpcaoMenuImpressao = QStringLiteral("BOLEMNF_LONGO");
    executar([&] {
        EXPECT_EQ(tela()->OpcaoMenu, QStringLiteral("BOLEMNF_LONGO"));
        clicar("BtCancelar");
    });
}

TEST_F(TelaImp, ConfigurarGravaEAMensagemDeixaDeAparecer)
{
    Registro<dialogoModal::Executor>::registrar({});
    int configuracoes = 0;
    // linha() is not called in this test, so the notice is already recorded when the lambda
    // starts.
    executar([&] {
        EXPECT_THAT(dialogos.textos(), ElementsAre(NaoConfigurado));
        EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Informacao);
        // Replaces the executor while the print dialog is still open, so that the configuration
        // dialog opened by BtConfigurar comes here instead of running the outer lambda again.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& config) {
            ++configuracoes;
            EXPECT_EQ(config.objectName(), QStringLiteral("ConfigImp"));
            config.show();
            // Lets the events queued by show() run before the fields are filled in.
            QApplication::processEvents();
            config.findChild<TNumEdit*>(QStringLiteral("Linhas"))->SetValue(66);
            config.findChild<QCheckBox*>(QStringLiteral("CkSalvaPadrao"))->setChecked(true);
            QTest::mouseClick(config.findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
            return config.result();
        });
        // Both clicks belong to the same showing: after the configuration the print dialog is
        // still open and can be answered.
        clicar("BtConfigurar");
        clicar("BtImprimir");
    });
    EXPECT_EQ(configuracoes, 1);
    EXPECT_EQ(valor(QStringLiteral("TAMANHOFORM"), QStringLiteral("FCadClie"), QStringLiteral("*DEFAULT*")).toInt(), 66);
    EXPECT_EQ(dialogos.textos().size(), 1);  // not again after the configuration
}

// The lock holds for one showing only. It turns off BtConfigurar and BtArquivo but leaves printing
// possible.
TEST_F(TelaImp, BloqueioDesligaConfigurarSoNaqueleRelatorio)
{
    linha(QStringLiteral("FCadClie"), QStringLiteral("*DEFAULT*"), 66);
    tela()->BloqueiaConfiguracao = true;
    executar([&] {
        EXPECT_FALSE(w<QPushButton>("BtConfigurar")->isEnabled());
        EXPECT_FALSE(w<QPushButton>("BtArquivo")->isEnabled());
        EXPECT_TRUE(w<QPushButton>("BtImprimir")->isEnabled());
        clicar("BtImprimir");
    });
    // Same dialog instance and no reset by the caller, yet both buttons are enabled again.
    executar([&] {
        EXPECT_TRUE(w<QPushButton>("BtConfigurar")->isEnabled());
        EXPECT_TRUE(w<QPushButton>("BtArquivo")->isEnabled());
        clicar("BtImprimir");
    });
}

TEST_F(TelaImp, PaginasEscolhidasValidadasETodasLimpa)
{
    linha(QStringLiteral("FCadClie"), QStringLiteral("*DEFAULT*"), 66);
    executar([&] {
        clicar("BtArquivo");
        EXPECT_EQ(tela()->size(), QSize(287, 331));
        // Expanding the dialog moves the focus to the first of the file options.
        EXPECT_EQ(tela()->focusWidget(), opcao("CkSalvarArquivo"));
        caixa("EdPaginas")->setFocus();
        QTest::keyClicks(caixa("EdPaginas"), QStringLiteral("1;3;5-12"));
        // Nothing clicks this radio button; entering the box and typing a list is enough to select
        // it.
        EXPECT_TRUE(w<QRadioButton>("RbPaginas")->isChecked());
        QTest::keyClick(caixa("EdPaginas"), Qt::Key_Return);  // valid: leaves
        EXPECT_NE(tela()->focusWidget(), caixa("EdPaginas"));
        clicar("BtImprimir");
    });
    EXPECT_EQ(ValoresImpressao().PaginasImpressao, QStringLiteral("1;3;5-12"));
    EXPECT_FALSE(ValoresImpressao().TodasPaginasImpressao);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // In turn: a descending range, an empty item, a range without its end and a letter. Each gets
    // a fresh showing.
    for (const char* invalida : {"5-3", "1;;2", "2-;3", "a"}) {
        // Forgets the previous case's message, so that ElementsAre below proves exactly one per
        // case.
        dialogos.limpar();
        executar([&] {
            clicar("BtArquivo");
            caixa("EdPaginas")->setFocus();
            QTest::keyClicks(caixa("EdPaginas"), QLatin1String(invalida));
            // Leaving the box triggers the check. A refused list is erased and the focus comes
            // back, so the user can't move on with it.
            opcao("CkSalvarArquivo")->setFocus();
            EXPECT_TRUE(caixa("EdPaginas")->text().isEmpty()) << invalida;
            EXPECT_EQ(tela()->focusWidget(), caixa("EdPaginas")) << invalida;
            clicar("BtCancelar");
        });
        EXPECT_THAT(dialogos.textos(), ElementsAre("Intervalo de páginas inválido!")) << invalida;
    }

    // a list typed and then "Todas" chosen prints all pages
    executar([&] {
        clicar("BtArquivo");
        caixa("EdPaginas")->setFocus();
        QTest::keyClicks(caixa("EdPaginas"), QStringLiteral("2"));
        QTest::mouseClick(w<QRadioButton>("RbTodas"), Qt::LeftButton);
        EXPECT_TRUE(caixa("EdPaginas")->text().isEmpty());
        clicar("BtVisualizar");
    });
    // An empty list and a true flag go together: the "2" typed earlier must not survive in either
    // value.
    EXPECT_TRUE(ValoresImpressao().PaginasImpressao.isEmpty());
    EXPECT_TRUE(ValoresImpressao().TodasPaginasImpressao);
}

TEST_F(TelaImp, SalvarArquivoTrocaExtensaoERecusaNomeSemPasta)
{
    linha(QStringLiteral("FCadClie"), QStringLiteral("*DEFAULT*"), 66);
    const QString prn = arquivo(QStringLiteral("relatorio.prn"));
    executar([&] {
        clicar("BtArquivo");
        // The point (5, 5) falls on the check mark at the left. The default click goes to the
        // widget's centre, which may lie beyond the label's text and miss.
        QTest::mouseClick(opcao("CkSalvarArquivo"), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(caixa("EdSalvarArquivo")->isEnabled());
        EXPECT_EQ(tela()->focusWidget(), caixa("EdSalvarArquivo"));
        QTest::keyClicks(caixa("EdSalvarArquivo"), QStringLiteral("solto.txt"));
        w<QRadioButton>("RbTodas")->setFocus();  // a bare name is refused
        EXPECT_TRUE(caixa("EdSalvarArquivo")->text().isEmpty());
        EXPECT_EQ(tela()->focusWidget(), caixa("EdSalvarArquivo"));
        // The leading blanks are dropped and the extension is replaced, so "  .../relatorio.prn"
        // becomes ".../relatorio.txt".
        QTest::keyClicks(caixa("EdSalvarArquivo"), QStringLiteral("  ") + prn);
        w<QRadioButton>("RbTodas")->setFocus();
        EXPECT_EQ(caixa("EdSalvarArquivo")->text(), arquivo(QStringLiteral("relatorio.txt")));
        clicar("BtImprimir");
    });
    // The first message refuses the name and empties the box; the second only reports the rule, as
    // the name is kept with its new extension.
    EXPECT_THAT(dialogos.textos(), ElementsAre("Nome de arquivo inválido!\rVerifique se o caminho informado existe.",
                                               "Os Arquivos devem ser do Tipo Texto (.txt)!"));
    EXPECT_EQ(ValoresImpressao().ArquivoImpressao, arquivo(QStringLiteral("relatorio.txt")));
    // ArquivoImpressao serves both for saving and for reprinting; this flag tells them apart, and
    // false means saving.
    EXPECT_FALSE(ValoresImpressao().ImprimeArquivoSalvo);
}

TEST_F(TelaImp, ReimprimirArquivoPeloDialogoEUmaOpcaoExcluiAOutra)
{
    linha(QStringLiteral("FCadClie"), QStringLiteral("*DEFAULT*"), 66);
    const QString salvo = arquivo(QStringLiteral("salvo.txt"));
    // The file must exist on disk, though empty: saving over it raises the replace question, and
    // reprinting accepts only an existing file.
    QFile f(salvo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QStringList pedidos;
    // Both hooks add their title to the same list, so the order of the requests can be checked
    // across the two dialogs.
    Registro<dialogosImpressao::Abridor>::registrar([&](const dialogosImpressao::PedidoAbrir& p) {
        pedidos << p.Titulo;
        return salvo;
    });
    Registro<dialogoArquivo::Salvador>::registrar([&](const dialogoArquivo::PedidoSalvar& p) {
        pedidos << p.Titulo;
        return salvo;
    });
    dialogos.responder(true);  // replace the existing file
    executar([&] {
        clicar("BtArquivo");
        clicar("BtSalvarArquivo");  // disabled until its option is checked
        EXPECT_TRUE(pedidos.isEmpty());
        opcao("CkSalvarArquivo")->setChecked(true);
        clicar("BtSalvarArquivo");
        EXPECT_TRUE(opcao("CkSalvarArquivo")->isChecked());
        EXPECT_EQ(caixa("EdSalvarArquivo")->text(), salvo);
        clicar("BtImprimirArquivo");  // disabled while the save option holds a name
        // Still 1, the save request: the click on the other button asked for nothing.
        EXPECT_EQ(pedidos.size(), 1);
        // Checking one option unchecks the other and erases its name, so a single file name is
        // left to hand over.
        opcao("CkImprimirArquivo")->setChecked(true);
        EXPECT_FALSE(opcao("CkSalvarArquivo")->isChecked());
        EXPECT_TRUE(caixa("EdSalvarArquivo")->text().isEmpty());
        clicar("BtImprimirArquivo");
        EXPECT_EQ(caixa("EdImprimirArquivo")->text(), salvo);
        clicar("BtImprimir");
    });
    EXPECT_THAT(pedidos, ElementsAre("Indique o local e digite o nome do arquivo a ser salvo.",
                                     "Selecione o arquivo que deve ser impresso."));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Arquivo já existente. Deseja substituí-lo ?"));
    EXPECT_EQ(ValoresImpressao().ArquivoImpressao, salvo);
    EXPECT_TRUE(ValoresImpressao().ImprimeArquivoSalvo);

    // Enter in an empty name box opens its file dialog
    pedidos.clear();
    // The hooks from the first part are still registered; only the list of requests was emptied.
    executar([&] {
        clicar("BtArquivo");
        opcao("CkImprimirArquivo")->setChecked(true);
        // Checking the option moves the focus to its box, ready for Enter.
        EXPECT_EQ(tela()->focusWidget(), caixa("EdImprimirArquivo"));
        QTest::keyClick(caixa("EdImprimirArquivo"), Qt::Key_Return);
        EXPECT_EQ(caixa("EdImprimirArquivo")->text(), salvo);
        clicar("BtCancelar");
    });
    EXPECT_THAT(pedidos, ElementsAre("Selecione o arquivo que deve ser impresso."));

    // a saved file that does not exist is refused
    dialogos.limpar();
    executar([&] {
        clicar("BtArquivo");
        opcao("CkImprimirArquivo")->setChecked(true);
        QTest::keyClicks(caixa("EdImprimirArquivo"), arquivo(QStringLiteral("falta.txt")));
        w<QRadioButton>("RbTodas")->setFocus();
        EXPECT_TRUE(caixa("EdImprimirArquivo")->text().isEmpty());
        clicar("BtImprimir");
    });
    EXPECT_THAT(dialogos.textos(), ElementsAre("Este arquivo não existe no diretório atual!"));
    // The first part left a path and true here. Printing after the refusal must overwrite both,
    // even though the option was checked.
    EXPECT_TRUE(ValoresImpressao().ArquivoImpressao.isEmpty());
    EXPECT_FALSE(ValoresImpressao().ImprimeArquivoSalvo);
}

}  // namespace

}  // namespace teste_printing_screens_tela_imp_test
