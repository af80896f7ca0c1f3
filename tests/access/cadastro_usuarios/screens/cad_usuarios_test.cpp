/*
 * Drives the user registration screen through its widgets against a test database, then checks the
 * stored rows, the screen mode and the messages shown. The fixture prepares the connection, the
 * login values, a small menu tree and some base rows; a test adds its own users and settings and
 * opens the screen after that. Modal dialogs do not block: a handler queued beforehand operates
 * the dialog in place of a person, while message texts collect in a list that tests compare and
 * clear. Several tests go on from the idle screen to a second operation, so the order of steps
 * inside a test matters.
 */
#include "access/cadastro_usuarios/screens/cad_usuarios.h"

#include "access/login/login_bo.h"
#include "access/menu/niveis_acesso_menu.h"
#include "access/cadastro_usuarios/screens/dlg_multi_selecao.h"
#include "access/cadastro_usuarios/screens/dlg_tp_oper_usua.h"
#include "access/cadastro_usuarios/screens/frm_perm_usua.h"
#include "access/cadastro_usuarios/screens/gera_cartao_identificacao_view.h"
#include "access/cadastro_usuarios/screens/importa_permissao.h"
#include "access/cadastro_usuarios/screens/selecao_avulso.h"
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/cadastro_digitais.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "core/screens/radio_group.h"
#include "core/seguranca/hash_senha.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "../item_menu_teste.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_cadastro_usuarios_screens_cad_usuarios_test {

// Readable failures for the texts compared here.
[[maybe_unused]] static void PrintTo(const QString& Texto, std::ostream* os)
{
    *os << '"' << Texto.toStdString() << '"';
}

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Compared as a whole, so the carriage return between the two sentences is part of the expected
// text.
const QString kSemLeitor = QStringLiteral(
    "Não foi identificado um leitor digital instalado.\rPara maiores informações entre em contato com o suporte.");

// A fingerprint enrolment that answers fixed templates.
class CadastroDigitaisFalso : public ICadastroDigitais {
public:
    bool LeitorDisponivel() const override { return leitor; }
    TDigitais Cadastra(QWidget*, const QString& Chave, bool ModoCliente, const TDigitais& Atuais) override
    {
        chave = Chave;
        cliente = ModoCliente;
        recebidas = Atuais;
        // The templates are built from the key, so a stored value shows both which slot it came
        // from and which login was passed: DANI gives T1-DANI, T2-DANI and T3-DANI.
        return {QStringLiteral("T1-") + Chave, QStringLiteral("T2-") + Chave, QStringLiteral("T3-") + Chave};
    }
    // Set by the test to play a machine with or without a reader; Cadastra itself does not look at
    // it.
    bool leitor = true;
    QString chave;
    // Starts as true so that finding false afterwards proves that Cadastra ran and was given
    // false.
    bool cliente = true;
    TDigitais recebidas;
};

