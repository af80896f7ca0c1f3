/*
 * Checks the address builder for embedded HTML resources and the notice dialog that displays them.
 * The address tests call static functions alone; the dialog tests share a fixture with a test
 * database and a logged-in user. The fixture replaces the executor of modal dialogs with a
 * handler, so showing a notice runs the test's callback while the dialog is open and then returns.
 * A test therefore sets its callback and any authoriser first, shows the notice next, and checks
 * messages, counters and log rows afterwards.
 */
#include "access/avisos/html_recurso.h"
#include "access/avisos/screens/html_view.h"
#include "access/liberacao/screens/usuario_liberacao_teste.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_avisos_screens_html_view_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST(HTMLRecurso, EnderecosDosRecursos)
{
    // Without a type the address has two parts, module and name; a type adds a segment between
    // them.
    struct Caso {
        QString arquivo;
        THTMLRecurso::TNome nome;
        std::optional<THTMLRecurso::TNome> tipo;
        QString esperado;
    };
    // A numeric name or type is written as '#' plus the number, and the '#' is itself escaped: 23
    // becomes "#23", then "%2323". In the first path ':' gives %3A, '\' gives %5C and the space
    // %20, while letters, digits, '.', '_' and '-' stay as they are.
    const Caso casos[] = {
        {QStringLiteral("C:\\A B\\x.exe"), "CODIGOBENEFICIO", std::nullopt,
         QStringLiteral("res://C%3A%5CA%20B%5Cx.exe/CODIGOBENEFICIO")},
        {QStringLiteral("x.exe"), "AJUDA", THTMLRecurso::TNome(THTMLRecurso::RT_HTML),
         QStringLiteral("res://x.exe/%2323/AJUDA")},
        {QStringLiteral("x.exe"), THTMLRecurso::TNome(23), std::nullopt, QStringLiteral("res://x.exe/%2323")},
        {QStringLiteral("/opt/Movanta/Movanta"), "a_b-c.d", std::nullopt,
         QStringLiteral("res://%2Fopt%2FMovanta%2FMovanta/a_b-c.d")},
        // single-byte codes of the Windows code page
        {QStringLiteral("é€.exe"), "N", std::nullopt, QStringLiteral("res://%E9%80.exe/N")},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(THTMLRecurso::FURLRecurso(caso.arquivo, caso.nome, caso.tipo), caso.esperado);
    // An empty module or an empty name makes no address: both throw instead of returning a partial
    // one.
    EXPECT_THROW(THTMLRecurso::FURLRecurso(QString(), "X"), std::exception);
    EXPECT_THROW(THTMLRecurso::FURLRecurso(QStringLiteral("x.exe"), ""), std::exception);
}

// Reading an address back gives the resource name when the module is the running program, with or
// without a type segment, and an empty string otherwise.
TEST(HTMLRecurso, SoOsDocumentosDoProprioProgramaSaoAbertosPelaView)
{
    EXPECT_EQ(THTMLRecurso::RecursoDoModulo(THTMLRecurso::FURLRecursoModulo("AGRUPARITENS")),
              QStringLiteral("AGRUPARITENS"));
    EXPECT_EQ(THTMLRecurso::RecursoDoModulo(
                  THTMLRecurso::FURLRecursoModulo("AGRUPARITENS", THTMLRecurso::TNome(THTMLRecurso::RT_HTML))),
              QStringLiteral("AGRUPARITENS"));
    // The name is one the program also has, so the module part alone must cause the refusal.
    EXPECT_TRUE(THTMLRecurso::RecursoDoModulo(THTMLRecurso::FURLRecurso(QStringLiteral("outro.exe"), "AGRUPARITENS"))
                    .isEmpty());
    EXPECT_TRUE(THTMLRecurso::RecursoDoModulo(QStringLiteral("https://exemplo.com.br/x")).isEmpty());
}

// A notice shown to JOAO, logged in; GERENTE and ADMIN may release.
class AvisoHTML : public TesteComBanco {
protected:
    ConexaoDosParametros conexaoDosParametros;

    void SetUp() override
    {
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        inserirUsuarioLiberacao(banco, "GERENTE", "G1", "S", "S");
        inserirUsuarioLiberacao(banco, "ADMIN", "A1", "S", "S");
        // Called in place of the modal loop for both dialogs, told apart by object name. A notice
        // that asks for a release opens the password dialog from inside the callback, so this
        // handler is then entered a second time before the first call returns.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            if (d.objectName() == QLatin1String("FSenhaAlcada")) {
                ++alcadas;
                // With no authoriser set, nothing is typed and the password dialog is cancelled
                // below.
                if (!autorizador.isEmpty()) {
                    QApplication::setActiveWindow(&d);
                    QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("EdUsuario")), autorizador);
                    QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("EdSenha")), senhaAutorizador);
                    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
                }
                // A refused password leaves the dialog open; rejecting it here lets the test go on
                // with a cancelled release.
                if (d.isVisible())
                    d.reject();
                return d.result();
            }
            EXPECT_EQ(d.objectName(), QStringLiteral("fHTMLView"));
            view = static_cast<TfHTMLView*>(&d);
            QApplication::setActiveWindow(&d);
            if (aoMostrar)
                aoMostrar(*view);
            // Taken before the forced close, so that a notice the test left open returns -1 and
            // not the result of that reject.
            const bool aberta = d.isVisible();
            if (aberta) {
                // left open: the test is over with it
                view->chkCiencia->hide();
                d.reject();
            }
            return aberta ? -1 : d.result();
        });
    }
    // The handler captures the fixture, so it must be unregistered before the fixture is
    // destroyed.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }

    int registros() const
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'NT2019001'")).toInt();
    }
    // Valid while the notice is open, that is, inside the callback: the handler sets the pointer
    // it uses.
    void ok() { QTest::mouseClick(view->btnOk, Qt::LeftButton); }

    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    DialogosRoteirizados dialogos;
    std::function<void(TfHTMLView&)> aoMostrar;
    TfHTMLView* view = nullptr;
    QString autorizador;
    QString senhaAutorizador;
    // Number of times the password dialog was shown.
    int alcadas = 0;
};

