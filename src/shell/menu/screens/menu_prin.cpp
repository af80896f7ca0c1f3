/*
 * Runs the program's main window: it opens the database connections, builds menu, tool bar and
 * status bar from the item table, takes the user through the login and opens screens in the child
 * area. The expected order is construction, AbrirConexoes, FormCreate, then showing the window,
 * which starts the login. Menu clicks and requests from other screens meet in ExecutaItem, which
 * checks parameters and opens one instance per key, remembered in telas_. Closing goes through
 * closeEvent, which first closes the child windows, then runs the updater and ends the program;
 * encerrando_ marks that this has been decided.
 */
#include "shell/menu/screens/menu_prin.h"

#include "access/sessao/chat_qvd_bo.h"
#include "access/sessao/empresa.h"
#include "access/login/parametros_menu.h"
#include "access/login/screens/tela_senha.h"
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/conexao/db_movanta.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/imagem_fundo.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraped.h"
#include "platform/pasta_programa.h"
#include "shell/atualizacao/atualizacao_agendada.h"
#include "shell/menu/menu_principal_bo.h"
#include "shell/menu/screens/item_menu_qt.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/movanta_desktop.h"
#include "shell/menu/valores_menu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Empty while no updater has been registered; executaAtualizador tests it before calling.
const Registro<TMenuPrin::FuncaoAtualizador>::Valor& funcaoAtualizador()
{
    return Registro<TMenuPrin::FuncaoAtualizador>::atual();
}

const QString kRotinaNaoImplementada = QStringLiteral("Rotina não implementada!");

// The form names the close refuses with, and the reason shown for each.
QString motivoRecusaFechamento(const QString& NomeForm)
{
    // Compared in upper case, so "FDigEmNf" matches "FDIGEMNF". An empty result means the form
    // does not hold up the close.
    const QString nome = NomeForm.toUpper();
    if (nome == QLatin1String("FNFVARPED"))
        return QStringLiteral("NF de Vários Pedidos");
    if (nome == QLatin1String("FFATURA") || nome == QLatin1String("FDIGEMNF"))
        return QStringLiteral("Digitação Emissão de Notas");
    return {};
}

}  // namespace

TMenuPrin::TMenuPrin(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MenuPrin"));
    setWindowTitle(QStringLiteral("Movanta / Pedidos - ") + ValoresLogin().Versao);
    setMinimumSize(800, 600);
    mdi_->setObjectName(QStringLiteral("AreaMdi"));
    setCentralWidget(mdi_);
    // A child window that becomes the active one is told so, as a window of
    // its own would be: the child area passes on only the activation of the
    // whole program, so without this a screen's activation (which fills its
    // lookup lists) would wait until the program lost and regained the
    // focus.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* Ativa) {
        // Qt reports a null window when none is active any more; then there is nobody to tell.
        if (QWidget* tela = Ativa ? Ativa->widget() : nullptr) {
            QEvent ativa(QEvent::WindowActivate);
            // sendEvent delivers at once and does not take the event over, which is why it can
            // live on the stack.
            QCoreApplication::sendEvent(tela, &ativa);
        }
    });
    resize(1024, 700);
    // Only names are set here; no connection is opened before AbrirConexoes.
    DbMovanta.DatabaseName = QStringLiteral("DbMovanta");
    DbMovanta.AliasName = QStringLiteral("Movanta");
    DbMovanta.LoginPrompt = false;
    CnMovanta.ConnectionName = QStringLiteral("CnMovanta");
    CnMovantaLocal.ConnectionName = QStringLiteral("CnMovantaLocal");
    cnConexaoOC.ConnectionName = QStringLiteral("cnConexaoOC");
    // The shared routines that write the audit journal, check stock and read
    // quotes run on this database and sign their rows with this program.
    Registro<TDatabase>::registrar(&DbMovanta);
    // The login, this window and the routines they call read the parameters
    // on the main connection, the one every screen of the program is given.
    Registro<TParametrosBO::TFonteConexao>::registrar([this] { return &CnMovanta; });
    ValoresLogin().CodigoSistema = QStringLiteral("KWF");
    // A register that opens another register (a group from the grade's
    // group field) gets the one instance the menu item opens.
    Registro<AbridorTelaMenu>::registrar([this](const QString& NomeItem) { ExecutaItem(NomeItem); });
    // Like the opener above, it captures this window, so the destructor has to clear it.
    Registro<AbridorTelaForm>::registrar([this](const QString& NomeForm) { abrirTelaForm(NomeForm); });
    // The order matters: the tool bar takes its actions from acoes_, which criarMenu fills, and
    // PIniciaImagens works on the labels made by criarImagens.
    criarMenu();
    criarBarras();
    criarImagens();
    PIniciaImagens();
    const QString argumento = TParametrosMenu::ArgumentoPrograma();
    // Only an argument with the marker is kept. A non-empty ArgumentoLauncher later makes
    // FormActivate try the automatic login instead of showing the login screen.
    if (argumento.startsWith(QLatin1String(TParametrosMenu::Marcador)))
        ArgumentoLauncher = argumento;
}

TMenuPrin::~TMenuPrin()
{
    // The registries outlive this window and hold functions that capture it, so they are emptied
    // before its parts go away; a call made afterwards finds no opener.
    Registro<AbridorTelaMenu>::registrar({});
    Registro<AbridorTelaForm>::registrar({});
    telaSenha_.reset();
    // The nodes hold plain pointers to the menu's actions, so the tree is dropped while those
    // still exist.
    raiz_.reset();
    Empresa.reset();
    Registro<TDatabase>::registrar(nullptr);
    TParametrosBO::destruirInstancia();
    Registro<TParametrosBO::TFonteConexao>::registrar({});
}

// Opens DbMovanta first and the other connections after it. The result tells whether the program
// can go on.
bool TMenuPrin::AbrirConexoes()
{
    CnMovanta.SetParamValue(QStringLiteral("DataBase"), QString());
    CnMovantaLocal.SetParamValue(QStringLiteral("DataBase"), QString());
    // Declared outside the try so that the handler can see where the path came from. If resolving
    // the configuration itself fails, it still has its initial values.
    TConexao::Configuracao banco;
    try {
        DbMovanta.Close();
        banco = TConexao::ResolverConfiguracao();
        DbMovanta.DefinirBanco(banco.caminho, banco.usuario, banco.senha);
        DbMovanta.Open();
    } catch (const std::exception& e) {
        // The server path of this workstation's "Caminho.Dir" is wrong: no
        // other database is tried in its place, so the older and the newer
        // screens never work on two different databases.
        if (banco.origem == TConexao::Origem::CaminhoDir)
            TMessageUtil::MostrarErro(QStringLiteral(
                "Você passou o caminho errado para o BDE, e será restaurdado a configuração anterior"));
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro ao tentar conectar ao banco de dados:\r")
                                    + TraduzirMensagemErroBanco(e));
        return false;
    }
    try {
        // A failure here does not end the method. If CnMovanta opened and only a further database
        // failed, the user sees the message and the result is still true.
        configurarDbExpress(banco);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Impossível conectar ao banco de dados pelo seguinte motivo: \r") + MensagemDe(e));
    }
    // The window's own checks and every screen run on CnMovanta: without it
    // (the user has just been told why) the program cannot go on.
    return CnMovanta.Connected();
}

