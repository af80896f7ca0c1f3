/*
 * Drives the login screen against a test database and checks what a login leaves behind. SetUp
 * seeds branches, a user and an access level, and a test then adjusts rows or installation
 * settings, opens the screen, types or clicks in it, and reads the result from the session,
 * ValoresLogin and the access table. Dialogs, modal shows, program exits and the main window are
 * replaced by recorders, so nothing blocks and each effect can be counted. The session,
 * parameters, access table and hooks are shared by the whole process, so the fixture resets them
 * around every test. Two derived fixtures reach the same login by fingerprint and by the
 * launcher's argument.
 */
#include "access/login/screens/tela_senha.h"

#include "rotinas/screens/frm_bol_qvd.h"

#include "access/cadastro_usuarios/item_menu_teste.h"
#include "access/login/janela_principal.h"
#include "access/menu/niveis_acesso_menu.h"
#include "access/login/parametros_menu.h"
#include "access/sessao/sessao.h"
#include "access/login/tempo_ocioso.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/seguranca/criptografia.h"
#include "core/seguranca/hash_senha.h"
#include "core/sessao/modo_offline.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "rotinas/screens/frm_bol_qvd.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/leitor_simulado_teste.h"
#include "support/servidor_http_falso.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace teste_access_login_screens_tela_senha_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using M = DialogosRoteirizados::Mensagem;

namespace {

const QString kSenhaInvalida = QStringLiteral("Senha inválida!");
const QString kSemPermissao = QStringLiteral("Você não tem permissão para usar o sistema!");

// The main window as the login sees it.
class Janela : public IJanelaPrincipal {
public:
    // The option's name, CadClie, corresponds to the ACESSOS row 'CADCLIE' that SetUp inserts for
    // JOAO. Its third argument, FCadClie, is the form name under which the tests later look up the
    // granted level.
    Janela() : raiz(QStringLiteral("Menu"), QString(), QString())
    {
        // The second add is called on the node the first one returned, so clientes ends up
        // pointing at the option and not at its parent menu.
        clientes = raiz.add(QStringLiteral("Cadastr"), QStringLiteral("&Cadastros"))
                       ->add(QStringLiteral("CadClie"), QStringLiteral("&Clientes"), QStringLiteral("FCadClie"));
        raiz.add(QStringLiteral("Utilit"), QStringLiteral("&Utilitários"))
            ->add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QStringLiteral("Sair"));
    }
    QString Caption() const override { return caption; }
    void SetCaption(const QString& v) override { caption = v; }
    void HabilitarTrocaUsuario(bool v) override { trocaUsuario = v; }
    // Tells the two ways in apart: a login through the screen is expected to call it once, a login
    // from the launcher's argument not at all.
    void AoAtivarAposLogin() override { ++ativacoes; }
    IItemMenuAcesso* MenuRaiz() override { return &raiz; }
    void EncerrarSistema() override { ++encerramentos; }

    QString caption = QStringLiteral("Movanta");
    bool trocaUsuario = false;
    int ativacoes = 0;
    int encerramentos = 0;
    // A menu of one option ("CadClie", opening "FCadClie") and the exit item.
    ItemMenuTeste raiz;
    // Kept so that a test can read whether the login enabled the option, without searching the
    // tree.
    ItemMenuTeste* clientes = nullptr;
};

// Base fixture. It owns the screen, the window given to it and the counters its hooks write to.
// The hooks capture the fixture itself, so TearDown has to remove them before the object dies.
class TelaSenha : public TesteComBanco {
protected:
    ConexaoDosParametros conexaoDosParametros;