// Shared setting for the screen tests. It holds the menu tree, the open screen, the queue of modal
// handlers and the recorded messages, and offers short helpers to type, click and read back what
// was stored.
class CadUsuarios : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        conexao = TConexao::getInstancia()->GetConexao();
        // The screen is constructed with the menu alone, so the connection it works on is supplied
        // through this registry entry.
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(conexao);
        // Parameters and session are process-wide singletons. Dropping them here keeps values
        // loaded by an earlier test from reaching this one.
        TParametrosBO::destruirInstancia();
        TSessao::destruirInstancia();
        TabelaAcessos().Limpar();
        // The system code becomes part of the saved rights, as in KWF:CADUSU:1. Tests that need
        // another logged user overwrite UsuarioLogado before they open the screen.
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        // Replaces the modal loop. Handlers are taken in the order they were queued, and a dialog
        // nobody queued for fails the test and is rejected instead of leaving the run waiting for
        // input. The entry leaves the queue before it runs, so a handler may queue another one for
        // a dialog opened from inside its own.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            if (modais.isEmpty()) {
                ADD_FAILURE() << "janela modal inesperada: " << d.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            return modais.takeFirst()(d);
        });

        // The leaves become the rows of the rights grid, with the captions joined and the
        // ampersands dropped: "Cadastros ->Clientes ->Clientes". The name in upper case is the
        // option key in ACESSOS (CLIENTE), and the hint is the screen name under which the session
        // answers the level (FCadClie).
        auto* cad = raiz.add(QStringLiteral("Cadastr"), QStringLiteral("C&adastros"));
        clientes = cad->add(QStringLiteral("Clientes"), QStringLiteral("&Clientes"))
                       ->add(QStringLiteral("Cliente"), QStringLiteral("&Clientes"), QStringLiteral("FCadClie"));
        usuarios = cad->add(QStringLiteral("CadUsu"), QStringLiteral("&Usuarios"), QStringLiteral("CadUsuarios"));
        agenda = raiz.add(QStringLiteral("Util"), QStringLiteral("&Utilitários"))
                     ->add(QStringLiteral("Agenda"), QStringLiteral("&Agenda"), QStringLiteral("FAgenda"));
        // Two active sale types and one inactive, so a list limited to active ones must show
        // exactly two rows.
        banco.executar(QStringLiteral("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO) VALUES ('01', 'A VISTA', 1)"));
        banco.executar(QStringLiteral("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO) VALUES ('02', 'PRAZO', 1)"));
        banco.executar(QStringLiteral("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO) VALUES ('03', 'VELHO', 0)"));
        // Both %1 marks take the same code, giving '001' with 'OPER 001', and so on up to 003.
        for (const char* c : {"001", "002", "003"})
            banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATIVO) VALUES ('%1', 'OPER %1', 'S')")
                               .arg(QLatin1String(c)));
    }
    void TearDown() override
    {
        // The screen goes first, while its connection, session and menu are still there. If a test
        // has already closed it, the pointer is null and the delete does nothing.
        delete tela.data();
        // The executor captured this fixture, so it must not stay registered after the fixture is
        // gone. The other entries and singletons are cleared for the same reason: they outlive a
        // single test.
        Registro<dialogoModal::Executor>::registrar({});
        Registro<ICadastroDigitais>::registrar(nullptr);
        Registro<TCadUsuarios::PesquisaUsuario>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        TSessao::destruirInstancia();
        TParametrosBO::destruirInstancia();
        TabelaAcessos().Limpar();
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        ValoresLogin() = TValoresLogin();
    }

    // Opens the screen with the login values, access table and rows as they stand at this moment,
    // so a test has to prepare them first. The tree must outlive the screen, which gets a pointer
    // to its root.
    void abrir()
    {
        tela = new TCadUsuarios(&raiz);
        tela->resize(1400, 1200);
        mostrarAtiva(*tela);
    }
    // Stores a user directly by SQL, without going through the screen. The password has to be
    // given in upper case to match what the screen would accept, since it turns typed passwords
    // into upper case. The last argument is the raw text of a SET clause, such as NOME = 'ANA',
    // and may hold several assignments.
    void usuario(const char* nome, const char* senhaTexto, const QString& extra = {})
    {
        // Both values go into one arg call, which replaces the marks in a single pass. With
        // chained calls, a percent sign followed by a digit in the hash could be taken for another
        // mark.
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, SENHA, ATIVO, CODIGOALEATORIO) "
                                      "VALUES ('%1', '%2', 'S', 0)")
                           .arg(QLatin1String(nome), senha::gerarHashSenha(QLatin1String(senhaTexto))));
        if (!extra.isEmpty())
            banco.executar(QStringLiteral("UPDATE CADUSUA SET %1 WHERE USUARIO = '%2'").arg(extra, QLatin1String(nome)));
    }
    // The lookups go by object name and give null for a name no child has, so the names used in
    // the tests must match those of the screen exactly.
    QLineEdit* campo(const char* nome) const { return tela->findChild<QLineEdit*>(QLatin1String(nome)); }
    QCheckBox* marca(const char* nome) const { return tela->findChild<QCheckBox*>(QLatin1String(nome)); }
    QPushButton* botao(const char* nome) const { return tela->findChild<QPushButton*>(QLatin1String(nome)); }
    QTableWidget* grade() const { return tela->findChild<QTableWidget*>(QStringLiteral("grdAcessos")); }
    TRadioGroup* tipoAcesso() const { return tela->findChild<TRadioGroup*>(QStringLiteral("TipoAcesso")); }
    // Sends a real mouse click, so a disabled button does not react, just as for a user.
    void clicar(const char* nome) { QTest::mouseClick(botao(nome), Qt::LeftButton); }
    void digitarEnter(const char* nome, const QString& texto)
    {
        // The text goes in key by key and Return then makes the screen check it, which is what
        // brings up messages and moves the focus. Setting the text by code would skip that. An
        // empty text sends Return alone.
        campo(nome)->setFocus();
        campo(nome)->clear();
        QTest::keyClicks(campo(nome), texto);
        QTest::keyClick(campo(nome), Qt::Key_Return);
    }
    // The grid row of a path.
    int linhaGrade(const QString& extenso) const
    {
        // Column 0 holds the full path. Only the rows now shown are searched, so a path hidden by
        // the filter gives -1.
        for (int i = 0; i < grade()->rowCount(); ++i)
            if (grade()->item(i, 0)->text() == extenso)
                return i;
        return -1;
    }
    QStringList marcasGrade() const
    {
        // Turns columns 1 to 4 into a short text, X for a filled cell and a dot for an empty one.
        // A mark in column 3 reads "..X.", and a row without marks reads "....".
        QStringList r;
        for (int i = 0; i < grade()->rowCount(); ++i) {
            QString m;
            for (int c = 1; c <= 4; ++c)
                m += grade()->item(i, c)->text().isEmpty() ? QLatin1Char('.') : QLatin1Char('X');
            r << grade()->item(i, 0)->text() + QLatin1Char('=') + m;
        }
        return r;
    }
    QVariant coluna(const char* usuarioNome, const char* col) const
    {
        // The column name is put into the SQL text because a bound parameter can stand only for a
        // value, not for an identifier.
        return banco.valor(QStringLiteral("SELECT %1 FROM CADUSUA WHERE USUARIO = '%2'")
                               .arg(QLatin1String(col), QLatin1String(usuarioNome)));
    }
    QStringList acessos(const char* usuarioNome) const
    {
        QStringList r;
        // A separate connection sees only committed rows, so rights still pending in an open
        // transaction do not count as saved. It is declared before the query so that it is
        // destroyed after it.
        auto cn = banco.novaConexao();
        TSQLQuery q(cn.get());
        // A row becomes "system:option:level", for example KWF:CLIENTE:2. Sorting by this text
        // gives the lists compared in the tests a fixed order.
        q.SQL() << QStringLiteral("SELECT SISTEMAC || ':' || OPCAOMENU || ':' || NIVELACESS AS L FROM ACESSOS "
                                  "WHERE USUARIO = :U ORDER BY 1");
        q.ParamByName(QStringLiteral("U")).SetAsString(QLatin1String(usuarioNome));
        q.Open();
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("L")).AsString().trimmed();
        return r;
    }
    // Starts an inclusion of the login with the password typed twice.
    void incluir(const QString& login, const QString& senhaTexto)
    {
        clicar("BtInc");
        digitarEnter("Usuario", login);
        digitarEnter("Senha", senhaTexto);
        // Typed last because the field for the second typing is shown only once the first password
        // has been accepted.
        digitarEnter("ReSenha", senhaTexto);
    }
    // Shows a stored user for alteration.
    void alterar(const QString& login)
    {
        clicar("BtAlt");
        digitarEnter("Usuario", login);
    }
    // The focus on the idle screen's first button.
    void btnFoco() { botao("BtInc")->setFocus(); }
    // The next modal dialog is handled by the function.
    void aoMostrar(std::function<int(QDialog&)> f) { modais.append(std::move(f)); }

    // Borrowed from the TConexao singleton; the fixture never deletes it.
    TSQLConnection* conexao = nullptr;
    ItemMenuTeste raiz{QStringLiteral("Menu"), QString(), QString()};
    // These three point to leaves owned by the tree above, kept so that tests can check which
    // options were enabled.
    ItemMenuTeste* clientes = nullptr;
    ItemMenuTeste* usuarios = nullptr;
    ItemMenuTeste* agenda = nullptr;
    // Turns null by itself when the screen is destroyed, which lets a test detect that the screen
    // closed.
    QPointer<TCadUsuarios> tela;
    // Texts pile up across operations until limpar, so an expected list may begin with a question
    // from an earlier step.
    DialogosRoteirizados dialogos;
    QList<std::function<int(QDialog&)>> modais;
};

// Marks the codes in a code-list dialog and presses "&Ok".
std::function<int(QDialog&)> escolherCodigos(QStringList codigos, bool ok = true)
{
    // The handler runs after this function has returned, so it captures copies. Space toggles a
    // mark: a code already marked gets unmarked, and a code not in the grid is skipped. Rows are
    // visited in grid order, so asking for 02 and 01 still marks 01 first.
    return [codigos, ok](QDialog& d) {
        auto* grade = d.findChild<QTableWidget*>(QStringLiteral("Grade"));
        for (int i = 0; i < grade->rowCount(); ++i)
            if (codigos.contains(grade->item(i, 1)->text())) {
                grade->setCurrentCell(i, 1);
                QTest::keyClick(grade, Qt::Key_Space);
            }
        QTest::mouseClick(d.findChild<QPushButton*>(ok ? QStringLiteral("BtOk") : QStringLiteral("BtCancelar")),
                          Qt::LeftButton);
        // The executor hands this value back as the outcome of the modal call, so it has to
        // reflect the button just pressed.
        return d.result();
    };
}