// Repeats only the second half of AbrirConexoes, with the configuration resolved afresh; DbMovanta
// is not touched. A failure is shown to the user but not returned.
void TMenuPrin::PConfiguraDbExpress()
{
    try {
        configurarDbExpress(TConexao::ResolverConfiguracao());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Impossível conectar ao banco de dados pelo seguinte motivo: \r") + MensagemDe(e));
    }
}

void TMenuPrin::configurarDbExpress(const TConexao::Configuracao& Banco)
{
    auto abrir = [](TSQLConnection& Conexao, const TConexao::Configuracao& Dados) {
        Conexao.DefinirBanco(Dados.caminho, Dados.usuario, Dados.senha);
        Conexao.Open();
    };
    // Closed first, because the connection may still be open on an earlier database when this runs
    // again.
    CnMovanta.Close();
    abrir(CnMovanta, Banco);
    // A further database the installation does not name is left closed and
    // without a database, so nothing reopens it later on another one.
    for (TSQLConnection* outra : {&CnMovantaLocal, &cnConexaoOC}) {
        outra->Close();
        outra->DefinirBanco({}, {}, {});
    }
    // Without a configured path file, the second connection works on the main database and the
    // integration one stays closed.
    if (!TConexao::TemCaminhoIni()) {
        IntegraOC = false;
        abrir(CnMovantaLocal, Banco);
        return;
    }
    // The payables database only when the installation has one.
    const TConexao::Configuracao pagar = TConexao::BancoAdicional(QStringLiteral("DATABASEPAGAR"));
    // A path of blanks counts as no database.
    if (!pagar.caminho.trimmed().isEmpty())
        abrir(CnMovantaLocal, pagar);
    const TConexao::Configuracao oc = TConexao::BancoAdicional(QStringLiteral("DATABASEINTEGRAOC"));
    IntegraOC = !oc.caminho.trimmed().isEmpty();
    if (IntegraOC)
        abrir(cnConexaoOC, oc);
}

// ---------------------------------------------------------------- creation

void TMenuPrin::criarMenu()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    // Maps a full path, such as "C&adastros/&Clientes", to its menu, so that rows sharing a path
    // share the submenu.
    QHash<QString, QMenu*> menus;
    for (const QString& titulo : MenusPrincipais()) {
        QMenu* m = menuBar()->addMenu(titulo);
        menus.insert(titulo, m);
    }
    // Must be spelled exactly like the caption in the table; a different text would give a null
    // menu to connect to. The window list is rebuilt each time this menu is about to open.
    utilitarios_ = menus.value(QStringLiteral("&Utilitários"));
    connect(utilitarios_, &QMenu::aboutToShow, this, &TMenuPrin::listarJanelas);

    QSet<QString> atalhosUsados;
    for (const TItemMenu& item : ItensMenu()) {
        QMenu* pai = menus.value(item.Caminho);
        if (!pai) {
            // A submenu: its parent path, then its own caption.
            const int corte = item.Caminho.lastIndexOf(QLatin1Char('/'));
            // For "C&adastros/&Clientes" the cut is at 10: the left part finds the menu
            // "C&adastros" and the part from 11 on, "&Clientes", becomes the caption. The parent
            // must already be in the map, so with deeper nesting a row directly in the outer
            // submenu would have to come first.
            QMenu* avo = menus.value(item.Caminho.left(corte));
            pai = avo->addMenu(item.Caminho.mid(corte + 1));
            menus.insert(item.Caminho, pai);
        }
        QAction* acao = pai->addAction(item.Caption);
        acao->setObjectName(item.Nome);
        acao->setProperty(TItemMenuQt::PropriedadeHint, item.Hint);
        acao->setVisible(item.Visivel);
        // Disabled until the login has dealt with the access levels. A disabled action does not
        // answer its shortcut either.
        acao->setEnabled(false);
        // A shortcut already taken by an item earlier in the menu stays with
        // that one.
        if (!item.Atalho.isEmpty() && !atalhosUsados.contains(item.Atalho)) {
            // Parsed as portable text, so "Ctrl+F2" means the same whatever language the desktop
            // uses. Of the two rows with Ctrl+P, MvProd comes first and gets it.
            acao->setShortcut(QKeySequence(item.Atalho, QKeySequence::PortableText));
            atalhosUsados.insert(item.Atalho);
        }
        const QString nome = item.Nome;
        // Captures the name, not the row; ExecutaItem looks the row up at each click.
        connect(acao, &QAction::triggered, this, [this, nome] { ExecutaItem(nome); });
        acoes_.insert(item.Nome, acao);
    }
}