    void SetUp() override
    {
        configurar(QString());
        // These singletons outlive a test. A user, level or parameter left by the previous one
        // would let a login appear to work, or keep EXPECT_THROW on RetornaUsuario from passing.
        TSessao::destruirInstancia();
        TParametrosBO::destruirInstancia();
        TabelaAcessos().Limpar();
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        ValoresLogin().Versao = QStringLiteral("1.0");
        // Ending the program becomes a count, so a test goes on after the screen has asked to
        // close.
        servicosDesktop::definirEncerrador([this](int) { ++encerramentos; });
        // A modal show that the test did not expect fails instead of blocking.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            // Counted before the choice below, so a show that no test expected is counted as well.
            ++modais;
            // The value returned here stands for the result of the modal show, so a test that
            // plays the user returns the dialog's own result.
            if (aoMostrar)
                return aoMostrar(d);
            ADD_FAILURE() << "janela modal inesperada: " << d.objectName().toStdString();
            return int(QDialog::Rejected);
        });

        // The database already holds one branch, which the UPDATE without WHERE names MATRIZ. With
        // LOJA DOIS inserted after it there are two active branches, the count the first test
        // expects in the list.
        banco.executar(QStringLiteral("INSERT INTO EMPRESA (EMPRESA) VALUES ('LOJA TESTE')"));
        banco.executar(QStringLiteral("UPDATE FILIAIS SET NOMEEMPRESA = 'MATRIZ', FILIALATIVA = 'S'"));
        banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) "
                                      "VALUES ('02', 'LOJA DOIS', 'S')"));
        // Runs after the insert because it has no WHERE: both branches get the same tax number and
        // address.
        banco.executar(QStringLiteral("UPDATE FILIAIS SET CGC = '11222333000181', ENDERECO = 'RUA A', "
                                      "CODCIDADE = '1', ESTADO = 'SP'"));
        // JOAO is the plain user of the tests: active, with no fixed branch, no right to change
        // the date and no idle time, until a test updates the row.
        usuario("JOAO", "SENHA1");
        banco.executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) "
                                      "VALUES ('JOAO', 'KWF', 'CADCLIE', '2')"));
    }
    void TearDown() override
    {
        // The screen goes first. The lambdas in aoMostrar refer to locals of the test body, which
        // are gone by now, so neither the screen nor the executor may reach them again.
        tela.reset();
        // The registered executor holds the fixture's address. Left in place, it would write to a
        // destroyed object when the next modal dialog is shown.
        Registro<dialogoModal::Executor>::registrar({});
        servicosDesktop::definirEncerrador({});
        TSessao::destruirInstancia();
        TParametrosBO::destruirInstancia();
        TabelaAcessos().Limpar();
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        // The first test switches offline mode on and relies on the login to switch it off. If
        // that login fails, the flag would otherwise leak into the following tests.
        modoOffline::definir(false);
    }

    // Writes the base settings together with extra. The added text follows the [Instalacao]
    // header, so its lines belong to that section; each needs its own line break. Tests call it
    // before abrir.
    void configurar(const QString& extra)
    {
        // A locked row fails at once instead of waiting the installation's minute.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\nChaveCredenciais=777\n") + extra);
    }
    // Inserts an active user with a hashed password. colunas and valores are pasted in as SQL, so
    // they must hold the same number of entries and text values bring their own quotes. With
    // "CODEMPRESA" and "'02'" the statement ends in ATIVO, CODEMPRESA) VALUES (..., 'S', '02').
    void usuario(const char* nome, const char* senhaUsuario, const QString& colunas = {}, const QString& valores = {})
    {
        // The single arg call fills the four markers in one pass, so a percent sign within a value
        // is not taken for another marker.
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, SENHA, ATIVO%1) VALUES ('%2', '%3', 'S'%4)")
                           .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas, QLatin1String(nome),
                                senha::gerarHashSenha(QLatin1String(senhaUsuario)),
                                valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    }

    // Read through AplicacaoAtiva at each call, so a test can change it after the screen is open.
    bool programaNaFrente = false;

    // Creates and shows the screen and waits for its deferred start.
    void abrir()
    {
        tela = std::make_unique<TTelaSenha>(TConexao::getInstancia()->GetConexao(), &janela);
        // The screen asks this function whether the program is in front. Answering from the flag
        // keeps the idle tests independent of which window the desktop has active.
        tela->AplicacaoAtiva = [this] { return programaNaFrente; };
        tela->show();
        // In a window that is not active, setFocus only takes effect on activation, and the tests
        // depend on focus moving between fields.
        QApplication::setActiveWindow(tela.get());
        // A failed ASSERT in a helper leaves only the helper, not the test. If the wait runs out
        // after 3 seconds, the failures reported later in the same test probably follow from this
        // one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return campo("Usuario")->isVisible(); }, 3000));
    }
    // The finders go by object name and return null when nothing matches, and callers use the
    // result unchecked. Renaming a widget of the screen therefore crashes these tests instead of
    // failing an expectation.
    QLineEdit* campo(const char* nome) { return tela->findChild<QLineEdit*>(QLatin1String(nome)); }
    QComboBox* lista() { return tela->findChild<QComboBox*>(QStringLiteral("MostraEmpresa")); }
    QPushButton* botao(const char* nome) { return tela->findChild<QPushButton*>(QLatin1String(nome)); }
    TTempoOcioso* ocioso() { return tela->findChild<TTempoOcioso*>(QStringLiteral("TempoOcioso1")); }

    // Leaves a field with Enter after typing into it.
    void digitarEnter(const char* nome, const QString& texto)
    {
        // Works through key events, so what the screen does while typing and on Enter takes part.
        campo(nome)->setFocus();
        // A null QString means "leave the content as it is and only press Enter". An empty string
        // that is not null would clear the field first.
        if (!texto.isNull()) {
            campo(nome)->clear();
            QTest::keyClicks(campo(nome), texto);
        }
        QTest::keyClick(campo(nome), Qt::Key_Return);
    }
    // Fills the fields directly and clicks OK. No Enter is pressed in them, so the checks made on
    // leaving a field do not run beforehand and OK has to do all the checking.
    void entrar(const QString& nome, const QString& senhaUsuario, const QString& filial = QStringLiteral("01"))
    {
        campo("Usuario")->setText(nome);
        campo("Senha")->setText(senhaUsuario);
        // setText also writes to a disabled field. Without this condition a branch locked at 02
        // would be overwritten with the default 01, and the tests of the lock would prove nothing.
        if (campo("CodEmpresa")->isEnabled())
            campo("CodEmpresa")->setText(filial);
        QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
    }
    // The expected date comes from the database server, as the screen's does. The local clock
    // could disagree with it around midnight or on another machine.
    QString dataServidor() const
    {
        return banco.valor(QStringLiteral("SELECT CAST('TODAY' AS DATE) FROM RDB$DATABASE")).toDate().toString("dd/MM/yyyy");
    }

    // Declared before tela, so it is destroyed after the screen that holds its address.
    Janela janela;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TTelaSenha> tela;
    // Plays the user in a modal show. While it is empty, any modal show fails the test.
    std::function<int(QDialog&)> aoMostrar;
    // Counts calls to the program closer. It is separate from janela.encerramentos, which counts
    // requests made through the main window.
    int encerramentos = 0;
    int modais = 0;
};

