/*
 * Checks the user search dialog: its filters, the ordering of its grid, and what it hands back to
 * the caller. The fixture stores users whose status and access type cover the special cases, then
 * replaces the modal dialog executor, so that Pesquisar shows the dialog, runs the script in
 * aoMostrar and returns. Scripts search through the real fields and button and read the grid as
 * text. The chosen login comes back through the reference argument, which ends up empty when the
 * dialog is left without a choice.
 */
#include "access/cadastro_usuarios/screens/pesquisa_usuario_view.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_cadastro_usuarios_screens_pesquisa_usuario_view_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// ADRIANA has module rows of two systems with different types; ADAO none and
// no marker; BETO a null active flag; CARLA the full-access marker over a
// customised module row.
class PesquisaUsuarios : public TesteComBanco {
protected:
    // ADMIN is kept and given the marker, so the expected lists include it. In ACESSOMODULO, type
    // 1 is shown as TOTAL AO MÓDULO and type 2 as PERSONALIZADO, unless the marker in CADUSUA
    // overrides them, as it does for CARLA.
    void SetUp() override
    {
        banco.executar(QStringLiteral("DELETE FROM CADUSUA WHERE USUARIO <> 'ADMIN'"));
        banco.executar(QStringLiteral("UPDATE CADUSUA SET ATIVO = 'S', ALFA = '48296' WHERE USUARIO = 'ADMIN'"));
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('ADRIANA', 'S')"));
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('ADAO', 'N')"));
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('BETO', NULL)"));
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, ATIVO, ALFA) VALUES ('CARLA', 'S', '48296')"));
        banco.executar(QStringLiteral("INSERT INTO ACESSOMODULO (SISTEMAC, USUARIO, TIPOACESSO) VALUES ('KWF', 'ADRIANA', 1)"));
        banco.executar(QStringLiteral("INSERT INTO ACESSOMODULO (SISTEMAC, USUARIO, TIPOACESSO) VALUES ('KWS', 'ADRIANA', 2)"));
        banco.executar(QStringLiteral("INSERT INTO ACESSOMODULO (SISTEMAC, USUARIO, TIPOACESSO) VALUES ('KWF', 'BETO', 1)"));
        banco.executar(QStringLiteral("INSERT INTO ACESSOMODULO (SISTEMAC, USUARIO, TIPOACESSO) VALUES ('KWF', 'CARLA', 2)"));
        // Lends the dialog to the script through tela, then rejects it if the script left it open,
        // since Pesquisar could not return otherwise.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            tela = static_cast<TFrmPesquisaUsuarios*>(&d);
            QApplication::setActiveWindow(&d);
            if (aoMostrar)
                aoMostrar();
            if (d.isVisible())
                d.reject();
            return d.result();
        });
    }
    // Removes the lambda, which holds a pointer to this fixture.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }

    // The rows the grid shows, as "login|status|access type".
    QStringList linhas() const
    {
        QStringList saida;
        const TGradePesquisa* g = tela->grdUsuarios;
        for (int l = 0; l < g->model()->rowCount(); ++l)
            saida << g->TextoCelula(l, 0).trimmed() + u'|' + g->TextoCelula(l, 1).trimmed() + u'|'
                         + g->TextoCelula(l, 2).trimmed();
        return saida;
    }
    // Clears the previous login first, because the cases reuse one dialog. status and acesso are
    // positions in the combo boxes. Call it only from a script, once tela is set.
    void pesquisar(const QString& login, int status, int acesso)
    {
        tela->edtUsuario->clear();
        QTest::keyClicks(tela->edtUsuario, login);
        tela->cmbStatus->setCurrentIndex(status);
        tela->cmbAcesso->setCurrentIndex(acesso);
        QTest::mouseClick(tela->btnPesquisar, Qt::LeftButton);
    }

    DialogosRoteirizados dialogos;
    std::function<void()> aoMostrar;
    TFrmPesquisaUsuarios* tela = nullptr;
};