void TMenuPrin::criarBarras()
{
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    for (const TItemMenu& item : ItensMenu()) {
        if (item.Botao.isEmpty())
            continue;
        auto* botao = new QToolButton(ToolBar1);
        botao->setObjectName(item.Botao);
        // The button takes text and enabled state from the action, and a click on it triggers that
        // action, so it needs no handler of its own.
        botao->setDefaultAction(acoes_.value(item.Nome));
        ToolBar1->addWidget(botao);
    }
    auto* busca = new QToolButton(ToolBar1);
    busca->setObjectName(QStringLiteral("spdBuscaMenu"));
    busca->setText(QStringLiteral("Buscar Menu"));
    busca->setToolTip(QStringLiteral("Buscar Menu (Ctrl+F12)"));
    connect(busca, &QToolButton::clicked, this, &TMenuPrin::SpdBuscaMenuClick);
    // Gets a function instead of the root itself, so the menu tree need not be built yet.
    MovantaDesktop = new TMovantaDesktop(this, [this] { return MenuRaiz(); });
    MovantaDesktop->setObjectName(QStringLiteral("MovantaDesktop"));
    MovantaDesktop->Control = busca;
    ToolBar1->addWidget(busca);
    auto* sair = new QToolButton(ToolBar1);
    sair->setObjectName(QStringLiteral("SpbSair"));
    sair->setText(QStringLiteral("Sair"));
    sair->setToolTip(QStringLiteral("Sair"));
    // Goes through closeEvent, with the same checks as the window's close button.
    connect(sair, &QToolButton::clicked, this, [this] { close(); });
    ToolBar1->addWidget(sair);

    QStatusBar* barra = statusBar();
    barra->setObjectName(QStringLiteral("StatusBar1"));
    // One minimum width per panel. atualizaStatus writes the session description, the user and the
    // movement date into the first three.
    const int larguras[5] = {350, 100, 70, 132, 35};
    for (int i = 0; i < 5; ++i) {
        paineis_[i] = new QLabel(barra);
        paineis_[i]->setObjectName(QStringLiteral("Painel%1").arg(i));
        paineis_[i]->setMinimumWidth(larguras[i]);
        barra->addWidget(paineis_[i]);
    }
    paineis_[3]->setText(QStringLiteral("Qvd Informática"));
    paineis_[4]->setText(QStringLiteral("QVD Informática"));
    paineis_[4]->setAlignment(Qt::AlignCenter);

    // Permanent widgets sit at the right end of the status bar, in the order in which they are
    // added, so the calls below decide the order of the buttons.
    auto botaoPainel = [this, barra](const char* Nome, const QString& Dica, QStyle::StandardPixmap Icone) {
        auto* botao = new QToolButton(barra);
        botao->setObjectName(QLatin1String(Nome));
        botao->setToolTip(Dica);
        botao->setIcon(style()->standardIcon(Icone));
        barra->addPermanentWidget(botao);
        return botao;
    };
    btAgenda = botaoPainel("btAgenda", QStringLiteral("Agenda"), QStyle::SP_FileDialogDetailedView);
    connect(btAgenda, &QToolButton::clicked, this, &TMenuPrin::BtAgendaClick);

    btSenhaIni = new QToolButton(barra);
    btSenhaIni->setObjectName(QStringLiteral("btSenhaIni"));
    btSenhaIni->setToolTip(QStringLiteral("Troca usuário/empresa"));
    btSenhaIni->setText(QStringLiteral("Troca usuário/empresa"));
    // The button has two parts: a click on it starts the change of user, while its arrow opens the
    // branch menu that aposLogin attaches.
    btSenhaIni->setPopupMode(QToolButton::MenuButtonPopup);
    connect(btSenhaIni, &QToolButton::clicked, this, &TMenuPrin::BtSenhaIniClick);
    barra->addPermanentWidget(btSenhaIni);

    btcalculadora = botaoPainel("btcalculadora", QStringLiteral("Calculadora"), QStyle::SP_ComputerIcon);
    connect(btcalculadora, &QToolButton::clicked, this, &TMenuPrin::BtCalculadoraClick);
    btCalendario = botaoPainel("btCalendario", QStringLiteral("Calendário"), QStyle::SP_FileDialogInfoView);
    connect(btCalendario, &QToolButton::clicked, this, &TMenuPrin::BtCalendarioClick);

    btMenu = new QToolButton(barra);
    btMenu->setObjectName(QStringLiteral("btMenu"));
    btMenu->setToolTip(QStringLiteral("Menu Movanta"));
    connect(btMenu, &QToolButton::clicked, this, &TMenuPrin::BtMenuClick);
    barra->addPermanentWidget(btMenu);
    TimerMenu = new QTimer(this);
    TimerMenu->setObjectName(QStringLiteral("TimerMenu"));
    TimerMenu->setInterval(1000);
    connect(TimerMenu, &QTimer::timeout, this, &TMenuPrin::TimerMenuTimer);
    TimerMenu->start();
    // Called once by hand so that the button has an icon before the first second has passed.
    TimerMenuTimer();
    tmrAgendamento = new QTimer(this);
    tmrAgendamento->setObjectName(QStringLiteral("tmrAgendamento"));
    tmrAgendamento->setInterval(60000);
    // The interval above is in milliseconds, so the schedule is looked at once a minute.
    connect(tmrAgendamento, &QTimer::timeout, this, [] { VerificaAgendamento(); });
    tmrAgendamento->start();

    popEmpresa_ = new QMenu(this);
    popEmpresa_->setObjectName(QStringLiteral("PopEmpresa"));
    // Connected on the menu, not on its entries, so the connection survives when montarPopEmpresa
    // replaces them.
    connect(popEmpresa_, &QMenu::triggered, this, &TMenuPrin::EmpresaClick);
}

// Prepares company, parameters and program-wide values, and needs the connections already open.
// False means the program must not go on; the user has then been told why.
bool TMenuPrin::FormCreate()
{
    TSQLConnection* cn = Conexao();
    // The registered company name that the session, the status bar and the
    // reports show.
    Empresa = std::make_unique<TEmpresa>(&DbMovanta);
    TSessao::getInstancia()->DefineEmpresa(Empresa->Empresa);
    PCriaTabelaAcessos(cn);

    TParametrosBO* parametros = TParametrosBO::getInstancia(cn);
    const auto paraCad = parametros->BuscaParacad();
    // A missing parameter row gives an empty text, which further down counts as integration
    // switched off.
    const QString usarInteg = paraCad ? paraCad->GetUsarinteg().trimmed() : QString();

    // The integration program must be running while integration is on.
    {
        const auto paraFat = parametros->BuscaParafat();
        const bool controleSerie = paraFat && paraFat->GetControleserie().trimmed() == QLatin1String("S");
        // The start is refused only when all four hold: integration on, series control "S", the
        // check not waived by parameter, and no sign of the program running.
        if (usarInteg == QLatin1String("S") && controleSerie && !parametros->RetornaNaoChecaIntegracao()
            && !integracaoEmExecucao()) {
            TMessageUtil::MostrarInformacao(
                QStringLiteral("Atenção!\rO sistema de integração automática não está sendo executado.\r"
                               "Certifique-se de que a integração automática esteja em execução antes de abrir "
                               "este programa."));
            return false;
        }
    }
    montarPopEmpresa();

    // The program-wide values the older screens read.
    TValoresSistema& sistema = ValoresSistema();
    sistema.ManterSelecaoVarCorel = false;
    LoginRealizado = false;
    const QString caption = windowTitle();
    // The position is found in an upper-case copy and then applied to the original title. "Movanta
    // / Pedidos - " and the version become "Sistema de Pedidos - " and the version; a title
    // without the word leaves only "Sistema de ".
    const qsizetype pedidos = caption.toUpper().indexOf(QLatin1String("PEDIDOS"));
    sistema.TituloSistema =
        QStringLiteral("Sistema de ") + (pedidos < 0 ? QString() : caption.mid(pedidos)).trimmed();
    Tag = 0;
    sistema.OrdemSistema = QStringLiteral("1");
    ValoresLogin().CodigoSistema = QStringLiteral("KWF");
    sistema.AnoBaseSistema = paraCad ? paraCad->GetAnobase() : 0;
    sistema.UsaIntegracao = usarInteg == QLatin1String("S");
    {
        // Decimal places of quantities and values, in databases that have
        // the columns.
        const auto paraPed = parametros->BuscaParaped();
        // Without the column, count and mask keep the values they had. With the column but no
        // parameter row, the count becomes 0. The mask is always derived from the count, so the
        // two agree.
        auto casas = [&](const QString& Coluna, int Valor, int& Casas, QString& Mascara) {
            if (!parametros->ParapedTemColuna(Coluna))
                return;
            Casas = Valor;
            Mascara = MascaraCasasDecimais(Casas);
        };
        casas(QStringLiteral("CASASDECIMAISQUANT"), paraPed ? paraPed->GetCasasdecimaisquant() : 0,
              sistema.CasasDecimaisQuantidade, sistema.MascaraQuantidade);
        casas(QStringLiteral("CASASDECIMAISVALOR"), paraPed ? paraPed->GetCasasdecimaisvalor() : 0,
              sistema.CasasDecimaisValor, sistema.MascaraValor);
    }
    UsuarioTrocado = false;
    try {
        // A failure to create the index stops the start, unlike a failure in one of the further
        // databases.
        PCriaIndicePedidoI();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro ao tentar criar o INDEX PEDIDOI_IDX2:\r")
                                    + MensagemDe(e));
        return false;
    }
    return true;
}