// The complete path of a good login: typed fields, then session, ValoresLogin, access table, menu
// and main window, each checked for the same user, branch 02 and server date.
TEST_F(TelaSenha, LoginPreencheSessaoValoresETabelaDeAcessos)
{
    // Starts from the opposite of the expected state, so the check for offline mode being off
    // further down proves that the login changed it.
    modoOffline::definir(true);
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Senha Inicial"));
    EXPECT_TRUE(tela->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(tela->findChild<QLabel*>(QStringLiteral("LbEmpresa"))->text(), QStringLiteral("LOJA TESTE"));
    EXPECT_EQ(lista()->count(), 2);
    EXPECT_FALSE(campo("DataMov")->isEnabled());
    EXPECT_EQ(tela->focusWidget(), campo("Usuario"));

    // typed in lower case, taken in upper case
    QTest::keyClicks(campo("Usuario"), QStringLiteral("joao"));
    QTest::keyClicks(campo("Senha"), QStringLiteral("senha1"));
    QTest::keyClicks(campo("CodEmpresa"), QStringLiteral("02"));
    QTest::mouseClick(botao("BtOk"), Qt::LeftButton);

    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(tela->result(), QDialog::Accepted);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_TRUE(tela->LogadoUmaVez());
    EXPECT_EQ(tela->Logins(), 1);
    TSessao* sessao = TSessao::getInstancia();
    EXPECT_EQ(sessao->RetornaUsuario()->GetUsuario(), QStringLiteral("JOAO"));
    EXPECT_EQ(sessao->RetornaFilial()->GetCodempresa(), QStringLiteral("02"));
    EXPECT_EQ(sessao->RetornaDataMovimento().date().toString("dd/MM/yyyy"), dataServidor());
    EXPECT_EQ(sessao->RetornaEmpresa(), QStringLiteral("LOJA TESTE"));
    EXPECT_EQ(sessao->RetornaCodigoSistema(), QStringLiteral("KWF"));
    EXPECT_EQ(sessao->Versao(), QStringLiteral("1.0"));
    ASSERT_NE(sessao->Filiais(), nullptr);
    EXPECT_EQ(ValoresLogin().UsuarioLogado, QStringLiteral("JOAO"));
    EXPECT_EQ(ValoresLogin().FilialLogada, QStringLiteral("02"));
    EXPECT_EQ(ValoresLogin().DataMovimento, dataServidor());
    EXPECT_EQ(ValoresLogin().NomeFilial, QStringLiteral("LOJA DOIS"));
    // access levels in both places, the menu item enabled
    EXPECT_EQ(*TabelaAcessos().Localizar(QStringLiteral("FCADCLIE")), QStringLiteral("2"));
    EXPECT_EQ(sessao->NivelAcesso(QStringLiteral("FCadClie")), 2);
    EXPECT_TRUE(janela.clientes->habilitado);
    EXPECT_TRUE(janela.trocaUsuario);
    EXPECT_EQ(janela.ativacoes, 1);
    EXPECT_FALSE(modoOffline::ativo());
    EXPECT_EQ(encerramentos, 0);
    // no idle minutes: the lock stays off
    EXPECT_FALSE(ocioso()->GetActive());
}

// The failure count survives a successful login. A wrong password and a deactivated user make 2,
// JOAO then gets in, and three wrong passwords at the idle prompt bring it to 5, which ends the
// program.
TEST_F(TelaSenha, QuintaFalhaEncerraContandoAsDoReloginPorOciosidade)
{
    usuario("MARIA", "M1", QStringLiteral("CODEMPRESA"), QStringLiteral("'01'"));
    // usuario inserts everyone as active, so the deactivation needs its own statement. MARIA's
    // password is right, which leaves ATIVO as the only reason for the refusal.
    banco.executar(QStringLiteral("UPDATE CADUSUA SET ATIVO = 'N' WHERE USUARIO = 'MARIA'"));
    banco.executar(QStringLiteral("UPDATE CADUSUA SET TEMPOOCIOSO = 1 WHERE USUARIO = 'JOAO'"));
    abrir();

    entrar(QStringLiteral("JOAO"), QStringLiteral("ERRADA"));
    // The two refusals clean up differently: a wrong password empties the password field, a
    // deactivated user the user field.
    EXPECT_EQ(campo("Senha")->text(), QString());
    entrar(QStringLiteral("MARIA"), QStringLiteral("M1"));
    EXPECT_EQ(campo("Usuario")->text(), QString());
    EXPECT_EQ(tela->Falhas(), 2);
    EXPECT_EQ(dialogos.mensagens(), (QList<M>{{TipoMensagem::Alerta, kSenhaInvalida, {}},
                                              {TipoMensagem::Informacao, QStringLiteral("Usuário desativado!"),
                                               QStringLiteral("Informação! ")}}));
    dialogos.limpar();

    entrar(QStringLiteral("JOAO"), QStringLiteral("SENHA1"));
    ASSERT_EQ(tela->result(), QDialog::Accepted);
    EXPECT_TRUE(ocioso()->GetActive());
    // The column is in minutes and the component works in milliseconds: 1 minute gives 60000.
    EXPECT_EQ(ocioso()->GetTempoOcioso(), 60000u);

    // Idle: the screen comes back asking for the logged user's password.
    bool emModoOcioso = false;
    aoMostrar = [&](QDialog&) {
        // Recorded inside the modal show, because the attempts that follow change these fields.
        // The result is checked once the wait is over.
        emModoOcioso = tela->ModoOcioso() && !campo("Usuario")->isEnabled() &&
                       campo("Usuario")->text() == QStringLiteral("JOAO") && campo("Senha")->isEnabled() &&
                       campo("Senha")->text().isEmpty() && !ocioso()->GetActive();
        // Attempts 3 and 4 bring the usual wrong password alert. The third pass is failure 5,
        // which brings the no-permission message instead and calls the closer.
        for (int i = 0; i < 3; ++i) {
            campo("Senha")->setText(QStringLiteral("OUTRA"));
            QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
        }
        return tela->result();
    };
    // Shortens the armed minute to 50 ms, so the idle event arrives during the wait below.
    ocioso()->SetTempoOcioso(50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return modais == 1; }, 3000));
    EXPECT_TRUE(emModoOcioso);
    EXPECT_EQ(tela->Falhas(), 5);
    EXPECT_EQ(encerramentos, 1);
    EXPECT_EQ(dialogos.mensagens(), (QList<M>{{TipoMensagem::Alerta, kSenhaInvalida, {}},
                                              {TipoMensagem::Alerta, kSenhaInvalida, {}},
                                              {TipoMensagem::Alerta, kSemPermissao, {}}}));
}

// A right password at the idle prompt counts as a second login and returns to the same user and
// branch.
TEST_F(TelaSenha, ReloginPorOciosidadeComASenhaCertaVoltaAoTrabalho)
{
    banco.executar(QStringLiteral("UPDATE CADUSUA SET TEMPOOCIOSO = 2 WHERE USUARIO = 'JOAO'"));
    abrir();
    entrar(QStringLiteral("JOAO"), QStringLiteral("SENHA1"), QStringLiteral("02"));
    ASSERT_EQ(tela->Logins(), 1);
    EXPECT_EQ(ocioso()->GetTempoOcioso(), 120000u);

    aoMostrar = [&](QDialog&) {
        // Only the password is typed. The branch 02 checked at the end must therefore have been
        // kept from the first login.
        campo("Senha")->setText(QStringLiteral("SENHA1"));
        QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
        return tela->result();
    };
    // Replaces the 120000 set by the login. Finding 120000 again afterwards shows that the second
    // login armed the time anew.
    ocioso()->SetTempoOcioso(50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return modais == 1; }, 3000));
    EXPECT_EQ(tela->result(), QDialog::Accepted);
    EXPECT_EQ(tela->Logins(), 2);
    EXPECT_FALSE(tela->ModoOcioso());
    EXPECT_EQ(ocioso()->GetTempoOcioso(), 120000u);  // armed again from the user's row
    EXPECT_TRUE(ocioso()->GetActive());
    EXPECT_EQ(TSessao::getInstancia()->RetornaFilial()->GetCodempresa(), QStringLiteral("02"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// With the program in front, idleness stops the timer and empties the password, but the screen
// stays hidden and no modal show happens.
TEST_F(TelaSenha, OciosidadeComOProgramaNaFrenteSoPreparaORelogin)
{
    banco.executar(QStringLiteral("UPDATE CADUSUA SET TEMPOOCIOSO = 2 WHERE USUARIO = 'JOAO'"));
    abrir();
    entrar(QStringLiteral("JOAO"), QStringLiteral("SENHA1"), QStringLiteral("02"));
    ASSERT_EQ(tela->Logins(), 1);

    // Set only after the login, so the first entry runs under the same conditions as in the other
    // tests.
    programaNaFrente = true;
    ocioso()->SetTempoOcioso(50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela->ModoOcioso(); }, 3000));
    // Idle mode is already on at this point. The extra wait gives a modal show that comes late the
    // chance to be counted, without which the zero below would say little.
    QTest::qWait(200);
    EXPECT_EQ(modais, 0);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_FALSE(ocioso()->GetActive());
    EXPECT_TRUE(campo("Senha")->text().isEmpty());
}

