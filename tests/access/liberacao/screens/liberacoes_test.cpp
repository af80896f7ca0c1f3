/*
 * Drives the release dialogs against a test database, typing names and passwords as a user would,
 * then checks the answer, the reported user, the messages and the rows left in MOVLOG. No dialog
 * waits for a person: the fixture registers an executor that receives the opened dialog and runs
 * the script a test stored in aoMostrar. A test therefore prepares its rows in PARACAD or CADUSUA,
 * sets aoMostrar, and only then calls the entry point that opens the dialog. Messages gather in
 * dialogos in the order shown and are compared as a whole list. A derived fixture adds a simulated
 * fingerprint reader for the same users.
 */
#include "access/biometria/biometria_cliente.h"
#include "access/liberacao/screens/senha_alcada.h"
#include "access/liberacao/screens/senha_liberacao.h"
#include "access/liberacao/screens/senha_lparam.h"
#include "usuario_liberacao_teste.h"
#include "core/conexao/conexao.h"
#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/interface/liberacoes/liberacao_parametro.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "core/sessao/valores_login.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/leitor_simulado_teste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_liberacao_screens_liberacoes_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The users of the releases: a manager, a clerk who may release exchanges,
// an inactive manager, an inactive clerk who may cancel billings after the
// term, and a clerk allowed purchase returns with a difference.
class Liberacoes : public TesteComBanco {
protected:
    ConexaoDosParametros conexaoDosParametros;

    void SetUp() override
    {
        // The reader fixture writes this same file again and repeats the key, so the two texts
        // have to be kept in step.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        // This code ends up in the SISTEMA column of the MOVLOG row, where a later test expects to
        // read KWF.
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        // The manager is explicitly denied LIBERATROCA, so when he releases a sale it can only be
        // through his manager flag. The other users each isolate one right in the same way:
        // INATIVO is a manager who is not active, and PRAZO is neither active nor a manager but
        // may cancel late.
        usuario("GERENTE", "G1", "S", "S", "GERENTE = 'S', LIBERATROCA = 'N'");
        usuario("CAIXA", "C1", "S", "N", "LIBERATROCA = 'S'");
        usuario("INATIVO", "I1", "N", "S");
        usuario("PRAZO", "P1", "N", "N", "CANCELAFATURAMENTOAPOSPRAZO = 1");
        usuario("DEVOL", "D1", "S", "N", "LIBERANFDEVOLUCAOCOMDIFERENCA = 1");
        usuario("ADMIN", "A1", "S", "S");
        // Takes the place of the modal loop. A dialog opened while aoMostrar is empty fails the
        // test and is answered as rejected, so an unexpected window cannot leave the run waiting
        // for input.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            ++modais;
            if (aoMostrar)
                return aoMostrar(d);
            ADD_FAILURE() << "janela modal inesperada: " << d.objectName().toStdString();
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // The executor captured this fixture, so it has to be unregistered before the fixture is
        // destroyed. The two release services are registered by single tests and are dropped here
        // so that the next test starts without them.
        Registro<dialogoModal::Executor>::registrar({});
        Registro<ILiberacaoGerente>::registrar(nullptr);
        Registro<ILiberacaoParametro>::registrar(nullptr);
    }

    void usuario(const char* nome, const char* senhaUsuario, const char* ativo, const char* gerente,
                 const QString& extra = {})
    {
        // The extra assignments run as a second UPDATE after the row is written, so they can also
        // override the flags passed beside them.
        inserirUsuarioLiberacao(banco, nome, senhaUsuario, ativo, gerente, extra);
    }