TEST_F(PesquisaUsuarios, FiltrosTestamOsValoresGravados)
{
    struct Caso {
        const char* login;
        int status;  // 0 TODOS, 1 ATIVO, 2 INATIVO
        int acesso;  // 0 TODOS, 1 TOTAL, 2 TOTAL AO MÓDULO, 3 PERSONALIZADO
        QStringList esperado;
    };
    // ADRIANA takes two lines, one for each access type. The lower-case "ad" finds upper-case
    // logins, and a lone quote simply finds nobody.
    const Caso casos[] = {
        {"", 0, 0,
         {"ADAO|INATIVO|TOTAL", "ADMIN|ATIVO|TOTAL", "ADRIANA|ATIVO|TOTAL AO MÓDULO", "ADRIANA|ATIVO|PERSONALIZADO",
          "BETO|INATIVO|TOTAL AO MÓDULO", "CARLA|ATIVO|TOTAL"}},
        {"ad", 0, 0,
         {"ADAO|INATIVO|TOTAL", "ADMIN|ATIVO|TOTAL", "ADRIANA|ATIVO|TOTAL AO MÓDULO", "ADRIANA|ATIVO|PERSONALIZADO"}},
        {"ADMIN", 0, 0, {"ADMIN|ATIVO|TOTAL"}},
        // no module row and no marker: shown as TOTAL, not found as TOTAL
        {"", 0, 1, {"ADMIN|ATIVO|TOTAL", "CARLA|ATIVO|TOTAL"}},
        // a null active flag: shown as INATIVO, not found as INATIVO
        {"", 2, 0, {"ADAO|INATIVO|TOTAL"}},
        {"", 1, 3, {"ADRIANA|ATIVO|PERSONALIZADO"}},
        {"'", 0, 0, {}},
    };
    // All cases run in a single showing, so each search must also replace the results of the one
    // before.
    aoMostrar = [&] {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.login);
            // Without this, a message from an earlier case would still be in the list compared
            // below.
            dialogos.limpar();
            pesquisar(QLatin1String(caso.login), caso.status, caso.acesso);
            // An empty result is announced by a message and leaves OK disabled, as there is no
            // line to choose.
            if (caso.esperado.isEmpty()) {
                EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Usuário não encontrado.")));
                EXPECT_FALSE(tela->btnOk->isEnabled());
                continue;
            }
            EXPECT_EQ(linhas(), caso.esperado);
            EXPECT_TRUE(tela->btnOk->isEnabled());
            // The label counts lines, not people: the first case has five users but expects "6
            // usuários encontrados."
            EXPECT_EQ(tela->lblQuantidade->text(),
                      caso.esperado.size() == 1
                          ? QStringLiteral("1 usuário encontrado.")
                          : QString::number(caso.esperado.size()) + QStringLiteral(" usuários encontrados."));
            EXPECT_EQ(tela->focusWidget(), tela->grdUsuarios);
        }
    };
    // Starts with a value to prove that leaving without a choice clears it.
    QString escolhido = QStringLiteral("antes");
    TFrmPesquisaUsuarios::Pesquisar(escolhido);
    EXPECT_TRUE(escolhido.isEmpty());
}

TEST_F(PesquisaUsuarios, EscolheOUsuarioDaLinhaAtual)
{
    aoMostrar = [&] {
        EXPECT_EQ(tela->windowTitle(), QStringLiteral("Pesquisa de Usuários"));
        EXPECT_FALSE(tela->btnOk->isEnabled());
        pesquisar(QStringLiteral("AD"), 0, 0);
        // a click on a title orders by it, a second click the other way round
        QHeaderView* titulos = tela->grdUsuarios->horizontalHeader();
        // The signal is emitted directly, so no title position has to be worked out.
        emit titulos->sectionClicked(0);
        EXPECT_EQ(linhas().first(), QStringLiteral("ADAO|INATIVO|TOTAL"));
        emit titulos->sectionClicked(0);
        // Only the login is compared: ADRIANA has two lines, and either may come first.
        EXPECT_EQ(linhas().first().section(u'|', 0, 0), QStringLiteral("ADRIANA"));
        // Esc over a list asks; Yes clears the search and keeps the dialog
        dialogos.responder(true);
        QTest::keyClick(tela->grdUsuarios, Qt::Key_Escape);
        EXPECT_TRUE(tela->isVisible());
        EXPECT_FALSE(tela->btnOk->isEnabled());
        pesquisar(QStringLiteral("CAR"), 0, 0);
        // Worked out after the search, because the position belongs to the rows now in the grid.
        const QPoint linha = tela->grdUsuarios->visualRect(tela->grdUsuarios->model()->index(0, 0)).center();
        QTest::mouseClick(tela->grdUsuarios->viewport(), Qt::LeftButton, {}, linha);
        // The double click chooses the line and closes the dialog, so the executor finds it hidden
        // and does not reject it.
        QTest::mouseDClick(tela->grdUsuarios->viewport(), Qt::LeftButton, {}, linha);
    };
    QString escolhido;
    TFrmPesquisaUsuarios::Pesquisar(escolhido);
    EXPECT_EQ(escolhido, QStringLiteral("CARLA"));
    // The single entry also shows that neither search ended in the not-found message.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Deseja sair da pesquisa?")));
}

TEST_F(PesquisaUsuarios, EscSemListaSai)
{
    aoMostrar = [&] {
        // The login is typed but not searched, so there is no list and Esc closes at once, without
        // the question.
        QTest::keyClicks(tela->edtUsuario, QStringLiteral("AD"));
        QTest::keyClick(tela->edtUsuario, Qt::Key_Escape);
        EXPECT_FALSE(tela->isVisible());
    };
    QString escolhido = QStringLiteral("X");
    TFrmPesquisaUsuarios::Pesquisar(escolhido);
    EXPECT_TRUE(escolhido.isEmpty());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace

}  // namespace teste_access_cadastro_usuarios_screens_pesquisa_usuario_view_test