// Leaving the user field with Enter checks the name alone. Blank and unknown names keep the focus
// there and are not counted as login failures.
TEST_F(TelaSenha, ChecagemDoUsuarioAoSairComEnter)
{
    usuario("PEDRO", "P1", QStringLiteral("CODEMPRESA"), QStringLiteral("'02'"));
    abrir();
    // Null text: Enter is pressed in the field while it is still empty.
    digitarEnter("Usuario", QString());
    digitarEnter("Usuario", QStringLiteral("NINGUEM"));
    EXPECT_EQ(tela->focusWidget(), campo("Usuario"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("O usuário não pode ficar em branco!", "Usuário inválido."));
    EXPECT_EQ(tela->Falhas(), 0);

    // A user with a fixed branch finds it filled and locked.
    digitarEnter("Usuario", QStringLiteral("pedro"));
    EXPECT_EQ(tela->focusWidget(), campo("Senha"));
    EXPECT_EQ(campo("CodEmpresa")->text(), QStringLiteral("02"));
    EXPECT_FALSE(campo("CodEmpresa")->isEnabled());
    EXPECT_FALSE(lista()->isEnabled());
    // The list follows the locked code. Each entry carries its branch code as item data, apart
    // from the text it shows.
    EXPECT_EQ(lista()->currentData().toString(), QStringLiteral("02"));
}

TEST_F(TelaSenha, TeclasSobeEEsc)
{
    abrir();
    campo("Senha")->setFocus();
    QTest::keyClick(campo("Senha"), Qt::Key_Up);
    EXPECT_EQ(tela->focusWidget(), campo("Usuario"));
    // Up only moves back one field. The zero here makes sure that the single exit counted below
    // comes from Esc.
    EXPECT_EQ(encerramentos, 0);
    QTest::keyClick(campo("Usuario"), Qt::Key_Escape);
    EXPECT_EQ(encerramentos, 1);
    EXPECT_FALSE(tela->isVisible());
}

// A one-digit code is padded, "2" becoming "02", and the list then selects that branch and takes
// the focus. "9" matches no branch, so the field is emptied and keeps the focus.
TEST_F(TelaSenha, FilialCompletadaComZeroEInvalidaRecusada)
{
    abrir();
    digitarEnter("Usuario", QStringLiteral("JOAO"));
    digitarEnter("CodEmpresa", QStringLiteral("2"));
    EXPECT_EQ(campo("CodEmpresa")->text(), QStringLiteral("02"));
    EXPECT_EQ(lista()->currentData().toString(), QStringLiteral("02"));
    EXPECT_EQ(tela->focusWidget(), lista());

    digitarEnter("CodEmpresa", QStringLiteral("9"));
    EXPECT_EQ(campo("CodEmpresa")->text(), QString());
    EXPECT_EQ(tela->focusWidget(), campo("CodEmpresa"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Código de filial inválido."));
}

TEST_F(TelaSenha, FilialLocalTravaAsDuasCaixas)
{
    // ACESSOFILIALLOCAL turns the lock on and FILIALLOCAL says which branch it holds. Both are set
    // before the screen is created.
    banco.executar(QStringLiteral("UPDATE PARACAD SET ACESSOFILIALLOCAL = 1, FILIALLOCAL = '02'"));
    abrir();
    EXPECT_EQ(campo("CodEmpresa")->text(), QStringLiteral("02"));
    EXPECT_FALSE(campo("CodEmpresa")->isEnabled());
    EXPECT_FALSE(lista()->isEnabled());
    // entrar is called with its default branch 01 but skips the disabled field, so the session
    // must receive the locked 02.
    entrar(QStringLiteral("JOAO"), QStringLiteral("SENHA1"));
    EXPECT_EQ(TSessao::getInstancia()->RetornaFilial()->GetCodempresa(), QStringLiteral("02"));
}

TEST_F(TelaSenha, ConfiguracoesDaInstalacaoLidasUmaVezPorLogin)
{
    banco.executar(QStringLiteral("UPDATE PARACAD SET ACESSOFILIALLOCAL = 1, FILIALLOCAL = '02'"));
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    // Taken after the UPDATE, so reads made by that statement stay out of the count. Only the
    // difference is compared, since the connection may have read the table before.
    const int antes = leiturasDaTabela(conexao, QStringLiteral("PARACAD"));
    // Creation, show, the user's field and a refused password all apply the
    // branch lock; its setting is read once.
    abrir();
    digitarEnter("Usuario", QStringLiteral("JOAO"));
    entrar(QStringLiteral("JOAO"), QStringLiteral("ERRADA"));
    EXPECT_EQ(leiturasDaTabela(conexao, QStringLiteral("PARACAD")) - antes, 1);
    EXPECT_EQ(campo("CodEmpresa")->text(), QStringLiteral("02"));
    EXPECT_FALSE(campo("CodEmpresa")->isEnabled());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Senha inválida!"));
}

// With no active branch the code field is hidden and holds "00". Even a right name and password
// are then refused for the branch.
TEST_F(TelaSenha, SemFilialAtivaNinguemEntra)
{
    banco.executar(QStringLiteral("UPDATE FILIAIS SET FILIALATIVA = 'N'"));
    abrir();
    EXPECT_FALSE(campo("CodEmpresa")->isVisible());
    EXPECT_EQ(campo("CodEmpresa")->text(), QStringLiteral("00"));
    entrar(QStringLiteral("JOAO"), QStringLiteral("SENHA1"));
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(M{TipoMensagem::Informacao, QStringLiteral("Código de filial inválido."), {}}));
    EXPECT_NE(tela->result(), QDialog::Accepted);
}

// Covers who may change the movement date, then the checks on leaving the date field. JOAO gets
// the server's date back in a locked field, while PEDRO keeps the date he was given.
TEST_F(TelaSenha, DataDeMovimento)
{
    usuario("PEDRO", "P1", QStringLiteral("PODEMEXERDATA"), QStringLiteral("'S'"));
    // This row has no PODEMEXERDATA, just like JOAO's, and the date is still expected to be open
    // to this user.
    usuario("MESTRE", "X");
    abrir();
    const QString servidor = dataServidor();
    EXPECT_EQ(campo("DataMov")->text(), servidor);

    struct Caso {
        const char* usuario;
        bool editavel;
    };
    for (const Caso& c : {Caso{"JOAO", false}, Caso{"PEDRO", true}, Caso{"MESTRE", true}}) {
        SCOPED_TRACE(c.usuario);
        // setText works on the field even when the previous round left it disabled. Each round
        // thus starts with a date that is not the server's, which shows whether the screen put the
        // server's date back.
        campo("DataMov")->setText(QStringLiteral("01/01/2020"));
        digitarEnter("Usuario", QLatin1String(c.usuario));
        EXPECT_EQ(campo("DataMov")->isEnabled(), c.editavel);
        EXPECT_EQ(campo("DataMov")->text(), c.editavel ? QStringLiteral("01/01/2020") : servidor);
    }

    // PEDRO may choose the date: blank, invalid, then one the server has not reached.
    digitarEnter("Usuario", QStringLiteral("PEDRO"));
    campo("DataMov")->clear();
    digitarEnter("DataMov", QString());
    // Every digit fits the input mask but February has no day 31, so the refusal has to come from
    // the check of the date itself.
    campo("DataMov")->setText(QStringLiteral("31/02/2025"));
    digitarEnter("DataMov", QString());
    // displayText shows the mask with its blank positions, whereas text leaves the blanks out, so
    // this is the way to see that the field was emptied.
    EXPECT_EQ(campo("DataMov")->displayText(), QStringLiteral("  /  /    "));
    // Adding days to a real date handles month ends: 30/01 plus 3 days gives 02/02.
    const QString futura = QDate::fromString(servidor, "dd/MM/yyyy").addDays(3).toString("dd/MM/yyyy");
    campo("DataMov")->setText(futura);
    digitarEnter("DataMov", QString());
    EXPECT_EQ(campo("DataMov")->text(), futura);  // allowed while BLOQLOGINDATASUPSERV is not "S"
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Data de movimento não pode ficar em branco!", "Data de movimento inválida!"));
    dialogos.limpar();

    // Changed while the screen is open. The next Enter already obeys it, so this setting must not
    // be cached from the opening of the screen.
    banco.executar(QStringLiteral("UPDATE PARACAD SET BLOQLOGINDATASUPSERV = 'S'"));
    campo("DataMov")->setText(futura);
    digitarEnter("DataMov", QString());
    EXPECT_EQ(campo("DataMov")->text(), servidor);
    EXPECT_EQ(tela->focusWidget(), campo("DataMov"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Data de movimento não pode ser maior que a data do servidor."));
}

TEST_F(TelaSenha, BancoNovoSemEmpresaTrazADataDoServidorEAdminEntraSemDigitarData)
{
    // A database the program has just created has no EMPRESA row.
    banco.executar(QStringLiteral("DELETE FROM EMPRESA"));
    // The test database already has ADMIN, so only a known password is set.
    banco.executar(QStringLiteral("UPDATE CADUSUA SET SENHA = '%1' WHERE USUARIO = 'ADMIN'")
                       .arg(senha::gerarHashSenha(QStringLiteral("ADM"))));
    abrir();
    EXPECT_EQ(campo("DataMov")->text(), dataServidor());
    entrar(QStringLiteral("ADMIN"), QStringLiteral("ADM"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(tela->result(), QDialog::Accepted);
    EXPECT_EQ(ValoresLogin().DataMovimento, dataServidor());
}

// Shows the same screen for two logins in a row. JOAO's levels are applied option by option with
// progress in the title; ADMIN has full access and the title stays as it was.
TEST_F(TelaSenha, NiveisDeAcessoAparecemNoTituloSoParaQuemNaoTemAcessoTotal)
{
    banco.executar(QStringLiteral("UPDATE CADUSUA SET SENHA = '%1' WHERE USUARIO = 'ADMIN'")
                       .arg(senha::gerarHashSenha(QStringLiteral("ADM"))));
    abrir();
    entrar(QStringLiteral("JOAO"), QStringLiteral("SENHA1"));
    ASSERT_EQ(tela->result(), QDialog::Accepted);
    // One option enabled: the three dots went one step, to none.
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Configurando Níveis de Acessos"));

    tela->show();
    // Waits for the field to be enabled as well as visible, since the screen is being reused after
    // a login and its start is deferred.
    ASSERT_TRUE(QTest::qWaitFor([&] { return campo("Usuario")->isVisible() && campo("Usuario")->isEnabled(); }, 3000));
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Senha Inicial"));
    entrar(QStringLiteral("ADMIN"), QStringLiteral("ADM"));
    ASSERT_EQ(tela->Logins(), 2);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Senha Inicial"));
}

TEST_F(TelaSenha, MenuMalDefinidoEncerraOProgramaComSeuProprioAviso)
{
    // add gets no third argument here, so the option has no form name. The ACESSOS row for RELVEND
    // makes the login reach it while applying JOAO's levels.
    janela.raiz.add(QStringLiteral("Relat"), QStringLiteral("&Relatórios"))
        ->add(QStringLiteral("RelVend"), QStringLiteral("Vendas"));
    banco.executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) "
                                  "VALUES ('JOAO', 'KWF', 'RELVEND', '1')"));
    abrir();
    entrar(QStringLiteral("JOAO"), QStringLiteral("SENHA1"));
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(M{TipoMensagem::Erro,
                              QStringLiteral("O item de menu RELVEND: Vendas Está sem o hint definido.\r"
                                             " Preencha o campo hint com o nome do form."),
                              QStringLiteral("Informação")}));
    // Both counters are checked because the stop goes through the program closer as well as
    // through the main window.
    EXPECT_EQ(encerramentos, 1);
    EXPECT_EQ(janela.encerramentos, 1);
    // Nothing of the login after the walk ran.
    EXPECT_EQ(janela.ativacoes, 0);
    EXPECT_EQ(tela->Logins(), 0);
    EXPECT_FALSE(tela->isVisible());
}

// While the update mark is 1 an ordinary user is turned away and the program closes. ADMIN gets
// in, and that login sets the mark back to 0.
TEST_F(TelaSenha, AtualizacaoEmAndamentoSoAdminEntraELimpaAMarca)
{
    banco.executar(QStringLiteral("UPDATE CADUSUA SET SENHA = '%1' WHERE USUARIO = 'ADMIN'")
                       .arg(senha::gerarHashSenha(QStringLiteral("ADM"))));
    banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('ATUALIZANDO_BD', 'I', 1)"));
    // This machine name is the one quoted in the message expected below.
    banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES ('MAQUINA_ATLZ_BD', 'S', 'CAIXA2')"));
    abrir();

    entrar(QStringLiteral("JOAO"), QStringLiteral("SENHA1"));
    EXPECT_EQ(encerramentos, 1);
    EXPECT_EQ(dialogos.mensagens(),
              (QList<M>{{TipoMensagem::Informacao,
                         QStringLiteral("Existe um processo de atualização de base de dados em andamento sendo "
                                        "realizado pela máquina \"CAIXA2\".\rPor segurança, o acesso ao sistema não "
                                        "é permitido durante o processo.\rAguarde um momento e tente novamente."),
                         {}}}));
    // The refused login must leave no user in the session, which RetornaUsuario reports by
    // throwing.
    EXPECT_THROW(TSessao::getInstancia()->RetornaUsuario(), EMovanta);

    servicosDesktop::definirEncerrador([this](int) { ++encerramentos; });
    dialogos.limpar();
    tela->show();
    QTest::qWait(250);  // the deferred start
    entrar(QStringLiteral("ADMIN"), QStringLiteral("ADM"));
    EXPECT_EQ(tela->result(), QDialog::Accepted);
    // Still the 1 from JOAO's refusal, as the counter is not reset between the two logins.
    EXPECT_EQ(encerramentos, 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CAMPOINTEGER FROM PARADIV WHERE ID_DESCRICAO = 'ATUALIZANDO_BD'")).toInt(), 0);
    // SetUp gives ADMIN no ACESSOS row, yet the table holds level 3, full access, for the option.
    EXPECT_EQ(*TabelaAcessos().Localizar(QStringLiteral("FCADCLIE")), QStringLiteral("3"));
}

TEST_F(TelaSenha, MotorRecusadoNoOkEncerraSemLogin)
{
    // The setting is there before the screen opens, but the refusal comes with OK. The test
    // depends on running against a server whose version falls under this prefix.
    configurar(QStringLiteral("PrefixoMotorRecusado=3.\n"));
    abrir();
    entrar(QStringLiteral("JOAO"), QStringLiteral("SENHA1"));
    EXPECT_EQ(encerramentos, 1);
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(M{TipoMensagem::Erro,
                              QStringLiteral("A versão instalada do Firebird é incompatível com o sistema.\r"
                                             "Entre em contato com o Suporte Técnico."),
                              {}}));
    // A refused engine is not the user's mistake: it closes the program without adding to the
    // failures.
    EXPECT_EQ(tela->Falhas(), 0);
    EXPECT_THROW(TSessao::getInstancia()->RetornaUsuario(), EMovanta);
}

TEST_F(TelaSenha, TriggersDaMvGeralInativosEncerramAoMostrar)
{
    banco.executar(QStringLiteral("ALTER TRIGGER MVGERAL_AI0 INACTIVE"));
    // Built by hand, since abrir would wait for a user field that need not appear when the program
    // is closing.
    tela = std::make_unique<TTelaSenha>(TConexao::getInstancia()->GetConexao(), &janela);
    tela->show();
    // Checked straight after show with no event processing between, so the trigger check has to
    // run inside show and not in the deferred start.
    EXPECT_EQ(encerramentos, 1);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Atenção!!! Os triggers da MvGeral")));
}

// The password in the login field is checked before the change dialog opens. With a wrong one the
// alert appears and modais stays at 0.
TEST_F(TelaSenha, TrocaDeSenhaPelaFigura)
{
    abrir();
    campo("Usuario")->setText(QStringLiteral("JOAO"));
    campo("Senha")->setText(QStringLiteral("ERRADA"));
    tela->Image1Click();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Senha inválida!"));
    EXPECT_EQ(modais, 0);

    // Plays the user in the change dialog: the same new password in both fields, then OK.
    aoMostrar = [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Altera Senha"));
        d.findChild<QLineEdit*>(QStringLiteral("SenhaNova"))->setText(QStringLiteral("NOVA"));
        d.findChild<QLineEdit*>(QStringLiteral("ConfirmaSenha"))->setText(QStringLiteral("NOVA"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
        return d.result();
    };
    campo("Senha")->setText(QStringLiteral("SENHA1"));
    tela->Image1Click();
    EXPECT_EQ(modais, 1);
    // The login field receives the new password, so the user can go on with OK. The login below
    // also proves that the new hash was stored.
    EXPECT_EQ(campo("Senha")->text(), QStringLiteral("NOVA"));
    entrar(QStringLiteral("JOAO"), campo("Senha")->text());
    EXPECT_EQ(tela->result(), QDialog::Accepted);
}

TEST_F(TelaSenha, RequisitosTecnicosAbreOEnderecoDoBancoOuDaInstalacao)
{
    // The first click happens while only this address exists. The second comes after the PARADIV
    // row is inserted and must prefer the row, with the spaces around its value removed.
    configurar(QStringLiteral("EnderecoRequisitosTecnicos=https://exemplo.test/requisitos\n"));
    QStringList abertos;
    servicosDesktop::definirAbridorUrl([&](const QString& e) {
        abertos << e;
        return true;
    });
    abrir();
    tela->lblinformacoesClick();
    banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) "
                                  "VALUES ('LINKINFORMACOESMOVANTA', 'S', ' https://exemplo.test/outro ')"));
    tela->lblinformacoesClick();
    // The opener holds a reference to the local abertos, so it has to be removed before the test
    // returns.
    servicosDesktop::definirAbridorUrl({});
    EXPECT_THAT(abertos, ElementsAre("https://exemplo.test/requisitos", "https://exemplo.test/outro"));
}

// The login with the simulated fingerprint reader of the installation.
// The maker's slips, from the login screen: only a manager, or a user with
// full access to them, who typed his own password.
TEST_F(TelaSenha, BaixarBoletosSoParaGerenteOuAcessoTotalComASenhaConferida)
{
    // A machine without a network route skips the test instead of failing it, even though the
    // requests go to the fake server.
    if (!TFuncoes::VerificarConexaoInternet(false))
        GTEST_SKIP() << "sem rota de rede nesta máquina";
    ServidorHttpFalso servidor;
    // Each request is answered with one slip, which is why an opened screen is expected to list
    // exactly one.
    servidor.definirPadrao({200, QByteArray("[{\"coddocto\":\"000010\",\"valordocto\":10}]"), {}});
    // The server must already exist here, since its address goes into the setting. The client code
    // 000123 shows up again in the path checked below.
    configurar(QStringLiteral("TempoEsperaServicos=2\nCodigoCliente=000123\nEnderecoBoletosFabricante=%1/titulos\n")
                   .arg(servidor.endereco()));
    usuario("MARIA", "SENHA2", QStringLiteral("GERENTE"), QStringLiteral("'S'"));
    usuario("PEDRO", "SENHA3");
    usuario("LUIZ", "SENHA4");
    // The level that counts is the one on the slips form, FBOLQVD. PEDRO has 3 there, which is
    // full access, and JOAO has 2, which is not enough.
    banco.executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) "
                                  "VALUES ('PEDRO', 'KWF', 'FBOLQVD', '3')"));
    banco.executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) "
                                  "VALUES ('JOAO', 'KWF', 'FBOLQVD', '2')"));
    banco.executar(QStringLiteral("INSERT INTO ACESSOMODULO (USUARIO, SISTEMAC, TIPOACESSO) VALUES ('LUIZ', 'KWF', 2)"));
    abrir();

    const QString todosOsDados =
        QStringLiteral("Para baixar os boletos é necessário informar todos os dados de acesso ao sistema.");
    const QString soGerente =
        QStringLiteral("Apenas usuários gerente ou com acesso total a rotina Boleto QVD podem baixar os boletos.");
    struct Caso {
        const char* usuario;
        const char* senha;
        const char* filial;
        QString mensagem;  // empty: the slips screen opens
    };
    // The refusals follow an order: missing fields first, then the password, then the right to the
    // slips. MARIA is a manager and is still refused with the wrong password, and the last row
    // shows that ADMIN may not leave it blank either.
    const QList<Caso> casos{
        {"JOAO", "", "01", todosOsDados},
        {"MARIA", "SENHA1", "01", kSenhaInvalida},
        {"JOAO", "SENHA1", "01", soGerente},   // his level on the slips is not full
        {"LUIZ", "SENHA4", "01", soGerente},   // no level of his own, personalised module access
        {"MARIA", "SENHA2", "02", QString()},  // a manager
        {"PEDRO", "SENHA3", "01", QString()},  // full access to the slips
        {"ADMIN", "", "01", todosOsDados},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.usuario);
        dialogos.limpar();
        // A screen opened by the previous round has to go first. Otherwise a refused round would
        // find it and the expected null pointer would fail.
        if (TfrmBolQVD* aberta = tela->TelaBoletos()) {
            dialogos.responder(true);  // leaving it with slips listed
            aberta->close();
            // close leaves the deletion queued, and processEvents does not carry out deferred
            // deletes. Sending them explicitly destroys the screen before the next round starts.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Drops what closing the slips screen may have asked, so that only this round's
            // messages are compared.
            dialogos.limpar();
        }
        campo("Usuario")->setText(QLatin1String(caso.usuario));
        campo("Senha")->setText(QLatin1String(caso.senha));
        campo("CodEmpresa")->setText(QLatin1String(caso.filial));
        QTest::mouseClick(botao("btnBaixarBoletos"), Qt::LeftButton);
        QCoreApplication::processEvents();
        if (caso.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            ASSERT_NE(tela->TelaBoletos(), nullptr);
            EXPECT_TRUE(tela->TelaBoletos()->isVisible());
            EXPECT_EQ(tela->TelaBoletos()->Titulos().size(), 1);
            EXPECT_TRUE(servidor.requisicoes().last().alvo.startsWith("/titulos/000123/"));
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(caso.mensagem));
            EXPECT_EQ(tela->TelaBoletos(), nullptr);
        }
    }
    EXPECT_EQ(tela->Falhas(), 0);  // refusals here are not login failures
}