    // Widgets are looked up by object name, so the names used in the tests must match those set in
    // the dialogs; findChild gives null for a name it does not find.
    static QLineEdit* campo(QDialog& d, const char* nome) { return d.findChild<QLineEdit*>(QLatin1String(nome)); }
    static QPushButton* botao(QDialog& d, const char* nome) { return d.findChild<QPushButton*>(QLatin1String(nome)); }
    // Types the user and password as the authoriser would and presses OK.
    static void tentar(QDialog& d, const QString& usuarioDigitado, const QString& senhaDigitada)
    {
        // Qt gives keyboard focus only within the active window, so the dialog is activated before
        // anything is typed.
        QApplication::setActiveWindow(&d);
        QLineEdit* u = campo(d, "EdUsuario");
        // The administrator release shows a fixed name in a disabled box. Typing is skipped there,
        // and the name passed by the test is then ignored.
        if (u->isEnabled()) {
            u->clear();
            QTest::keyClicks(u, usuarioDigitado);
        }
        // A refused attempt may leave text behind, and keyClicks adds to what is already in the
        // box, so it is emptied before each attempt.
        campo(d, "EdSenha")->clear();
        QTest::keyClicks(campo(d, "EdSenha"), senhaDigitada);
        QTest::mouseClick(botao(d, "BtOk"), Qt::LeftButton);
    }
    // The dialog's answer once the test is done with it: closed, or left
    // open and abandoned.
    static int resultado(QDialog& d)
    {
        // A refusal can leave the dialog open when the script ends. Rejecting it here gives the
        // caller a definite answer, while a dialog that closed by itself keeps its own result.
        if (d.isVisible()) {
            d.reject();
            return int(QDialog::Rejected);
        }
        return d.result();
    }

    int movlogs() const
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'PARAMETRO'")).toInt();
    }

    DialogosRoteirizados dialogos;
    // Script run instead of the modal loop; what it returns is handed back as the dialog's answer.
    // It usually captures locals of the test by reference, so it must be set before the dialog
    // opens and not run after those locals are gone.
    std::function<int(QDialog&)> aoMostrar;
    // Counts the dialogs opened, including unexpected ones, so a test can prove that a release
    // happened without asking.
    int modais = 0;
};

// One attempt in a given mode. On success the dialog must report usuario as the releasing user; on
// refusal it must report an empty name and show exactly mensagem.
struct CasoAlcada {
    const char* nome;
    std::function<void(TFSenhaAlcada&)> modo;
    const char* usuario;
    const char* senha;
    bool liberado;
    const char* mensagem;  // nullptr: none
};

// Fixes which check wins in each mode. Wrong passwords are paired with inactive or unknown users
// on purpose: INATIVO with ERRADA must be told he is inactive, which shows that the active flag is
// tested before the password.
TEST_F(Liberacoes, AlcadaAutorizaConformeOModoEmVigor)
{
    const auto padrao = [](TFSenhaAlcada&) {};
    const auto venda = [](TFSenhaAlcada& d) { d.TipoLiberacao = QStringLiteral("V"); };
    const auto devolucao = [](TFSenhaAlcada& d) { d.DevolucaoDiferenca = true; };
    // With both modes on, the sale rule decides: DEVOL holds the return right and would pass in
    // return mode alone, yet is refused here with the message about exchanges.
    const auto vendaEDevolucao = [](TFSenhaAlcada& d) {
        d.TipoLiberacao = QStringLiteral("V");
        d.DevolucaoDiferenca = true;
    };
    const auto dispensa = [](TFSenhaAlcada& d) { d.DispensaGerente = true; };
    // This right replaces the usual checks for an active user and a manager. PRAZO is neither and
    // passes, GERENTE is refused for lacking it, and the password is still required, so PRAZO with
    // X fails.
    const auto prazo = [](TFSenhaAlcada& d) { d.Permissao = QStringLiteral("CancelaFaturamentoAposPrazo"); };
    // A right other than the late cancellation is not looked up: INATIVO, whom the fixture never
    // gave LIBERATROCA, passes with the correct password alone.
    const auto outroDireito = [](TFSenhaAlcada& d) { d.Permissao = QStringLiteral("LIBERATROCA"); };
    const CasoAlcada casos[] = {
        {"gerente", padrao, "GERENTE", "G1", true, nullptr},
        {"senha com espacos", padrao, "GERENTE", " G1", true, nullptr},
        {"nao gerente", padrao, "CAIXA", "C1", false, "O usuário não é um gerente!"},
        {"dispensa gerente", dispensa, "CAIXA", "C1", true, nullptr},
        {"inativo antes da senha", padrao, "INATIVO", "ERRADA", false, "Usuário informado não está ativo."},
        {"desconhecido", padrao, "NINGUEM", "X", false, "Usuário não cadastrado!"},
        {"venda libera troca", venda, "CAIXA", "C1", true, nullptr},
        {"venda gerente sem troca", venda, "GERENTE", "G1", true, nullptr},
        {"venda sem acesso", venda, "DEVOL", "D1", false,
         "O usuário não é um gerente nem possui acesso de liberação de trocas!"},
        {"venda antes da devolucao", vendaEDevolucao, "DEVOL", "D1", false,
         "O usuário não é um gerente nem possui acesso de liberação de trocas!"},
        {"devolucao com diferenca", devolucao, "DEVOL", "D1", true, nullptr},
        {"devolucao sem acesso", devolucao, "CAIXA", "C1", false,
         "O usuário não é um gerente nem possui acesso a liberação de notas fiscais de devolução com diferença "
         "no financeiro."},
        {"direito de inativo", prazo, "PRAZO", "P1", true, nullptr},
        {"sem o direito", prazo, "GERENTE", "G1", false,
         "Usuário não autorizado a realizar cancelamento fora do prazo!"},
        {"senha no modo direito", prazo, "PRAZO", "X", false, "Senha inválida!"},
        {"outro direito so senha", outroDireito, "INATIVO", "I1", true, nullptr},
    };
    for (const CasoAlcada& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The message list is shared by the whole table, so it is emptied or one case would see
        // the texts of the previous one.
        dialogos.limpar();
        // A new dialog for each case keeps the mode flags of one row from leaking into the next.
        TFSenhaAlcada dialogo;
        caso.modo(dialogo);
        // The lambda refers to the current caso and is replaced on every turn, before the dialog
        // is shown.
        aoMostrar = [&](QDialog& d) {
            tentar(d, QLatin1String(caso.usuario), QLatin1String(caso.senha));
            return resultado(d);
        };
        dialogo.Mostrar();
        EXPECT_EQ(dialogo.Liberado, caso.liberado);
        // The name is filled in only on success, so a caller may not expect to learn who was
        // refused.
        EXPECT_EQ(dialogo.UsuarioLiberacao, caso.liberado ? QLatin1String(caso.usuario) : QString());
        if (caso.mensagem)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(caso.mensagem)));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