bool TMenuPrin::integracaoEmExecucao() const
{
    // The installation names a file whose presence shows that the integration runs. With none
    // configured the answer is false.
    QString sinal = instalacao::SinalIntegracao();
    if (sinal.isEmpty())
        return false;
    // A relative name is taken from the program's folder, so the folder the program was started
    // from does not matter.
    if (QDir::isRelativePath(sinal))
        sinal = plataforma::arquivoNaPasta(sinal);
    QFile arquivo(sinal);
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    // A pid file names a process that must still be alive; a lock file with
    // anything else in it only has to exist.
    bool numero = false;
    // "4321" with a line break is read as 4321 and then looked for as /proc/4321. An empty file is
    // not a number, so it counts as a lock file and as running.
    const qint64 pid = QString::fromLatin1(arquivo.readAll()).trimmed().toLongLong(&numero);
    if (!numero)
        return true;
    return pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// Rebuilds the branch popup from the database.
void TMenuPrin::montarPopEmpresa()
{
    popEmpresa_->clear();
    for (const auto& [codigo, nome] : TMenuPrincipalBO(Conexao()).Filiais()) {
        // The text must begin with the branch code, because EmpresaClick reads the code back from
        // its first two characters.
        QAction* a = popEmpresa_->addAction(codigo + QStringLiteral(" -  ") + nome);
        a->setObjectName(QStringLiteral("Empresa") + codigo);
    }
}

void TMenuPrin::PCriaIndicePedidoI()
{
    TMenuPrincipalBO(Conexao()).PCriaIndicePedidoI();
}

// ---------------------------------------------------------------- menu

QAction* TMenuPrin::AcaoMenu(const QString& NomeItem) const
{
    return acoes_.value(NomeItem);
}

QWidget* TMenuPrin::TelaAberta(const QString& NomeItem) const
{
    // Nothing takes entries out of telas_. A closed screen is deleted and its guarded pointer
    // turns null, so the result is null both for a screen never opened and for one already closed.
    return telas_.value(NomeItem).data();
}

void TMenuPrin::PHabilitaBotoes()
{
    // Each tool button shows its menu item's action, so it already follows
    // the item; buttons of items the menu hides stay hidden with them.
    for (const TItemMenu& item : ItensMenu()) {
        if (item.Botao.isEmpty())
            continue;
        // criarMenu makes an action for every row, so the look-up of the action needs no test; the
        // button is tested.
        if (auto* botao = ToolBar1->findChild<QToolButton*>(item.Botao))
            botao->setEnabled(acoes_.value(item.Nome)->isEnabled());
    }
}

// The single way in for menu clicks, the AbrirTelaMenu opener and menu screens asked for by form
// name. An unknown name is ignored without a message. Only rows with the action Tela get past the
// switch, to the parameter check and the opening of the screen.
void TMenuPrin::ExecutaItem(const QString& NomeItem)
{
    const TItemMenu* item = ItemMenu(NomeItem);
    if (!item)
        return;
    switch (item->Acao) {
    case TAcaoMenu::Sair:
        // The same checks as closing the window: a billing screen left open
        // would otherwise lose its work.
        close();
        return;
    case TAcaoMenu::NaoImplementada:
        TMessageUtil::MostrarInformacao(kRotinaNaoImplementada);
        return;
    case TAcaoMenu::InformativoVersao:
        try {
            const auto linha =
                TParametrosBO::getInstancia(Conexao())->RetornaParaDiv(QStringLiteral("LINKINFORMATIVOVERSAO"));
            // When the parameter has no row, an empty address is passed on.
            servicosDesktop::abrirUrl(linha ? linha->GetCampoString() : QString());
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("Ocorreu um erro ao tentar abrir o informativo de versão: \r") + MensagemDe(e));
        }
        return;
    case TAcaoMenu::Universidade:
        try {
            servicosDesktop::abrirUrl(instalacao::EnderecoUniversidade());
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro ao tentar abrir a Universidade QVD: \r")
                                        + MensagemDe(e));
        }
        return;
    case TAcaoMenu::Chat:
        AbrirChat();
        return;
    case TAcaoMenu::Tela:
        break;
    }
    // The check has already shown its own message when it fails.
    if (!verificaItem(*item))
        return;
    abrirTela(*item);
}

void TMenuPrin::AbrirChat()
{
    const QString prefixo = QStringLiteral("Ocorreu um erro ao tentar abrir o atendimento online: \r");
    try {
        QString endereco;
        // MontaLink delivers the address through its argument. An exception here and a false
        // result from abrirUrl are separate failures, both reported with the same opening words.
        TChatQVDBO::getInstancia()->MontaLink(endereco);
        if (!servicosDesktop::abrirUrl(endereco))
            TMessageUtil::MostrarAlerta(prefixo + QStringLiteral("O endereço \"") + endereco
                                        + QStringLiteral("\" não pôde ser aberto."));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(prefixo + MensagemDe(e));
    }
}