// Adds a simulated fingerprint reader, its model in the parameters, and enrolled fingers for JOAO
// and MARIA.
class LoginPorDigital : public TelaSenha {
protected:
    void SetUp() override
    {
        // The base must run first: it writes the settings without a reader and inserts JOAO, whose
        // row is updated below.
        TelaSenha::SetUp();
        configurar(QStringLiteral("LeitorBiometrico=SIMULADO\n"));
        banco.executar(QStringLiteral("UPDATE PARACAD SET MODELOLEITORDIGITAL = '1'"));
        banco.executar(QStringLiteral("UPDATE CADUSUA SET DIGITAL1 = 'DEDO-JOAO', DIGITAL2 = 'DEDO-JOAO', "
                                      "DIGITAL3 = 'DEDO-JOAO' WHERE USUARIO = 'JOAO'"));
        usuario("MARIA", "M1", QStringLiteral("DIGITAL1, DIGITAL2, DIGITAL3"),
                QStringLiteral("'DEDO-MARIA', 'DEDO-MARIA', 'DEDO-MARIA'"));
    }
    void TearDown() override
    {
        // The base destroys the screen, and only then is the reader taken away from under it.
        TelaSenha::TearDown();
        leitorBiometrico::Define(nullptr);
    }

    // Can use banco at this point because members of the base class are constructed before those
    // of the derived one.
    LeitorSimuladoTeste simulado{banco.pasta()};
};

