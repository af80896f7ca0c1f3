/*
 * Drives the real TMenuPrin window against a test database, from menu clicks and access rights to
 * login, start-up connections and shutdown. MenuPrin opens the window's connections, runs
 * FormCreate and puts recorders in place of message boxes and of the program's end; its helpers
 * write rights, register child screens and imitate a login. Two derived fixtures add a scripted
 * search dialog and the real login screen. Sessions, parameters, registered screens and login
 * values are process-wide, so TearDown has to clear them or a test would inherit the state of the
 * one before. Screens close through deferred deletion, which the tests flush by hand before they
 * look at what is left.
 */
#include "shell/menu/screens/menu_prin.h"

#include "access/menu/niveis_acesso_menu.h"
#include "access/menu/screens/configura_meu_menu.h"
#include "access/filiais/screens/cad_est.h"
#include "access/filiais/passos_cadastro_filial.h"
#include "access/filiais/screens/cad_fili.h"
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/radio_group.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/imagem_fundo.h"
#include "core/seguranca/criptografia.h"
#include "core/seguranca/hash_senha.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "shell/menu/screens/f_movanta_desktop.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/movanta_desktop.h"
#include "shell/screens/telas_cadastro_filial.h"
#include "shell/screens/telas_cidades.h"
#include "shell/screens/telas_tabulacao.h"
#include "shell/screens/telas_usuarios.h"
#include "shell/screens/telas_utilitarios.h"
#include "shell/suporte/screens/frm_acesso_remoto.h"
#include "shell/suporte/screens/frm_fale_com_crc.h"
#include "access/cadastro_usuarios/screens/cad_usuarios.h"
#include "refdata/cadastros/screens/cad_cid.h"
#include "printing/screens/ftab_lancamentos.h"
#include "printing/screens/ftab_nf.h"
#include "printing/screens/ftab_oc.h"
#include "printing/screens/ftab_saidas.h"
#include "shell/menu/valores_menu.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace teste_shell_menu_screens_menu_prin_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A child screen as the menu creates it; it may refuse to close.
class TelaTeste : public QWidget {
public:
    // The object name stands for the form name, which is what the tests read back from an MDI
    // child to tell the screens apart.
    explicit TelaTeste(const QString& Nome) { setObjectName(Nome); setWindowTitle(Nome); }
    bool recusarFechamento = false;
    int ativacoes = 0;

protected:
    // Counts the activations Qt delivers to the screen itself and still hands the event to
    // QWidget, so the normal handling is kept.
    bool event(QEvent* Evento) override
    {
        if (Evento->type() == QEvent::WindowActivate)
            ++ativacoes;
        return QWidget::event(Evento);
    }
    // Ignoring the event makes close() return false and leaves the widget open, which is how a
    // screen vetoes the shutdown of the main window.
    void closeEvent(QCloseEvent* Evento) override
    {
        if (recusarFechamento)
            Evento->ignore();
        else
            QWidget::closeEvent(Evento);
    }
};

TEST(MenuItens, ChavesUnicasCurtasETodoItemComHint)
{
    QSet<QString> nomes;
    for (const TItemMenu& item : ItensMenu()) {
        SCOPED_TRACE(item.Nome.toStdString());
        EXPECT_LE(item.Nome.size(), 8);
        EXPECT_FALSE(item.Hint.isEmpty());
        // Names are compared in upper case because the access rows store them so: "CadPrd" is
        // looked up as CADPRD. Two names that differ only in case would share one right.
        EXPECT_FALSE(nomes.contains(item.Nome.toUpper()));
        nomes.insert(item.Nome.toUpper());
        // section(…, 0, 0) keeps the text before the first slash, so the first step of each path
        // has to be one of the top-level menus.
        EXPECT_TRUE(MenusPrincipais().contains(item.Caminho.section(QLatin1Char('/'), 0, 0)));
    }
    // The set holds one entry per distinct name, so this is the size of the whole menu. Adding or
    // removing an item means changing this number too.
    EXPECT_EQ(nomes.size(), 76);
    // stored data the access rows use, and the screens' form names
    EXPECT_EQ(ItemMenu(QStringLiteral("VendCli"))->Hint, QStringLiteral("FRlVendClienteFRlVendCidades"));
    EXPECT_EQ(ItemMenu(QStringLiteral("DigEmNf"))->NomeForm(), QStringLiteral("FDigEmNf"));
    EXPECT_EQ(ItemMenu(QStringLiteral("EmisNf"))->NomeForm(), QStringLiteral("FNfVarPed"));
    EXPECT_EQ(ItemMenu(QStringLiteral("Sair1"))->Hint, QStringLiteral("Sair"));
}

class MenuPrin : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The installation file is written before the window exists, so start-up code that reads
        // it finds the short lock wait. Tests that need other keys rewrite the whole file and
        // repeat this one.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        // MATCHING makes the statement work whether or not the branch is already in the database,
        // and leaves its other columns alone.
        banco.executar(QStringLiteral("update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', 'MATRIZ', 'SP') matching (CODEMPRESA)"));
        banco.executar(QStringLiteral("update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('02', 'LOJA', 'MG') matching (CODEMPRESA)"));
        // The company name appears in the status bar, so the table is emptied first to leave one
        // known row.
        banco.executar(QStringLiteral("delete from EMPRESA"));
        banco.executar(QStringLiteral("insert into EMPRESA (EMPRESA) values ('EMPRESA TESTE')"));
        // Stands in for the program's end: a shutdown that goes through raises the counter and the
        // test process lives on.
        servicosDesktop::definirEncerrador([this](int) { ++encerramentos; });
        janela = std::make_unique<TMenuPrin>();
        janela->DbMovanta.SetParamValue(QStringLiteral("SERVER NAME"), banco.caminho());
        janela->DbMovanta.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
        janela->DbMovanta.Open();
        // CnMovanta gets its settings from DbMovanta, so this must come after the parameters above
        // are set and before CnMovanta is opened.
        PCopiaParametrosBDE(&janela->CnMovanta, &janela->DbMovanta);
        janela->CnMovanta.Open();
        // A failed ASSERT here makes GoogleTest skip the test body, so no test runs on a window
        // that was only half created; TearDown still runs.
        ASSERT_TRUE(janela->FormCreate());
        // The same system code is written by acesso() and passed by logar(). If the three
        // differed, the rights inserted by a test would not be found.
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
    }
    void TearDown() override
    {
        // The registered factories capture the fixture, so they must not outlive it. Screens
        // registered by form name are not covered by this loop; the test that registers one
        // removes it.
        for (const TItemMenu& item : ItensMenu())
            RemoverTelaMenu(item.Nome);
        // The window goes first, while the session and the registrations its children may use
        // still exist. The menu order is dropped afterwards because it refers to items of the
        // freed window.
        janela.reset();
        // The design order of the menu remembers the freed window's items.
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        // An empty function takes out the test's replacement. These hooks are global and their
        // lambdas hold references to the fixture or to locals of a finished test.
        servicosDesktop::definirEncerrador({});
        servicosDesktop::definirAbridorUrl({});
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TNiveisAcessoMenu::ConfiguradorMeuMenu>::registrar({});
        PLiberaTabelaAcessos();
        TSessao::destruirInstancia();
        // Assigning a default-constructed value resets every field at once, including ones a later
        // change may add.
        ValoresLogin() = TValoresLogin();
        ValoresMenu() = TValoresMenu();
        ValoresSistema() = TValoresSistema();
        Registro<dialogoArquivo::Abridor>::registrar({});
    }

    // The login's part: the session and the access walk over the menu.
    void logar(const QString& Usuario, const QString& Filial)
    {
        // Branch and user are set before the menu walk, so that code reading the session during
        // the walk or the activation sees the new login.
        TSessao::getInstancia()->DefineFilial(Filial);
        TSessao::getInstancia()->DefineUsuario(Usuario);
        ValoresLogin().UsuarioLogado = Usuario;
        // The table is emptied before it is filled again, otherwise levels of an earlier login
        // would remain for options the new user has no row for.
        TabelaAcessos().Limpar();
        // Walks the menu from its root and applies the user's rows for this branch and system: it
        // enables the items and fills the level table the screens consult.
        TNiveisAcessoMenu(janela->Conexao(), Usuario, Filial, QStringLiteral("KWF")).PCarregaOpcoes(janela->MenuRaiz());
        // The flag is set before the post-login step, in the same state the real login leaves
        // behind: a login that is done, with the menu already adjusted.
        janela->LoginRealizado = true;
        janela->AoAtivarAposLogin();
    }
    // Opcao is the item's name in upper case and Nivel a digit as text. The row must be inserted
    // before logar(), which reads the rights once.
    void acesso(const char* Usuario, const char* Opcao, const char* Nivel)
    {
        banco.executar(QStringLiteral("insert into ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) "
                                      "values ('%1', 'KWF', '%2', '%3')")
                           .arg(QLatin1String(Usuario), QLatin1String(Opcao), QLatin1String(Nivel)));
    }
    // Registers a screen for an item; the created screens are counted.
    void registrar(const QString& Item, const QString& NomeForm, bool Recusa = false)
    {
        // NomeForm and Recusa are copied into the factory because it runs later, at the click,
        // when the arguments of this call are gone. The widget is returned without a parent and
        // the main window places it.
        RegistrarTelaMenu(Item, [this, NomeForm, Recusa] {
            ++criadas;
            auto* t = new TelaTeste(NomeForm);
            t->recusarFechamento = Recusa;
            return t;
        });
    }
    // The local-order parameters (one row).
    void paraPed(const QString& Valores)
    {
        // An UPDATE on an empty table changes nothing and reports no error, so a row is made
        // first. The UPDATE has no WHERE because the table holds one row.
        if (banco.valor(QStringLiteral("select count(*) from PARAPED")).toInt() == 0)
            banco.executar(QStringLiteral("insert into PARAPED (CODOPERSAI) values (null)"));
        banco.executar(QStringLiteral("update PARAPED set ") + Valores);
    }
    // subWindowList() gives creation order by default, so first() is the oldest screen still open,
    // whichever one is active.
    QList<QMdiSubWindow*> filhas() const { return janela->AreaMdi()->subWindowList(); }

    std::unique_ptr<TMenuPrin> janela;
    // Records the message boxes instead of showing them. An empty textos() at the end of a test
    // therefore proves that nothing was reported along the way.
    DialogosRoteirizados dialogos;
    // Shutdowns that went through; a refused one must leave it unchanged.
    int encerramentos = 0;
    // Screens built by the registered factories. If it stays the same after a click, an existing
    // window was reused.
    int criadas = 0;
};