// Follows a new user from the first keystroke to the menu seen after login, so that what the
// screen writes is also read by the login and menu code.
TEST_F(CadUsuarios, UsuarioCriadoComDireitosEListaEntraVendoSoSeusItens)
{
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Usuários"));
    EXPECT_FALSE(campo("Usuario")->isEnabled());
    // Typed in lower case on purpose: the login must show as JOAO, and the password is checked
    // further down as ABC12.
    incluir(QStringLiteral("joao"), QStringLiteral("abc12"));
    EXPECT_EQ(campo("Usuario")->text(), QStringLiteral("JOAO"));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(" | ").toStdString();
    // new-user defaults
    EXPECT_TRUE(marca("ckAlteraDescProd")->isChecked());
    EXPECT_TRUE(marca("CkImprimeVendaaPrazo")->isChecked());
    EXPECT_FALSE(marca("chHabilitado")->isChecked());
    // Index 2 is the access type that goes with the grid of single options; index 0, used in a
    // later test, hides that grid.
    EXPECT_EQ(tipoAcesso()->ItemIndex(), 2);
    EXPECT_THAT(marcasGrade(), ElementsAre("Cadastros ->Clientes ->Clientes=X...", "Cadastros ->Usuarios=X...",
                                           "Utilitários ->Agenda=X..."));
    marca("chHabilitado")->setChecked(true);
    // "Só Não Exclui" on the clients register and "Acesso/Consulta" on the
    // users register, with Enter on the cells
    grade()->setFocus();
    // Column n stands for level n - 1, so column 3 here is saved as level 2 and column 2 on the
    // users row as level 1. Enter moves the mark, since a row keeps just one.
    grade()->setCurrentCell(linhaGrade(QStringLiteral("Cadastros ->Clientes ->Clientes")), 3);
    QTest::keyClick(grade(), Qt::Key_Return);
    grade()->setCurrentCell(linhaGrade(QStringLiteral("Cadastros ->Usuarios")), 2);
    QTest::keyClick(grade(), Qt::Key_Return);
    EXPECT_THAT(marcasGrade(), ElementsAre("Cadastros ->Clientes ->Clientes=..X.", "Cadastros ->Usuarios=.X..",
                                           "Utilitários ->Agenda=X..."));
    // the PDV sale types: only the active ones are offered
    aoMostrar([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Seleção de Tipos de Venda"));
        EXPECT_EQ(d.findChild<QTableWidget*>(QStringLiteral("Grade"))->rowCount(), 2);
        return escolherCodigos({QStringLiteral("02"), QStringLiteral("01")})(d);
    });
    // The handler above has to be in the queue already, because the click returns only after the
    // dialog has been handled.
    clicar("BtnTpVendas");
    EXPECT_EQ(tela->Lista(QStringLiteral("TPVENDAAUTORIZADOS")), QStringLiteral("01/02"));
    clicar("BtOk");

    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // An empty mode means the screen is idle again, which after OK shows that the save went
    // through.
    EXPECT_EQ(tela->Modo(), QString());
    const QString hash = coluna("JOAO", "SENHA").toString();
    EXPECT_FALSE(hash.contains(QStringLiteral("ABC12")));
    EXPECT_TRUE(senha::conferirSenha(QStringLiteral("ABC12"), hash));
    EXPECT_EQ(coluna("JOAO", "ATIVO").toString(), QStringLiteral("S"));
    EXPECT_EQ(coluna("JOAO", "PERMISSAOABAPRECO").toInt(), 1);
    EXPECT_EQ(coluna("JOAO", "CODIGOALEATORIO").toInt(), 0);
    // ALFA stays blank for this access type; only total access writes a text there.
    EXPECT_EQ(coluna("JOAO", "ALFA").toString().trimmed(), QString());
    EXPECT_EQ(coluna("JOAO", "TPVENDAAUTORIZADOS").toString(), QStringLiteral("01/02"));
    // Agenda was left in column 1, no access, and therefore gets no row at all.
    EXPECT_THAT(acessos("JOAO"), ElementsAre("KWF:CADUSU:1", "KWF:CLIENTE:2"));

    // the login: credentials accepted, only the two options enabled
    TLoginBO login(conexao);
    ASSERT_TRUE(login.LeUsuario(QStringLiteral("JOAO")));
    EXPECT_EQ(login.ConfereCredenciais(QStringLiteral("ABC12")), TResultadoCredenciais::Aceitas);
    EXPECT_EQ(login.ConfereCredenciais(QStringLiteral("ABC13")), TResultadoCredenciais::SenhaInvalida);
    TNiveisAcessoMenu niveis(conexao, QStringLiteral("JOAO"), QStringLiteral("01"), QStringLiteral("KWF"));
    // The rights must be loaded before they are applied to the tree. Agenda has no row and ends up
    // disabled, while the session finds the levels by the hints given to the leaves.
    niveis.CarregaAcessos();
    niveis.PCarregaOpcoes(&raiz);
    EXPECT_TRUE(clientes->habilitado);
    EXPECT_TRUE(usuarios->habilitado);
    EXPECT_FALSE(agenda->habilitado);
    EXPECT_EQ(TSessao::getInstancia()->NivelAcesso(QStringLiteral("FCadClie")), 2);
    EXPECT_EQ(TSessao::getInstancia()->NivelAcesso(QStringLiteral("CadUsuarios")), 1);
}