bool TMenuPrin::verificaItem(const TItemMenu& Item)
{
    switch (Item.Verificacao) {
    case TVerificacaoMenu::Nenhuma:
        return true;
    case TVerificacaoMenu::Lancamento:
        return verificaLancamento();
    case TVerificacaoMenu::SaidaPedido:
        return verificaSaidaPedido();
    case TVerificacaoMenu::EmissaoNF:
        return verificaEmissaoNF();
    }
    // Reached only by a value outside the cases above, which is let through.
    return true;
}

bool TMenuPrin::verificaLancamento()
{
    // The parameters are read at every click, and the tests stop at the first one that fails, so
    // the user sees one message at a time.
    const auto paraPed = TParametrosBO::getInstancia(Conexao())->BuscaParaped();
    if (!paraPed || paraPed->GetCodoperlanc().trimmed().isEmpty()) {
        TMessageUtil::MostrarErro(QStringLiteral("Tipo de operação de Lançamento não foi definido!"));
        return false;
    }
    // The freight account is required only while the freight difference goes to the finances
    // ("S"); the goods account below is always required.
    if (paraPed->GetFretecontcx().trimmed().isEmpty()
        && paraPed->GetFinanceirodiffrete().trimmed() == QLatin1String("S")) {
        TMessageUtil::MostrarErro(QStringLiteral("Conta Caixa de Frete não foi definida!"));
        return false;
    }
    if (paraPed->GetMerccontcx().trimmed().isEmpty()) {
        TMessageUtil::MostrarErro(QStringLiteral("Conta Caixa de Mercadoria não foi definida!"));
        return false;
    }
    return true;
}

bool TMenuPrin::verificaSaidaPedido()
{
    const auto paraPed = TParametrosBO::getInstancia(Conexao())->BuscaParaped();
    // A missing parameter row is treated like an empty operation type.
    if (!paraPed || paraPed->GetCodopersai().trimmed().isEmpty()) {
        TMessageUtil::MostrarErro(QStringLiteral("Tipo de operação de saída não foi definido!"));
        return false;
    }
    return true;
}

bool TMenuPrin::verificaEmissaoNF()
{
    TParametrosBO* parametros = TParametrosBO::getInstancia(Conexao());
    const auto paraPed = parametros->BuscaParaped();
    // Without a parameter row both codes are empty, and the first message below is shown.
    const QString dentro = paraPed ? paraPed->GetCodopernfdentro().trimmed() : QString();
    const QString fora = paraPed ? paraPed->GetCodopernffora().trimmed() : QString();
    if (dentro.isEmpty()) {
        TMessageUtil::MostrarErro(
            QStringLiteral("Tipo de operação de emissão de NF para dentro do estado não foi definido!"));
        return false;
    }
    if (fora.isEmpty()) {
        TMessageUtil::MostrarErro(
            QStringLiteral("Tipo de operação de emissão de NF para fora do estado não foi definido!"));
        return false;
    }
    // Only the first three characters are kept, so "12345" would be stored as "123". The codes are
    // set before the two checks that follow and remain set when one of those fails.
    ValoresMenu().CodOperNFDentro = dentro.left(3);
    ValoresMenu().CodOperNFFora = fora.left(3);
    auto semNatureza = [parametros](const QString& Codigo) {
        // Only an operation that was found with a blank nature counts as lacking one; no result at
        // all does not refuse the screen here.
        const std::optional<QString> nop = parametros->RetornaNopCdoperc(Codigo);
        return nop && nop->trimmed().isEmpty();
    };
    if (semNatureza(ValoresMenu().CodOperNFDentro)) {
        TMessageUtil::MostrarErro(QStringLiteral(
            "Tipo de operação de emissão de NF para dentro do estado foi cadastrada sem natureza de operação!"));
        return false;
    }
    if (semNatureza(ValoresMenu().CodOperNFFora)) {
        TMessageUtil::MostrarErro(QStringLiteral(
            "Tipo de operação de emissão de NF para fora do estado foi cadastrada sem natureza de operação!"));
        return false;
    }
    // Set only after all the checks have passed, so a refused click leaves the mark as it was.
    ValoresMenu().NFVariosPedidosPeloMenu = true;
    return true;
}

void TMenuPrin::abrirTela(const TItemMenu& Item)
{
    // Of the pointer choices only SemAmpulheta makes a difference here: Padrao and Seta both show
    // the hourglass while the screen is being created.
    abrirJanela(Item.Nome, TelaMenu(Item.Nome), Item.Cursor != TCursorMenu::SemAmpulheta, Item.JanelaTopo);
}

void TMenuPrin::abrirTelaForm(const QString& NomeForm)
{
    // A form that belongs to a menu item with a registered factory goes through that item, so both
    // ways share one instance and the item's checks. "FCdGrupo", for example, becomes the item
    // CadGrup. The comparison minds case.
    for (const TItemMenu& item : ItensMenu())
        if (item.Acao == TAcaoMenu::Tela && item.NomeForm() == NomeForm && TelaMenu(item.Nome)) {
            ExecutaItem(item.Nome);
            return;
        }
    // The prefix keeps these keys apart from item names in telas_: "FCadTipoVenda" is kept as
    // "form:FCadTipoVenda".
    abrirJanela(QStringLiteral("form:") + NomeForm, TelaForm(NomeForm), true, false);
}

// Chave identifies the instance: while a screen opened under it exists, that one is brought
// forward and Fabrica is not called. An empty Fabrica leads to the message that the routine is not
// implemented.
void TMenuPrin::abrirJanela(const QString& Chave, const std::function<QWidget*()>& Fabrica, bool Ampulheta, bool Topo)
{
    if (QWidget* aberta = telas_.value(Chave)) {
        // Opened once: a second click brings it forward.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(aberta->parentWidget())) {
            // A screen in the child area has a QMdiSubWindow as its parent, and it is this frame
            // that has to be restored and activated.
            sub->showNormal();
            mdi_->setActiveSubWindow(sub);
        } else {
            aberta->showNormal();
            aberta->raise();
            aberta->activateWindow();
        }
        return;
    }
    if (!Fabrica) {
        TMessageUtil::MostrarInformacao(kRotinaNaoImplementada);
        return;
    }
    if (Ampulheta)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    // Takes the hourglass off on every way out, also when the factory throws or returns null.
    // Override cursors are stacked, so one left behind would stay on the whole program.
    struct Restaura {
        bool ativo;
        ~Restaura()
        {
            if (ativo)
                QApplication::restoreOverrideCursor();
        }
    } restaura{Ampulheta};
    QWidget* tela = Fabrica();
    if (!tela)
        return;
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Remembered before it is shown, so that a second request arriving while it opens finds it.
    telas_.insert(Chave, tela);
    if (Topo) {
        // Qt::Window keeps it a window of its own although the main window owns it. Changing the
        // parent hides a widget, so show comes after.
        tela->setParent(this, Qt::Window);
        tela->show();
    } else {
        QMdiSubWindow* sub = mdi_->addSubWindow(tela);
        // The frame has to go as well. One that was merely hidden would stay in the child list,
        // and temJanelaFilha would go on reporting an open window.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        tela->show();
        sub->show();
        mdi_->setActiveSubWindow(sub);
    }
}

