#include "core/sessao/screens/nivel_acesso_form.h"

#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"

#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace teste_core_sessao_screens_nivel_acesso_form_test {

namespace {

class NivelAcessoDaTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        TabelaAcessos().Limpar();
        TabelaAcessos().Adicionar(QStringLiteral("FCADCLIE"), QStringLiteral("2"));
        janela.setCentralWidget(area);
    }
    void TearDown() override
    {
        TabelaAcessos().Limpar();
        ValoresLogin() = TValoresLogin();
    }

    // A child window of the main window's MDI area with one button.
    QWidget* filha(const QString& nome)
    {
        auto* form = new QWidget;
        form->setObjectName(nome);
        new QPushButton(QStringLiteral("Incluir"), form);
        QMdiSubWindow* sub = area->addSubWindow(form);
        sub->show();
        area->setActiveSubWindow(sub);
        return form;
    }

    QMainWindow janela;
    QMdiArea* area = new QMdiArea;
};

TEST_F(NivelAcessoDaTela, FilhaSemAcessoTemOsBotoesDesabilitados)
{
    QWidget* semAcesso = filha(QStringLiteral("FCadVend"));
    QString nivel;
    FNivelAcesso(semAcesso, nivel);
    EXPECT_EQ(nivel, QStringLiteral("0"));
    EXPECT_FALSE(semAcesso->findChild<QPushButton*>()->isEnabled());

    QWidget* comAcesso = filha(QStringLiteral("FCadClie"));
    FNivelAcesso(comAcesso, nivel);
    EXPECT_EQ(nivel, QStringLiteral("2"));
    EXPECT_TRUE(comAcesso->findChild<QPushButton*>()->isEnabled());
}

TEST_F(NivelAcessoDaTela, SemFormValeAFilhaAtiva)
{
    janela.show();
    filha(QStringLiteral("FCadClie"));
    QString nivel;
    FNivelAcesso(nullptr, nivel);
    EXPECT_EQ(nivel, QStringLiteral("2"));
}

TEST_F(NivelAcessoDaTela, DialogoSemAcessoMantemOsBotoes)
{
    QDialog dialogo;
    dialogo.setObjectName(QStringLiteral("FSenhaAlcada"));
    auto* botao = new QPushButton(QStringLiteral("OK"), &dialogo);
    QString nivel;
    FNivelAcesso(&dialogo, nivel);
    EXPECT_EQ(nivel, QStringLiteral("0"));
    EXPECT_TRUE(botao->isEnabled());
}

TEST(NivelAcessoSemTela, NenhumaTelaAtivaDaZero)
{
    QString nivel = QStringLiteral("3");
    FNivelAcesso(nullptr, nivel);
    EXPECT_EQ(nivel, QStringLiteral("0"));
}

}  // namespace

}  // namespace teste_core_sessao_screens_nivel_acesso_form_test