// A wrong password costs only the password: the name stays, the password box is emptied and takes
// the focus, and the second attempt in the same dialog can still succeed.
TEST_F(Liberacoes, AlcadaRecusadaFicaAbertaParaNovaTentativa)
{
    TFSenhaAlcada dialogo;
    aoMostrar = [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Senha Alçada"));
        tentar(d, QStringLiteral("GERENTE"), QStringLiteral("ERRADA"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(campo(d, "EdUsuario")->text(), QStringLiteral("GERENTE"));
        EXPECT_TRUE(campo(d, "EdSenha")->text().isEmpty());
        EXPECT_EQ(d.focusWidget(), campo(d, "EdSenha"));
        tentar(d, QStringLiteral("GERENTE"), QStringLiteral("G1"));
        return resultado(d);
    };
    dialogo.Mostrar();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Senha inválida!")));
    EXPECT_TRUE(dialogo.Liberado);
    EXPECT_EQ(dialogo.UsuarioLiberacao, QStringLiteral("GERENTE"));
}

// Escape works in two steps: with text in the boxes it clears both and leaves the dialog open, and
// with both empty it closes without a release.
TEST_F(Liberacoes, AlcadaEscLimpaAsCaixasEDepoisFecha)
{
    TFSenhaAlcada dialogo;
    aoMostrar = [&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        // Typed in small letters and read back in capitals: the user box converts the text as it
        // is entered.
        QTest::keyClicks(campo(d, "EdUsuario"), QStringLiteral("gerente"));
        EXPECT_EQ(campo(d, "EdUsuario")->text(), QStringLiteral("GERENTE"));
        // Return in the user box moves on to the password instead of confirming the dialog.
        QTest::keyClick(campo(d, "EdUsuario"), Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), campo(d, "EdSenha"));
        QTest::keyClicks(campo(d, "EdSenha"), QStringLiteral("g1"));
        QTest::keyClick(campo(d, "EdSenha"), Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(campo(d, "EdUsuario")->text().isEmpty());
        EXPECT_TRUE(campo(d, "EdSenha")->text().isEmpty());
        // without a reader model the panel stays hidden and F2 does nothing
        EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("PanelBiometria"))->isVisible());
        QTest::keyClick(campo(d, "EdSenha"), Qt::Key_F2);
        // Both boxes are already empty, so this second Escape closes the dialog.
        QTest::keyClick(campo(d, "EdSenha"), Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        return d.result();
    };
    dialogo.Mostrar();
    EXPECT_FALSE(dialogo.Liberado);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(Liberacoes, SolicitaPermissaoMudaOTituloQuandoHaDireito)
{
    // The right goes in as an argument and the call opens the dialog itself, where the table above
    // fills Permissao and calls Mostrar. PRAZO would be refused by an ordinary release, being
    // neither active nor a manager.
    TFSenhaAlcada dialogo;
    aoMostrar = [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Senha de autorização"));
        tentar(d, QStringLiteral("PRAZO"), QStringLiteral("P1"));
        return resultado(d);
    };
    dialogo.SolicitaPermissao(QStringLiteral("CANCELAFATURAMENTOAPOSPRAZO"));
    EXPECT_TRUE(dialogo.Liberado);
}

struct CasoLiberacao {
    const char* nome;
    // When false, an active user with the right password is enough; when true, the user must also
    // be a manager.
    bool somenteGerente;
    const char* usuario;
    const char* senha;
    bool liberado;
    const char* mensagem;
};

// Unlike the dialog above, this one closes after a refusal too, so the caller has to ask again for
// another attempt. The inactive user is again refused before his wrong password is noticed, though
// with a different text.
TEST_F(Liberacoes, LiberacaoGerenteDaUmaTentativaPorVez)
{
    const CasoLiberacao casos[] = {
        {"gerente", true, "GERENTE", "G1", true, nullptr},
        {"qualquer ativo", false, "CAIXA", "C1", true, nullptr},
        {"nao gerente", true, "CAIXA", "C1", false, "O usuário não é um gerente!"},
        {"senha errada", true, "GERENTE", "X", false, "Senha inválida!"},
        {"inativo antes da senha", true, "INATIVO", "X", false, "Usuário inativo!"},
        {"desconhecido", false, "NINGUEM", "X", false, "Usuário não cadastrado!"},
    };
    // SolicitaRegistrada reaches the dialog through this registration, so it must come before the
    // first case.
    Registro<ILiberacaoGerente>::registrar(TFSenhaLiberacao::Liberacao());
    for (const CasoLiberacao& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogos.limpar();
        // Stands for a customer check still waiting for confirmation. AplicaLiberacao must clear
        // it when the release was granted and leave it pending when it was refused.
        TVerificacaoBiometrica pendente;
        pendente.NaoConfirmada = true;
        aoMostrar = [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Senha Alçada"));
            tentar(d, QLatin1String(caso.usuario), QLatin1String(caso.senha));
            // every answer, refusal included, ends the dialog
            EXPECT_FALSE(d.isVisible());
            return resultado(d);
        };
        const TResultadoLiberacaoGerente r = ILiberacaoGerente::SolicitaRegistrada(caso.somenteGerente);
        pendente.AplicaLiberacao(r);
        EXPECT_EQ(r.Liberado, caso.liberado);
        EXPECT_EQ(r.UsuarioLiberacao, caso.liberado ? QLatin1String(caso.usuario) : QString());
        // a release also settles a pending customer fingerprint check
        EXPECT_EQ(pendente.NaoConfirmada, !caso.liberado);
        if (caso.mensagem)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(caso.mensagem)));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

// The installation setting silences the question only when the caller asks for the release to be
// recorded. In that case the answer is yes with no dialog and no MOVLOG row.
TEST_F(Liberacoes, ParametroSemPerguntaNaInstalacaoLiberaSemRegistrar)
{
    banco.executar(QStringLiteral("UPDATE PARACAD SET SOLICITASENHAALCADAPARAMETROS = 'N'"));
    Registro<ILiberacaoParametro>::registrar(TFSenhaLParam::Liberacao());
    EXPECT_TRUE(Registro<ILiberacaoParametro>::atual()->SolicitaLiberacao(QStringLiteral("FModNF"), true));
    // aoMostrar is still empty at this point, so a dialog would have failed the test by itself as
    // well.
    EXPECT_EQ(modais, 0);
    EXPECT_EQ(movlogs(), 0);

    // a caller that does not record always asks, whatever the installation says
    aoMostrar = [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Senha de Alçada"));
        tentar(d, QStringLiteral("GERENTE"), QStringLiteral("G1"));
        return resultado(d);
    };
    EXPECT_TRUE(Registro<ILiberacaoParametro>::atual()->SolicitaLiberacao(QStringLiteral("FFatVarios"), false));
    EXPECT_EQ(modais, 1);
    EXPECT_EQ(movlogs(), 0);
}

// Goes through three refusals before the release, all in one open dialog. Here the password is
// checked before the active flag, the reverse of TFSenhaAlcada: INATIVO with X is told the
// password is wrong, and only with I1 that he is inactive.
TEST_F(Liberacoes, ParametroLiberadoPorGerenteFicaRegistrado)
{
    banco.executar(QStringLiteral("UPDATE PARACAD SET SOLICITASENHAALCADAPARAMETROS = 'S'"));
    aoMostrar = [&](QDialog& d) {
        tentar(d, QStringLiteral("INATIVO"), QStringLiteral("X"));
        tentar(d, QStringLiteral("INATIVO"), QStringLiteral("I1"));
        // Once the password was right but the user is not acceptable, the name is cleared, since
        // another person has to authorise.
        EXPECT_TRUE(campo(d, "EdUsuario")->text().isEmpty());
        tentar(d, QStringLiteral("CAIXA"), QStringLiteral("C1"));
        EXPECT_EQ(d.focusWidget(), campo(d, "EdUsuario"));
        EXPECT_TRUE(d.isVisible());
        tentar(d, QStringLiteral("GERENTE"), QStringLiteral("G1"));
        return resultado(d);
    };
    TFSenhaLParam dialogo;
    // The leading spaces are dropped and the key is then cut to 18 characters, so
    // FConfiguracaoFaturamentoVarios is stored as FConfiguracaoFatur.
    EXPECT_TRUE(dialogo.FLiberaParametro(QStringLiteral("  FConfiguracaoFaturamentoVarios"), true));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Senha inválida!"),
                                               QStringLiteral("Usuário informado não está ativo."),
                                               QStringLiteral("Usuário não é gerente!")));
    // Stops the test here if the count is wrong, because the queries below read MOVLOG without a
    // filter and rely on there being exactly one row.
    ASSERT_EQ(movlogs(), 1);
    const QString linha = banco.valor(QStringLiteral(
        "SELECT NOMETAB || '|' || CHAVE || '|' || ACAO || '|' || USUARIO || '|' || SISTEMA FROM MOVLOG"))
                              .toString();
    EXPECT_EQ(linha, QStringLiteral("PARAMETRO|FConfiguracaoFatur|A|GERENTE|KWF"));
    // The time changes with each run, so only its length is checked.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CHAR_LENGTH(HORA) FROM MOVLOG")).toInt(), 5);
}