TEST_F(MenuPrin, NiveisDeAcessoHabilitamItensEBotoes)
{
    banco.executar(QStringLiteral("insert into CADUSUA (USUARIO, SENHA) values ('JOAO', '')"));
    // The three rows cover the levels 2, 1 and 0. Levels 2 and 1 enable the item, while 0 disables
    // it exactly as a missing row does, which RlPedCli shows below.
    acesso("JOAO", "CLIENTES", "2");
    acesso("JOAO", "LANCA", "1");
    acesso("JOAO", "CADPRD", "0");
    EXPECT_FALSE(janela->AcaoMenu(QStringLiteral("Clientes"))->isEnabled());  // nothing before the login

    logar(QStringLiteral("JOAO"), QStringLiteral("01"));

    EXPECT_TRUE(janela->AcaoMenu(QStringLiteral("Clientes"))->isEnabled());
    EXPECT_TRUE(janela->AcaoMenu(QStringLiteral("Lanca"))->isEnabled());
    EXPECT_FALSE(janela->AcaoMenu(QStringLiteral("CadPrd"))->isEnabled());
    EXPECT_FALSE(janela->AcaoMenu(QStringLiteral("RlPedCli"))->isEnabled());
    // The exit has no row for this user and is still enabled: the right to leave does not depend
    // on ACESSOS.
    EXPECT_TRUE(janela->AcaoMenu(QStringLiteral("Sair1"))->isEnabled());
    // The tool buttons follow their menu items: SpCliente goes with Clientes (level 2) and
    // spProduto with CadPrd (level 0).
    EXPECT_TRUE(janela->findChild<QToolButton*>(QStringLiteral("SpCliente"))->isEnabled());
    EXPECT_FALSE(janela->findChild<QToolButton*>(QStringLiteral("spProduto"))->isEnabled());
    // the forms named by the hints carry the levels
    EXPECT_EQ(FNivelAcessoNomeForm(QStringLiteral("FCadClie")), QStringLiteral("2"));
    EXPECT_EQ(FNivelAcessoNomeForm(QStringLiteral("FLanca")), QStringLiteral("1"));
    // status bar
    EXPECT_EQ(janela->TextoPainel(0), QStringLiteral("EMPRESA TESTE/01-MATRIZ"));
    EXPECT_EQ(janela->TextoPainel(1), QStringLiteral("JOAO"));
    EXPECT_EQ(janela->TextoPainel(3), QStringLiteral("Qvd Informática"));
    EXPECT_EQ(janela->TextoPainel(4), QStringLiteral("QVD Informática"));
    // the shortcut Ctrl+P stays with the item that comes first
    EXPECT_EQ(janela->AcaoMenu(QStringLiteral("MvProd"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // Qt treats a key sequence shared by two enabled actions as ambiguous and triggers neither, so
    // the second item has to give the shortcut up.
    EXPECT_TRUE(janela->AcaoMenu(QStringLiteral("CadPrd"))->shortcut().isEmpty());

    // what the user sees after the login, for a look at the layout
    janela->show();
    // Layout and painting are carried out by events, so they are processed before the window is
    // grabbed.
    QApplication::processEvents();
    // The picture lands beside the test program and replaces that of the previous run. The test
    // fails if that folder cannot be written.
    const QString arquivo = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("menu_prin.png"));
    EXPECT_TRUE(janela->grab().save(arquivo));
}

TEST_F(MenuPrin, SegundoCliqueAtivaAMesmaJanela)
{
    registrar(QStringLiteral("Clientes"), QStringLiteral("FCadClie"));
    registrar(QStringLiteral("CadVend"), QStringLiteral("FCdVende"));
    janela->ExecutaItem(QStringLiteral("Clientes"));
    // QPointer becomes null when the widget is destroyed, which lets the test see later that
    // closing really freed the screen.
    QPointer<QWidget> primeira = janela->TelaAberta(QStringLiteral("Clientes"));
    janela->ExecutaItem(QStringLiteral("CadVend"));
    ASSERT_EQ(filhas().size(), 2);

    janela->ExecutaItem(QStringLiteral("Clientes"));
    // Two items, two creations. A second window for Clientes would have made this 3.
    EXPECT_EQ(criadas, 2);
    EXPECT_EQ(filhas().size(), 2);
    // Reuse is not enough: the window has to come to the front too, since CadVend was the active
    // one before the click.
    EXPECT_EQ(janela->AreaMdi()->activeSubWindow()->widget(), primeira.data());
    // another screen opening the item gets the same window
    janela->ExecutaItem(QStringLiteral("CadVend"));
    AbrirTelaMenu(QStringLiteral("Clientes"));
    EXPECT_EQ(criadas, 2);
    EXPECT_EQ(janela->AreaMdi()->activeSubWindow()->widget(), primeira.data());

    // closed, it is created again on the next click
    janela->AreaMdi()->activeSubWindow()->close();
    // The closed screen is deleted through a deferred-delete event, and no event loop is running
    // here to deliver it. Without this line the screen would still exist and the next click could
    // find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(primeira);
    janela->ExecutaItem(QStringLiteral("Clientes"));
    EXPECT_EQ(criadas, 3);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Without the program's window changing its own activation, a screen
// opened from the menu, and one brought back in front of another, is
// activated (its activation fills its lookups); the one left behind is not.
TEST_F(MenuPrin, TelaQueFicaNaFrenteEAtivada)
{
    registrar(QStringLiteral("Clientes"), QStringLiteral("FCadClie"));
    registrar(QStringLiteral("CadVend"), QStringLiteral("FCdVende"));
    janela->ExecutaItem(QStringLiteral("Clientes"));
    // TelaTeste has no Q_OBJECT macro, so qobject_cast cannot be used on it. The static cast holds
    // because registrar() creates nothing but TelaTeste.
    QPointer<TelaTeste> clientes = static_cast<TelaTeste*>(janela->TelaAberta(QStringLiteral("Clientes")));
    ASSERT_TRUE(clientes);
    // Exactly one: the activation fills the lookups, so a second one on opening would repeat that
    // work, and none would leave them empty.
    EXPECT_EQ(clientes->ativacoes, 1);
    janela->ExecutaItem(QStringLiteral("CadVend"));
    QPointer<TelaTeste> vendedores = static_cast<TelaTeste*>(janela->TelaAberta(QStringLiteral("CadVend")));
    ASSERT_TRUE(vendedores);
    EXPECT_EQ(vendedores->ativacoes, 1);
    janela->ExecutaItem(QStringLiteral("Clientes"));
    // Clientes goes from 1 to 2 because it came back in front. CadVend keeps its 1, since losing
    // the front is no activation.
    EXPECT_EQ(clientes->ativacoes, 2);
    EXPECT_EQ(vendedores->ativacoes, 1);
    // Closing the front one brings the other forward, activated.
    janela->AreaMdi()->activeSubWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(clientes);
    // CadVend had 1 from its opening and gets the second when the window covering it is gone. The
    // user did not click it.
    EXPECT_EQ(vendedores->ativacoes, 2);
}

TEST_F(MenuPrin, TelaPorNomeDoFormAbreUmaVez)
{
    // a screen no item opens: one window under its form name
    RegistrarTelaForm(QStringLiteral("FCadTipoVenda"), [this] {
        // This factory is written out because registrar() files a screen under a menu item, while
        // this one is known by its form name alone.
        ++criadas;
        return new TelaTeste(QStringLiteral("FCadTipoVenda"));
    });
    AbrirTelaForm(QStringLiteral("FCadTipoVenda"));
    AbrirTelaForm(QStringLiteral("FCadTipoVenda"));
    EXPECT_EQ(criadas, 1);
    ASSERT_EQ(filhas().size(), 1);
    EXPECT_EQ(filhas().first()->widget()->objectName(), QStringLiteral("FCadTipoVenda"));
    // a menu item's own screen opens as its item does, the same window
    registrar(QStringLiteral("CadRota"), QStringLiteral("FCdRotas"));
    // FCdRotas was registered only under the item CadRota, so the form name has to be traced back
    // to that item. The click that follows then finds the window open, and the count stops at 2.
    AbrirTelaForm(QStringLiteral("FCdRotas"));
    janela->ExecutaItem(QStringLiteral("CadRota"));
    EXPECT_EQ(criadas, 2);
    EXPECT_EQ(filhas().size(), 2);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // nothing registered under the name
    AbrirTelaForm(QStringLiteral("FNenhuma"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Rotina não implementada!")));
    // TearDown clears menu items only, and this factory holds a pointer to the fixture, so it is
    // taken out here.
    RemoverTelaForm(QStringLiteral("FCadTipoVenda"));
}

TEST_F(MenuPrin, MenuAbreOsEditoresDeTabulacao)
{
    RegistrarTelasTabulacao();
    // The session gets a branch without a login. ExecutaItem does not look at the item's rights,
    // so the screens open although no user was defined.
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    janela->ExecutaItem(QStringLiteral("TabNf"));
    janela->ExecutaItem(QStringLiteral("TabSaida"));
    janela->ExecutaItem(QStringLiteral("TabOc"));
    janela->ExecutaItem(QStringLiteral("TabPDV1"));
    ASSERT_EQ(filhas().size(), 4);
    // qobject_cast gives null for any other class, so each of these checks proves that the item is
    // tied to the right editor and not merely that something opened.
    auto* nf = qobject_cast<TFTabNF*>(janela->TelaAberta(QStringLiteral("TabNf")));
    ASSERT_NE(nf, nullptr);
    EXPECT_EQ(nf->windowTitle(), QStringLiteral("Tabulação de Nota Fiscal"));
    EXPECT_NE(qobject_cast<TFTabSaidas*>(janela->TelaAberta(QStringLiteral("TabSaida"))), nullptr);
    EXPECT_NE(qobject_cast<TFTabOc*>(janela->TelaAberta(QStringLiteral("TabOc"))), nullptr);
    EXPECT_NE(qobject_cast<TFTabLancamentos*>(janela->TelaAberta(QStringLiteral("TabPDV1"))), nullptr);
    // the invoice editor ran on the main window's database: its fixed rows are there
    EXPECT_EQ(banco.valor(QStringLiteral("select count(*) from TABULANF")).toInt(), 9);

    // once each; closed, the next click creates it again
    janela->ExecutaItem(QStringLiteral("TabOc"));
    EXPECT_EQ(filhas().size(), 4);
    QPointer<QWidget> oc = janela->TelaAberta(QStringLiteral("TabOc"));
    // The parent of a screen shown in the MDI area is its QMdiSubWindow. Closing that frame is
    // what the user's close button does.
    qobject_cast<QMdiSubWindow*>(oc->parentWidget())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(oc);
    janela->ExecutaItem(QStringLiteral("TabOc"));
    EXPECT_EQ(filhas().size(), 4);
    EXPECT_NE(janela->TelaAberta(QStringLiteral("TabOc")), nullptr);
}

TEST_F(MenuPrin, MenuAbreOContatoComOCRCEOAcessoRemoto)
{
    // Registers the program's real factories in place of TelaTeste, so the test also covers the
    // link between item and screen.
    RegistrarTelasUtilitarios();
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    janela->ExecutaItem(QStringLiteral("FaleCRC"));
    auto* contato = qobject_cast<TfrmFaleComCRC*>(janela->TelaAberta(QStringLiteral("FaleCRC")));
    ASSERT_NE(contato, nullptr);
    EXPECT_EQ(contato->windowTitle(), QStringLiteral("Fale com o CRC"));
    EXPECT_EQ(filhas().size(), 1);

    // the remote-support screen is a window of its own
    janela->ExecutaItem(QStringLiteral("AcesRmto"));
    auto* remoto = qobject_cast<TfrmAcessoRemoto*>(janela->TelaAberta(QStringLiteral("AcesRmto")));
    ASSERT_NE(remoto, nullptr);
    // The screen is a top-level window, so the MDI count below stays at 1. TelaAberta must still
    // find it, which means that open screens are not tracked through the MDI area alone.
    EXPECT_TRUE(remoto->isWindow());
    EXPECT_EQ(remoto->windowTitle(), QStringLiteral("Acesso remoto"));
    EXPECT_EQ(filhas().size(), 1);
}

TEST_F(MenuPrin, MenuAbreOCadastroDeFiliaisUmaVez)
{
    RegistrarTelasCadastroFilial();
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    janela->ExecutaItem(QStringLiteral("CadFil"));
    // The repeated call is the point of the test: with one child left after two clicks, the real
    // screen is recognised as already open.
    janela->ExecutaItem(QStringLiteral("CadFil"));
    ASSERT_EQ(filhas().size(), 1);
    auto* filiais = qobject_cast<TCadFili*>(janela->TelaAberta(QStringLiteral("CadFil")));
    ASSERT_NE(filiais, nullptr);
    // The object name is that of the form, CadFili, and not the item's key, CadFil.
    EXPECT_EQ(filiais->objectName(), QStringLiteral("CadFili"));
    EXPECT_EQ(filiais->windowTitle(), QStringLiteral("Cadastro de Filiais"));
}

TEST_F(MenuPrin, MenuAbreOCadastroDeCidadesUmaVez)
{
    RegistrarTelasCidades();
    // Unlike the branch register above, this screen is opened without a branch in the session.
    janela->ExecutaItem(QStringLiteral("Cidades1"));
    janela->ExecutaItem(QStringLiteral("Cidades1"));
    ASSERT_EQ(filhas().size(), 1);
    auto* cidades = qobject_cast<TCadCid*>(janela->TelaAberta(QStringLiteral("Cidades1")));
    ASSERT_NE(cidades, nullptr);
    EXPECT_EQ(cidades->objectName(), QStringLiteral("CadCid"));
    EXPECT_EQ(cidades->windowTitle(), QStringLiteral("Cadastro de Cidades"));
}

TEST_F(MenuPrin, MenuAbreOCadastroDeEstados)
{
    // The states screen is registered together with the branch register, so the same call serves
    // both tests.
    RegistrarTelasCadastroFilial();
    janela->ExecutaItem(QStringLiteral("Estados1"));
    janela->ExecutaItem(QStringLiteral("Estados1"));
    ASSERT_EQ(filhas().size(), 1);
    auto* estados = qobject_cast<TCadEst*>(janela->TelaAberta(QStringLiteral("Estados1")));
    ASSERT_NE(estados, nullptr);
    EXPECT_EQ(estados->objectName(), QStringLiteral("CadEst"));
    EXPECT_EQ(estados->windowTitle(), QStringLiteral("Cadastro de Estados"));
}

TEST_F(MenuPrin, MenuAbreOCadastroDeUsuariosComAGradeDoProprioMenu)
{
    RegistrarTelasUsuarios();
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    janela->ExecutaItem(QStringLiteral("CadUsu"));
    auto* tela = qobject_cast<TCadUsuarios*>(janela->TelaAberta(QStringLiteral("CadUsu")));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->objectName(), QStringLiteral("CadUsuarios"));
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Usuários"));
    // Starts a new user, which is when the rights grid is filled; the rows are read after it for
    // that reason.
    tela->BtIncClick();
    // the rights grid lists the main window's own options
    QStringList caminhos;
    // Extenso is the full path with " ->" between the steps. The "Meu Menu" dialog further down
    // writes the same paths with "->" and no space, so the two texts cannot be compared directly.
    for (const auto& l : tela->Linhas())
        caminhos << l.Extenso;
    EXPECT_TRUE(caminhos.contains(QStringLiteral("Cadastros ->Clientes ->Clientes")));
    EXPECT_TRUE(caminhos.contains(QStringLiteral("Cadastros ->Usuarios")));
    // The exit is left out of the grid because it is open to everyone and there is no right to
    // grant.
    EXPECT_FALSE(caminhos.filter(QStringLiteral("Sair")).size() > 0);
}

TEST_F(MenuPrin, TelaAindaNaoDisponivelPassaPelasVerificacoes)
{
    // Nothing is registered in this test, so an item that passes its own checks ends in the "not
    // implemented" message.
    janela->ExecutaItem(QStringLiteral("CadFil"));
    janela->ExecutaItem(QStringLiteral("BoletaNf"));
    // the movement checks come first
    janela->ExecutaItem(QStringLiteral("SaidPed"));
    // With the operation code filled in, the same click gets past the check and reaches the
    // missing screen. That gives the fourth message instead of a repeat of the third.
    paraPed(QStringLiteral("CODOPERSAI = '501'"));
    janela->ExecutaItem(QStringLiteral("SaidPed"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Rotina não implementada!"), QStringLiteral("Rotina não implementada!"),
                            QStringLiteral("Tipo de operação de saída não foi definido!"),
                            QStringLiteral("Rotina não implementada!")));
    // Index 2 is the first SaidPed click. A missing setting is reported as an error, not as plain
    // information.
    EXPECT_EQ(dialogos.mensagens().at(2).tipo, TipoMensagem::Erro);
    EXPECT_THAT(filhas(), IsEmpty());
}

TEST_F(MenuPrin, EmissaoDeNFVerificaAsOperacoes)
{
    registrar(QStringLiteral("EmisNf"), QStringLiteral("FNfVarPed"));
    // The in-state code is given and the out-of-state one is empty, so the first click must stop
    // at the out-of-state message.
    paraPed(QStringLiteral("CODOPERNFDENTRO = '510', CODOPERNFFORA = ''"));
    janela->ExecutaItem(QStringLiteral("EmisNf"));
    paraPed(QStringLiteral("CODOPERNFFORA = '610'"));
    // Both codes exist now, but operation 510 has an empty NOP. A code alone is not enough: the
    // operation behind it needs its description as well.
    banco.executar(QStringLiteral("insert into CDOPERC (CODOPER, NOP, TPOPERACAO) values ('510', '', '1')"));
    janela->ExecutaItem(QStringLiteral("EmisNf"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Tipo de operação de emissão de NF para fora do estado não foi definido!"),
                            QStringLiteral("Tipo de operação de emissão de NF para dentro do estado foi cadastrada "
                                           "sem natureza de operação!")));
    // A refused click must leave the shared values alone, because the invoice screen would read
    // this flag to know how it was opened.
    EXPECT_FALSE(ValoresMenu().NFVariosPedidosPeloMenu);
    banco.executar(QStringLiteral("update CDOPERC set NOP = 'VENDA'"));
    janela->ExecutaItem(QStringLiteral("EmisNf"));
    // Three clicks, one screen: the first two stopped before the factory was called.
    EXPECT_EQ(criadas, 1);
    EXPECT_TRUE(ValoresMenu().NFVariosPedidosPeloMenu);
    // The codes that passed the checks are handed over through ValoresMenu, which is where the
    // opened screen can pick them up.
    EXPECT_EQ(ValoresMenu().CodOperNFDentro, QStringLiteral("510"));
    EXPECT_EQ(ValoresMenu().CodOperNFFora, QStringLiteral("610"));
}

TEST_F(MenuPrin, FechamentoRecusadoComTelaDeFaturamentoAberta)
{
    registrar(QStringLiteral("DigEmNf"), QStringLiteral("FDigEmNf"));
    registrar(QStringLiteral("RlPedCli"), QStringLiteral("FrPedidoCliente"));
    // The order matters. The invoice screen is opened first and the report second, and the
    // shutdown works from the last child back, so the report is gone before the refusal.
    janela->ExecutaItem(QStringLiteral("DigEmNf"));
    janela->ExecutaItem(QStringLiteral("RlPedCli"));

    // the exit item goes through the same checks as the window's close
    janela->ExecutaItem(QStringLiteral("Sair1"));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(QStringLiteral("O Movanta não pode ser encerrado.\rMotivo: a tela de \"Digitação Emissão "
                                           "de Notas\" está aberta.\rFeche a tela antes de encerrar o sistema.")));
    // The refusal has to come before the program's end is asked for.
    EXPECT_EQ(encerramentos, 0);
    // the report, later in the list of children, was closed first
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(filhas().size(), 1);
    EXPECT_EQ(filhas().first()->widget()->objectName(), QStringLiteral("FDigEmNf"));

    filhas().first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With the invoice screen closed nothing objects: close() is accepted and the end is asked for
    // exactly once.
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(encerramentos, 1);
}

TEST_F(MenuPrin, FilhaQueRecusaFecharParaOEncerramentoSemMensagem)
{
    // The third argument makes the screen ignore its close event.
    registrar(QStringLiteral("Clientes"), QStringLiteral("FCadClie"), true);
    janela->ExecutaItem(QStringLiteral("Clientes"));
    // The child's refusal reaches the caller as the result of close(). The main window adds no
    // message of its own and stays open with the child inside.
    EXPECT_FALSE(janela->close());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(encerramentos, 0);
    EXPECT_EQ(filhas().size(), 1);
}

TEST_F(MenuPrin, TrocaDeFilial)
{
    banco.executar(QStringLiteral("insert into CADUSUA (USUARIO, SENHA) values ('JOAO', '')"));
    logar(QStringLiteral("JOAO"), QStringLiteral("01"));
    QStringList itens;
    // The entries read "code -  name", with two blanks after the dash, and come in code order. The
    // indexes used below rely on that order: 0 is branch 01 and 1 is branch 02.
    for (QAction* a : janela->PopEmpresa()->actions())
        itens << a->text();
    EXPECT_THAT(itens, ElementsAre(QStringLiteral("01 -  MATRIZ"), QStringLiteral("02 -  LOJA")));

    // the current branch does nothing; another one with a screen open only warns
    registrar(QStringLiteral("Clientes"), QStringLiteral("FCadClie"));
    janela->ExecutaItem(QStringLiteral("Clientes"));
    // Clientes is open during both clicks, yet one warning is recorded: choosing the branch
    // already in use returns before the open screens are looked at.
    janela->EmpresaClick(janela->PopEmpresa()->actions().at(0));
    janela->EmpresaClick(janela->PopEmpresa()->actions().at(1));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Para trocar de empresa você tem que fechar todas as janelas abertas no "
                                           "sistema!")));
    EXPECT_EQ(ValoresLogin().FilialLogada, QStringLiteral("01"));

    filhas().first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    janela->EmpresaClick(janela->PopEmpresa()->actions().at(1));
    // The branch is kept in two places, the login values and the session, and a switch has to
    // change both or screens would disagree on where they work.
    EXPECT_EQ(ValoresLogin().FilialLogada, QStringLiteral("02"));
    EXPECT_EQ(TSessao::getInstancia()->RetornaFilial()->GetCodempresa(), QStringLiteral("02"));
    // After a switch the panel shows the name alone, "LOJA". After a login it shows code and name,
    // as in "01-MATRIZ".
    EXPECT_EQ(janela->TextoPainel(0), QStringLiteral("EMPRESA TESTE/LOJA"));
}