TEST_F(CadUsuarios, ChecagensDoUsuarioEDaSenha)
{
    usuario("MARIA", "X");
    abrir();
    // an existing login in inclusion
    clicar("BtInc");
    digitarEnter("Usuario", QStringLiteral("MARIA"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Usuário já cadastrado."));
    // A refused login is wiped and the focus stays, so the next one can be typed straight away.
    EXPECT_EQ(campo("Usuario")->text(), QString());
    EXPECT_EQ(tela->focusWidget(), campo("Usuario"));
    dialogos.limpar();
    // blank password, then three wrong retypes and a fourth
    digitarEnter("Usuario", QStringLiteral("PEDRO"));
    digitarEnter("Senha", QString());
    EXPECT_THAT(dialogos.textos(), ElementsAre("A senha não pode ficar em branco."));
    digitarEnter("Senha", QStringLiteral("UM"));
    EXPECT_TRUE(campo("ReSenha")->isVisible());
    EXPECT_EQ(tela->focusWidget(), campo("ReSenha"));
    dialogos.limpar();
    // The first three wrong entries leave the user in the second field. The fourth brings the
    // longer message, hides that field and goes back to the first password.
    for (int i = 0; i < 4; ++i)
        digitarEnter("ReSenha", QStringLiteral("DOIS"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Senhas incompatíveis.", "Senhas incompatíveis.",
                                               "Senhas incompatíveis.",
                                               "Senhas incompatíveis. Por favor tente de novo."));
    EXPECT_EQ(tela->focusWidget(), campo("Senha"));
    EXPECT_FALSE(campo("ReSenha")->isVisible());
    // typed again: three more tries
    dialogos.limpar();
    digitarEnter("Senha", QStringLiteral("UM"));
    digitarEnter("ReSenha", QStringLiteral("DOIS"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Senhas incompatíveis."));
    // After one miss the right text is still accepted, which shows that the count started again
    // with the new password.
    digitarEnter("ReSenha", QStringLiteral("UM"));
    EXPECT_FALSE(campo("ReSenha")->isVisible());
    // a negative limit is refused
    dialogos.limpar();
    digitarEnter("PercDescMax", QStringLiteral("-1"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Valor negativo inválido."));
    EXPECT_EQ(campo("PercDescMax")->text(), QString());
    // Esc abandons the inclusion without saving
    dialogos.limpar();
    campo("Nome")->setFocus();
    QTest::keyClick(campo("Nome"), Qt::Key_Escape);
    EXPECT_EQ(tela->Modo(), QString());
    // toBool turns a count of zero into false and any other count into true, so this expects that
    // no row was written.
    EXPECT_FALSE(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CADUSUA WHERE USUARIO = 'PEDRO'")).toBool());
}

TEST_F(CadUsuarios, AdminNaoSeAlteraNemExcluiEMestreSoNaoSeExclui)
{
    usuario("MESTRE", "M");  // ADMIN comes with every new database
    abrir();
    alterar(QStringLiteral("ADMIN"));
    // The refusal comes as soon as the login is typed, before any data is shown. The screen is
    // still in alteration, so it has to be cancelled before the next step.
    EXPECT_THAT(dialogos.textos(), ElementsAre("Usuário ADMIN não pode ser alterado/excluido."));
    EXPECT_EQ(campo("Usuario")->text(), QString());
    // The answer has to be ready before the click, because Cancel asks whether to abandon the
    // operation.
    dialogos.responder(true);
    clicar("BtCancelar");
    dialogos.limpar();
    // MESTRE: altered, but never deleted
    alterar(QStringLiteral("MESTRE"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(tela->Modo(), QStringLiteral("A"));
    EXPECT_FALSE(campo("Usuario")->isEnabled());
    // The texts are not cleared after this Cancel, which is why its question comes first in the
    // list expected below.
    dialogos.responder(true);
    clicar("BtCancelar");
    clicar("btnConsultar");
    digitarEnter("Usuario", QStringLiteral("MESTRE"));
    // P is the consultation mode. Delete starts from the user shown there and moves the screen on
    // to E.
    EXPECT_EQ(tela->Modo(), QStringLiteral("P"));
    clicar("BtExc");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja realmente abortar esta operação?",
                                               "Este usuário não pode ser apagado."));
    // the refusal keeps the user on screen in deletion mode until Cancel
    EXPECT_EQ(tela->Modo(), QStringLiteral("E"));
    EXPECT_EQ(campo("Usuario")->text(), QStringLiteral("MESTRE"));
    EXPECT_FALSE(botao("btnConsultar")->isEnabled());
    clicar("BtCancelar");
    EXPECT_EQ(tela->Modo(), QString());
    // ADMIN shown by a consultation cannot be altered either
    dialogos.limpar();
    clicar("btnConsultar");
    digitarEnter("Usuario", QStringLiteral("ADMIN"));
    clicar("BtAlt");
    // The wording differs from the message above because this refusal comes from the Alter button
    // with the user already on screen, not from typing the login.
    EXPECT_THAT(dialogos.textos(), ElementsAre("Usuário ADMIN não pode ser alterado nem excluído."));
    EXPECT_TRUE(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CADUSUA WHERE USUARIO = 'MESTRE'")).toBool());
}

TEST_F(CadUsuarios, AlteracaoSemRedigitarGuardaASenhaETipoTotalGravaOMarcador)
{
    // Lists are stored with slashes between the codes. '2/' ends in one on purpose: it must still
    // read as price 2 alone.
    usuario("ANA", "SEGREDO", QStringLiteral("NOME = 'ANA', TPLANCBANCARIO = '7/9', PRECOSAALTERAR = '2/'"));
    // A right of another system, KWA, which a save made under KWF must leave alone.
    banco.executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) "
                                  "VALUES ('ANA', 'KWA', 'PDV', '1')"));
    // Kept from before the change, because the save must leave the stored hash exactly as it is
    // when the password was not typed again.
    const QString hash = coluna("ANA", "SENHA").toString();
    abrir();
    alterar(QStringLiteral("ANA"));
    EXPECT_EQ(campo("Nome")->text(), QStringLiteral("ANA"));
    EXPECT_NE(campo("Senha")->text(), QStringLiteral("SEGREDO"));
    EXPECT_EQ(tipoAcesso()->ItemIndex(), 2);
    // Total access has no single options to choose, so the grid disappears.
    tipoAcesso()->Botao(0)->click();
    EXPECT_FALSE(grade()->isVisible());
    // prices 2 and 4 and the cost price
    aoMostrar([](QDialog& d) {
        auto* lista = d.findChild<QListWidget*>(QStringLiteral("Precos"));
        // Items count from zero, so item 1 is price 2, already stored, and item 3 is price 4. Item
        // 4 is the cost price, saved as C, which makes the result 2/4/C.
        EXPECT_EQ(lista->item(1)->checkState(), Qt::Checked);
        lista->item(3)->setCheckState(Qt::Checked);
        lista->item(4)->setCheckState(Qt::Checked);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
        return d.result();
    });
    clicar("BtAutorPreco");
    // a cancelled code list keeps the list
    aoMostrar(escolherCodigos({}, false));
    clicar("btnTpLancaBanc");
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(coluna("ANA", "SENHA").toString(), hash);
    // Total access is kept as this text in ALFA rather than as rows of rights, and reading the
    // user again below must bring back index 0 from it.
    EXPECT_EQ(coluna("ANA", "ALFA").toString().trimmed(), QStringLiteral("48296"));
    EXPECT_EQ(coluna("ANA", "PRECOSAALTERAR").toString(), QStringLiteral("2/4/C"));
    EXPECT_EQ(coluna("ANA", "TPLANCBANCARIO").toString(), QStringLiteral("7/9"));
    // Only the KWA row is left: the KWF options get no rows under total access.
    EXPECT_THAT(acessos("ANA"), ElementsAre("KWA:PDV:1"));
    EXPECT_FALSE(banco.valor(QStringLiteral("SELECT COUNT(*) FROM ACESSOMODULO WHERE USUARIO = 'ANA'")).toBool());

    // read back as "&Total"
    clicar("btnConsultar");
    digitarEnter("Usuario", QStringLiteral("ANA"));
    EXPECT_EQ(tipoAcesso()->ItemIndex(), 0);
    // In consultation the type is shown but cannot be changed.
    EXPECT_FALSE(tipoAcesso()->isEnabled());
}

TEST_F(CadUsuarios, FiltroEMarcarTodosSoNasLinhasFiltradasEClienteComNivelQuatro)
{
    usuario("BIA", "B");
    banco.executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, EXTENSO) "
                                  "VALUES ('BIA', 'KWF', 'CLIENTE', '1', 'Cadastros ->Clientes ->Clientes')"));
    abrir();
    alterar(QStringLiteral("BIA"));
    EXPECT_TRUE(marca("ChkAlteraExcluiCliente")->isEnabled());
    // The filter ignores case and looks inside the whole path: "cli" is found in the Clientes row
    // and in neither of the other two.
    campo("edtFiltrar")->setText(QStringLiteral("cli"));
    EXPECT_EQ(grade()->rowCount(), 1);
    // The choice counts from zero and the mark columns from one, so index 3 fills column 4.
    tela->findChild<TRadioGroup*>(QStringLiteral("rgpMarcarTodos"))->SetItemIndex(3);
    clicar("btnAplicarPermissao");
    campo("edtFiltrar")->clear();
    // With the filter cleared, the hidden rows must be as they were; only the one that was visible
    // took the mark.
    EXPECT_THAT(marcasGrade(), ElementsAre("Cadastros ->Clientes ->Clientes=...X", "Cadastros ->Usuarios=X...",
                                           "Utilitários ->Agenda=X..."));
    // Ticking this box takes the place of the mark in the clients row. The four columns cover
    // levels 0 to 3, so level 4 has no column and the row reads "....".
    marca("ChkAlteraExcluiCliente")->click();
    EXPECT_TRUE(marca("ChkAlteraExcluiCliente")->isChecked());
    EXPECT_THAT(marcasGrade().first(), QStringLiteral("Cadastros ->Clientes ->Clientes=...."));
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(acessos("BIA"), ElementsAre("KWF:CLIENTE:4"));
    // The box is stored twice, as level 4 in the rights and as S in the user's own row.
    EXPECT_EQ(coluna("BIA", "NAOALTERAOUEXCLUI").toString(), QStringLiteral("S"));

    // shown again: the row of level 4 shows no flag
    clicar("btnConsultar");
    digitarEnter("Usuario", QStringLiteral("BIA"));
    EXPECT_THAT(marcasGrade().first(), QStringLiteral("Cadastros ->Clientes ->Clientes=...."));
    EXPECT_TRUE(marca("ChkAlteraExcluiCliente")->isChecked());
}

// Covers the three ways a deletion can end: deactivation instead, refusal, and the real deletion
// after a confirmation.
TEST_F(CadUsuarios, ExclusaoPorMovimentosOperadorOuConfirmacao)
{
    usuario("COMMOV", "A");
    usuario("OPER", "B");
    usuario("LIVRE", "C");
    banco.executar(QStringLiteral("INSERT INTO MOVLOG (USUARIO) VALUES ('COMMOV')"));
    banco.executar(QStringLiteral("INSERT INTO OPERADOR (USUARIO) VALUES ('OPER')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES ('001', 'LIVRE')"));
    // A right under KWA, to show that deleting the user clears the rights of other systems too,
    // whereas a save keeps them.
    banco.executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) "
                                  "VALUES ('LIVRE', 'KWA', 'PDV', '1')"));
    banco.executar(QStringLiteral("INSERT INTO ACESSOMODULO (USUARIO, SISTEMAC, TIPOACESSO) VALUES ('LIVRE', 'KWF', 2)"));
    abrir();
    auto excluir = [this](const char* nome) {
        clicar("btnConsultar");
        digitarEnter("Usuario", QLatin1String(nome));
        clicar("BtExc");
    };
    // Yes to the first question turns the deletion of COMMOV into ATIVO = 'N', and its row stays.
    dialogos.responder(true);
    excluir("COMMOV");
    excluir("OPER");
    EXPECT_EQ(tela->Modo(), QStringLiteral("E"));
    EXPECT_EQ(campo("Usuario")->text(), QStringLiteral("OPER"));
    // Needed because the refusal leaves OPER on screen in mode E. The texts expected below hold no
    // abort question, so Cancel asks nothing here.
    clicar("BtCancelar");
    dialogos.responder(true);
    excluir("LIVRE");
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Usuário possui movimentos, não podendo assim ser excluído.\rDeseja colocá-lo em "
                            "situação 'Desativado'?",
                            "Este usuário está ligado a um operador.", "Confirma exclusão do usuário \"LIVRE\"?"));
    EXPECT_EQ(coluna("COMMOV", "ATIVO").toString(), QStringLiteral("N"));
    EXPECT_TRUE(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CADUSUA WHERE USUARIO = 'OPER'")).toBool());
    EXPECT_FALSE(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CADUSUA WHERE USUARIO = 'LIVRE'")).toBool());
    EXPECT_THAT(acessos("LIVRE"), IsEmpty());
    EXPECT_FALSE(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CDOPERC_CADUSUA")).toBool());
    // The module row is expected to remain, unlike the rights and the operation types.
    EXPECT_TRUE(banco.valor(QStringLiteral("SELECT COUNT(*) FROM ACESSOMODULO WHERE USUARIO = 'LIVRE'")).toBool());
    EXPECT_EQ(tela->Modo(), QString());
}

TEST_F(CadUsuarios, TiposDeOperacaoPendentesAteGravarEEsquecidosNoCancelar)
{
    usuario("CAIO", "C");
    banco.executar(QStringLiteral("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES ('001', 'CAIO')"));
    abrir();
    alterar(QStringLiteral("CAIO"));
    // A separate helper because this dialog is laid out differently from the code lists: the code
    // is in column 2, the mark in column 1, and the cancel button is called BtCancela.
    auto marcar = [](QStringList codigos, bool ok) {
        return [codigos, ok](QDialog& d) {
            auto* g = d.findChild<QTableWidget*>(QStringLiteral("Grade"));
            for (int i = 0; i < g->rowCount(); ++i)
                if (codigos.contains(g->item(i, 2)->text())) {
                    g->setCurrentCell(i, 2);
                    QTest::keyClick(g, Qt::Key_Space);
                }
            QTest::mouseClick(d.findChild<QPushButton*>(ok ? QStringLiteral("BtOk") : QStringLiteral("BtCancela")),
                              Qt::LeftButton);
            return d.result();
        };
    };
    // Reads the marks without changing them, so a test can look at what is pending before it
    // closes the dialog.
    auto marcadas = [](QDialog& d) {
        auto* g = d.findChild<QTableWidget*>(QStringLiteral("Grade"));
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i)
            if (g->item(i, 1)->text() == QLatin1String("X"))
                r << g->item(i, 2)->text();
        return r;
    };
    // 001 stored; 003 added and confirmed, then seen pending on the next show
    aoMostrar(marcar({QStringLiteral("003")}, true));
    clicar("BtAtivaTpOperUsua");
    // Capturing by reference is fine here, since the handler runs during the click below, while
    // the test's locals still exist.
    aoMostrar([&](QDialog& d) {
        EXPECT_THAT(marcadas(d), ElementsAre("001", "003"));
        return int(QDialog::Rejected);
    });
    clicar("BtAtivaTpOperUsua");
    // abandoned with Cancel: nothing written
    dialogos.responder(true);
    clicar("BtCancelar");
    // One row is the stored 001. The added 003 was held only by the screen and went away with the
    // cancelled alteration.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CDOPERC_CADUSUA")).toInt(), 1);

    // every type unmarked, then Cancela: all deleted at the save
    alterar(QStringLiteral("CAIO"));
    aoMostrar(marcar({QStringLiteral("001")}, false));
    clicar("BtAtivaTpOperUsua");
    clicar("BtOk");
    // The only text is the question from the earlier Cancel, so the save itself said nothing.
    EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja realmente abortar esta operação?"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CDOPERC_CADUSUA")).toInt(), 0);
}