void TMenuPrin::listarJanelas()
{
    // Takes out the entries of the previous opening, recognised by their property, the separator
    // included. The loop runs over a copy of the list, so removing while looping does no harm.
    for (QAction* a : utilitarios_->actions())
        if (a->property(TItemMenuQt::PropriedadeListaJanelas).toBool())
            utilitarios_->removeAction(a), a->deleteLater();
    const QList<QMdiSubWindow*> janelas = mdi_->subWindowList();
    if (janelas.isEmpty())
        return;
    QAction* separador = utilitarios_->addSeparator();
    // The mark also keeps these entries out of the tree that the access walk and the menu search
    // see.
    separador->setProperty(TItemMenuQt::PropriedadeListaJanelas, true);
    for (QMdiSubWindow* sub : janelas) {
        QAction* a = utilitarios_->addAction(sub->windowTitle());
        a->setProperty(TItemMenuQt::PropriedadeListaJanelas, true);
        a->setCheckable(true);
        a->setChecked(sub == mdi_->activeSubWindow());
        // The window may be closed and deleted while its entry still exists; the guarded pointer
        // is then null and the click does nothing.
        QPointer<QMdiSubWindow> alvo(sub);
        connect(a, &QAction::triggered, this, [this, alvo] {
            if (alvo)
                mdi_->setActiveSubWindow(alvo);
        });
    }
}

// ---------------------------------------------------------------- activation

void TMenuPrin::showEvent(QShowEvent* Evento)
{
    QMainWindow::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // Put off to the event loop, so that the window finishes showing before the login takes over.
    if (!LoginRealizado)
        QTimer::singleShot(0, this, &TMenuPrin::FormActivate);
}

bool TMenuPrin::event(QEvent* Evento)
{
    // Coming back to the window refreshes the panels, but not before the first login nor while
    // FormActivate is still running.
    if (Evento->type() == QEvent::WindowActivate && LoginRealizado && !ativando_)
        atualizaStatus();
    return QMainWindow::event(Evento);
}

// Returns true only when the login was accepted. The automatic way takes user, password, company
// and date from the start argument; the other shows the login screen and waits. The screen object
// is made once and reused for later changes of user.
bool TMenuPrin::executaLogin(bool Automatico)
{
    // The login screen fills the session and the access levels and calls
    // AoAtivarAposLogin; it lives as long as the window.
    if (!telaSenha_)
        telaSenha_ = std::make_unique<TTelaSenha>(Conexao(), this);
    if (Automatico) {
        TColParametros campos;
        TParametrosMenu::LeParametros(ArgumentoLauncher, campos);
        return telaSenha_->PLoginAutomatico(campos.Usuario, campos.Senha, campos.CodEmpresa, campos.DataMovimento);
    }
    return dialogoModal::executar(*telaSenha_) == QDialog::Accepted;
}

void TMenuPrin::FormActivate()
{
    // The login runs its own event loop, in which this method could be called again; the flag
    // turns such a call away.
    if (ativando_)
        return;
    ativando_ = true;
    // Clears the flag on every way out, a refused login or an exception included.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{ativando_};
    if (!LoginRealizado) {
        // After a refused login LoginRealizado stays false, so the next time the window is shown
        // the login is asked for again.
        if (!executaLogin(!ArgumentoLauncher.isEmpty()))
            return;
        aposLogin();
    }
    AoAtivarAposLogin();
}

void TMenuPrin::aposLogin()
{
    LoginRealizado = true;
    // A user tied to one branch gets no branch popup.
    const bool presoAFilial = TMenuPrincipalBO(Conexao()).UsuarioPresoAFilial(ValoresLogin().UsuarioLogado);
    // With a null menu the button loses its popup and serves only to change the user. This is
    // decided anew at each login, since the next user may not be tied to a branch.
    btSenhaIni->setMenu(presoAFilial ? nullptr : popEmpresa_);
}

void TMenuPrin::atualizaStatus()
{
    // Everything here is read from the session and the login values, so it must be called after
    // both have been set.
    paineis_[0]->setText(TSessao::getInstancia()->RetornaDescricaoSessao());
    paineis_[1]->setText(ValoresLogin().UsuarioLogado);
    paineis_[2]->setText(ValoresLogin().DataMovimento);
    paineis_[3]->setText(QStringLiteral("Qvd Informática"));
}