TEST_F(MenuPrin, TrocaDeUsuarioPedeTelasFechadas)
{
    registrar(QStringLiteral("Clientes"), QStringLiteral("FCadClie"));
    janela->ExecutaItem(QStringLiteral("Clientes"));
    // The open screen is noticed before any login dialog is asked for, so the current user stays
    // logged in and UsuarioTrocado stays false.
    janela->BtSenhaIniClick();
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(QStringLiteral("Para trocar de empresa ou de usuário\ré necessário fechar todas as telas "
                                           "abertas no sistema.")));
    EXPECT_FALSE(janela->UsuarioTrocado);
}

TEST_F(MenuPrin, IntegracaoLigadaExigeOProgramaDeIntegracao)
{
    // Makes sure the table has a row, then sets the columns. DEFAULT VALUES is used because the
    // tables differ in their columns.
    auto linha = [this](const QString& Tabela, const QString& Valores) {
        if (banco.valor(QStringLiteral("select count(*) from ") + Tabela).toInt() == 0)
            banco.executar(QStringLiteral("insert into ") + Tabela + QStringLiteral(" default values"));
        banco.executar(QStringLiteral("update ") + Tabela + QStringLiteral(" set ") + Valores);
    };
    // The check runs when integration is used, the installation has not opted out and serial
    // control is on. The first two are set here and the third on the next line.
    linha(QStringLiteral("PARACAD"), QStringLiteral("USARINTEG = 'S', NAOCHECAINTEG = 'N'"));
    linha(QStringLiteral("PARAFAT"), QStringLiteral("CONTROLESERIE = 'S'"));
    const QString recusa = QStringLiteral(
        "Atenção!\rO sistema de integração automática não está sendo executado.\rCertifique-se de que a "
        "integração automática esteja em execução antes de abrir este programa.");

    // FormCreate is run again on the same window, since it reads the parameters anew each time.
    // SetUp's own call came before these settings.
    EXPECT_FALSE(janela->FormCreate());  // no signal configured: not running
    // a pid file of a live process (this one) says it runs
    banco.pasta().escrever(QStringLiteral("integracao.pid"), QString::number(QCoreApplication::applicationPid()));
    // The signal names a file in the installation folder. Both the key and the file are needed,
    // and the program counts as running when the number in the file belongs to a live process.
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                           QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\nSinalIntegracao=integracao.pid\n"));
    EXPECT_TRUE(janela->FormCreate());
    // a pid that no process has
    banco.pasta().escrever(QStringLiteral("integracao.pid"), QStringLiteral("999999999"));
    // The number is far above the highest process id Linux gives out. The file still exists, so
    // its mere presence is not taken as a sign of life.
    EXPECT_FALSE(janela->FormCreate());
    // the installation that opts out is not checked
    linha(QStringLiteral("PARACAD"), QStringLiteral("NAOCHECAINTEG = 'S'"));
    EXPECT_TRUE(janela->FormCreate());
    // Four calls were made and two refused: the one without a signal and the one with a dead
    // process.
    EXPECT_THAT(dialogos.textos(), ElementsAre(recusa, recusa));
}