// Released in the middle of a screen's save: the release's row is kept at
// once and the screen's own writes wait for the screen's commit.
TEST_F(Liberacoes, ParametroLiberadoNoMeioDeUmaGravacaoNaoConfirmaAGravacao)
{
    banco.executar(QStringLiteral("UPDATE PARACAD SET SOLICITASENHAALCADAPARAMETROS = 'S'"));
    aoMostrar = [&](QDialog& d) {
        tentar(d, QStringLiteral("GERENTE"), QStringLiteral("G1"));
        return resultado(d);
    };
    // The screen's insert runs on the main connection and stays uncommitted while the dialog
    // writes its own row.
    TSQLConnection* cn = TFrmBasico::ConexaoPrincipal();
    PIniciaTransacao(cn, 1);
    TSQLQuery daTela(cn);
    daTela.SQL() << QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000099', 'DA TELA')");
    daTela.ExecSQL();
    TFSenhaLParam dialogo;
    EXPECT_TRUE(dialogo.FLiberaParametro(QStringLiteral("FModNF"), true));
    // The release must neither commit nor roll back the transaction it found open.
    EXPECT_TRUE(cn->InTransaction());
    EXPECT_EQ(movlogs(), 1);
    // The test database object reads from outside the screen's transaction, so a count of 0 shows
    // that the insert is still uncommitted, while the MOVLOG row is already visible.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = '00000099'")).toInt(), 0)
        << "the screen's row waits";
    // Undoing the screen's work must not take the release with it: the MOVLOG row was committed
    // separately and survives.
    PCancelaTransacao(cn, 1);
    EXPECT_EQ(movlogs(), 1);
}

