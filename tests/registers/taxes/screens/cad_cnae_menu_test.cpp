// The CNAE register as the running program opens it: from its menu item,
// one window that fits the maximised main window of a 1366×768 desktop,
// through its modes and the search and back.
#include "access/sessao/sessao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "access/menu/niveis_acesso_menu.h"
#include "registers/taxes/screens/frm_cad_cnae.h"
#include "registers/screens/registro_telas_registers.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_taxes_screens_cad_cnae_menu_test {

namespace {

constexpr int kLarguraTela = 1366;
constexpr int kAlturaUtil = 738;

class CnaePeloMenu : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar(QStringLiteral("update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', "
                                      "'MATRIZ', 'SP') matching (CODEMPRESA)"));
        servicosDesktop::definirEncerrador([](int) {});
        janela = std::make_unique<TMenuPrin>();
        janela->DbMovanta.SetParamValue(QStringLiteral("SERVER NAME"), banco.caminho());
        janela->DbMovanta.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
        janela->DbMovanta.Open();
        PCopiaParametrosBDE(&janela->CnMovanta, &janela->DbMovanta);
        janela->CnMovanta.Open();
        ASSERT_TRUE(janela->FormCreate());
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        registrarTelasRegisters();
        janela->LoginRealizado = true;
        janela->setGeometry(0, 0, kLarguraTela, kAlturaUtil);
        janela->show();
        QApplication::processEvents();
        Registro<dialogoModal::Executor>::registrar([](QDialog& d) { return d.result(); });
    }
    void TearDown() override
    {
        RemoverTelaMenu(QStringLiteral("CodCNAE"));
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

    // The child window holding a screen of that class, or nullptr.
    template <class Tela>
    Tela* aberta() const
    {
        Tela* achada = nullptr;
        int n = 0;
        for (QMdiSubWindow* sub : janela->AreaMdi()->subWindowList())
            if (auto* t = qobject_cast<Tela*>(sub->widget())) {
                achada = t;
                ++n;
            }
        return n == 1 ? achada : nullptr;
    }
    // The screen maximised in the main window: whether its fields fit.
    static bool cabe(QWidget& Tela, int AreaMdi)
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(Tela.parentWidget());
        if (!sub)
            return false;
        sub->showMaximized();
        QApplication::processEvents();
        const int disponivel = AreaMdi - (sub->width() - Tela.width());
        return qMax(Tela.minimumSizeHint().width(), Tela.minimumWidth()) <= disponivel
               && Tela.minimumSizeHint().height() <= kAlturaUtil;
    }

    std::unique_ptr<TMenuPrin> janela;
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(CnaePeloMenu, ModosPeloItemDoMenuCabendoNaTela)
{
    banco.executar("INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('6201501', 'DESENVOLVIMENTO DE PROGRAMAS')");
    ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
    const int areaMdi = janela->AreaMdi()->viewport()->width();
    const TItemMenu* item = ItemMenu(QStringLiteral("CodCNAE"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption, QStringLiteral("&Código CNAE"));

    janela->ExecutaItem(QStringLiteral("CodCNAE"));
    auto* tela = aberta<TfrmCadCNAE>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(janela->TelaAberta(QStringLiteral("CodCNAE")), tela);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de CNAEs"));
    EXPECT_TRUE(cabe(*tela, areaMdi));
    // The same item brings the same window forward.
    janela->ExecutaItem(QStringLiteral("CodCNAE"));
    EXPECT_EQ(aberta<TfrmCadCNAE>(), tela);

    // Every mode from its button, back idle with Cancelar.
    for (const auto& [botao, status] : {std::pair{tela->btnInclusao, "Inclusão"},
                                        {tela->btnAlteracao, "Alteração"},
                                        {tela->btnExclusao, "Exclusão"},
                                        {tela->btnConsulta, "Consulta"}}) {
        ASSERT_TRUE(botao->isEnabled()) << status;
        QTest::mouseClick(botao, Qt::LeftButton);
        EXPECT_EQ(tela->Status(), QString::fromUtf8(status));
        EXPECT_TRUE(tela->edtCodigo->isEnabled()) << status;
        EXPECT_TRUE(tela->btnCancelar->isEnabled()) << status;
        QTest::mouseClick(tela->btnCancelar, Qt::LeftButton);
        EXPECT_TRUE(tela->Status().isEmpty()) << status;
    }
    // The search grows the window, which still fits, and lists the code.
    QTest::mouseClick(tela->btnPesquisa, Qt::LeftButton);
    EXPECT_TRUE(tela->pnlPesquisa->isVisible());
    EXPECT_TRUE(cabe(*tela, areaMdi));
    QTest::mouseClick(tela->btnPesquisar, Qt::LeftButton);
    ASSERT_EQ(tela->grdPesquisa->rowCount(), 1);
    EXPECT_EQ(tela->grdPesquisa->item(0, 1)->text(), QStringLiteral("DESENVOLVIMENTO DE PROGRAMAS"));
    QTest::mouseClick(tela->btnVoltar, Qt::LeftButton);
    EXPECT_FALSE(tela->pnlPesquisa->isVisible());
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

}  // namespace teste_registers_taxes_screens_cad_cnae_menu_test