TEST_F(MenuPrin, BotaoDoMenuMovantaSemOLauncher)
{
    // Without the launcher the timer has nothing to report, so the button keeps picture 0 and a
    // click only explains why.
    janela->TimerMenuTimer();
    EXPECT_EQ(janela->ImagemBtMenu(), 0);
    janela->BtMenuClick();
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(QStringLiteral("Este módulo não foi aberto pelo Menu Movanta.")));
}

TEST_F(MenuPrin, ValoresDoSistemaNaCriacao)
{
    if (banco.valor(QStringLiteral("select count(*) from PARACAD")).toInt() == 0)
        banco.executar(QStringLiteral("insert into PARACAD default values"));
    banco.executar(QStringLiteral("update PARACAD set ANOBASE = 2024, USARINTEG = 'S'"));
    paraPed(QStringLiteral("CASASDECIMAISQUANT = 3, CASASDECIMAISVALOR = 0"));
    // The title is built from the part after the slash: "Movanta / Pedidos - 7.1.0" gives "Sistema
    // de Pedidos - 7.1.0". The caption has to be set before FormCreate reads it.
    janela->SetCaption(QStringLiteral("Movanta / Pedidos - 7.1.0"));
    ASSERT_TRUE(janela->FormCreate());  // integration on, but no serial control: not checked
    const TValoresSistema& v = ValoresSistema();
    EXPECT_EQ(v.TituloSistema, QStringLiteral("Sistema de Pedidos - 7.1.0"));
    EXPECT_EQ(v.AnoBaseSistema, 2024);
    EXPECT_EQ(v.OrdemSistema, QStringLiteral("1"));
    EXPECT_TRUE(v.UsaIntegracao);
    EXPECT_EQ(v.CasasDecimaisQuantidade, 3);
    // The mask follows the number of decimals: 3 gives "0.000", while 0 gives "0" with no decimal
    // point left hanging.
    EXPECT_EQ(v.MascaraQuantidade, QStringLiteral("0.000"));
    EXPECT_EQ(v.CasasDecimaisValor, 0);
    EXPECT_EQ(v.MascaraValor, QStringLiteral("0"));
    EXPECT_EQ(ValoresLogin().Empresa, QStringLiteral("EMPRESA TESTE"));

    // a database without the columns leaves the pairs as they were
    janela->CnMovanta.Close();
    // The window's connection is closed around this change because Firebird can hold back a change
    // to a table that another connection is using.
    banco.executar(QStringLiteral("alter table PARAPED drop CASASDECIMAISQUANT, drop CASASDECIMAISVALOR"));
    janela->CnMovanta.Open();
    // The mask is emptied on purpose as a marker. If FormCreate wrote the pair again, even with
    // the same values, the text would no longer be empty.
    ValoresSistema().MascaraQuantidade.clear();
    ASSERT_TRUE(janela->FormCreate());
    // The decimals keep the 3 read earlier; a missing column must not turn them into 0.
    EXPECT_EQ(ValoresSistema().CasasDecimaisQuantidade, 3);
    EXPECT_EQ(ValoresSistema().MascaraQuantidade, QString());
    EXPECT_EQ(ValoresSistema().MascaraValor, QStringLiteral("0"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(MenuPrin, ConexoesSecundariasSemECom_caminho_ini)
{
    // no caminho.ini: the payables connection on the main database, no
    // purchase-order integration
    janela->PConfiguraDbExpress();
    EXPECT_TRUE(janela->CnMovantaLocal.Connected());
    // Without the file the second connection has to end up on the same database the test opened,
    // not on some default path.
    EXPECT_EQ(janela->CnMovantaLocal.ParamValue(QStringLiteral("DataBase")), banco.caminho());
    EXPECT_FALSE(janela->IntegraOC);
    EXPECT_FALSE(janela->cnConexaoOC.Connected());

    // the file's logins are kept scrambled
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                           QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\nChaveCredenciais=4321\n"));
    // The stored user name has to be scrambled the way the reader expects. Reading SYSDBA back
    // from the connection further down proves the round trip.
    const QString usuario = FCriptografa(QStringLiteral("SYSDBA"), 10);
    // Writes both sections with one user name, %2, used twice. The main path stays fixed and only
    // the purchase-order path varies between the cases.
    auto caminhoIni = [&](const QString& Oc) {
        banco.pasta().escrever(QStringLiteral("caminho.ini"),
                               QStringLiteral("[DATABASEESTOQUE]\nCAMINHO=%1\nUSUARIO=%2\n"
                                              "[DATABASEINTEGRAOC]\nCAMINHO=%3\nUSUARIO=%2\n")
                                   .arg(banco.caminho(), usuario, Oc));
    };
    // A path of blanks counts as no path, so the integration stays off and no connection is
    // attempted.
    caminhoIni(QStringLiteral("   "));
    janela->PConfiguraDbExpress();
    EXPECT_TRUE(janela->CnMovanta.Connected());
    EXPECT_EQ(janela->CnMovanta.ParamValue(QStringLiteral("User_Name")), QStringLiteral("SYSDBA"));
    EXPECT_FALSE(janela->CnMovantaLocal.Connected());  // no payables database named
    EXPECT_FALSE(janela->IntegraOC);
    EXPECT_FALSE(janela->cnConexaoOC.Connected());

    caminhoIni(banco.caminho());
    janela->PConfiguraDbExpress();
    // The same file with a real path turns the integration on, so the path alone decides it.
    EXPECT_TRUE(janela->IntegraOC);
    EXPECT_TRUE(janela->cnConexaoOC.Connected());
    EXPECT_EQ(janela->cnConexaoOC.ParamValue(QStringLiteral("User_Name")), QStringLiteral("SYSDBA"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // a database that cannot be reached is told and start-up goes on
    banco.pasta().escrever(QStringLiteral("caminho.ini"),
                           QStringLiteral("[DATABASEESTOQUE]\nCAMINHO=%1\n")
                               .arg(banco.pasta().arquivo(QStringLiteral("nao_existe.fdb"))));
    janela->PConfiguraDbExpress();
    // The calls before this one left no message, so the single entry belongs to the database file
    // that does not exist.
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Informacao);
    EXPECT_TRUE(dialogos.textos().at(0).startsWith(
        QStringLiteral("Impossível conectar ao banco de dados pelo seguinte motivo: \r")));
    // A failed attempt must leave the connection closed, not on the database it had before.
    EXPECT_FALSE(janela->CnMovanta.Connected());
}

TEST_F(MenuPrin, CaminhoDirDaEstacao)
{
    janela->DbMovanta.Close();
    // The path is blanked as well as the connection closed, so the value checked below can only
    // have come from the workstation's file.
    janela->DbMovanta.SetParamValue(QStringLiteral("SERVER NAME"), QString());
    // Only the first line of the file is the path. The second is there to show that it is ignored
    // and not joined to the name.
    banco.pasta().escrever(QStringLiteral("Caminho.Dir"), banco.caminho() + QStringLiteral("\nsegunda linha\n"));
    EXPECT_TRUE(janela->AbrirConexoes());
    EXPECT_EQ(janela->DbMovanta.ParamValue(QStringLiteral("SERVER NAME")), banco.caminho());
    EXPECT_TRUE(janela->DbMovanta.Connected());
    EXPECT_TRUE(janela->CnMovanta.Connected());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Every connection logs in as the installation's user, never as the
    // operating-system account running the program (which owns no object).
    for (TCustomConnection* c : std::initializer_list<TCustomConnection*>{&janela->DbMovanta, &janela->CnMovanta,
                                                                          &janela->CnMovantaLocal}) {
        TSQLQuery q(c);
        // RDB$DATABASE is Firebird's one-row system table, the usual way to select a single
        // expression. The answer comes from the server, so it shows the login really in use and
        // not just the parameter.
        q.SQL() << QStringLiteral("SELECT CURRENT_USER FROM RDB$DATABASE");
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString().trimmed(), QStringLiteral("SYSDBA"));
    }

    // a wrong path: no other database is tried, and the start-up ends
    janela->DbMovanta.Close();
    banco.pasta().escrever(QStringLiteral("Caminho.Dir"), banco.pasta().arquivo(QStringLiteral("errado.fdb")));
    EXPECT_FALSE(janela->AbrirConexoes());
    // Two messages in a fixed order: the error about the wrong path, then the alert with the
    // reason the connection failed.
    ASSERT_EQ(dialogos.mensagens().size(), 2);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Erro);
    EXPECT_EQ(dialogos.textos().at(0),
              QStringLiteral("Você passou o caminho errado para o BDE, e será restaurdado a configuração anterior"));
    EXPECT_EQ(dialogos.mensagens().at(1).tipo, TipoMensagem::Alerta);
    EXPECT_TRUE(dialogos.textos().at(1).startsWith(QStringLiteral("Ocorreu um erro ao tentar conectar ao banco de dados:\r")));
}

TEST_F(MenuPrin, TodasAsConexoesAbremNoBancoQueAsConfiguracoesResolvem)
{
    // "Caminho.ini" decides, as it does for the business layer: the
    // workstation's "Caminho.Dir" (pointing elsewhere) opens nothing.
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                           QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\nChaveCredenciais=4321\n"));
    banco.pasta().escrever(QStringLiteral("Caminho.ini"),
                           QStringLiteral("[DATABASENF]\nCaminho=%1\nUsuario=%2\n")
                               .arg(banco.caminho(), FCriptografa(QStringLiteral("SYSDBA"), 10)));
    // The file points to a database that does not exist, so any attempt to use it would end in a
    // message or a failed connection.
    banco.pasta().escrever(QStringLiteral("Caminho.Dir"), banco.pasta().arquivo(QStringLiteral("outro.fdb")));
    ASSERT_TRUE(janela->AbrirConexoes());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_TRUE(janela->DbMovanta.Connected());
    EXPECT_EQ(janela->DbMovanta.ParamValue(QStringLiteral("SERVER NAME")), banco.caminho());
    EXPECT_EQ(janela->CnMovanta.ParamValue(QStringLiteral("DataBase")), banco.caminho());
    // TConexao serves the business layer. If it resolved another path, screens and rules would
    // work on different databases.
    EXPECT_EQ(TConexao::getInstancia()->GetCaminhoBanco(), banco.caminho());
    EXPECT_FALSE(janela->CnMovantaLocal.Connected());  // no payables database named

    // Nothing says where the database is: the start-up says why and ends.
    QFile::remove(banco.pasta().arquivo(QStringLiteral("Caminho.ini")));
    // Both files have to go: with either one left, a path could still be found, or a different
    // message shown.
    QFile::remove(banco.pasta().arquivo(QStringLiteral("Caminho.Dir")));
    EXPECT_FALSE(janela->AbrirConexoes());
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Alerta);
    EXPECT_TRUE(dialogos.textos().at(0).startsWith(
        QStringLiteral("Ocorreu um erro ao tentar conectar ao banco de dados:\rNão foi possível conectar ao banco")))
        << dialogos.textos().at(0).toStdString();
    // DbMovanta was connected by the first half of the test, so this also shows that the failed
    // start-up did not leave the old connection open.
    EXPECT_FALSE(janela->DbMovanta.Connected());
}

TEST_F(MenuPrin, BotoesDoPainel)
{
    auto* agenda = janela->findChild<QToolButton*>(QStringLiteral("btAgenda"));
    auto* calendario = janela->findChild<QToolButton*>(QStringLiteral("btCalendario"));
    ASSERT_TRUE(agenda && calendario);
    // screens not in this program yet
    QTest::mouseClick(agenda, Qt::LeftButton);
    // Each panel button leaves its own number in Tag: 1 for the agenda, 3 for the calendar and, in
    // the calculator test, 2.
    EXPECT_EQ(janela->Tag, 1);
    // The button is switched off while its screen is open. With no screen created it must stay on,
    // or it could not be pressed again.
    EXPECT_TRUE(agenda->isEnabled());
    QTest::mouseClick(calendario, Qt::LeftButton);
    EXPECT_EQ(janela->Tag, 3);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Rotina não implementada!"),
                                               QStringLiteral("Rotina não implementada!")));

    // a registered agenda: created once, its button off while it is open
    registrar(QStringLiteral("btAgenda"), QStringLiteral("FCalendAgenda"));
    janela->BtAgendaClick();
    // The handler is called directly because a disabled button takes no clicks. It has to guard
    // against a second window by itself.
    janela->BtAgendaClick();
    EXPECT_EQ(criadas, 1);
    EXPECT_FALSE(agenda->isEnabled());
    QPointer<QWidget> tela = janela->findChild<QWidget*>(QStringLiteral("FCalendAgenda"));
    ASSERT_TRUE(tela);
    tela->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(tela);
    // The button comes back when the screen is really destroyed, so the deferred deletion above
    // must have been flushed first.
    EXPECT_TRUE(agenda->isEnabled());
    RemoverTelaMenu(QStringLiteral("btAgenda"));
}