void TMenuPrin::AoAtivarAposLogin()
{
    atualizaStatus();
    // Each database step has its own handler, so a picture that fails to load does not keep the
    // menus and buttons below from being set.
    try {
        PCarregaImagemFundo(Conexao(), image_, imagemFundoCarregada_);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
    // Must follow the loading above, whose result in imagemFundoCarregada_ it reads.
    PHabilitaMenuImagem();
    try {
        if (!TParametrosBO::getInstancia(Conexao())->ParacmpTemColuna(QStringLiteral("INTERVALOALERTA")))
            TMessageUtil::MostrarInformacao(
                QStringLiteral("Favor atualizar a base de dados para a criação dos novos campos."));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
    // Switched on whatever its state was before, since it holds the list of open windows and the
    // exit item.
    utilitarios_->menuAction()->setEnabled(true);
    // Comes last so that the buttons copy the final state of the actions.
    PHabilitaBotoes();
}

QString TMenuPrin::TextoPainel(int Painel) const
{
    // The panels are numbered 0 to 4; the index is not checked.
    return paineis_[Painel]->text();
}

// ---------------------------------------------------------------- switches

bool TMenuPrin::temJanelaFilha() const
{
    // Counts only windows in the child area. Screens opened as windows of their own, such as the
    // agenda or the calendar, do not hold up a change of branch or user.
    return !mdi_->subWindowList().isEmpty();
}

void TMenuPrin::BtSenhaIniClick()
{
    if (temJanelaFilha()) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Para trocar de empresa ou de usuário\ré necessário fechar todas as telas abertas no sistema."));
        return;
    }
    // Off while the login is showing. This method turns it on again only when the login is
    // refused; otherwise HabilitarTrocaUsuario is what sets it.
    btSenhaIni->setEnabled(false);
    if (!executaLogin(false)) {
        btSenhaIni->setEnabled(true);
        return;
    }
    aposLogin();
    atualizaStatus();
    // From now on TimerMenuTimer shows the plain menu icon, and BtMenuClick passes the change on
    // to AbrirMenu.
    UsuarioTrocado = true;
}

void TMenuPrin::EmpresaClick(QAction* Item)
{
    if (!Item)
        return;
    // The "&" goes first because Qt may have put a mnemonic mark into the text, which would shift
    // the code: "&01 -  Matriz" gives "01".
    PTrocaEmpresa(Item->text().remove(QLatin1Char('&')).left(2));
}

void TMenuPrin::PTrocaEmpresa(const QString& CodEmpresa)
{
    // Choosing the current branch does nothing, and gives no warning about open windows either.
    if (CodEmpresa == ValoresLogin().FilialLogada)
        return;
    if (temJanelaFilha()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Para trocar de empresa você tem que fechar todas as janelas abertas no sistema!"));
        return;
    }
    // The session and the login values change together: both are set by the
    // session's own setter.
    try {
        TSessao::getInstancia()->DefineFilial(CodEmpresa);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        // Leaves before the panel is rewritten, so it goes on showing the previous branch.
        return;
    }
    QString nome;
    // Without a defined branch the name stays empty, and the panel shows the company followed by
    // "/".
    if (TSessao::getInstancia()->FilialDefinida())
        nome = TSessao::getInstancia()->RetornaFilial()->GetNomeempresa();
    paineis_[0]->setText(ValoresLogin().Empresa + QStringLiteral("/") + nome);
}

void TMenuPrin::BtMenuClick()
{
    try {
        TParametrosMenu::AbrirMenu(UsuarioTrocado);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

void TMenuPrin::TimerMenuTimer()
{
    // 1 stands for a program opened from the menu program whose user has not been changed since, 0
    // for everything else.
    const int imagem = (!UsuarioTrocado && TParametrosMenu::AbertoPeloMenu()) ? 1 : 0;
    // Runs every second, so the icon is replaced only when the state changes; the null test lets
    // the first call through.
    if (imagem == imagemBtMenu_ && !btMenu->icon().isNull())
        return;
    imagemBtMenu_ = imagem;
    btMenu->setIcon(style()->standardIcon(imagem == 1 ? QStyle::SP_ArrowUp : QStyle::SP_TitleBarMenuButton));
}

// ---------------------------------------------------------------- panel tools

QWidget* TMenuPrin::abrirFerramenta(QToolButton* Botao, const QString& Nome)
{
    // A result of null means there is nothing left for the caller to show: the tool was already
    // open and has been raised, it has no factory, or the factory gave nothing.
    if (QWidget* aberta = telas_.value(Nome)) {
        aberta->show();
        aberta->raise();
        return nullptr;
    }
    const FabricaTelaMenu fabrica = TelaMenu(Nome);
    if (!fabrica) {
        TMessageUtil::MostrarInformacao(kRotinaNaoImplementada);
        return nullptr;
    }
    QWidget* tela = fabrica();
    if (!tela)
        return nullptr;
    if (Botao) {
        // The button stays off while its screen is open.
        Botao->setEnabled(false);
        // When the main window is torn down the button may go before the tool, so it is held by a
        // guarded pointer.
        QPointer<QToolButton> botao(Botao);
        connect(tela, &QObject::destroyed, this, [botao] {
            if (botao)
                botao->setEnabled(true);
        });
    }
    tela->setAttribute(Qt::WA_DeleteOnClose);
    telas_.insert(Nome, tela);
    // Changing the parent leaves the widget hidden; the caller shows it.
    tela->setParent(this, Qt::Window);
    return tela;
}

void TMenuPrin::BtAgendaClick()
{
    // Tag records the panel tool used last: 1 agenda, 2 calculator, 3 calendar. FormCreate sets it
    // to 0.
    Tag = 1;
    if (QWidget* tela = abrirFerramenta(btAgenda, QStringLiteral("btAgenda")))
        tela->show();
}

void TMenuPrin::BtCalendarioClick()
{
    Tag = 3;
    if (QWidget* tela = abrirFerramenta(btCalendario, QStringLiteral("btCalendario")))
        tela->show();
}

void TMenuPrin::BtCalculadoraClick()
{
    Tag = 2;
    // A name not configured and a program that fails to start lead to the same message.
    const QString programa = instalacao::ProgramaCalculadora();
    // Started directly, without a shell; the name comes only from the
    // installation's settings.
    if (programa.isEmpty() || !QProcess::startDetached(programa, QStringList()))
        TMessageUtil::MostrarAlerta(QStringLiteral("Verifique se a Calculadora foi Instalada pelo Windows!"));
}

void TMenuPrin::SpdBuscaMenuClick()
{
    // 750 wide, as high as the background picture, just above it.
    MovantaDesktop->Width = 750;
    MovantaDesktop->Heigth = image_->height();
    // With a window 700 high, the picture at 0 and a child area 600 high this gives 700 + 0 - 600
    // - 15 = 85.
    MovantaDesktop->Topo = height() + image_->y() - mdi_->viewport()->height() - 15;
    MovantaDesktop->Executar();
}

// ---------------------------------------------------------------- background picture

void TMenuPrin::criarImagens()
{
    // The labels belong to the viewport of the child area, and the picture is lowered there so
    // that it lies behind the child windows.
    QWidget* area = mdi_->viewport();
    image_ = new QLabel(area);
    image_->setObjectName(QStringLiteral("Image"));
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image_->setContextMenuPolicy(Qt::CustomContextMenu);
    image_->lower();
    imgLogo_ = new QLabel(area);
    imgLogo_->setObjectName(QStringLiteral("ImgLogo"));
    imgLogo_->resize(346, 215);
    // Lets eventFilter notice when the area changes size, so the pictures can follow.
    area->installEventFilter(this);

    pImagem_ = new QMenu(this);
    pImagem_->setObjectName(QStringLiteral("PImagem"));
    gravarImagem_ = pImagem_->addAction(QStringLiteral("Gravar Imagem no fundo de tela"));
    gravarImagem_->setObjectName(QStringLiteral("GravarImagem"));
    limparImagem_ = pImagem_->addAction(QStringLiteral("&Limpar Imagem do fundo de tela"));
    limparImagem_->setObjectName(QStringLiteral("LimparImagem"));
    ampliarImagem_ = pImagem_->addAction(QStringLiteral("Ampliar Imagem"));
    ampliarImagem_->setObjectName(QStringLiteral("AmpliarImagem"));
    ampliarImagem_->setCheckable(true);
    // Nothing of the user's own until the login shows his picture.
    ampliarImagem_->setEnabled(false);
    limparImagem_->setEnabled(false);
    connect(pImagem_, &QMenu::aboutToShow, this, &TMenuPrin::aoMostrarPImagem);
    connect(gravarImagem_, &QAction::triggered, this, [this] {
        // The routine keeps imagemFundoCarregada_ up to date, and the call after it brings the
        // menu into line with that flag.
        PGravaImagemFundo(Conexao(), image_, imagemFundoCarregada_);
        PHabilitaMenuImagem();
    });
    connect(limparImagem_, &QAction::triggered, this, [this] {
        PApagaImagemFundo(Conexao(), image_, imagemFundoCarregada_);
        PHabilitaMenuImagem();
    });
    // A click has already flipped the check mark when this runs, so it is set back first. From
    // unchecked: the click checks it, the line below unchecks it, and the routine then checks it
    // for good.
    connect(ampliarImagem_, &QAction::triggered, this, [this] {
        // The routine inverts the check mark itself.
        ampliarImagem_->setChecked(!ampliarImagem_->isChecked());
        PAlternaAjusteImagemFundo(image_, ampliarImagem_);
    });
    connect(image_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& Ponto) { pImagem_->popup(image_->mapToGlobal(Ponto)); });
}

void TMenuPrin::aoMostrarPImagem()
{
    const bool semFilhas = !temJanelaFilha();
    // The picture menu offers its entries only while the background is free of child windows.
    for (QAction* a : pImagem_->actions())
        a->setVisible(semFilhas);
}

// Has to run before a user's picture is loaded, otherwise that picture would be kept as the
// default one.
void TMenuPrin::PIniciaImagens()
{
    // The window's own picture, kept to be shown again whenever the user
    // has none.
    imagemPadrao_ = image_->pixmap();
    posicionaImagens();
    PAjustaImagem(false);
}

// The picture fills the whole area. In an area of 1024 by 600 the logo, which is 346 by 215, goes
// to 678, 385.
void TMenuPrin::posicionaImagens()
{
    const QSize cliente = mdi_->viewport()->size();
    image_->setGeometry(QRect(QPoint(0, 0), cliente));
    // Anchored at the bottom right.
    imgLogo_->move(cliente.width() - 346, cliente.height() - 215);
}

bool TMenuPrin::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == mdi_->viewport() && Evento->type() == QEvent::Resize)
        posicionaImagens();
    // The resize is only watched; the event goes on to its normal handling.
    return QMainWindow::eventFilter(Objeto, Evento);
}

