// The sale types register as the running program opens it: registered at
// start-up under its form name, opened by the main window as one child
// window that fits a maximised main window on a 1366×768 desktop.
#include "access/menu/niveis_acesso_menu.h"
#include "access/sessao/sessao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "registers/screens/registro_telas_registers.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_sales_screens_tipo_venda_programa_test {

using ::testing::IsEmpty;

namespace {

// Starts the main window as far as a logged-in administrator on branch 01, with the register
// screens registered, so that the test can open one by its form name. The order in SetUp matters:
// database and connections, then the window's own start-up, then session and screens. TearDown
// undoes the process-wide state, which would otherwise reach the next test.
class TipoVendaNoPrograma : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The branch must exist before the session is set to it below; matching lets the statement
        // work whether or not the row is there.
        banco.executar(QStringLiteral("update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', "
                                      "'MATRIZ', 'SP') matching (CODEMPRESA)"));
        // Put in place before the window is created, so that it covers the start-up as well.
        servicosDesktop::definirEncerrador([](int) {});
        janela = std::make_unique<TMenuPrin>();
        janela->DbMovanta.SetParamValue(QStringLiteral("SERVER NAME"), banco.caminho());
        janela->DbMovanta.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
        janela->DbMovanta.Open();
        // CnMovanta takes its parameters from DbMovanta, so the copy comes after those are set and
        // before it opens.
        PCopiaParametrosBDE(&janela->CnMovanta, &janela->DbMovanta);
        janela->CnMovanta.Open();
        // A failure here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(janela->FormCreate());
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        registrarTelasRegisters();
        janela->LoginRealizado = true;
        // The 768 pixels of the desktop less 30 for its panel.
        janela->setGeometry(0, 0, 1366, 738);
        janela->show();
        // Lets the pending layout happen, so that the MDI area has its real size when measured.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        RemoverTelaForm(QStringLiteral("FCadTipoVenda"));
        // Destroyed before the session and login values it works with are reset.
        janela.reset();
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        servicosDesktop::definirEncerrador({});
        Registro<dialogoModal::Executor>::registrar({});
        PLiberaTabelaAcessos();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        ValoresMenu() = TValoresMenu();
        ValoresSistema() = TValoresSistema();
    }
    QList<QMdiSubWindow*> filhas() const { return janela->findChild<QMdiArea*>()->subWindowList(); }

    std::unique_ptr<TMenuPrin> janela;
    // Exists before SetUp runs, so messages raised during start-up are caught too.
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(TipoVendaNoPrograma, AbreUmaJanelaQueCabeNaJanelaPrincipal)
{
    // Opened twice on purpose: the second call must reuse the first window, or the count below
    // would be 2.
    AbrirTelaForm(QStringLiteral("FCadTipoVenda"));
    AbrirTelaForm(QStringLiteral("FCadTipoVenda"));
    // Fatal, because first() needs a list that isn't empty.
    ASSERT_EQ(filhas().size(), 1);
    QWidget* tela = filhas().first()->widget();
    EXPECT_EQ(tela->objectName(), QStringLiteral("FCadTipoVenda"));
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro Tipo de Venda"));
    const QSize area = janela->findChild<QMdiArea*>()->viewport()->size();
    // The least size the layout asks for, which doesn't depend on the size the child window
    // happened to open with.
    const QSize minimo = tela->minimumSizeHint();
    EXPECT_LE(minimo.width(), area.width());
    EXPECT_LE(minimo.height(), area.height());
    // The administrator has every option.
    EXPECT_TRUE(tela->findChild<QPushButton*>(QStringLiteral("BtInc"))->isEnabled());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace teste_registers_sales_screens_tipo_venda_programa_test
