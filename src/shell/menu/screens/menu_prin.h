#pragma once

#include "access/login/janela_principal.h"
#include "core/conexao/conexao.h"
#include "core/db/database.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/registro.h"

#include <QHash>
#include <QPixmap>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;
class TEmpresa;
class TItemMenuQt;
class TMovantaDesktop;
class TTelaSenha;
struct TItemMenu;

// The main window: a multiple-document window whose child windows are the
// screens, and the owner of the program's shared connections: the older
// screens' database component and the newer layers' connection, both open
// for the whole run. Its menu is built from the menu table (menu_itens.h);
// each item opens its screen once, and a second click brings the open one
// forward.
class TMenuPrin : public QMainWindow, public IJanelaPrincipal {
    Q_OBJECT
public:
    explicit TMenuPrin(QWidget* parent = nullptr);
    ~TMenuPrin() override;

    // Opens DbMovanta, then the other connections (PConfiguraDbExpress),
    // all on the one answer of the connection settings (TConexao) to where
    // the database is. False when the program must end; the user has been
    // told why.
    bool AbrirConexoes();
    // Sets up and opens CnMovanta (on the database the connection settings
    // resolve), CnMovantaLocal and cnConexaoOC (the further databases that
    // "caminho.ini" names; without that file the payables connection is on
    // the main database). Failures are shown and leave the rest as it is.
    void PConfiguraDbExpress();
    // The rest of the window's creation, once the connections are open: the
    // access table, the integration check, the branch popup, the
    // program-wide values (valores_sistema.h) and the order items' index.
    // False when the program must end (the user has been told).
    bool FormCreate();

    TDatabase DbMovanta;
    TSQLConnection CnMovanta;
    // The installation's payables database (opened only when "caminho.ini"
    // names one, else on the main database) and the purchase-order
    // integration database (only when "caminho.ini" names one: IntegraOC).
    TSQLConnection CnMovantaLocal;
    TSQLConnection cnConexaoOC;
    bool IntegraOC = false;
    // The last tool opened from the bottom panel: 0 none, 1 agenda,
    // 2 calculator, 3 calendar.
    int Tag = 0;
    // Whether a tool was opened from the bottom panel since the last ask
    // (the ask forgets it): a child window coming back from it does no
    // more than that.
    struct FuncaoRetornoFerramenta : FuncaoRegistrada<bool()> {};
    // The installation's record, read at creation and kept for the run.
    std::unique_ptr<TEmpresa> Empresa;

    QMdiArea* AreaMdi() const { return mdi_; }

    // The update client run before the program ends while the machine is
    // online; its failures are shown and never stop the close.
    struct FuncaoAtualizador : FuncaoRegistrada<void()> {};

    // Stops the window's timers (the update client does before it swaps the
    // program).
    void PDesativaTimers();

    // The first command-line argument when it comes from the product line's
    // launcher ("ControleMovanta..."); empty otherwise.
    QString ArgumentoLauncher;
    bool LoginRealizado = false;
    bool UsuarioTrocado = false;

    // Activation: the login on the first one, then the status bar and the
    // checks of every activation.
    void FormActivate();

    // Menu dispatch: the click of the item of that name (menu or tool bar).
    void ExecutaItem(const QString& NomeItem);
    // The support chat (menu item and tool button "Chat"): its address from
    // the billing parameters, opened with the desktop's browser; a failure
    // is shown as a warning with its reason.
    void AbrirChat();
    QAction* AcaoMenu(const QString& NomeItem) const;
    // The open screen of an item; nullptr when closed.
    QWidget* TelaAberta(const QString& NomeItem) const;
    // Tool-bar buttons take the enabled state of their menu items.
    void PHabilitaBotoes();

    // The switch-user button and the branch popup.
    void BtSenhaIniClick();
    void EmpresaClick(QAction* Item);
    void PTrocaEmpresa(const QString& CodEmpresa);
    QMenu* PopEmpresa() const { return popEmpresa_; }

    // The launcher button ("Menu Movanta") and its timer's picture: 1 while
    // the launcher that started the program runs and the user was not
    // switched, else 0.
    void BtMenuClick();
    void TimerMenuTimer();
    int ImagemBtMenu() const { return imagemBtMenu_; }