TEST_F(AvisoHTML, CienciaObrigatoriaSoFechaDepoisDeMarcadaEConfirmada)
{
    // Starts false and is set inside the callback, so the test also fails when no notice is shown.
    bool fechou = false;
    aoMostrar = [&](TfHTMLView& v) {
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Agrupar itens no faturamento de vários pedidos"));
        EXPECT_TRUE(v.WebBrowser1->toPlainText().contains(QStringLiteral("vários pedidos")));
        QTest::keyClick(v.WebBrowser1, Qt::Key_Escape);
        v.close();
        ok();
        EXPECT_TRUE(v.isVisible());
        v.chkCiencia->setChecked(true);
        ok();
        fechou = !v.isVisible();
    };
    TfHTMLView::PMostraRecurso(QStringLiteral("AGRUPARITENS"), true, false);
    EXPECT_TRUE(fechou);
    // Escape and closing the window give the first text, once for each attempt; OK with the box
    // unticked gives the other.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("É obrigatório confirmar a ciência das informações apresentadas."),
                            QStringLiteral("É obrigatório confirmar a ciência das informações apresentadas."),
                            QStringLiteral("Favor confirmar que está ciente das informações apresentadas.")));
    EXPECT_EQ(registros(), 0);
}

TEST_F(AvisoHTML, AjudaSemCienciaFechaComEsc)
{
    bool fechou = false;
    aoMostrar = [&](TfHTMLView& v) {
        EXPECT_FALSE(v.chkCiencia->isVisible());
        // The key goes to the text area, not to the dialog, so Escape has to work from there too.
        QTest::keyClick(v.WebBrowser1, Qt::Key_Escape);
        fechou = !v.isVisible();
    };
    TfHTMLView::PMostraRecurso(QStringLiteral("MUDANCANFE4_00"), false, false);
    EXPECT_TRUE(fechou);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(AvisoHTML, CienciaComLiberacaoRegistraQuemLiberou)
{
    struct Caso {
        const char* nome;
        bool marca;
        const char* autorizador;
        const char* senha;
        bool fecha;
        int alcadas;
        int registros;
    };
    // Unlike the mandatory notice without release, here OK with the box unticked closes the
    // notice. Once ticked, the password dialog appears once: a wrong password keeps the notice
    // open, GERENTE leaves one row, and ADMIN closes it with none.
    const Caso casos[] = {
        {"sem marcar fecha e nada registra", false, "", "", true, 0, 0},
        {"autorizador recusa e fica aberta", true, "GERENTE", "X", false, 1, 0},
        {"gerente libera e registra", true, "GERENTE", "G1", true, 1, 1},
        {"ADMIN libera sem registrar", true, "ADMIN", "A1", true, 1, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Without this the row written for GERENTE would still be counted in the ADMIN case,
        // giving 1 where 0 is expected.
        banco.executar(QStringLiteral("DELETE FROM MOVLOG"));
        alcadas = 0;
        autorizador = QLatin1String(caso.autorizador);
        senhaAutorizador = QLatin1String(caso.senha);
        bool fechou = false;
        aoMostrar = [&](TfHTMLView& v) {
            v.chkCiencia->setChecked(caso.marca);
            ok();
            fechou = !v.isVisible();
        };
        TfHTMLView::PMostraRecurso(QStringLiteral("CODIGOBENEFICIO"), true, true);
        EXPECT_EQ(fechou, caso.fecha);
        EXPECT_EQ(alcadas, caso.alcadas);
        EXPECT_EQ(registros(), caso.registros);
    }
    // Counts the whole table, not just the rows of this notice, so the ADMIN release left nothing
    // under another name either.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MOVLOG")).toInt(), 0);

    // the last release recorded, as the login looks for it
    banco.executar(QStringLiteral("DELETE FROM MOVLOG"));
    autorizador = QStringLiteral("GERENTE");
    senhaAutorizador = QStringLiteral("G1");
    aoMostrar = [&](TfHTMLView& v) {
        v.chkCiencia->setChecked(true);
        ok();
    };
    TfHTMLView::PMostraRecurso(QStringLiteral("CODIGOBENEFICIO"), true, true);
    // The row's user is the one logged in, JOAO; the authoriser GERENTE appears in the observation
    // text alone.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CHAVE || '|' || ACAO || '|' || USUARIO || '|' || OBSERVACAO "
                                         "FROM MOVLOG WHERE NOMETAB = 'NT2019001'"))
                  .toString(),
              QStringLiteral("X|Inclusão|JOAO|Registrado ciência de informação para Código de Benefício Fiscal na "
                             "NF-e através do login de usuário: JOAO e liberação do usuário: GERENTE"));
}

