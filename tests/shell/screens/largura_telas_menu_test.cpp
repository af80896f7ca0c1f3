// Every screen the main menu opens fits the maximised main window of a
// 1366×768 desktop: opened from its menu item and maximised inside the main
// window, its fields need no horizontal scrolling.
#include "access/sessao/sessao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "access/menu/niveis_acesso_menu.h"
#include "core/sessao/tabela_acessos.h"
#include "model/produto/screens/telas_cadastro_produto.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/screens/telas_agenda.h"
#include "shell/screens/telas_cadastro_filial.h"
#include "shell/screens/telas_cidades.h"
#include "shell/screens/telas_tabulacao.h"
#include "shell/screens/telas_usuarios.h"
#include "shell/screens/telas_utilitarios.h"
#include "shell/menu/valores_menu.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace teste_shell_screens_largura_telas_menu_test {

namespace {

// The main window maximised on a 1366×768 desktop whose task bar takes the
// bottom 30 pixels.
constexpr int kLarguraTela = 1366;
constexpr int kAlturaUtil = 738;

// Runs the real main window against the test database. SetUp fills process-wide state (registered
// screens, session, login and system values), so TearDown must undo it or the next test would
// inherit it.
class LarguraTelasMenu : public TesteComBanco {
protected:
    void SetUp() override
    {
        // "matching (CODEMPRESA)" updates row '01' if it exists and inserts it otherwise, so the
        // branch passed to DefineFilial below has a row either way.
        banco.executar(QStringLiteral("update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', "
                                      "'MATRIZ', 'SP') matching (CODEMPRESA)"));
        servicosDesktop::definirEncerrador([](int) {});
        janela = std::make_unique<TMenuPrin>();
        janela->DbMovanta.SetParamValue(QStringLiteral("SERVER NAME"), banco.caminho());
        janela->DbMovanta.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
        janela->DbMovanta.Open();
        PCopiaParametrosBDE(&janela->CnMovanta, &janela->DbMovanta);
        janela->CnMovanta.Open();
        // A fatal failure here skips the test body, yet TearDown still runs, so the cleanup has to
        // cope with a half-prepared window.
        ASSERT_TRUE(janela->FormCreate());
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        // The screens as the program registers them at start-up.
        RegistrarTelasCadastroProduto();
        RegistrarTelasTabulacao();
        RegistrarTelasAgenda();
        RegistrarTelasCidades();
        RegistrarTelasUtilitarios();
        RegistrarTelasCadastroFilial();
        RegistrarTelasUsuarios();
        janela->LoginRealizado = true;
        // The size is given in pixels instead of maximising, which would take the size of whatever
        // screen the test runs on.
        janela->setGeometry(0, 0, kLarguraTela, kAlturaUtil);
        janela->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        for (const TItemMenu& item : ItensMenu())
            RemoverTelaMenu(item.Nome);
        RemoverTelaMenu(QStringLiteral("btAgenda"));
        RemoverTelaMenu(QStringLiteral("btCalendario"));
        // The window goes before the session and the shared values are reset, so its destructor
        // still finds them in place. It also goes before dialogos, which as the later member would
        // otherwise be destroyed first.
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

    std::unique_ptr<TMenuPrin> janela;
    DialogosRoteirizados dialogos;
};

// How much wider than Disponivel the screen's fields need to be: the
// screen's own minimum, and inside it every scrolled panel's contents.
QStringList excessos(QWidget& Tela, int Disponivel)
{
    // Each excess adds one text, so an empty list means the screen fits. A minimum of 1400 with
    // 1350 available gives "tela 1400 > 1350".
    QStringList r;
    // The hint comes from the layout and minimumWidth from an explicit setting, and either can be
    // the larger. Without a layout the hint is -1 and the explicit value decides.
    const int minimo = qMax(Tela.minimumSizeHint().width(), Tela.minimumWidth());
    if (minimo > Disponivel)
        r << QStringLiteral("tela %1 > %2").arg(minimo).arg(Disponivel);
    // A scroll area does not pass its contents' full minimum width up to the screen, so a panel
    // that is too wide would escape the check above. Panels hidden within the screen, such as
    // those on a tab page that is not current, are not measured.
    for (QScrollArea* rolagem : Tela.findChildren<QScrollArea*>()) {
        if (!rolagem->widget() || !rolagem->isVisibleTo(&Tela)
            || rolagem->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            continue;
        const int conteudo = rolagem->widget()->minimumSizeHint().width();
        const int vista = rolagem->viewport()->width();
        if (conteudo > vista)
            r << QStringLiteral("%1: %2 > %3").arg(rolagem->objectName(), QString::number(conteudo),
                                                    QString::number(vista));
    }
    return r;
}

}  // namespace

TEST_F(LarguraTelasMenu, TodaTelaDoMenuCabeNaJanelaMaximizadaDe1366)
{
    const int areaMdi = janela->AreaMdi()->viewport()->width();
    // Guards the measurements: a main window that was not laid out at nearly full width would make
    // every later comparison meaningless.
    ASSERT_GT(areaMdi, 1200);
    ASSERT_LE(areaMdi, kLarguraTela);
    // Every menu item that opens a screen, and the panel's buttons that open
    // theirs as windows of their own.
    struct Entrada {
        QString nome;
        std::function<void()> abrir;
    };
    QList<Entrada> entradas;
    // Items without a registered screen are passed over. The name is captured by copy because the
    // function runs after this loop has ended.
    for (const TItemMenu& item : ItensMenu())
        if (TelaMenu(item.Nome))
            entradas << Entrada{item.Nome, [this, nome = item.Nome] { janela->ExecutaItem(nome); }};
    entradas << Entrada{QStringLiteral("btAgenda"), [this] { janela->BtAgendaClick(); }}
             << Entrada{QStringLiteral("btCalendario"), [this] { janela->BtCalendarioClick(); }};

    // Collects the names of the screens opened and measured, fitting or not. The check at the end
    // needs it, since an unregistered screen would otherwise drop out unnoticed.
    QStringList medidas;
    for (const Entrada& entrada : entradas) {
        SCOPED_TRACE(entrada.nome.toStdString());
        // A screen's own dialogs are not answered here.
        Registro<dialogoModal::Executor>::registrar([](QDialog& d) { return d.result(); });
        entrada.abrir();
        QWidget* tela = janela->TelaAberta(entrada.nome);
        ASSERT_NE(tela, nullptr);
        // Null when the screen opened as a window of its own instead of inside the MDI area.
        auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
        int disponivel = kLarguraTela;
        if (sub) {
            sub->showMaximized();
            // The difference between the two widths is the subwindow's frame. With an area of
            // 1350, a subwindow of 1350 and a screen of 1342, the frame takes 8 and 1342 remain.
            disponivel = areaMdi - (sub->width() - tela->width());
        } else {
            tela->showMaximized();
            tela->resize(kLarguraTela, kAlturaUtil);
        }
        // Lets pending layout and resize events run, so the scroll viewports have their final
        // widths when they are read.
        QApplication::processEvents();
        const QStringList largas = excessos(*tela, disponivel);
        // Not fatal, so one run reports every screen that is too wide.
        EXPECT_TRUE(largas.isEmpty()) << largas.join(QStringLiteral("; ")).toStdString();
        medidas << entrada.nome;
        tela->close();
        QApplication::processEvents();
    }
    // The registers of the program are all measured.
    for (const char* nome : {"CadUsu", "CadFil", "Estados1", "Cidades1", "CadGrup", "CadSbGr", "TabNf", "FaleCRC"})
        EXPECT_TRUE(medidas.contains(QLatin1String(nome))) << nome;
}

}  // namespace teste_shell_screens_largura_telas_menu_test