TEST_F(Liberacoes, ParametroCanceladoNaoLiberaNemRegistra)
{
    banco.executar(QStringLiteral("UPDATE PARACAD SET SOLICITASENHAALCADAPARAMETROS = 'S'"));
    aoMostrar = [&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        // Nothing was typed, so a single Escape is enough to close.
        QTest::keyClick(campo(d, "EdUsuario"), Qt::Key_Escape);
        return d.isVisible() ? resultado(d) : d.result();
    };
    TFSenhaLParam dialogo;
    EXPECT_FALSE(dialogo.FLiberaParametro(QStringLiteral("FModNF"), true));
    EXPECT_EQ(movlogs(), 0);
}

// The fixed name is lost after the first refusal. ADMIN gives the right password but is inactive,
// the box is emptied, and the second attempt is made with no name, which matches no user.
TEST_F(Liberacoes, AdministradorInativoSoEncontraUsuarioVazio)
{
    banco.executar(QStringLiteral("UPDATE CADUSUA SET ATIVO = 'N' WHERE USUARIO = 'ADMIN'"));
    aoMostrar = [&](QDialog& d) {
        EXPECT_EQ(campo(d, "EdUsuario")->text(), QStringLiteral("ADMIN"));
        EXPECT_FALSE(campo(d, "EdUsuario")->isEnabled());
        // The empty name stands for an authoriser who can type only the password.
        tentar(d, {}, QStringLiteral("A1"));
        EXPECT_TRUE(campo(d, "EdUsuario")->text().isEmpty());
        tentar(d, {}, QStringLiteral("A1"));
        return resultado(d);
    };
    TFSenhaLParam dialogo;
    EXPECT_FALSE(dialogo.FLiberaAdministrador(QStringLiteral("DOWNGRADE"), true));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Usuário informado não está ativo."),
                                               QStringLiteral("Usuário não cadastrado!")));
    EXPECT_EQ(movlogs(), 0);
}