TEST_F(LoginPorDigital, EnrolledFingerLogsInWithoutTypingAndOtherChecksStay)
{
    banco.executar(QStringLiteral("UPDATE CADUSUA SET ATIVO = 'N' WHERE USUARIO = 'MARIA'"));
    abrir();
    EXPECT_TRUE(botao("BtReativarLeitor")->isVisible());
    ASSERT_NE(simulado.leitor(), nullptr);
    EXPECT_EQ(simulado.leitor()->Operacao, TSenhaBiometrica::OperacaoLeitura);

    campo("CodEmpresa")->setText(QStringLiteral("02"));
    // An unknown finger gets an alert but is not counted. The single failure checked below belongs
    // to MARIA, who was recognised and then refused.
    simulado.dedo(QStringLiteral("DEDO-DESCONHECIDO"));
    // A deactivated user is refused and counted, fingerprint or not.
    simulado.dedo(QStringLiteral("DEDO-MARIA"));
    EXPECT_EQ(tela->Falhas(), 1);
    EXPECT_EQ(dialogos.mensagens(), (QList<M>{{TipoMensagem::Alerta, QStringLiteral("Permissão não concedida."), {}},
                                              {TipoMensagem::Informacao, QStringLiteral("Usuário desativado!"),
                                               QStringLiteral("Informação! ")}}));
    dialogos.limpar();

    simulado.dedo(QStringLiteral("DEDO-JOAO"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_EQ(tela->result(), QDialog::Accepted);
    EXPECT_EQ(campo("Usuario")->text(), QStringLiteral("JOAO"));
    // The finger stands in for the password: the user's name is filled in, the password field
    // stays empty.
    EXPECT_TRUE(campo("Senha")->text().isEmpty());
    EXPECT_EQ(TSessao::getInstancia()->RetornaUsuario()->GetUsuario(), QStringLiteral("JOAO"));
    EXPECT_EQ(*TabelaAcessos().Localizar(QStringLiteral("FCADCLIE")), QStringLiteral("2"));
    // While the program is in use, a finger on the reader reaches no login.
    EXPECT_EQ(simulado.leitor()->Operacao, TSenhaBiometrica::OperacaoNenhuma);
    EXPECT_FALSE(simulado.leitor()->OnMensagem);
}

TEST_F(LoginPorDigital, ReactivationStartsTheReaderAgain)
{
    abrir();
    // Puts the reader out of reading mode, so finding OperacaoLeitura afterwards shows that F2
    // started it again.
    simulado.leitor()->LimpaOperacao();
    QTest::keyClick(campo("Usuario"), Qt::Key_F2);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Reativação feita com sucesso.")));
    EXPECT_EQ(simulado.leitor()->Operacao, TSenhaBiometrica::OperacaoLeitura);
    EXPECT_EQ(tela->focusWidget(), campo("Usuario"));
    EXPECT_FALSE(tela->findChild<QLabel*>(QStringLiteral("LbAguardaLeitor"))->isVisible());
}

TEST_F(LoginPorDigital, WithoutAReaderModelTheButtonStaysHidden)
{
    // The settings still name the simulated reader. Without a model in PARACAD none is created, so
    // both places have to be set up.
    banco.executar(QStringLiteral("UPDATE PARACAD SET MODELOLEITORDIGITAL = NULL"));
    abrir();
    EXPECT_FALSE(botao("BtReativarLeitor")->isVisible());
    EXPECT_EQ(leitorBiometrico::Atual(), nullptr);
    // The key still answers while the button is hidden, and explains that there is no reader to
    // start.
    QTest::keyClick(campo("Usuario"), Qt::Key_F2);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não foi encontrado leitor biométrico para ativar.\r"
                                                              "Verifique se o leitor está instalado corretamente e "
                                                              "reinicie o sistema.")));
}