TEST(BuscaMenu, AcentosEPalavrasEmNegrito)
{
    // The text is put in upper case and the listed accents are dropped, but the circumflex on i
    // and u stays: "îû" becomes "ÎÛ". A search for such a word has to carry the accent.
    EXPECT_EQ(TfMovantaDesktop::SemAcento(QStringLiteral("àáâãä èéêë ìíï òóôõö ùúü ç îû Promissória")),
              QStringLiteral("AAAAA EEEE III OOOOO UUU C ÎÛ PROMISSORIA"));
    using Partes = QList<QPair<QString, bool>>;
    // partes is the text cut into pieces in order, each with true when it is to be drawn bold.
    // Joined together they give the original text.
    struct Caso {
        const char* texto;
        QStringList palavras;
        Partes partes;
    };
    const QStringList cadProd{QStringLiteral("CAD"), QStringLiteral("PROD")};
    // The pieces keep the spelling of the text although the words are upper case and unaccented:
    // PROMISSORIA marks "Promissória" and CAD marks "cad". Every occurrence of a word is marked,
    // as both "Ana" show, and a text without any of the words comes back as one plain piece.
    const Caso casos[] = {
        {"Grupos", cadProd, {{QStringLiteral("Grupos"), false}}},
        {" - Cadastros > Produtos", cadProd,
         {{QStringLiteral(" - "), false}, {QStringLiteral("Cad"), true}, {QStringLiteral("astros > "), false},
          {QStringLiteral("Prod"), true}, {QStringLiteral("utos"), false}}},
        // each word is searched after the last occurrence of the one before
        {"Produtos cadastrados", cadProd,
         {{QStringLiteral("Produtos "), false}, {QStringLiteral("cad"), true}, {QStringLiteral("astrados"), false}}},
        {"Promissória", {QStringLiteral("PROMISSORIA")}, {{QStringLiteral("Promissória"), true}}},
        {"Ana e Ana", {QStringLiteral("ANA")},
         {{QStringLiteral("Ana"), true}, {QStringLiteral(" e "), false}, {QStringLiteral("Ana"), true}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TfMovantaDesktop::DesenhaPalavras(QString::fromUtf8(c.texto), c.palavras), c.partes);
    }
}

// The user JOAO logged in with some options of the menu.
class BuscaMenuPrin : public MenuPrin {
protected:
    void SetUp() override
    {
        // The base fixture must run first: the rights below need its database and logar() needs
        // its window.
        MenuPrin::SetUp();
        banco.executar(QStringLiteral("insert into CADUSUA (USUARIO, SENHA) values ('JOAO', '')"));
        // The rights go in before the login, which reads them once. An option inserted later would
        // not appear in the search.
        for (const char* opcao : {"CADPRD", "CADGRUP", "CADSBGR", "RELPROMI", "CLIENTES", "MVPER1", "GMVPR"})
            acesso("JOAO", opcao, "2");
        logar(QStringLiteral("JOAO"), QStringLiteral("01"));
        registrar(QStringLiteral("CadGrup"), QStringLiteral("FCdGrupo"));
        registrar(QStringLiteral("RelPromi"), QStringLiteral("FRelPromissoria"));
        // Takes the place of the dialog's modal loop, which would wait for a user. The test's
        // script acts on the dialog instead, and the result it leaves is returned as exec() would.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            auto* t = qobject_cast<TfMovantaDesktop*>(&d);
            if (!t) {
                // Any other dialog is an error in the test's course. It is reported and rejected,
                // so the test goes on instead of hanging.
                ADD_FAILURE() << "janela inesperada: " << d.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            ++buscas;
            if (usuario)
                usuario(*t);
            return d.result();
        });
    }
    QLineEdit* edit(TfMovantaDesktop& t) { return t.findChild<QLineEdit*>(QStringLiteral("Edit")); }

    // What the user does in the search screen. It is called at each opening, so a test that opens
    // the screen again sets a new script first.
    std::function<void(TfMovantaDesktop&)> usuario;
    int buscas = 0;
};