// The row names ADMIN although no name was typed, because the dialog supplies it. The installation
// setting is not touched here.
TEST_F(Liberacoes, AdministradorLiberaERegistraODowngrade)
{
    aoMostrar = [&](QDialog& d) {
        tentar(d, {}, QStringLiteral("A1"));
        return resultado(d);
    };
    TFSenhaLParam dialogo;
    EXPECT_TRUE(dialogo.FLiberaAdministrador(QStringLiteral("DOWNGRADE"), true));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT USUARIO || '|' || CHAVE FROM MOVLOG")).toString(),
              QStringLiteral("ADMIN|DOWNGRADE"));
}

// The same users with a reader at the counter: GERENTE and CAIXA enrolled.
class LiberacoesComLeitor : public Liberacoes {
protected:
    void SetUp() override
    {
        // The base comes first because the fingerprints are set by UPDATE on users it creates.
        Liberacoes::SetUp();
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\nLeitorBiometrico=SIMULADO\n"));
        banco.executar(QStringLiteral("UPDATE PARACAD SET MODELOLEITORDIGITAL = '1'"));
        // All three fingerprint columns get the same text, such as DEDO-CAIXA, since arg replaces
        // every %1 in the statement. Tests later present that text as the finger.
        for (const char* nome : {"GERENTE", "CAIXA"})
            banco.executar(QStringLiteral("UPDATE CADUSUA SET DIGITAL1 = 'DEDO-%1', DIGITAL2 = 'DEDO-%1', "
                                          "DIGITAL3 = 'DEDO-%1' WHERE USUARIO = '%1'")
                               .arg(QLatin1String(nome)));
        // Created last, once the ini file and the reader model are both in place.
        simulado.criar();
    }

    static QLabel* status(QDialog& d) { return d.findChild<QLabel*>(QStringLiteral("lbMensagemSenhaBiometrica")); }
    // A child is visible only while its dialog is shown, so this makes sense only inside
    // aoMostrar.
    static bool painelVisivel(QDialog& d) { return d.findChild<QWidget*>(QStringLiteral("PanelBiometria"))->isVisible(); }

    // The initialiser uses banco, which belongs to a base class and is therefore already
    // constructed.
    LeitorSimuladoTeste simulado{banco.pasta()};
};