// The launcher's fields as the main window passes them after reading argument 1.
class LoginAutomatico : public TelaSenha {
protected:
    // Builds the argument the way the parser reads it: the 16-character prefix, then each field
    // encrypted and followed by a semicolon, the last one included. An empty list yields the
    // prefix alone.
    TColParametros ler(const QStringList& campos)
    {
        QString argumento = QStringLiteral("ControleMovanta#");
        for (const QString& c : campos)
            argumento += FCriptografa(c, 0) + QLatin1Char(';');
        TColParametros p;
        TParametrosMenu::LeParametros(argumento, p);
        return p;
    }
    bool logar(const TColParametros& p)
    {
        // Every call gets a new screen, which is not shown here: PLoginAutomatico decides whether
        // the user has to see it.
        tela = std::make_unique<TTelaSenha>(TConexao::getInstancia()->GetConexao(), &janela);
        return tela->PLoginAutomatico(p.Usuario, p.Senha, p.CodEmpresa, p.DataMovimento);
    }
};

TEST_F(LoginAutomatico, CamposBonsEntramSemMostrarATela)
{
    EXPECT_TRUE(logar(ler({"JOAO", "SENHA1", "02", "01/01/2020"})));
    EXPECT_EQ(modais, 0);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    TSessao* sessao = TSessao::getInstancia();
    EXPECT_EQ(sessao->RetornaUsuario()->GetUsuario(), QStringLiteral("JOAO"));
    EXPECT_EQ(sessao->RetornaFilial()->GetCodempresa(), QStringLiteral("02"));
    // JOAO may not choose the date: the server's
    EXPECT_EQ(ValoresLogin().DataMovimento, dataServidor());
    EXPECT_EQ(*TabelaAcessos().Localizar(QStringLiteral("FCADCLIE")), QStringLiteral("2"));
    EXPECT_EQ(tela->Logins(), 1);
    EXPECT_EQ(janela.ativacoes, 0);  // the main window is the caller
}