TEST_F(BuscaMenuPrin, PalavrasFiltramEEnterExecutaAOpcao)
{
    // The rows are copied out because the dialog belongs to the call that opened it. They are
    // compared after the search has ended.
    QStringList todas;
    QStringList cadProd;
    usuario = [&](TfMovantaDesktop& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Menu do Sistema"));
        EXPECT_EQ(edit(t)->text(), QStringLiteral("Pesquisar no sistema..."));
        todas = t.Linhas();
        // a digit first is ignored; after a letter, digits and spaces go in
        QTest::keyClick(edit(t), Qt::Key_1);
        EXPECT_FALSE(t.ModoDigitacao());
        EXPECT_EQ(edit(t)->text(), QStringLiteral("Pesquisar no sistema..."));
        QTest::keyClicks(edit(t), QStringLiteral("cad prod"));
        // Lower-case typing turns into upper case, and the first letter replaces the hint text
        // instead of being added to it.
        EXPECT_EQ(edit(t)->text(), QStringLiteral("CAD PROD"));
        cadProd = t.Linhas();
        QTest::keyClick(edit(t), Qt::Key_Down);
        // Typing left row 0 selected, so one step down gives row 1. Ctrl+Home goes back to row 0,
        // "Grupos", which is the option Return runs.
        EXPECT_EQ(t.LinhaAtual(), 1);
        QTest::keyClick(edit(t), Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(t.LinhaAtual(), 0);
        QTest::keyClick(edit(t), Qt::Key_Return);
        EXPECT_FALSE(t.isVisible());
        EXPECT_EQ(criadas, 0);  // the option runs once the search is gone
    };
    QTest::mouseClick(janela->findChild<QToolButton*>(QStringLiteral("spdBuscaMenu")), Qt::LeftButton);
    EXPECT_EQ(buscas, 1);
    // The screen is created after the search has closed, so it opens under the main window and not
    // beneath a modal dialog.
    EXPECT_EQ(criadas, 1);
    EXPECT_TRUE(janela->TelaAberta(QStringLiteral("CadGrup")));

    // Every word must occur somewhere in the row, in any place: "Grupos" matches through its path,
    // which holds both "Cadastros" and "Produtos". The rows come sorted by their text.
    EXPECT_THAT(cadProd, ElementsAre(QStringLiteral("Grupos - Cadastros > Produtos"),
                                     QStringLiteral("Produtos - Cadastros > Produtos"),
                                     QStringLiteral("SubGrupos - Cadastros > Produtos")));
    // only what the user may open, never a top-level menu; the exit is there
    EXPECT_THAT(todas, ElementsAre(QStringLiteral("Clientes - Cadastros > Clientes"),
                                   QStringLiteral("Grupos - Cadastros > Produtos"),
                                   QStringLiteral("Movimento por Pedido - Consultas"),
                                   QStringLiteral("Produtos - Cadastros > Produtos"),
                                   QStringLiteral("Promissória - Relatórios"), QStringLiteral("Sair - Utilitários"),
                                   QStringLiteral("SubGrupos - Cadastros > Produtos")));
}

TEST_F(BuscaMenuPrin, AcentosIgnoradosEMenuDesabilitadoFora)
{
    // a menu switched off takes its options with it
    for (QAction* topo : janela->menuBar()->actions())
        if (topo->text() == QLatin1String("&Consultas"))
            topo->setEnabled(false);
    QStringList promissoria;
    QStringList todas;
    usuario = [&](TfMovantaDesktop& t) {
        // The full list is taken before typing, since the filter would hide the entry whose
        // absence is checked later.
        todas = t.Linhas();
        QTest::keyClicks(edit(t), QStringLiteral("PROMISSORIA"));
        promissoria = t.Linhas();
        // a click outside the screen closes it and runs nothing
        QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(-20, -20));
        // Clicks outside the dialog's area have to reach it for this to work. It closes itself and
        // chooses no option, so criadas stays 0.
        EXPECT_FALSE(t.isVisible());
    };
    // A true result means that the key was taken as the shortcut. The search has already opened
    // and closed when the call returns.
    EXPECT_TRUE(janela->MovantaDesktop->AtalhoTeclado(Qt::Key_F12, Qt::ControlModifier));
    EXPECT_EQ(buscas, 1);
    EXPECT_THAT(promissoria, ElementsAre(QStringLiteral("Promissória - Relatórios")));
    EXPECT_FALSE(todas.contains(QStringLiteral("Movimento por Pedido - Consultas")));
    EXPECT_EQ(criadas, 0);

    // Ctrl+F12 pressed on the main window; F12 alone is not the short-cut
    usuario = [](TfMovantaDesktop& t) { QTest::keyClick(t.findChild<QLineEdit*>(QStringLiteral("Edit")), Qt::Key_Escape); };
    // The key is sent to the window this time, which checks that the window passes its keys on to
    // the shortcut handling.
    QTest::keyClick(janela.get(), Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(buscas, 2);
    EXPECT_FALSE(janela->MovantaDesktop->AtalhoTeclado(Qt::Key_F12, Qt::NoModifier));
    EXPECT_EQ(buscas, 2);
    EXPECT_EQ(criadas, 0);
}

TEST_F(MenuPrin, ChatAbreOEnderecoDosParametros)
{
    banco.executar(QStringLiteral("insert into CADUSUA (USUARIO, NOME) values ('JOAO', 'João da Silva')"));
    banco.executar(QStringLiteral("insert into CADUSUA (USUARIO, NOME) values ('MARIA', '  ')"));
    // The markers are written in mixed case and one is repeated, so replacement must ignore case
    // and cover each occurrence. The third address has none and must pass through unchanged.
    banco.executar(QStringLiteral("update PARAFAT set LINKCHATQVD = 'https://chat.exemplo/a?n=$Nome&c=$CODCLIENTE', "
                                  "LINKCHATQVD1 = 'https://chat.exemplo/b?c=$codcliente&n=$nome&m=$nome', "
                                  "LINKCHATQVD2 = 'https://chat.exemplo/fixo'"));
    // The chat button follows the item ChatQVD, so without this right the clicks below would do
    // nothing.
    acesso("JOAO", "CHATQVD", "1");
    QStringList abertos;
    // Keeps the address instead of starting a browser. Returning true tells the caller that it was
    // opened.
    servicosDesktop::definirAbridorUrl([&](const QString& Endereco) {
        abertos << Endereco;
        return true;
    });
    struct Caso {
        int mudarChat;
        const char* usuario;
        const char* codCliente;
        const char* endereco;
    };
    // The client code is trimmed and brought to 8 digits: "123" gives 00000123, an empty one
    // 00000000, and " 123456789 " keeps its last eight, 23456789. In the name, blanks become %20
    // while the accented letter stays as it is. MUDARCHAT 7 matches no address of its own and
    // takes the first.
    const Caso casos[] = {
        {0, "JOAO", "123", "https://chat.exemplo/a?n=João%20da%20Silva&c=00000123"},
        {1, "JOAO", "", "https://chat.exemplo/b?c=00000000&n=João%20da%20Silva&m=João%20da%20Silva"},
        {2, "JOAO", "123", "https://chat.exemplo/fixo"},
        // any other choice is the first address; no name: the user code
        {7, "MARIA", " 123456789 ", "https://chat.exemplo/a?n=MARIA&c=23456789"},
    };
    logar(QStringLiteral("JOAO"), QStringLiteral("01"));
    auto* botao = janela->findChild<QToolButton*>(QStringLiteral("btnChatOnline"));
    ASSERT_TRUE(botao && botao->isEnabled());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.endereco);
        banco.executar(QStringLiteral("update PARAFAT set MUDARCHAT = %1").arg(c.mudarChat));
        // The parameters are kept in a single object once read. Without dropping it, every round
        // would use the MUDARCHAT of the first.
        TParametrosBO::destruirInstancia();
        // User and client are changed in the session alone, with no new login, so the address must
        // be built from the session at the moment of the click.
        TSessao::getInstancia()->DefineUsuario(QLatin1String(c.usuario));
        TSessao::getInstancia()->DefineCodigoCliente(QLatin1String(c.codCliente));
        abertos.clear();
        QTest::mouseClick(botao, Qt::LeftButton);
        EXPECT_THAT(abertos, ElementsAre(QString::fromUtf8(c.endereco)));
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // no one logged in; an address the desktop cannot open
    TSessao::destruirInstancia();
    // The session was destroyed, so no user is defined. The item is run directly, and the missing
    // user must be reported instead of opening an address with an empty name.
    janela->ExecutaItem(QStringLiteral("ChatQVD"));
    TSessao::getInstancia()->DefineUsuario(QStringLiteral("JOAO"));
    // The new session has a user but no client code, hence the zeros in the message. MUDARCHAT is
    // still 7 from the last round, so the first address is the one quoted.
    servicosDesktop::definirAbridorUrl([](const QString&) { return false; });
    janela->ExecutaItem(QStringLiteral("ChatQVD"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Ocorreu um erro ao tentar abrir o atendimento online: \rUsuário logado não definido."),
                            QStringLiteral("Ocorreu um erro ao tentar abrir o atendimento online: \rO endereço "
                                           "\"https://chat.exemplo/a?n=João%20da%20Silva&c=00000000\" não pôde ser aberto.")));
}