void TMenuPrin::PAjustaImagem(bool TemImagem)
{
    // With a picture of the user's, the check mark decides between stretched and original size.
    // Without one, the default picture comes back, always stretched and with the mark cleared.
    if (TemImagem) {
        image_->setScaledContents(ampliarImagem_->isChecked());
        return;
    }
    ampliarImagem_->setChecked(false);
    image_->setPixmap(imagemPadrao_);
    image_->setScaledContents(true);
}

void TMenuPrin::PHabilitaMenuImagem()
{
    // This flag drives everything below: with no picture loaded both entries go off and
    // PAjustaImagem restores the default.
    const bool temImagem = imagemFundoCarregada_;
    ampliarImagem_->setEnabled(temImagem);
    limparImagem_->setEnabled(temImagem);
    PAjustaImagem(ampliarImagem_->isEnabled());
}

// ---------------------------------------------------------------- closing

bool TMenuPrin::PodeFechar()
{
    // A copy of the list, so closing windows does not disturb the loop.
    const QList<QMdiSubWindow*> janelas = mdi_->subWindowList();
    for (auto it = janelas.crbegin(); it != janelas.crend(); ++it) {
        QMdiSubWindow* sub = *it;
        // The name comes from the screen inside the frame, since that is the one carrying the form
        // name; an empty frame is judged by its own name.
        const QString nome = sub->widget() ? sub->widget()->objectName() : sub->objectName();
        // Each window is tested when its turn comes, so those handled before a refusing one are
        // already closed when the method returns false.
        const QString motivo = motivoRecusaFechamento(nome);
        if (!motivo.isEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O Movanta não pode ser encerrado.\rMotivo: a tela de \"")
                                        + motivo
                                        + QStringLiteral("\" está aberta.\rFeche a tela antes de encerrar o sistema."));
            return false;
        }
        // The screen can refuse to close, for instance over unsaved work, and that stops the whole
        // exit.
        if (!sub->close())
            return false;
        // Lets pending events of the closed window run before the next one is dealt with.
        QCoreApplication::processEvents();
    }
    return true;
}

void TMenuPrin::PDesativaTimers()
{
    // Both repeating timers stop, so neither the menu icon nor the schedule is looked at any more.
    TimerMenu->stop();
    tmrAgendamento->stop();
}

void TMenuPrin::executaAtualizador()
{
    // Without a registered updater the connection is not even tested.
    if (!funcaoAtualizador() || !TFuncoes::VerificarConexaoInternet(false))
        return;
    try {
        funcaoAtualizador()();
    } catch (const std::exception& e) {
        // A failed update is reported, but the program still closes.
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

void TMenuPrin::closeEvent(QCloseEvent* Evento)
{
    // Once the end has been decided, a further close event is accepted at once, without closing
    // child windows or running the updater a second time.
    if (encerrando_) {
        Evento->accept();
        return;
    }
    // Comes before the updater, so nothing is updated while a screen still refuses to close.
    if (!PodeFechar()) {
        Evento->ignore();
        return;
    }
    executaAtualizador();
    Evento->accept();
    // Set before the program is ended, so that a close event caused by that passes straight
    // through.
    encerrando_ = true;
    servicosDesktop::encerrarPrograma(0);
}

// ---------------------------------------------------------------- IJanelaPrincipal

QString TMenuPrin::Caption() const
{
    return windowTitle();
}

void TMenuPrin::SetCaption(const QString& Valor)
{
    setWindowTitle(Valor);
}

void TMenuPrin::HabilitarTrocaUsuario(bool Valor)
{
    btSenhaIni->setEnabled(Valor);
}

// The tree is made from the menu bar at the first call, so criarMenu must have run by then.
// Actions put straight into the Qt menu afterwards do not appear in it.
IItemMenuAcesso* TMenuPrin::MenuRaiz()
{
    // One view for the window's life: the walk's objects must stay the same
    // for the same item.
    if (!raiz_)
        raiz_ = std::make_unique<TItemMenuQt>(menuBar());
    return raiz_.get();
}

void TMenuPrin::EncerrarSistema()
{
    // Ending from the login: nothing is open and nothing is updated.
    encerrando_ = true;
    // With encerrando_ already set, closeEvent accepts this without its usual checks.
    close();
    servicosDesktop::encerrarPrograma(0);
}