TEST_F(AvisoHTML, AdminLogadoNaoPedeLiberacao)
{
    // Opened over the fixture's JOAO session. No authoriser is set, so a password dialog, if
    // shown, would be cancelled and counted.
    SessaoDeTeste admin(QStringLiteral("01"), QStringLiteral("ADMIN"));
    bool fechou = false;
    aoMostrar = [&](TfHTMLView& v) {
        v.chkCiencia->setChecked(true);
        ok();
        fechou = !v.isVisible();
    };
    TfHTMLView::PMostraRecurso(QStringLiteral("CODIGOBENEFICIO"), true, true);
    EXPECT_TRUE(fechou);
    EXPECT_EQ(alcadas, 0);
    EXPECT_EQ(registros(), 0);
}

TEST_F(AvisoHTML, LinksSaemSoParaPaginasDaWeb)
{
    QStringList abertos;
    // Records the addresses instead of starting a browser, and reports success.
    servicosDesktop::definirAbridorUrl([&](const QString& e) {
        abertos << e;
        return true;
    });
    aoMostrar = [&](TfHTMLView& v) {
        v.Navega(QStringLiteral("file:///etc/passwd"));
        v.Navega(QStringLiteral("javascript:alert(1)"));
        v.Navega(QStringLiteral("https://www.nfe.fazenda.gov.br/"));
        // An address of the program's own resource loads in the same view, which the new title
        // shows, and does not reach the opener.
        v.Navega(THTMLRecurso::FURLRecursoModulo("MUDANCANFE4_00"));
        EXPECT_EQ(v.windowTitle(), QStringLiteral("NF-e 4.00"));
    };
    TfHTMLView::PMostraRecurso(QStringLiteral("AGRUPARITENS"), false, false);
    // The opener holds a reference to the local list, so it is removed before the list goes out of
    // scope.
    servicosDesktop::definirAbridorUrl({});
    EXPECT_THAT(abertos, ElementsAre(QStringLiteral("https://www.nfe.fazenda.gov.br/")));
}

}  // namespace

}  // namespace teste_access_avisos_screens_html_view_test