TEST_F(CadUsuarios, DigitaisPeloCadastroRegistradoOuAvisoSemLeitor)
{
    usuario("DANI", "D", QStringLiteral("DIGITAL1 = 'A1', DIGITAL2 = 'A2', DIGITAL3 = 'A3'"));
    abrir();
    // no reader: the notice, and the stored templates saved back unchanged
    alterar(QStringLiteral("DANI"));
    // No enrolment is registered at this point; having none and having one without a reader must
    // give the same notice.
    clicar("BtCadDigitais");
    EXPECT_THAT(dialogos.textos(), ElementsAre(kSemLeitor));
    CadastroDigitaisFalso falso;
    falso.leitor = false;
    Registro<ICadastroDigitais>::registrar(&falso);
    clicar("BtCadDigitais");
    EXPECT_THAT(dialogos.textos(), ElementsAre(kSemLeitor, kSemLeitor));
    clicar("BtOk");
    EXPECT_EQ(coluna("DANI", "DIGITAL2").toString(), QStringLiteral("A2"));

    // a reader: the enrolment gets the login and the kept templates
    falso.leitor = true;
    alterar(QStringLiteral("DANI"));
    clicar("BtCadDigitais");
    EXPECT_EQ(falso.chave, QStringLiteral("DANI"));
    EXPECT_FALSE(falso.cliente);
    // The third template stands for the set: the stored fingerprints must reach the enrolment, not
    // just the login.
    EXPECT_EQ(falso.recebidas.Digital3, QStringLiteral("A3"));
    clicar("BtOk");
    // The returned templates are written on OK and replace A1 and A3.
    EXPECT_EQ(coluna("DANI", "DIGITAL1").toString(), QStringLiteral("T1-DANI"));
    EXPECT_EQ(coluna("DANI", "DIGITAL3").toString(), QStringLiteral("T3-DANI"));
}

