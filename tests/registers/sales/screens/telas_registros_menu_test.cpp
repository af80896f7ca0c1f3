// The units and document types registers as the running program opens
// them: units from their menu item, document types by form name, each one
// window that fits the maximised main window of a 1366×768 desktop.
#include "access/sessao/sessao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "access/menu/niveis_acesso_menu.h"
#include "registers/sales/screens/cad_tipo_doc.h"
#include "registers/sales/screens/cd_unid.h"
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
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_sales_screens_telas_registros_menu_test {

namespace {

constexpr int kLarguraTela = 1366;
constexpr int kAlturaUtil = 738;

class TelasRegistrosMenu : public TesteComBanco {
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
        RemoverTelaMenu(QStringLiteral("UniVenda"));
        RemoverTelaForm(QStringLiteral("CadTipoDoc"));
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

TEST_F(TelasRegistrosMenu, UnidadesPeloMenuETiposDeDocumentoPeloNomeDoForm)
{
    const int areaMdi = janela->AreaMdi()->viewport()->width();
    const TItemMenu* item = ItemMenu(QStringLiteral("UniVenda"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption, QStringLiteral("&Unidades de Venda"));
    EXPECT_EQ(item->Hint, QStringLiteral("FCdUnid"));

    janela->ExecutaItem(QStringLiteral("UniVenda"));
    auto* unidades = aberta<TFCdUnid>();
    ASSERT_NE(unidades, nullptr);
    EXPECT_EQ(janela->TelaAberta(QStringLiteral("UniVenda")), unidades);
    EXPECT_EQ(unidades->windowTitle(), QStringLiteral("Cadastro de Unidades de Vendas"));
    EXPECT_TRUE(cabe(*unidades, areaMdi));
    // By its form name the same window comes forward.
    AbrirTelaForm(QStringLiteral("FCdUnid"));
    EXPECT_EQ(aberta<TFCdUnid>(), unidades);

    // No menu hint names the document types: an ordinary user gets no level
    // on them, every button off.
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    AbrirTelaForm(QStringLiteral("CadTipoDoc"));
    auto* tipos = aberta<TCadTipoDoc>();
    ASSERT_NE(tipos, nullptr);
    for (QPushButton* b : {tipos->BtIncluir, tipos->BtAlterar, tipos->BtExcluir, tipos->BtConsulta, tipos->BtPesquisa,
                           tipos->BtLista})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(tipos->windowTitle(), QStringLiteral("Cadastro de Tipos de Documentos"));
    EXPECT_TRUE(cabe(*tipos, areaMdi));
    AbrirTelaForm(QStringLiteral("CadTipoDoc"));
    EXPECT_EQ(aberta<TCadTipoDoc>(), tipos);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

}  // namespace teste_registers_sales_screens_telas_registros_menu_test