TEST_F(LoginAutomatico, CampoRecusadoMostraATela)
{
    struct Caso {
        const char* nome;
        TColParametros parametros;
        QString mensagem;
    };
    // In the second case the empty password is lost in parsing and the fields move up, so "02" is
    // tried as JOAO's password. In the third the login gets as far as the branch, and no branch 07
    // exists.
    const QList<Caso> casos = {
        {"argumento de 16 caracteres", ler({}), QStringLiteral("Usuário inválido!")},
        {"senha vazia: a filial vira a senha", ler({"JOAO", "", "02", "01/01/2020"}), kSenhaInvalida},
        {"filial inexistente", ler({"JOAO", "SENHA1", "07", ""}), QStringLiteral("Código de filial inválido.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // All the cases share one fixture, so the count and the messages start afresh in each
        // round.
        modais = 0;
        dialogos.limpar();
        bool visivel = false;
        aoMostrar = [&](QDialog& d) {
            // Visibility is noted during the modal show, the only moment at which it tells whether
            // the user was given the screen.
            visivel = d.isVisible();
            return int(QDialog::Rejected);
        };
        EXPECT_FALSE(logar(caso.parametros));
        EXPECT_EQ(modais, 1);
        EXPECT_TRUE(visivel);
        EXPECT_THAT(dialogos.textos(), ElementsAre(caso.mensagem));
        // A refused argument is not held against the user: the screen opens with no failures
        // counted.
        EXPECT_EQ(tela->Falhas(), 0);
    }
    EXPECT_THROW(TSessao::getInstancia()->RetornaUsuario(), EMovanta);
}

}  // namespace

}  // namespace teste_access_login_screens_tela_senha_test