TEST_F(CadUsuarios, ImportacaoEReplicacaoDeAcessos)
{
    usuario("ORIG", "O");
    usuario("DEST", "D");
    usuario("ALVO", "A");
    // Level 3 appears in column 4, so after the import the Agenda row must read "...X".
    banco.executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) "
                                  "VALUES ('ORIG', 'KWF', 'AGENDA', '3')"));
    // The access type 2 of the source is what the target's selector must show after the import.
    banco.executar(QStringLiteral("INSERT INTO ACESSOMODULO (USUARIO, SISTEMAC, TIPOACESSO) VALUES ('ORIG', 'KWF', 2)"));
    abrir();
    alterar(QStringLiteral("DEST"));
    aoMostrar([](QDialog& d) {
        auto* g = d.findChild<QTableWidget*>(QStringLiteral("Grade"));
        QStringList nomes;
        for (int i = 0; i < g->rowCount(); ++i)
            nomes << g->item(i, 1)->text();
        EXPECT_THAT(nomes, ElementsAre("ADMIN", "ALVO", "ORIG"));  // never the target itself
        // Pressed with nothing marked: the dialog must warn and stay open, so the same handler can
        // go on to mark ORIG and press again.
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
        g->setCurrentCell(static_cast<int>(nomes.indexOf(QStringLiteral("ORIG"))), 1);
        QTest::keyClick(g, Qt::Key_Space);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
        return d.result();
    });
    // Agrees to the loss of the target's current rights, which is asked before the import goes on.
    dialogos.responder(true);
    clicar("BtImportar");
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Selecione o usuário para importar os acessos!",
                            "Todas as configurações de acesso do usuário DEST serão perdidas!\rConfirma importação?"));
    EXPECT_EQ(tipoAcesso()->ItemIndex(), 2);
    EXPECT_FALSE(tipoAcesso()->isEnabled());
    EXPECT_THAT(marcasGrade().last(), QStringLiteral("Utilitários ->Agenda=...X"));
    // replicate to ALVO at this save
    aoMostrar([](QDialog& d) {
        auto* g = d.findChild<QTableWidget*>(QStringLiteral("Grade"));
        EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("ALVO"));
        // Marks by mouse instead of the space bar. The click goes to the viewport, which is the
        // widget that receives mouse events in a table, at the centre of the cell in row 0, column
        // 0.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 0)).center());
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
        return d.result();
    });
    clicar("BtAcesso");
    // Drops the import texts so that the check after OK covers the save alone.
    dialogos.limpar();
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(acessos("DEST"), ElementsAre("KWF:AGENDA:3"));
    // ALVO was never opened for alteration; its row comes from replicating the rights of DEST in
    // the same save.
    EXPECT_THAT(acessos("ALVO"), ElementsAre("KWF:AGENDA:3"));
    // the marks go back after the save
    for (const auto& m : tela->SdsPermissao())
        EXPECT_EQ(m.Marcador, QStringLiteral("D"));
}