TEST_F(LiberacoesComLeitor, AlcadaIdentificaOGerentePelaDigital)
{
    TFSenhaAlcada dialogo;
    aoMostrar = [&](QDialog& d) {
        EXPECT_TRUE(painelVisivel(d));
        EXPECT_EQ(status(d)->text(), QStringLiteral("Leitor biométrico ativado."));
        // Half a name is left in the box to show that an unrecognised finger does not disturb what
        // was being typed.
        QTest::keyClicks(campo(d, "EdUsuario"), QStringLiteral("AB"));
        simulado.dedo(QStringLiteral("DEDO-NINGUEM"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(campo(d, "EdUsuario")->text(), QStringLiteral("AB"));
        // a clerk on file is identified but is no manager
        simulado.dedo(QStringLiteral("DEDO-CAIXA"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(status(d)->text(), QStringLiteral("Não foi possível validar usuário."));
        // The manager's finger alone releases and closes the dialog; no password was typed.
        simulado.dedo(QStringLiteral("DEDO-GERENTE"));
        return resultado(d);
    };
    dialogo.Mostrar();
    EXPECT_TRUE(dialogo.Liberado);
    EXPECT_EQ(dialogo.UsuarioLiberacao, QStringLiteral("GERENTE"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Permissão não concedida."),
                                               QStringLiteral("O usuário não é um gerente!")));
    // the closed dialog no longer hears the reader
    EXPECT_FALSE(static_cast<bool>(simulado.leitor()->OnMensagem));
    // The reader outlives the dialog, so closing must also leave it with no operation running.
    EXPECT_EQ(simulado.leitor()->Operacao, TSenhaBiometrica::OperacaoNenhuma);
}

// The waiver of the manager check covers typed passwords only. The same clerk is turned away by
// fingerprint and then accepted with his password.
TEST_F(LiberacoesComLeitor, DispensaGerenteSoAceitaDigitalDeGerente)
{
    TFSenhaAlcada dialogo;
    dialogo.DispensaGerente = true;
    aoMostrar = [&](QDialog& d) {
        simulado.dedo(QStringLiteral("DEDO-CAIXA"));
        EXPECT_TRUE(d.isVisible());
        // typed, the clerk passes
        tentar(d, QStringLiteral("CAIXA"), QStringLiteral("C1"));
        return resultado(d);
    };
    dialogo.Mostrar();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Permissão não concedida.")));
    EXPECT_EQ(dialogo.UsuarioLiberacao, QStringLiteral("CAIXA"));
}

TEST_F(LiberacoesComLeitor, LiberacaoGerentePelaDigitalEReativacao)
{
    Registro<ILiberacaoGerente>::registrar(TFSenhaLiberacao::Liberacao());
    TVerificacaoBiometrica pendente;
    pendente.NaoConfirmada = true;
    aoMostrar = [&](QDialog& d) {
        EXPECT_TRUE(painelVisivel(d));
        // With the panel shown, F2 reactivates the reader and says so; the finger that follows
        // proves it still listens.
        QTest::keyClick(campo(d, "EdUsuario"), Qt::Key_F2);
        EXPECT_TRUE(painelVisivel(d));
        simulado.dedo(QStringLiteral("DEDO-GERENTE"));
        return resultado(d);
    };
    const TResultadoLiberacaoGerente r = ILiberacaoGerente::SolicitaRegistrada(true);
    pendente.AplicaLiberacao(r);
    EXPECT_TRUE(r.Liberado);
    EXPECT_EQ(r.UsuarioLiberacao, QStringLiteral("GERENTE"));
    EXPECT_FALSE(pendente.NaoConfirmada);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Reativação feita com sucesso.")));
    EXPECT_FALSE(static_cast<bool>(simulado.leitor()->OnMensagem));
}

// The reader model in PARACAD is not enough to show the panel: this fixture never creates a
// reader, so reactivating it can only tell the user that none was found.
TEST_F(Liberacoes, SemLeitorDaSessaoOPainelFicaOculto)
{
    banco.executar(QStringLiteral("UPDATE PARACAD SET MODELOLEITORDIGITAL = '1'"));
    TFSenhaLiberacao dialogo;
    aoMostrar = [&](QDialog& d) {
        EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("PanelBiometria"))->isVisible());
        dialogo.PReativaLeitor();
        return resultado(d);
    };
    // This dialog is built by the test, so it is passed to the registered executor directly
    // instead of through a release call.
    dialogoModal::executar(dialogo);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não foi encontrado leitor biométrico para ativar.\rVerifique se o "
                                           "leitor esta instalado corretamente e reinicie o sistema.")));
}

}  // namespace

}  // namespace teste_access_liberacao_screens_liberacoes_test