    // The panel buttons and the menu search of the tool bar.
    void BtAgendaClick();
    void BtCalendarioClick();
    void BtCalculadoraClick();
    void SpdBuscaMenuClick();
    // The menu search that the button and Ctrl+F12 open.
    TMovantaDesktop* MovantaDesktop = nullptr;

    // The background picture (Image): the user's own picture, stretched or
    // at its natural size as "Ampliar Imagem" says, or else the window's
    // own picture stretched; the logo (ImgLogo) at the bottom right.
    void PIniciaImagens();
    void PHabilitaMenuImagem();
    void PAjustaImagem(bool TemImagem);
    QLabel* Imagem() const { return image_; }
    QLabel* ImgLogo() const { return imgLogo_; }
    // The picture's popup; its items show only while no child window is
    // open.
    QMenu* PImagem() const { return pImagem_; }

    // The texts of the five status-bar panels.
    QString TextoPainel(int Painel) const;

    // The close checks: false when a child window stops the close.
    bool PodeFechar();

    // IJanelaPrincipal
    QString Caption() const override;
    void SetCaption(const QString& Valor) override;
    void HabilitarTrocaUsuario(bool Valor) override;
    void AoAtivarAposLogin() override;
    IItemMenuAcesso* MenuRaiz() override;
    void EncerrarSistema() override;

    TSQLConnection* Conexao() { return &CnMovanta; }

protected:
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    bool event(QEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void configurarDbExpress(const TConexao::Configuracao& Banco);
    void criarMenu();
    void criarBarras();
    void montarPopEmpresa();
    bool verificaItem(const TItemMenu& Item);
    bool verificaLancamento();
    bool verificaSaidaPedido();
    bool verificaEmissaoNF();
    void abrirTela(const TItemMenu& Item);
    // A screen no menu item opens, by its form name (a menu item's own
    // screen opens as its item does).
    void abrirTelaForm(const QString& NomeForm);
    // Opens once under Chave the screen Fabrica creates, bringing forward the
    // one already open.
    void abrirJanela(const QString& Chave, const std::function<QWidget*()>& Fabrica, bool Ampulheta, bool Topo);
    void listarJanelas();
    // The login: with Automatico the launcher's argument logs in without a
    // screen, otherwise the login screen is shown modally. True when a user
    // is logged in.
    bool executaLogin(bool Automatico);
    void aposLogin();
    void atualizaStatus();
    bool temJanelaFilha() const;
    bool integracaoEmExecucao() const;
    void PCriaIndicePedidoI();
    void executaAtualizador();
    void criarImagens();
    void posicionaImagens();
    void aoMostrarPImagem();
    // A tool whose screen a module registers (menu_itens.h) under the
    // button's name: created once, owned by the window and not yet shown;
    // the button, when given, stays off while it is open. Without a screen
    // the user is told it is not available. nullptr when nothing new opened.
    QWidget* abrirFerramenta(QToolButton* Botao, const QString& Nome);

    QMdiArea* mdi_;
    QToolBar* ToolBar1 = nullptr;
    QMenu* utilitarios_ = nullptr;
    QMenu* popEmpresa_ = nullptr;
    QToolButton* btSenhaIni = nullptr;
    QToolButton* btMenu = nullptr;
    QToolButton* btAgenda = nullptr;
    QToolButton* btCalendario = nullptr;
    QToolButton* btcalculadora = nullptr;
    QLabel* image_ = nullptr;
    bool imagemFundoCarregada_ = false;  // a stored picture is on display (imagem_fundo.h)
    QLabel* imgLogo_ = nullptr;
    QMenu* pImagem_ = nullptr;
    QAction* ampliarImagem_ = nullptr;
    QAction* limparImagem_ = nullptr;
    QAction* gravarImagem_ = nullptr;
    QPixmap imagemPadrao_;  // the window's own picture, kept to restore
    QTimer* TimerMenu = nullptr;
    QTimer* tmrAgendamento = nullptr;  // the scheduled update's check, every minute
    int imagemBtMenu_ = 0;
    QLabel* paineis_[5] = {};
    QHash<QString, QAction*> acoes_;
    QHash<QString, QPointer<QWidget>> telas_;
    std::unique_ptr<TItemMenuQt> raiz_;
    std::unique_ptr<TTelaSenha> telaSenha_;
    bool ativando_ = false;
    bool encerrando_ = false;
};