TEST_F(CadUsuarios, EstacaoSemPermissaoFechaATela)
{
    banco.executar(QStringLiteral("UPDATE PARACAD SET ACESSACADUSUARIOSOMENTESERVIDOR = 'S'"));
    // The update does nothing on an empty table, so the row is inserted in that case and the flag
    // is on either way.
    if (!banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARACAD")).toBool())
        banco.executar(QStringLiteral("INSERT INTO PARACAD (ACESSACADUSUARIOSOMENTESERVIDOR) VALUES ('S')"));
    abrir();
    // the database is opened here through a local path: the server itself
    QApplication::processEvents();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_TRUE(tela);
    const QString banco0 = conexao->ParamValue(QStringLiteral("Database"));
    // A host name in front of the path makes the database look like one on another machine, that
    // is, the screen running on a station.
    conexao->SetParamValue(QStringLiteral("Database"), QStringLiteral("servidor:") + banco0);
    const bool fica = tela->VerificaEstacao();
    // Put back before the checks, because the connection is shared with the rest of the fixture.
    conexao->SetParamValue(QStringLiteral("Database"), banco0);
    EXPECT_FALSE(fica);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Impossível acionar esta rotina de uma estação."));
}

TEST_F(CadUsuarios, SenhaExclusivaRecusaASenhaDeOutroUsuario)
{
    // The file is written before the screen opens and repeats the key from SetUp next to the new
    // one.
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                           QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\nSenhaExclusivaPorUsuario=S\n"));
    usuario("ELZA", "X1");
    abrir();
    clicar("BtInc");
    digitarEnter("Usuario", QStringLiteral("FABIO"));
    // X1 already belongs to ELZA, so it is refused for FABIO and the field is emptied. X2 is free
    // and leads on to the second typing.
    digitarEnter("Senha", QStringLiteral("X1"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("A senha informada já está sendo utilizada por outro usuário."));
    EXPECT_EQ(campo("Senha")->text(), QString());
    EXPECT_EQ(tela->focusWidget(), campo("Senha"));
    digitarEnter("Senha", QStringLiteral("X2"));
    EXPECT_EQ(tela->focusWidget(), campo("ReSenha"));
    // Esc while idle closes the screen
    dialogos.responder(true);
    // Esc during an operation only abandons it, so the screen has to be idle before the key can
    // close it.
    clicar("BtCancelar");
    QPointer<TCadUsuarios> aberta = tela;
    btnFoco();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // A deleteLater is normally carried out by the event loop, which the test does not run here.
    // Sending these events by hand destroys the screen now, so the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(aberta);
}

TEST_F(CadUsuarios, BotoesPeloNivelDeAcessoDaTela)
{
    struct Caso {
        const char* nivel;
        bool inclui, altera, exclui, lista;
    };
    // Level 1 allows no changes, level 2 adds including, altering and the list, and level 3 adds
    // deletion. Searching and consulting stay open at all three.
    const Caso casos[] = {{"1", false, false, false, false}, {"2", true, true, false, true},
                          {"3", true, true, true, true}};
    ValoresLogin().UsuarioLogado = QStringLiteral("GERENTE1");  // ADMIN has every level
    for (const Caso& c : casos) {
        TabelaAcessos().Limpar();
        // Added before the screen opens, under the screen's name in upper case and for one level
        // at a time.
        TabelaAcessos().Adicionar(QStringLiteral("CADUSUARIOS"), QLatin1String(c.nivel));
        abrir();
        EXPECT_EQ(botao("BtInc")->isEnabled(), c.inclui) << c.nivel;
        EXPECT_EQ(botao("BtAlt")->isEnabled(), c.altera) << c.nivel;
        EXPECT_EQ(botao("BtExc")->isEnabled(), c.exclui) << c.nivel;
        EXPECT_EQ(botao("BtLista")->isEnabled(), c.lista) << c.nivel;
        EXPECT_TRUE(botao("BtPesq")->isEnabled());
        EXPECT_TRUE(botao("btnConsultar")->isEnabled());
        // OK and Cancel are off at any of these levels because no operation has started.
        EXPECT_FALSE(botao("BtOk")->isEnabled());
        EXPECT_FALSE(botao("BtCancelar")->isEnabled());
        // Closes the screen before the next round replaces the pointer, which would otherwise lose
        // it.
        delete tela.data();
    }
}

TEST_F(CadUsuarios, ListaDeCodigosGuardaOsAnterioresEAcrescentaNaOrdemEscolhida)
{
    Registro<TFrmBasico::TConexaoPrincipal>::registrar(conexao);
    // Receives the resulting list; the codes chosen earlier are passed separately, as the argument
    // "99/01".
    QString selecao;
    aoMostrar([](QDialog& d) {
        auto* g = d.findChild<QTableWidget*>(QStringLiteral("Grade"));
        // "01" was chosen before: marked; "99" is no longer in the table
        EXPECT_EQ(g->item(0, 0)->text().isEmpty(), false);
        return escolherCodigos({QStringLiteral("02"), QStringLiteral("01")})(d);
    });
    TFDlgMultiSelecao::PSelecionaCodigos(QStringLiteral("TipoVenda"), QStringLiteral("CodTVenda"),
                                         QStringLiteral("Descricao"), selecao, QString(), QStringLiteral(" Ativo = 1 "),
                                         QStringLiteral("99/01"), QStringLiteral("Seleção de Tipos de Venda"));
    // 01 dropped by its second choice, 02 added after the ones present
    EXPECT_EQ(selecao, QStringLiteral("99/02"));
    aoMostrar(escolherCodigos({QStringLiteral("01")}, false));
    TFDlgMultiSelecao::PSelecionaCodigos(QStringLiteral("TipoVenda"), QStringLiteral("CodTVenda"),
                                         QStringLiteral("Descricao"), selecao, QString(), QStringLiteral(" Ativo = 1 "),
                                         QStringLiteral("99/02"), QStringLiteral("Seleção de Tipos de Venda"));
    // The toggle of 01 made before Cancel must leave no trace.
    EXPECT_EQ(selecao, QStringLiteral("99/02"));
}

TEST_F(CadUsuarios, ProprioUsuarioGravadoValeNaHoraNaSessao)
{
    usuario("GUTO", "G", QStringLiteral("NOME = 'ANTIGO'"));
    ValoresLogin().UsuarioLogado = QStringLiteral("GUTO");
    // Loads the user into the session while the name is still ANTIGO. The test does not load it
    // again, so the new name found at the end has to come from the save.
    TSessao::getInstancia()->DefineUsuario(QStringLiteral("GUTO"));
    abrir();
    alterar(QStringLiteral("GUTO"));
    campo("Nome")->setText(QStringLiteral("NOVO NOME"));
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(TSessao::getInstancia()->RetornaUsuario()->GetNome().trimmed(), QStringLiteral("NOVO NOME"));
}

TEST_F(CadUsuarios, FalhaNosAcessosMantemOUsuarioGravadoEATelaNoModo)
{
    // an option name longer than its column cannot be written
    raiz.add(QStringLiteral("Extra"), QStringLiteral("Extra"))
        ->add(QStringLiteral("NomeLongoDemais"), QStringLiteral("Longa"), QStringLiteral("FLonga"));
    abrir();
    incluir(QStringLiteral("HUGO"), QStringLiteral("H"));
    grade()->setFocus();
    // Column 4 is level 3, which needs a row in ACESSOS and so makes the save reach the name that
    // does not fit.
    grade()->setCurrentCell(linhaGrade(QStringLiteral("Extra ->Longa")), 4);
    QTest::keyClick(grade(), Qt::Key_Return);
    clicar("BtOk");
    // Stops the test when there is no message, since the next lines read the first one.
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().first().tipo, TipoMensagem::Erro);
    // Only the beginning is compared, because the reason that follows is not fixed by the test.
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Erro ao gravar os Acessos.\rMotivo: ")));
    // the user row stays; the rights are rolled back; OK can be pressed again
    EXPECT_TRUE(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CADUSUA WHERE USUARIO = 'HUGO'")).toBool());
    EXPECT_THAT(acessos("HUGO"), IsEmpty());
    // The mode is still inclusion although the user row already exists, so the second OK must not
    // stumble over the login being there.
    EXPECT_EQ(tela->Modo(), QStringLiteral("I"));
    EXPECT_EQ(campo("Usuario")->text(), QStringLiteral("HUGO"));
    EXPECT_TRUE(botao("BtOk")->isEnabled());
    // the option set back to no access, OK again saves the rights
    dialogos.limpar();
    grade()->setFocus();
    // Column 1 is no access and writes no row, so the long name is not sent again.
    grade()->setCurrentCell(linhaGrade(QStringLiteral("Extra ->Longa")), 1);
    QTest::keyClick(grade(), Qt::Key_Return);
    grade()->setCurrentCell(linhaGrade(QStringLiteral("Cadastros ->Usuarios")), 2);
    QTest::keyClick(grade(), Qt::Key_Return);
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(acessos("HUGO"), ElementsAre("KWF:CADUSU:1"));
    EXPECT_EQ(tela->Modo(), QString());
}

TEST_F(CadUsuarios, TiposDeOperacaoDaPreVendaOferecemVendasAtivasESemMarcaDeAtivo)
{
    // 001 is a plain sale and is offered. 002 differs only in DEVVENDA = 'S', which must keep it
    // out.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = '1', DEVVENDA = 'N', DEVCMP = 'N' "
                                  "WHERE CODOPER = '001'"));
    banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = '1', DEVVENDA = 'S', DEVCMP = 'N' "
                                  "WHERE CODOPER = '002'"));
    // 009 and 003 are inserted alike except for ATIVO. The null here is enough for 009 to be
    // offered, while 003 with S and no TPOPERACAO set is not.
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATIVO) VALUES ('009', 'SEM ATIVO', NULL)"));
    abrir();
    clicar("BtInc");
    QStringList oferecidos;
    aoMostrar([&oferecidos](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Seleção de Tipos de Operação"));
        auto* g = d.findChild<QTableWidget*>(QStringLiteral("Grade"));
        for (int i = 0; i < g->rowCount(); ++i)
            oferecidos << g->item(i, 1)->text();
        return escolherCodigos({QStringLiteral("009")})(d);
    });
    clicar("btCodOpercAutorizados");
    // Sorted because the test cares about which types are offered, not about their order in the
    // grid.
    oferecidos.sort();
    EXPECT_THAT(oferecidos, ElementsAre("001", "009"));
    EXPECT_EQ(tela->Lista(QStringLiteral("CODOPERCAUTORIZADOS")), QStringLiteral("009"));
}

}  // namespace

// Logs the user in on branch 01, which uses the checkout program or not.
static void entrarNaFilial(const QString& Logado, bool Checkout, BancoDeTeste& Banco)
{
    // The flag is changed and the old session dropped before the branch is defined, so the new
    // session cannot carry over the earlier setting.
    Banco.executar(QStringLiteral("UPDATE FILIAIS SET UTILIZAMOVANTACHECKOUT = %1 WHERE CODEMPRESA = '01'")
                       .arg(Checkout ? 1 : 0));
    TSessao::destruirInstancia();
    ValoresLogin().CodigoSistema = QStringLiteral("KWF");
    ValoresLogin().UsuarioLogado = Logado;
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    TSessao::getInstancia()->DefineUsuario(Logado);
}