TEST_F(MenuPrin, CalculadoraDaInstalacao)
{
    struct Caso {
        const char* programa;
        bool falha;
    };
    // The three cases are a program that starts and ends at once, a path that does not exist, and
    // a blank setting, which fails in the same way as a missing program.
    for (const Caso& caso : {Caso{"/bin/true", false}, Caso{"/nao/existe/calculadora", true}, Caso{" ", true}}) {
        SCOPED_TRACE(caso.programa);
        // The recorder is emptied each round, so the messages checked belong to this case alone.
        dialogos.limpar();
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\nProgramaCalculadora=%1\n")
                                   .arg(QLatin1String(caso.programa)));
        // Tag is cleared each round; otherwise the 2 from the round before would satisfy the
        // check. It is set even when the program cannot be started.
        janela->Tag = 0;
        QTest::mouseClick(janela->findChild<QToolButton*>(QStringLiteral("btcalculadora")), Qt::LeftButton);
        EXPECT_EQ(janela->Tag, 2);
        if (caso.falha)
            EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                        ElementsAre(QStringLiteral("Verifique se a Calculadora foi Instalada pelo Windows!")));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

TEST_F(MenuPrin, ImagemDeFundoDoUsuario)
{
    // Builds a small JPEG in memory. The tests tell pictures apart by size, 8x6 for everyone's and
    // 5x4 for the user's, because lossy compression can alter the colours.
    auto jpeg = [](Qt::GlobalColor Cor) {
        QImage imagem(8, 6, QImage::Format_RGB32);
        imagem.fill(Cor);
        QByteArray dados;
        QBuffer buffer(&dados);
        buffer.open(QIODevice::WriteOnly);
        imagem.save(&buffer, "JPEG");
        return dados;
    };
    {
        TSQLQuery q(janela->Conexao());
        q.SQL() << QStringLiteral("insert into IMAGEMFUNDO (USUARIO, IMAGEM) values ('ALL', :PIMAGEM)");
        // The picture is binary data, so it goes in as a blob parameter and not inside the text of
        // the statement.
        q.ParamByName(QStringLiteral("PIMAGEM")).SetAsBlob(jpeg(Qt::red));
        q.ExecSQL();
    }
    banco.executar(QStringLiteral("insert into CADUSUA (USUARIO, SENHA) values ('JOAO', '')"));
    QMenu* popup = janela->PImagem();
    QAction* gravar = popup->findChild<QAction*>(QStringLiteral("GravarImagem"));
    QAction* limpar = popup->findChild<QAction*>(QStringLiteral("LimparImagem"));
    QAction* ampliar = popup->findChild<QAction*>(QStringLiteral("AmpliarImagem"));
    ASSERT_TRUE(gravar && limpar && ampliar);
    // The shared picture is already stored, yet nothing shows before the login: the pictures are
    // looked up for a user.
    EXPECT_TRUE(janela->Imagem()->pixmap().isNull());
    EXPECT_FALSE(limpar->isEnabled());

    // the login shows the picture of "ALL"
    logar(QStringLiteral("JOAO"), QStringLiteral("01"));
    EXPECT_EQ(janela->Imagem()->pixmap().size(), QSize(8, 6));
    EXPECT_TRUE(limpar->isEnabled());
    EXPECT_TRUE(ampliar->isEnabled());
    EXPECT_FALSE(janela->Imagem()->hasScaledContents());
    // The item is a switch: the first trigger stretches the picture to the label and the second
    // returns it to its own size.
    ampliar->trigger();
    EXPECT_TRUE(ampliar->isChecked());
    EXPECT_TRUE(janela->Imagem()->hasScaledContents());
    ampliar->trigger();
    EXPECT_FALSE(janela->Imagem()->hasScaledContents());

    // a BMP chosen by the user is kept as a JPEG of his own
    QImage bmp(5, 4, QImage::Format_RGB32);
    bmp.fill(Qt::blue);
    const QString arquivo = banco.pasta().arquivo(QStringLiteral("fundo.bmp"));
    ASSERT_TRUE(bmp.save(arquivo, "BMP"));
    // Replaces the file dialog and answers with the test's file. The registration is cleared in
    // TearDown.
    Registro<dialogoArquivo::Abridor>::registrar([&](const dialogoArquivo::PedidoAbrir&) { return arquivo; });
    gravar->trigger();
    EXPECT_EQ(janela->Imagem()->pixmap().size(), QSize(5, 4));
    // FF D8 is the marker every JPEG begins with, whereas a BMP begins with "BM". The row carries
    // the branch as well as the user, so the picture belongs to that pair.
    EXPECT_TRUE(banco.valor(QStringLiteral("select IMAGEM from IMAGEMFUNDO where USUARIO = 'JOAO' and CODEMPRESA = '01'"))
                    .toByteArray()
                    .startsWith("\xFF\xD8"));

    // cleared, the user sees the window's own picture again
    limpar->trigger();
    EXPECT_TRUE(janela->Imagem()->pixmap().isNull());
    EXPECT_FALSE(limpar->isEnabled());
    // Clearing deletes the user's row instead of storing an empty picture.
    EXPECT_EQ(banco.valor(QStringLiteral("select count(*) from IMAGEMFUNDO where USUARIO = 'JOAO'")).toInt(), 0);

    // the popup offers its items only while no screen is open
    registrar(QStringLiteral("Clientes"), QStringLiteral("FCadClie"));
    janela->ExecutaItem(QStringLiteral("Clientes"));
    // The signal is emitted by hand because the items are shown or hidden at that moment, and
    // opening the popup itself would need a user to close it.
    emit popup->aboutToShow();
    EXPECT_FALSE(gravar->isVisible());
    filhas().first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    emit popup->aboutToShow();
    EXPECT_TRUE(gravar->isVisible());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The real login screen in front of the main window: the user types his
// name, password and branch.
class LoginMenuPrin : public MenuPrin {
protected:
    void SetUp() override
    {
        MenuPrin::SetUp();
        // Parameters read by an earlier test would come from another database, so they are dropped
        // before the login screen asks for them.
        TParametrosBO::destruirInstancia();
        // There is no WHERE, so both branches are made active and given the data that goes with
        // them.
        banco.executar(QStringLiteral("UPDATE FILIAIS SET FILIALATIVA = 'S', CGC = '11222333000181', "
                                      "ENDERECO = 'RUA A', CODCIDADE = '1'"));
        // JOAO has no branch and may choose one; MARIA is tied to 01. The rights below do not
        // overlap, so a change of user shows in the menu.
        usuario("JOAO", "SENHA1", QString());
        usuario("MARIA", "SENHA2", QStringLiteral("01"));
        acesso("JOAO", "CLIENTES", "2");
        acesso("MARIA", "CADVEND", "3");
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            // Dialogs other than the login go to the test's own script when there is one. Without
            // a script they fall through to the failure below.
            if (d.objectName() != QLatin1String("TelaSenha") && outraJanela)
                return outraJanela(d);
            if (d.objectName() != QLatin1String("TelaSenha") || proximo.isEmpty()) {
                ADD_FAILURE() << "janela modal inesperada: " << d.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            // Each login uses up one entry. An empty list afterwards therefore proves that the
            // login screen was really shown.
            const QStringList campos = proximo.takeFirst();
            // The fields may appear a little after the dialog is started, so the script waits up
            // to 3 seconds. If they do not, the login is rejected and the test's own checks fail
            // instead of hanging.
            if (!QTest::qWaitFor([&] { return d.findChild<QLineEdit*>(QStringLiteral("Usuario"))->isVisible(); }, 3000))
                return int(QDialog::Rejected);
            d.findChild<QLineEdit*>(QStringLiteral("Usuario"))->setText(campos.at(0));
            d.findChild<QLineEdit*>(QStringLiteral("Senha"))->setText(campos.at(1));
            // The branch is typed only where the screen lets it be chosen. For a user tied to a
            // branch the field may be closed, and the screen's own value is kept.
            if (auto* filial = d.findChild<QLineEdit*>(QStringLiteral("CodEmpresa")); filial->isEnabled())
                filial->setText(QStringLiteral("01"));
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
            return d.result();
        });
    }
    // The executor goes first because it captures this fixture. The parameters go last, so the
    // next test does not get those read from this database.
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        MenuPrin::TearDown();
        TParametrosBO::destruirInstancia();
    }
    void usuario(const char* Nome, const char* Senha, const QString& Filial)
    {
        // The password is stored as a hash while the script types the plain text, so the login
        // runs the real comparison.
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, SENHA, ATIVO, CODEMPRESA) VALUES ('%1', '%2', 'S', '%3')")
                           .arg(QLatin1String(Nome), senha::gerarHashSenha(QLatin1String(Senha)), Filial));
    }
    QToolButton* btSenhaIni() { return janela->findChild<QToolButton*>(QStringLiteral("btSenhaIni")); }

    // The logins to come, each a pair of user and password, in the order the dialogs will appear.
    QList<QStringList> proximo;
    // Plays the dialogs that are not the login. It returns the dialog's result, as the executor
    // does.
    std::function<int(QDialog&)> outraJanela;
};

TEST_F(LoginMenuPrin, PrimeiraAtivacaoETrocaDeUsuario)
{
    proximo << QStringList{QStringLiteral("JOAO"), QStringLiteral("SENHA1")};
    // The first activation is what asks for the login, so the call returns when the scripted
    // dialog has been answered.
    janela->FormActivate();
    ASSERT_TRUE(janela->LoginRealizado);
    EXPECT_TRUE(janela->AcaoMenu(QStringLiteral("Clientes"))->isEnabled());
    EXPECT_FALSE(janela->AcaoMenu(QStringLiteral("CadVend"))->isEnabled());
    EXPECT_EQ(janela->TextoPainel(1), QStringLiteral("JOAO"));
    EXPECT_EQ(btSenhaIni()->menu(), janela->PopEmpresa());  // free to switch branches
    // The first login is not a change of user; the flag is kept for the switch made with the
    // button.
    EXPECT_FALSE(janela->UsuarioTrocado);

    proximo << QStringList{QStringLiteral("MARIA"), QStringLiteral("SENHA2")};
    janela->BtSenhaIniClick();
    EXPECT_TRUE(proximo.isEmpty());
    EXPECT_TRUE(janela->UsuarioTrocado);
    EXPECT_EQ(janela->TextoPainel(1), QStringLiteral("MARIA"));
    // The item JOAO could use is off again. The switch must take rights away as well as add them.
    EXPECT_FALSE(janela->AcaoMenu(QStringLiteral("Clientes"))->isEnabled());
    EXPECT_TRUE(janela->AcaoMenu(QStringLiteral("CadVend"))->isEnabled());
    EXPECT_EQ(btSenhaIni()->menu(), nullptr);  // tied to branch 01
    // Without the branch menu the button still has a job: it changes the user.
    EXPECT_TRUE(btSenhaIni()->isEnabled());
}

// A new database: ADMIN names the branch in the branch register, and the
// status bar of the next login shows that name.
TEST_F(LoginMenuPrin, NomeDaFilialDadoPeloAdminApareceNoProximoLogin)
{
    // ADMIN is updated and not inserted, so the test relies on the user that a new database
    // brings.
    banco.executar(QStringLiteral("UPDATE CADUSUA SET SENHA = '%1' WHERE USUARIO = 'ADMIN'")
                       .arg(senha::gerarHashSenha(QStringLiteral("SENHA0"))));
    // The name is removed so that the text found after the second login can only come from the
    // register screen.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET NOMEEMPRESA = NULL WHERE CODEMPRESA = '01'"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP') MATCHING (ESTADO)"));
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')"));
    RegistrarTelasCadastroFilial();
    // The steps object is a local whose address is registered, and it is built with a callback
    // that does nothing.
    TPassosCadastroFilial passos([](const QString&) {});
    Registro<IPassosCadastroFilial>::registrar(&passos);
    // Locals are destroyed in reverse order, so the registration is cleared before the steps
    // object goes. This also holds when an ASSERT leaves the test early.
    struct Desregistra {
        ~Desregistra() { Registro<IPassosCadastroFilial>::registrar(nullptr); }
    } desregistra;

    proximo << QStringList{QStringLiteral("ADMIN"), QStringLiteral("SENHA0")};
    janela->FormActivate();
    ASSERT_TRUE(janela->LoginRealizado);
    EXPECT_FALSE(janela->TextoPainel(0).contains(QStringLiteral("LOJA CENTRAL")));

    janela->ExecutaItem(QStringLiteral("CadFil"));
    QPointer<TCadFili> filiais = qobject_cast<TCadFili*>(janela->TelaAberta(QStringLiteral("CadFil")));
    ASSERT_TRUE(filiais);
    QTest::mouseClick(filiais->BtAlt, Qt::LeftButton);
    // The screen must really be in change mode before anything is typed. The access level is
    // printed on failure because a low level would explain a refused change.
    ASSERT_EQ(filiais->Status(), QStringLiteral("Alteração")) << filiais->NivelAcesso().toStdString();
    filiais->CodEmpresa->setText(QStringLiteral("01"));
    // Return on the code finds the branch and opens the other fields for editing, so it must come
    // before they are filled.
    QTest::keyClick(filiais->CodEmpresa, Qt::Key_Return);
    ASSERT_TRUE(filiais->NomeEmpresa->isEnabled());
    filiais->NomeEmpresa->setText(QStringLiteral("LOJA CENTRAL"));
    filiais->RazaoSocial->setText(QStringLiteral("LOJA CENTRAL LTDA"));
    filiais->Estado->setText(QStringLiteral("SP"));
    filiais->CodCidade->setText(QStringLiteral("00001"));
    filiais->CEP->setText(QStringLiteral("01310100"));
    filiais->Endereco->setText(QStringLiteral("AV PAULISTA"));
    filiais->Numero->setText(QStringLiteral("1000"));
    filiais->Bairro->setText(QStringLiteral("BELA VISTA"));
    filiais->InscEst->setText(QStringLiteral("123456789"));
    filiais->mail->setText(QStringLiteral("loja@empresa.com.br"));
    // The logged branch keeps its Smart TEF access.
    filiais->edtUsuarioSmartTEF->setText(QStringLiteral("loja"));
    filiais->edtSenhaSmartTEF->setText(QStringLiteral("tef"));
    filiais->edtChaveSmartTEF->setText(QStringLiteral("chave"));
    filiais->rgRegimeTribut->SetItemIndex(0);
    QTest::mouseClick(filiais->BtOk, Qt::LeftButton);
    // A validation that failed would have left a message, so this check comes before the stored
    // value is read and says more about the cause.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NOMEEMPRESA FROM FILIAIS WHERE CODEMPRESA = '01'")).toString().trimmed(),
              QStringLiteral("LOJA CENTRAL"));
    // The user cannot be switched while screens are open, so all are closed and their deletion
    // flushed before the button is pressed.
    janela->AreaMdi()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(filhas().isEmpty());

    proximo << QStringList{QStringLiteral("ADMIN"), QStringLiteral("SENHA0")};
    janela->BtSenhaIniClick();
    EXPECT_TRUE(proximo.isEmpty());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The check looks for the name within the text because the panel also holds the company, and
    // the code may stand before the branch name.
    EXPECT_TRUE(janela->TextoPainel(0).contains(QStringLiteral("LOJA CENTRAL"))) << janela->TextoPainel(0).toStdString();
}

TEST_F(LoginMenuPrin, MeuMenuMantidoEntreLogins)
{
    TfrmConfiguraMeuMenu::Registrar();
    registrar(QStringLiteral("Clientes"), QStringLiteral("FCadClie"));
    // Reads the personal menu as a list of texts, with "-" for a separator. It gives an empty list
    // when the first top-level menu is another one or has no items, so a missing menu fails the
    // comparison instead of crashing.
    auto meuMenu = [this] {
        QStringList r;
        QAction* topo = janela->menuBar()->actions().value(0);
        if (!topo || topo->text() != QLatin1String("M&eu Menu") || !topo->menu())
            return r;
        for (QAction* a : topo->menu()->actions())
            r << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return r;
    };
    proximo << QStringList{QStringLiteral("JOAO"), QStringLiteral("SENHA1")};
    janela->FormActivate();
    ASSERT_TRUE(janela->LoginRealizado);
    EXPECT_THAT(meuMenu(), ElementsAre(QStringLiteral("Configuração"), QStringLiteral("-")));

    // Plays the configuration dialog: ticks one option and confirms. The path uses "->" without
    // blanks, and exactly one row may match it.
    outraJanela = [](QDialog& d) {
        auto* lista = d.findChild<QListWidget*>(QStringLiteral("OpcaoMenu"));
        const auto linhas = lista->findItems(QStringLiteral("Cadastros->Clientes->Clientes"), Qt::MatchExactly);
        EXPECT_EQ(linhas.size(), 1);
        if (!linhas.isEmpty())
            linhas.first()->setCheckState(Qt::Checked);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        return d.result();
    };
    // Entry 0 of the personal menu is "Configuração". Triggering it runs the script above, and the
    // new option shows at once, with no new login.
    janela->menuBar()->actions().value(0)->menu()->actions().value(0)->trigger();
    EXPECT_THAT(meuMenu(), ElementsAre(QStringLiteral("Configuração"), QStringLiteral("-"), QStringLiteral("Clientes")));

    // another user has his own; the first one finds his again
    proximo << QStringList{QStringLiteral("MARIA"), QStringLiteral("SENHA2")};
    janela->BtSenhaIniClick();
    EXPECT_THAT(meuMenu(), ElementsAre(QStringLiteral("Configuração"), QStringLiteral("-")));
    proximo << QStringList{QStringLiteral("JOAO"), QStringLiteral("SENHA1")};
    janela->BtSenhaIniClick();
    ASSERT_THAT(meuMenu(), ElementsAre(QStringLiteral("Configuração"), QStringLiteral("-"), QStringLiteral("Clientes")));
    // Entry 0 is the configuration, 1 the separator and 2 the copied option. It is fetched after
    // the last login because each login sets the menu up for its user.
    QAction* copia = janela->menuBar()->actions().value(0)->menu()->actions().value(2);
    EXPECT_TRUE(copia->isEnabled());
    // The copy must run the original item: the screen counts as Clientes when looked up by that
    // key.
    copia->trigger();
    EXPECT_EQ(criadas, 1);
    EXPECT_TRUE(janela->TelaAberta(QStringLiteral("Clientes")));
    EXPECT_TRUE(proximo.isEmpty());
}

}  // namespace

}  // namespace teste_shell_menu_screens_menu_prin_test