// Walks a table of cases, reopening the screen for each combination of logged user, checkout use,
// mode and edited user.
TEST_F(CadUsuarios, CartaoDeIdentificacaoSoNaAlteracaoDeGerentePorGerenteComCheckout)
{
    usuario("ANA", "A", QStringLiteral("GERENTE = 'S'"));
    usuario("BETO", "B", QStringLiteral("GERENTE = 'N'"));
    usuario("MESTRE", "M", QStringLiteral("GERENTE = 'N'"));
    usuario("CHEFE", "C", QStringLiteral("GERENTE = 'S'"));
    usuario("CAIXA", "X", QStringLiteral("GERENTE = 'N'"));
    struct Caso {
        const char* logado;
        bool checkout;
        const char* modo;
        const char* editado;
        bool habilitado;
    };
    // The button needs three things at once: a branch with checkout, an alteration, and both sides
    // entitled. MESTRE counts as entitled on either side even with GERENTE = 'N', and ADMIN when
    // logged in. So ADMIN editing BETO fails on the edited side, and CAIXA editing ANA on the
    // logged one.
    const Caso casos[] = {
        {"ADMIN", true, "A", "ANA", true},     {"ADMIN", true, "A", "BETO", false},
        {"ADMIN", true, "A", "MESTRE", true},  {"ADMIN", false, "A", "ANA", false},
        {"CHEFE", true, "A", "ANA", true},     {"CAIXA", true, "A", "ANA", false},
        {"MESTRE", true, "A", "ANA", true},    {"ADMIN", true, "I", "NOVO", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.logado) + (c.checkout ? " checkout " : " sem checkout ") + c.modo + " " + c.editado);
        // The previous screen goes before the session it used is replaced. In the first round the
        // pointer is null.
        delete tela.data();
        entrarNaFilial(QLatin1String(c.logado), c.checkout, banco);
        abrir();
        EXPECT_FALSE(botao("btnCartaoIdentificacao")->isEnabled());
        if (QLatin1String(c.modo) == QLatin1String("A"))
            alterar(QLatin1String(c.editado));
        else
            incluir(QLatin1String(c.editado), QStringLiteral("N"));
        EXPECT_EQ(tela->Modo(), QLatin1String(c.modo));
        EXPECT_EQ(botao("btnCartaoIdentificacao")->isEnabled(), c.habilitado);
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

TEST_F(CadUsuarios, CartaoGeradoGravadoNoOkEAvisadoAoAbortar)
{
    ConexaoDosParametros conexaoDosParametros;  // the card dialog reads its page settings
    usuario("ANA", "A", QStringLiteral("GERENTE = 'S', CODIGOALEATORIO = 7"));
    entrarNaFilial(QStringLiteral("ADMIN"), true, banco);
    abrir();
    alterar(QStringLiteral("ANA"));
    // the card dialog gets the login and the stored code, and makes card 42
    aoMostrar([this](QDialog& d) {
        auto* cartao = qobject_cast<TfrmGeraCartaoIdentificacao*>(&d);
        EXPECT_NE(cartao, nullptr);
        // The cast gives null for another kind of dialog; leaving here keeps the lines below from
        // using it.
        if (!cartao)
            return int(QDialog::Rejected);
        EXPECT_EQ(cartao->Login, QStringLiteral("ANA"));
        EXPECT_EQ(cartao->Codigo, 7);
        // Replaces the random draw so that the new code is known in advance.
        cartao->Sorteio = [] { return 42; };
        // Queued from inside a running handler, for the print preview that generating the card
        // opens.
        aoMostrar([](QDialog& p) {
            EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(&p), nullptr);
            return int(QDialog::Accepted);
        });
        dialogos.responder(true);
        QTest::mouseClick(cartao->btnGerarCodigoCartao, Qt::LeftButton);
        return cartao->result();
    });
    clicar("btnCartaoIdentificacao");
    dialogos.limpar();
    // abandoning now would lose the new card: warned, and No keeps it
    dialogos.responder(false);
    clicar("BtCancelar");
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("O cartão de identificação do usuário foi gerado.\rSe a operação for abortada, esse dado "
                            "poderá ser perdido.\r\rDeseja realmente abortar esta operação?"));
    EXPECT_EQ(tela->Modo(), QStringLiteral("A"));
    // The new code 42 is held by the screen until OK, so the table still has 7.
    EXPECT_EQ(coluna("ANA", "CODIGOALEATORIO").toInt(), 7);
    clicar("BtOk");
    EXPECT_EQ(coluna("ANA", "CODIGOALEATORIO").toInt(), 42);

    // the dialog left with "&Sair": the code stays and abandoning asks only the question
    dialogos.limpar();
    alterar(QStringLiteral("ANA"));
    aoMostrar([](QDialog& d) {
        QTest::mouseClick(static_cast<TfrmGeraCartaoIdentificacao&>(d).btnSair, Qt::LeftButton);
        return d.result();
    });
    clicar("btnCartaoIdentificacao");
    dialogos.responder(true);
    clicar("BtCancelar");
    // Without a new card there is nothing extra to lose, so the longer warning must not appear.
    EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja realmente abortar esta operação?"));
    EXPECT_EQ(tela->Modo(), QString());
    EXPECT_EQ(coluna("ANA", "CODIGOALEATORIO").toInt(), 42);
}

TEST_F(CadUsuarios, EnterNasBuscasAbreAListaEPulaParaAGradeOuONome)
{
    // The codes differ in width, which shows the padding per field: a typed 1 becomes 0001 for the
    // seller and 01 for the branch.
    banco.executar(QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'ANA')"));
    banco.executar(QStringLiteral("INSERT INTO COMPRADOR (CODCOMPRADOR, NOME) VALUES ('001', 'BETO')"));
    abrir();
    incluir(QStringLiteral("NOVO"), QStringLiteral("SENHA1"));
    auto* vendedor = tela->findChild<QComboBox*>(QStringLiteral("MostraVendedor"));
    auto* empresa = tela->findChild<QComboBox*>(QStringLiteral("MostraEmpresa"));
    auto* comprador = tela->findChild<QComboBox*>(QStringLiteral("MostraComprador"));

    // a seller's code reaches its look-up with the list open
    digitarEnter("CodVendedor", QStringLiteral("1"));
    EXPECT_EQ(campo("CodVendedor")->text(), QStringLiteral("0001"));
    EXPECT_EQ(vendedor->currentText(), QStringLiteral("ANA"));
    EXPECT_EQ(tela->focusWidget(), vendedor);
    // The list is a separate view, and its visibility tells whether the popup is open.
    EXPECT_TRUE(vendedor->view()->isVisible());
    // Closed first so that the Return below reaches the look-up itself and not an open list.
    vendedor->hidePopup();
    // leaving the seller's look-up goes to the rights grid
    QTest::keyClick(vendedor, Qt::Key_Return);
    EXPECT_EQ(tela->focusWidget(), grade());

    // an empty branch code opens the branch list; a typed one moves on
    digitarEnter("CodEmpresa", QString());
    EXPECT_EQ(tela->focusWidget(), empresa);
    EXPECT_TRUE(empresa->view()->isVisible());
    empresa->hidePopup();
    digitarEnter("CodEmpresa", QStringLiteral("1"));
    EXPECT_EQ(campo("CodEmpresa")->text(), QStringLiteral("01"));
    EXPECT_FALSE(empresa->view()->isVisible());
    // the buyer is shown: the branch look-up goes on to it
    empresa->setFocus();
    QTest::keyClick(empresa, Qt::Key_Return);
    EXPECT_EQ(tela->focusWidget(), campo("CodComprador"));

    // a buyer picked in the list with the mouse moves on to the grid
    digitarEnter("CodComprador", QString());
    EXPECT_EQ(tela->focusWidget(), comprador);
    ASSERT_TRUE(comprador->view()->isVisible());
    // BETO is in row 1 of the list, not row 0.
    const QModelIndex beto = comprador->view()->model()->index(1, 0);
    QTest::mouseClick(comprador->view()->viewport(), Qt::LeftButton, {}, comprador->view()->visualRect(beto).center());
    EXPECT_EQ(campo("CodComprador")->text(), QStringLiteral("001"));
    EXPECT_EQ(tela->focusWidget(), grade());
    // Enter in the open list keeps the focus on the look-up
    comprador->setFocus();
    comprador->showPopup();
    // Sent to the list and not to the look-up, so it only takes the entry. The focus moves on with
    // a Return on the closed look-up or with a mouse pick.
    QTest::keyClick(comprador->view(), Qt::Key_Return);
    EXPECT_EQ(tela->focusWidget(), comprador);

    // the access type goes on to the name
    auto* total = tipoAcesso()->findChildren<QRadioButton*>().first();
    total->setFocus();
    QTest::keyClick(total, Qt::Key_Return);
    EXPECT_EQ(tela->focusWidget(), campo("Nome"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(tela->Modo(), QStringLiteral("I"));
}

}  // namespace teste_access_cadastro_usuarios_screens_cad_usuarios_test
