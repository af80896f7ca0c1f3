/*
 * Builds and runs the customer register window, passing what happens on its widgets to engine
 * objects and drawing back what they hold. The constructor creates the engines, then the widgets,
 * then the signal connections, because each stage uses what the one before it made. Keys come in
 * through eventFilter and FormKeyDown, field exits through focoMudou and tab changes through
 * PageClienteChange, and most handlers call an engine and then a mostrar method that redraws the
 * affected grid. These paths share estado_, whose Opcao holds the current mode and whose
 * UltimaTecla lets a field exit know which key caused it. While a grid is being redrawn,
 * preenchendo_ keeps the window's own changes from being taken as typing.
 */
#include "registers/customers/screens/cad_clie.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_texto.h"
#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/checagens_endereco_cliente.h"
#include "registers/customers/checagens_gerais_cliente.h"
#include "registers/customers/checagens_fiscais_cliente.h"
#include "registers/customers/checagens_produtor_rural.h"
#include "registers/customers/contas_filiais_cliente.h"
#include "registers/customers/contatos_cliente.h"
#include "registers/customers/destaque_campos_cliente.h"
#include "registers/customers/pesquisa_clientes.h"
#include "registers/customers/prazos_formas_cliente.h"
#include "registers/customers/teclas_cadastro_clientes.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/pesquisa_fornecedor.h"
#include "shell/pesquisa/screens/conf_pesq.h"
#include "shell/pesquisa/screens/pesq_cliente.h"
#include "shell/pesquisa/screens/pesq_fornece.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

// Key codes as the form records them.
constexpr int kTab = 9;
constexpr int kEspaco = 32;
constexpr int kDelete = 46;
// Handed to the related registers' key handler when eventFilter sees Qt's F2, since that handler
// takes these codes and not Qt's.
constexpr int kF2 = 113;

}  // namespace

TFCadClie::TFCadClie(QWidget* Pai) : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoCadClie>(controles_, *this)
{
    setObjectName(u"FCadClie"_s);
    setWindowTitle(u"Cadastro de Clientes"_s);
    TSQLConnection* conexao = ConexaoPrincipal();
    teclas_ = std::make_unique<TTeclasCadastroClientes>();
    pesquisa_ = std::make_unique<TPesquisaClientes>(conexao);
    contatos_ = std::make_unique<TContatosCliente>(conexao);
    contas_ = std::make_unique<TContasFiliaisCliente>(conexao);
    prazos_ = std::make_unique<TPrazosFormasCliente>(conexao);
    // The three check objects are given this window as their view, together with the shared
    // estado_, so they look at the same fields and mode as the rest of the form.
    endereco_ = std::make_unique<TChecagensEnderecoCliente>(*this, estado_, conexao);
    fiscais_ = std::make_unique<TChecagensFiscaisCliente>(*this, estado_, conexao);
    produtor_ = std::make_unique<TChecagensProdutorRural>(*this, estado_, conexao);
    criarMotores();
    montarTela();
    ligarEventos();
    ligarBotoes();
    ligarCampos();
    gridCliente_->DefinirDataSet(&pesquisa_->QConsClie());
    // Each start-up step has its own protegido, so a failure in one is shown and the following
    // ones still run. Within a block the order counts: if the contacts can't be read,
    // mostrarContatos is skipped as well.
    protegido([this] {
        contatos_->PMostraDadosContatos(QString());
        mostrarContatos();
    });
    protegido([this] { PDestacaCamposObrigatorios(); });
    protegido([this] { iniciarMotores(); });
    protegido([this] {
        if (historico_ && !historico_->Inicializado())
            historico_->Inicializa();
    });
    // Published as the last step, so code asking Instancia() during construction doesn't get a
    // half-built window.
    Instancia() = this;
}

TFCadClie::~TFCadClie()
{
    // The focus moves while the widgets go: no field event runs then.
    disconnect(qApp, nullptr, this, nullptr);
    // Cleared only if it still points here, so that destroying an older window does not drop the
    // pointer to a newer one.
    if (Instancia() == this)
        Instancia() = nullptr;
}

QPointer<TFCadClie>& TFCadClie::Instancia()
{
    // Being a QPointer, it also turns null by itself when the window object is destroyed, so
    // callers must test it before use.
    static QPointer<TFCadClie> instancia;
    return instancia;
}

void TFCadClie::Registrar()
{
    // The main window keeps one window of the item: a second opening
    // brings the open one forward.
    RegistrarTelaMenu(u"Clientes"_s, [] { return new TFCadClie; });
}

const QStringList& TFCadClie::Abas()
{
    // Tabs are found by comparing captions, accents included, and the same texts appear as
    // literals in PageClienteChange, FormKeyDown and the MostrarAba calls. A caption changed in
    // one place has to be changed in the others too, or MostrarAba throws and the tab comparisons
    // silently stop matching.
    static const QStringList abas = {u"Dados Iniciais"_s, u"Complementares"_s,  u"Cobrança/Entrega/NF-e"_s,
                                     u"Campos Pessoais"_s, u"Contatos"_s,        u"Produtor Rural"_s,
                                     u"Cartões"_s,         u"Histórico"_s,       u"Dados Oftalmológicos"_s};
    return abas;
}

QWidget* TFCadClie::montarHistorico()
{
    QVBoxLayout* v = nullptr;
    QWidget* p = pagina(u"Historico"_s, v);
    v->setContentsMargins(0, 0, 0, 0);
    // The customer's history frame, when the history screen is part of the
    // program; without it the tab stays empty.
    const auto& fabrica = Registro<historicoClientePesquisa::Fabrica>::atual();
    if (fabrica) {
        historico_ = fabrica(p);
        // The frame is added only when the factory gave an object and that object has a widget.
        // historico_ can therefore stay null for the whole life of the window, which is why its
        // users test it first.
        if (historico_ && historico_->Quadro())
            v->addWidget(historico_->Quadro(), 1);
    }
    return p;
}

void TFCadClie::Focar(const QString& Controle)
{
    // Climbs from the control through its parents until one of them is a page of the tab widget;
    // indexOf gives -1 for everything else. The page is turned before the base class sets the
    // focus, because a widget on a page that is not showing can't take it. A hidden tab is not
    // selected, and a control outside the tabs simply gets the focus.
    QWidget* w = controles_.Controle(Controle);
    if (abas_) {
        for (QWidget* pai = w; pai; pai = pai->parentWidget()) {
            const int indice = abas_->indexOf(pai);
            if (indice >= 0) {
                if (abas_->currentIndex() != indice && abas_->isTabVisible(indice))
                    abas_->setCurrentIndex(indice);
                break;
            }
        }
    }
    TVisaoPorControles<IVisaoCadClie>::Focar(Controle);
}

void TFCadClie::MostrarAba(const QString& Aba)
{
    // The caption must match exactly. When the page really changes, currentChanged fires inside
    // setCurrentIndex, so PageClienteChange has already run by the time this returns. An unknown
    // caption throws instead of leaving the user on the wrong page.
    for (int i = 0; i < abas_->count(); ++i)
        if (abas_->tabText(i) == Aba) {
            abas_->setCurrentIndex(i);
            return;
        }
    throw EMovanta(u"O formulário não tem a aba "_s + Aba + u"."_s);
}

QString TFCadClie::AbaAtual() const { return abas_->tabText(abas_->currentIndex()); }

void TFCadClie::DefinirUtilizaNFeNFSe(bool Sim)
{
    // The flag has to reach the contacts and address objects before the reload below, since the
    // contacts are read again and the required labels worked out again under the new setting.
    utilizaNFeNFSe_ = Sim;
    contatos_->SetUsaNFe(Sim);
    endereco_->SetUtilizaNFeNFSe(Sim);
    protegido([this] {
        contatos_->PMostraDadosContatos(controles_.Texto(u"CodCliente"_s));
        mostrarContatos();
        PDestacaCamposObrigatorios();
    });
}

void TFCadClie::PDestacaCamposObrigatorios()
{
    const QStringList negritos =
        FRotulosObrigatoriosCliente(ConexaoPrincipal(), utilizaNFeNFSe_, controles_.Texto(u"CodTipoPes"_s) == u"F"_s);
    // Goes through all the labels that can be highlighted, not just the required ones, so a label
    // that stops being required, for instance when the person type changes, loses its bold.
    for (const QString& nome : RotulosDestacaveisCliente()) {
        QWidget* w = controles_.Controle(nome);
        QFont fonte = w->font();
        fonte.setBold(negritos.contains(nome));
        w->setFont(fonte);
    }
}

void TFCadClie::PVerificaAbaCamposPessoais()
{
    bool algum = false;
    // Tests isHidden and not isVisible: a field on a page that isn't selected is never visible,
    // even when it was not hidden itself, and the tab would then vanish whenever another page was
    // open. One field left unhidden among the ten is enough to keep the tab.
    for (int n = 1; n <= 10; ++n)
        algum = algum || !controles_.Controle(u"EdCampoLivre%1"_s.arg(n))->isHidden();
    abas_->setTabVisible(abas_->indexOf(controles_.Controle(u"CampPes"_s)), algum);
}

void TFCadClie::PFocaCamposPessoais()
{
    // With the personal tab hidden, the focus stays where it is. Otherwise the first free field
    // that is both shown and enabled gets it, and if none of the ten qualifies the contacts grid
    // is used instead.
    const int pessoais = abas_->indexOf(controles_.Controle(u"CampPes"_s));
    if (!abas_->isTabVisible(pessoais))
        return;
    abas_->setCurrentIndex(pessoais);
    for (int n = 1; n <= 10; ++n) {
        QWidget* campo = controles_.Controle(u"EdCampoLivre%1"_s.arg(n));
        if (!campo->isHidden() && campo->isEnabled()) {
            campo->setFocus();
            return;
        }
    }
    MostrarAba(u"Contatos"_s);
    gridContatos_->setFocus();
}

void TFCadClie::PCarregaHistorico()
{
    if (!historico_)
        return;
    // The cursor is set and restored outside the protected block. protegido catches the failure of
    // a load, so the restore is still reached and the wait cursor doesn't stay on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    protegido([this] {
        // The observation stands on this register's own first tab.
        historico_->DefinirPaginaVisivel(u"PageObs"_s, false);
        // The code is emptied before the real one is set, so the frame passes through "no
        // customer" even when the same customer is loaded again. The mode is handed over in
        // between, before the new code arrives.
        historico_->DefinirCodCliente(QString());
        historico_->DefinirModoCadastro(estado_.Opcao);
        historico_->DefinirCodCliente(controles_.Texto(u"CodCliente"_s).trimmed());
        if (!historico_->Inicializado())
            historico_->Inicializa();
        historico_->CarregaCliente();
        historico_->CarregaHistorico();
        historico_->AtualizaAtrasos();
        for (const QString& pagina : {u"FichaMovimentos"_s, u"FichaVencimentos"_s, u"FichaChegues"_s,
                                      u"PageCredito"_s, u"PageEmprestimo"_s, u"FichaHistorico"_s, u"PageCartConv"_s,
                                      u"FichaOrcamento"_s})
            historico_->DefinirPaginaVisivel(pagina, true);
        historico_->AtivaPrimeiraPagina();
        historico_->CarregaPaginaAtiva();
    });
    QApplication::restoreOverrideCursor();
}

void TFCadClie::PMudouClienteHistorico()
{
    // Does nothing unless the history tab is the open one; PCarregaHistorico is the fuller load.
    // This one shows no wait cursor and, apart from hiding the observation page, leaves the
    // visibility of the frame's pages and its active page alone.
    if (!historico_ || AbaAtual() != u"Histórico"_s)
        return;
    const QString& op = estado_.Opcao;
    // Only the modes "A", "C" and "P" have a history to show. In any other mode, the idle empty
    // one included, the window goes back to the first tab.
    if (op != u"A"_s && op != u"C"_s && op != u"P"_s) {
        MostrarAba(u"Dados Iniciais"_s);
        return;
    }
    protegido([this] {
        historico_->DefinirPaginaVisivel(u"PageObs"_s, false);
        historico_->DefinirCodCliente(QString());
        historico_->DefinirCodCliente(controles_.Texto(u"CodCliente"_s).trimmed());
        if (!historico_->Inicializado())
            historico_->Inicializa();
        historico_->CarregaCliente();
        historico_->CarregaPaginaAtiva();
        historico_->CarregaHistorico();
    });
}

void TFCadClie::DefinirMascaraDocumento(bool Cnpj)
{
    // The mask fixes how many digits fit: 2+3+3+4+2 = 14 for a CNPJ and 3+3+3+2 = 11 for a CPF.
    // The part after the semicolon makes an underscore stand for each digit not typed yet.
    static_cast<QLineEdit*>(controles_.Controle(u"CGCCPF"_s))
        ->setInputMask(Cnpj ? u"99.999.999/9999-99;_"_s : u"999.999.999-99;_"_s);
}

bool TFCadClie::PesquisarFornecedor(QString& CodFornec, QString& Nome)
{
    // The search window leaves its choice in a shared result. It is emptied first, so closing the
    // search without choosing reads as an empty code and not as the supplier picked last time. On
    // false, both output parameters keep their old values.
    ResultadoPesqFornece() = {};
    TFPesqFornece::Pesquisar(this);
    const TResultadoPesqFornece& r = ResultadoPesqFornece();
    if (r.CodFornecPesq.isEmpty())
        return false;
    CodFornec = r.CodFornecPesq;
    Nome = r.NomeFornecPesq;
    return true;
}

bool TFCadClie::ConfirmarListaClientes(const QString& Texto, const QList<QPair<QString, QString>>& Clientes)
{
    // The dialog lives on the stack and owns the widgets created below, so they go with it on
    // return. Only "Sim" gives true; "Não", Esc and closing the window all reject.
    QDialog pergunta(this);
    pergunta.setObjectName(u"FListaClientes"_s);
    pergunta.setWindowTitle(u"Atenção"_s);
    auto* v = new QVBoxLayout(&pergunta);
    auto* texto = new QLabel(Texto, &pergunta);
    texto->setObjectName(u"LbPergunta"_s);
    texto->setWordWrap(true);
    v->addWidget(texto);
    auto* lista = new QTableWidget(static_cast<int>(Clientes.size()), 2, &pergunta);
    lista->setObjectName(u"GridClientes"_s);
    lista->setHorizontalHeaderLabels({u"Código"_s, u"Nome"_s});
    lista->verticalHeader()->hide();
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->horizontalHeader()->setStretchLastSection(true);
    for (int l = 0; l < Clientes.size(); ++l) {
        lista->setItem(l, 0, new QTableWidgetItem(Clientes[l].first));
        lista->setItem(l, 1, new QTableWidgetItem(Clientes[l].second));
    }
    lista->setMinimumWidth(460);
    v->addWidget(lista);
    auto* botoes = new QDialogButtonBox(&pergunta);
    QPushButton* sim = botoes->addButton(u"Sim"_s, QDialogButtonBox::AcceptRole);
    QPushButton* nao = botoes->addButton(u"Não"_s, QDialogButtonBox::RejectRole);
    sim->setObjectName(u"BtSim"_s);
    nao->setObjectName(u"BtNao"_s);
    connect(botoes, &QDialogButtonBox::accepted, &pergunta, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &pergunta, &QDialog::reject);
    v->addWidget(botoes);
    return dialogoModal::executar(pergunta) == QDialog::Accepted;
}

void TFCadClie::PageClienteChange(int Indice)
{
    const QString aba = abas_->tabText(Indice);
    // The previous caption is copied and the member updated before any engine runs. The engine may
    // turn the tab again from inside this call, and that nested call must find the tab just
    // entered as its previous one, while this call goes on with its own local values.
    const QString anterior = abaAnterior_;
    abaAnterior_ = aba;
    // The status panel by the tab and the mode; the history tab loads in
    // "A", "C" and "P" and gives way to the first tab otherwise.
    if (motor_) {
        // Emptied before the engine writes to it, so text from the tab just left doesn't remain
        // when the engine has nothing to say or fails.
        DefinirStatus(1, QString());
        protegido([this, aba] { motor_->PageClienteChange(aba); });
    }
    // Leaving the main address or entering the others copies it into the
    // empty ones.
    if (enderecos_ && anterior == u"Dados Iniciais"_s)
        protegido([this] { enderecos_->DadInicExit(); });
    if (enderecos_ && aba == u"Cobrança/Entrega/NF-e"_s)
        protegido([this] { enderecos_->CobEntEnter(); });
    if (aba == u"Contatos"_s)
        protegido([this] {
            contatos_->ContatosShow();
            mostrarContatos();
        });
    // Runs after a change to a tab other than the complementary one while the terms group is open.
    // The group is cancelled in the engine first and then redrawn, which also hides it.
    if (aba != u"Complementares"_s && prazos_->Visivel()) {
        // Leaving the tab drops the terms group unconfirmed.
        prazos_->BtCancelPrFrClick();
        mostrarPrazosFormas();
    }
}

void TFCadClie::focoMudou(QWidget* Antes, QWidget* Depois)
{
    // saindo_ is set while an address check runs. A refusal puts the focus back on the field,
    // which raises focusChanged again, and without this guard the same check would start inside
    // itself.
    if (saindo_ || !isVisible())
        return;
    // A widget outside this window gives an empty name. Moving to another window is thus still an
    // exit of the old field, with nothing entered here.
    const QString antes = Antes && isAncestorOf(Antes) ? controles_.NomeDe(Antes, this) : QString();
    const QString depois = Depois && isAncestorOf(Depois) ? controles_.NomeDe(Depois, this) : QString();
    // Entering a phone leaves only its digits; leaving the fax lays it out.
    if (depois == u"Fone"_s)
        motor_->FoneEnter();
    else if (depois == u"Fax"_s)
        motor_->FaxEnter();
    else if (depois == u"Celular"_s)
        motor_->CelularEnter();
    if (antes == u"Fax"_s)
        motor_->FaxExit();
    if (antes == u"GridContatos"_s) {
        // The engine counts its title row as row 0 while the table widget keeps titles in its
        // header, so table row 2 is engine row 3. The cursor is passed on before the exit handler
        // so that it works on the cell really left.
        const int linha = gridContatos_->currentRow();
        if (linha >= 0)
            contatos_->SetCursor(linha + 1, qMax(0, gridContatos_->currentColumn()));
        motor_->GridContatosExit(*contatos_);
        mostrarContatos();
    }
    // The address checks of the fields left: the main number on any exit,
    // the others with Enter; a refusal takes the focus back.
    if (!antes.isEmpty() && (estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s)) {
        using TChecagem = bool (TChecagensEnderecoCliente::*)();
        // Maps a field name to the check to run, as a pointer to member, so another field needing
        // a check on Enter takes one more entry here. The map is static and built once.
        static const QHash<QString, TChecagem> comEnter = {
            {u"EnderecoNfe"_s, &TChecagensEnderecoCliente::FValidaEnderecoNfe},
            {u"BairroCob"_s, &TChecagensEnderecoCliente::FValidaBairroCob},
            {u"BairroEnt"_s, &TChecagensEnderecoCliente::FValidaBairroEnt},
            {u"edtComplementoEnt"_s, &TChecagensEnderecoCliente::FNormalizaComplementoEnt},
        };
        // (The main number, district and complement and the NF-e state,
        // city, district and complement are checked by the addresses'
        // own exits.)
        saindo_ = true;
        // UltimaTecla still holds the key here because the focus moves between its press and its
        // release, and eventFilter clears it on release. For example, Enter in "BairroCob" is
        // recorded by FormKeyDown, FocaProximo moves the focus, and this method then sees
        // "BairroCob" left with VK_RETURN and runs FValidaBairroCob. A mouse click elsewhere finds
        // 0 and checks nothing.
        if (antes == u"NumeroNfe"_s && estado_.UltimaTecla == VK_RETURN)
            protegido([this, antes] { endereco_->FValidaNumero(antes); });
        else if (estado_.UltimaTecla == VK_RETURN && comEnter.contains(antes))
            protegido([this, antes] { (endereco_.get()->*comEnter.value(antes))(); });
        saindo_ = false;
    }
    // The remark's hint while it has the focus; left with Tab for a button
    // while editing, the addresses' tab follows.
    if (depois == u"Observacao"_s)
        controles_.Mostrar(u"DicaLabel"_s, true);
    if (antes == u"Observacao"_s) {
        controles_.Mostrar(u"DicaLabel"_s, false);
        // All three conditions are needed: an editing mode, Tab as the last key, and a button as
        // the next control. Leaving the remark with the mouse, or with Tab towards another field,
        // doesn't turn the page.
        if ((estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s) && estado_.UltimaTecla == kTab
            && qobject_cast<QAbstractButton*>(Depois)) {
            MostrarAba(u"Cobrança/Entrega/NF-e"_s);
            Focar(u"EnderecoCob"_s);
        }
    }
    // Leaving a free field with Tab or Enter for a control that is no edit.
    if (antes.startsWith(u"EdCampoLivre"_s))
        motor_->EdCampoLivreExit(qobject_cast<QLineEdit*>(Depois) != nullptr);
}

void TFCadClie::DefinirStatus(int Painel, const QString& Texto, bool Negrito)
{
    // Painel indexes status_ directly, so it must be an existing panel. The weight is written on
    // every call; otherwise a bold message would leave the next plain one bold.
    QFont fonte = status_[Painel]->font();
    fonte.setBold(Negrito);
    status_[Painel]->setFont(fonte);
    status_[Painel]->setText(Texto);
}

bool TFCadClie::protegido(const std::function<void()>& Acao)
{
    // Exceptions must not escape into Qt's event loop, so handlers put their work in here. The
    // rest of Acao is skipped after a throw, but the code following the protegido call still runs,
    // so steps that depend on each other belong in the same Acao. Only std::exception and its
    // descendants are caught.
    try {
        Acao();
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
}

void TFCadClie::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // Shown with the first tab, the search bar and list and the terms group
    // hidden.
    abas_->setCurrentIndex(0);
    for (const QString& c : {u"LbPesquisa"_s, u"cbTipoFiltro"_s, u"EdtPesquisa"_s, u"BtLocalizar"_s, u"BtVoltar"_s,
                             u"GridCliente"_s, u"GbPrazoForma"_s})
        controles_.Mostrar(c, false);
    // A child window is activated through its frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !ligadoAoQuadro_) {
        // Show events can come more than once, so the flag keeps the frame from being connected
        // twice. The connection is made here because the window has to be inside its frame before
        // parentWidget() can return it.
        ligadoAoQuadro_ = true;
        connect(sub, &QMdiSubWindow::aboutToActivate, this, [this] {
            // Stops an activation raised while the previous one is still being handled. The flag
            // is lowered after protegido, which returns even when the work inside fails.
            if (ativando_)
                return;
            ativando_ = true;
            protegido([this] {
                motor_->FormActivate();
                relacionados_->AtualizarListas();
                preencherListas();
            });
            ativando_ = false;
        });
    }
    // Activation and showing: the settings read again, the idle state, and
    // the inclusion the exchanges screen asked for.
    protegido([this] {
        // The order matters: the settings are read first, then the origin is synchronised, then
        // FormShow sets the starting state, and the grids are drawn last from the result. A throw
        // in one step skips those after it.
        motor_->FormActivate();
        SincronizarOrigem();
        motor_->FormShow();
        atualizarGrades();
    });
}

void TFCadClie::ligarEventos()
{
    // Connects a button by name and wraps its action in protegido, so the handlers below need no
    // error handling of their own. The cast is unchecked, so the name must belong to a button, and
    // the widgets must exist before this method runs.
    auto clique = [this](const QString& Nome, std::function<void()> Acao) {
        connect(static_cast<QAbstractButton*>(controles_.Controle(Nome)), &QAbstractButton::clicked, this,
                [this, Acao] { protegido(Acao); });
    };
    auto texto = [this](const QString& Nome) { return static_cast<QLineEdit*>(controles_.Controle(Nome)); };

    // The header panel follows the name.
    connect(texto(u"Nome"_s), &QLineEdit::textChanged, this, [this](const QString& Nome) {
        controles_.DefinirTexto(u"PNomeCliente"_s, controles_.Texto(u"CodCliente"_s) + u" - "_s + Nome);
    });

    // The search bar and list.
    clique(u"BtLocalizar"_s, [this] { BtLocalizarClick(); });
    clique(u"BtVoltar"_s, [this] { BtVoltarClick(); });
    connect(static_cast<QComboBox*>(controles_.Controle(u"cbTipoFiltro"_s)), &QComboBox::currentIndexChanged, this,
            [this](int Indice) {
                QLineEdit* e = static_cast<QLineEdit*>(controles_.Controle(u"EdtPesquisa"_s));
                // The engine answers whether this kind of search is written in lower case; the
                // text already typed is converted to match, in either direction.
                const bool minusculas = TPesquisaClientes::cbTipoFiltroChange(Indice);
                e->setText(minusculas ? e->text().toLower() : e->text().toUpper());
            });
    // editingFinished comes both with Enter and when the field loses the focus; EdtPesquisaExit
    // tells the two apart by the last key.
    connect(texto(u"EdtPesquisa"_s), &QLineEdit::editingFinished, this,
            [this] { protegido([this] { EdtPesquisaExit(); }); });
    // The next page is read as the list reaches its end.
    connect(gridCliente_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int Valor) {
        // The check for an active data set matters because redrawing an empty list also moves the
        // scroll bar, with value and maximum equal. When another page was read, the grid is given
        // the data set again so that the new rows appear.
        if (Valor == gridCliente_->verticalScrollBar()->maximum() && pesquisa_->QConsClie().Active())
            protegido([this] {
                if (pesquisa_->CarregarMais())
                    gridCliente_->DefinirDataSet(&pesquisa_->QConsClie());
            });
    });

    // "Configurar Pesquisa" on the find button and on the list.
    auto* menu = new QMenu(this);
    menu->setObjectName(u"PopPesquisa"_s);
    QAction* configurar = menu->addAction(u"Configurar Pesquisa"_s);
    configurar->setObjectName(u"PesquisaConfigurar"_s);
    connect(configurar, &QAction::triggered, this, [this] { protegido([this] { PesquisaClick(); }); });
    for (QWidget* w : {controles_.Controle(u"BtLocalizar"_s), static_cast<QWidget*>(gridCliente_)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [menu, w](const QPoint& Ponto) { menu->popup(w->mapToGlobal(Ponto)); });
    }

    // The contacts grid.
    connect(gridContatos_, &QTableWidget::cellDoubleClicked, this, [this](int Linha, int Coluna) {
        protegido([this, Linha, Coluna] {
            contatos_->SetCursor(Linha + 1, Coluna);
            if (contatos_->GridContatosDblClick())
                mostrarContatos();
        });
    });
    connect(gridContatos_, &QTableWidget::cellChanged, this, [this](int Linha, int Coluna) {
        if (preenchendo_)
            return;
        QString valor = gridContatos_->item(Linha, Coluna) ? gridContatos_->item(Linha, Coluna)->text() : QString();
        const int limite = contatos_->LimiteEditor(Coluna);
        // A limit of zero or less means none. With a limit of 30, a text of 35 characters is cut
        // to its first 30 and written back to the cell. That write fires cellChanged again at
        // once, so preenchendo_ is raised around it and the engine gets the text only once,
        // already cut.
        if (limite > 0 && valor.size() > limite) {
            valor.truncate(limite);
            preenchendo_ = true;
            gridContatos_->item(Linha, Coluna)->setText(valor);
            preenchendo_ = false;
        }
        contatos_->SetCelula(Linha + 1, Coluna, valor);
    });
    // Keeps the engine's cursor on the cell the user is in. During a redraw it is ignored, since
    // the rows being replaced would otherwise move the cursor that mostrarContatos is about to
    // restore.
    connect(gridContatos_, &QTableWidget::currentCellChanged, this, [this](int Linha, int Coluna) {
        if (!preenchendo_ && Linha >= 0)
            contatos_->SetCursor(Linha + 1, Coluna);
    });
    connect(abas_, &QTabWidget::currentChanged, this, [this](int Indice) { PageClienteChange(Indice); });
    connect(qApp, &QApplication::focusChanged, this, &TFCadClie::focoMudou);

    // The accounts per branch.
    clique(u"btListarContas"_s, [this] { btListarContasClick(); });
    clique(u"btFecharContas"_s, [this] { btFecharContasClick(); });
    clique(u"btLimparContas"_s, [this] {
        contas_->btLimparContasClick();
        mostrarContas();
    });
    // Stored here for eventFilter, which compares it with the object receiving Esc or Enter, and
    // for the methods that fill and close the list.
    listaContas_ = static_cast<QTableWidget*>(controles_.Controle(u"ListaContas"_s));
    connect(listaContas_, &QTableWidget::cellDoubleClicked, this,
            [this] { protegido([this] { ListaContasDblClick(); }); });
    connect(gridContas_, &QTableWidget::cellChanged, this, [this](int Linha, int Coluna) {
        // Column 1 is the account; the branch in column 0 and the description in column 2 come
        // from the engine. The whole grid is redrawn after each entry so that it shows what the
        // engine kept.
        if (!preenchendo_ && Coluna == 1)
            protegido([this, Linha, Coluna] {
                contas_->GridContasSetEditText(Linha, Coluna, gridContas_->item(Linha, Coluna)->text());
                mostrarContas();
            });
    });

    // The allowed terms and forms.
    clique(u"BtIncPrazoForma"_s, [this] { BtIncPrazoFormaClick(); });
    clique(u"BtLimpaPrFr"_s, [this] {
        prazos_->BtLimpaPrFrClick();
        mostrarPrazosFormas();
    });
    clique(u"BtConfPrFr"_s, [this] {
        prazos_->BtConfPrFrClick(prazosLiberados_, formasLiberadas_);
        mostrarPrazosFormas();
    });
    clique(u"BtCancelPrFr"_s, [this] {
        prazos_->BtCancelPrFrClick();
        mostrarPrazosFormas();
    });
    for (QListWidget* lista : {checkListPr_, checkListFr_}) {
        const bool ehPrazo = lista == checkListPr_;
        connect(lista, &QListWidget::itemChanged, this, [this, lista, ehPrazo](QListWidgetItem* Item) {
            if (preenchendo_)
                return;
            protegido([this, lista, ehPrazo, Item] {
                // The row and the check state are read first because mostrarPrazosFormas clears
                // both lists, and Item no longer exists after that. The row serves as the engine's
                // index, as the lists are filled in the engine's order.
                const int i = lista->row(Item);
                const bool marcado = Item->checkState() == Qt::Checked;
                if (ehPrazo) {
                    prazos_->CheckListPrClickCheck(i, marcado, estado_.Opcao);
                    prazos_->CheckListPrClick(i, estado_.UltimaTecla);
                } else {
                    prazos_->CheckListFrClickCheck(i, marcado, estado_.Opcao);
                    prazos_->CheckListFrClick(i, estado_.UltimaTecla);
                }
                mostrarPrazosFormas();
            });
        });
    }

    // Changes the fiscal and rural-producer checks follow as they are typed.
    connect(static_cast<QCheckBox*>(controles_.Controle(u"ContribuinteICMS"_s)), &QCheckBox::clicked, this,
            [this] { protegido([this] { fiscais_->ContribuinteICMSClick(); }); });
    // textEdited, unlike textChanged, fires only for the user's typing, and activated likewise
    // only for the user's choice. Filling the form with a stored customer therefore doesn't start
    // these checks.
    connect(texto(u"InscEst"_s), &QLineEdit::textEdited, this,
            [this] { protegido([this] { fiscais_->InscEstChange(); }); });
    connect(texto(u"Estado"_s), &QLineEdit::textEdited, this,
            [this] { protegido([this] { fiscais_->EstadoChange(); }); });
    connect(texto(u"edtSUFRAMA"_s), &QLineEdit::textEdited, this,
            [this] { protegido([this] { fiscais_->edtSUFRAMAChange(); }); });
    connect(static_cast<QComboBox*>(controles_.Controle(u"cmbRegime"_s)), &QComboBox::activated, this,
            [this] { protegido([this] { fiscais_->cmbRegimeChange(); }); });
    connect(static_cast<QCheckBox*>(controles_.Controle(u"ckRevendedor"_s)), &QCheckBox::clicked, this,
            [this] { protegido([this] { produtor_->ckRevendedorClick(); }); });
    connect(texto(u"CodCidadePR"_s), &QLineEdit::textEdited, this,
            [this] { protegido([this] { produtor_->CodCidadePRChange(); }); });
    connect(texto(u"CodCidadeProp"_s), &QLineEdit::textEdited, this,
            [this] { protegido([this] { produtor_->CodCidadePropChange(); }); });
}

bool TFCadClie::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The blocks below run in order, and the first to return true ends the handling, so the object
    // never gets that event. Blocks that only take note, like this one, let it go on. Clearing the
    // last key on release keeps a later focus change, say by mouse, from being taken as an exit
    // with Enter or Tab.
    if (Evento->type() == QEvent::KeyRelease && Objeto->isWidgetType()
        && (Objeto == this || isAncestorOf(static_cast<QWidget*>(Objeto)))) {
        teclas_->FormKeyUp();
        estado_.UltimaTecla = 0;
    }
    // The wheel over a focused data grid of the window walks its rows as the
    // arrows do; elsewhere it keeps its meaning.
    if (Evento->type() == QEvent::Wheel && Objeto->isWidgetType()
        && isAncestorOf(static_cast<QWidget*>(Objeto))) {
        // The search starts at the focused widget and climbs, because the focus may be on a child
        // of the grid. The arrow goes to the focused grid even when the pointer is over another
        // part of the window, and the wheel event is consumed so that nothing scrolls as well.
        QWidget* foco = QApplication::focusWidget();
        QWidget* grade = foco;
        while (grade && !qobject_cast<TGradePesquisa*>(grade))
            grade = grade->parentWidget();
        if (grade && isAncestorOf(grade)) {
            const int tecla = TMotorCadClie::TeclaDaRodaDoMouse(static_cast<QWheelEvent*>(Evento)->angleDelta().y())
                                      == VK_UP
                                  ? Qt::Key_Up
                                  : Qt::Key_Down;
            QKeyEvent seta(QEvent::KeyPress, tecla, Qt::NoModifier);
            QCoreApplication::sendEvent(grade, &seta);
            return true;
        }
    }
    if (Objeto == gridContas_ && Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            protegido([this] { GridContasEnter(); });
            return true;
        }
    }
    if (Objeto == listaContas_ && Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Escape) {
            protegido([this] {
                // The row passed is that of the branch grid, where the account would have gone,
                // not the row of the list being closed.
                contas_->ListaContasKeyDown(gridContas_->currentRow());
                fecharListaContas();
            });
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            protegido([this] { ListaContasDblClick(); });
            return true;
        }
    }
    // descidas_ pairs an object with the action to run when it is shown. The filter comes before
    // the object's own handling, so the data is loaded first, and since the event is not consumed
    // the object still opens.
    if (Evento->type() == QEvent::Show && descidas_.contains(Objeto)) {
        protegido(descidas_.value(Objeto));
        mostrarCidades();
    }
    // The characters each field accepts as typed.
    if (Evento->type() == QEvent::KeyPress && motor_ && qobject_cast<QLineEdit*>(Objeto)
        && isAncestorOf(static_cast<QWidget*>(Objeto))) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        const QString nome = controles_.NomeDe(static_cast<QWidget*>(Objeto), this);
        // Only single printable characters are filtered. Enter, Backspace and the arrows carry a
        // control character or no text, so they pass untouched.
        if (!nome.isEmpty() && k->text().size() == 1 && k->text().at(0).isPrint()) {
            const bool ctrl = k->modifiers() & Qt::ControlModifier;
            const QChar tecla = k->text().at(0);
            QChar aceita;
            protegido([&] { aceita = TChecagensGeraisCliente::FFiltraTecla(nome, tecla, ctrl); });
            // Null means the character is refused and the key is dropped. The same happens if the
            // filter throws, because aceita then keeps its initial null.
            if (aceita.isNull())
                return true;
            // A replaced character is sent as a new key press, which comes through this filter
            // again. If "a" becomes "A", the second pass must accept "A" as it is so that it
            // reaches the field; a filter that keeps changing its own output would never end.
            if (aceita != tecla) {
                QKeyEvent trocada(QEvent::KeyPress, k->key(), k->modifiers(), QString(aceita));
                QCoreApplication::sendEvent(Objeto, &trocada);
                return true;
            }
        }
    }
    // Ctrl+V into the customer code: only a number is taken.
    if (Evento->type() == QEvent::KeyRelease && motor_ && Objeto == controles_.Controle(u"CodCliente"_s)) {
        const auto* k = static_cast<QKeyEvent*>(Evento);
        // Works on the release of V, when the field has already handled the paste, so the engine
        // gets the clipboard text itself and not the content of the field.
        if (k->key() == Qt::Key_V && (k->modifiers() & Qt::ControlModifier))
            protegido([this] { gerais_->CodClienteColar(QApplication::clipboard()->text().trimmed()); });
    }
    if (Evento->type() == QEvent::KeyPress && Objeto->isWidgetType() && motor_
        && isAncestorOf(static_cast<QWidget*>(Objeto))) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        // Enter on the search list chooses its row.
        if (gridCliente_->isAncestorOf(static_cast<QWidget*>(Objeto)) || Objeto == gridCliente_) {
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                protegido([this] { GridClienteDblClick(); });
                atualizarGrades();
                return true;
            }
        }
        // F2 on a related register's code or list opens its register.
        if (tecla == Qt::Key_F2) {
            const QString nome = controles_.NomeDe(static_cast<QWidget*>(Objeto), this);
            for (TMembroRelacionado m : {TMembroRelacionado::Status, TMembroRelacionado::Segmento,
                                         TMembroRelacionado::Vendedor, TMembroRelacionado::Transportadora,
                                         TMembroRelacionado::Prazo, TMembroRelacionado::ContaContabil,
                                         TMembroRelacionado::Rota, TMembroRelacionado::TipoVenda,
                                         TMembroRelacionado::OperadoraCelular, TMembroRelacionado::Fornecedor})
                if (!nome.isEmpty()
                    && (nome == TRelacionadosCliente::CampoCodigo(m) || nome == TRelacionadosCliente::CampoLista(m))) {
                    // Stays false if the engine throws, and the key then goes on as if it had not
                    // been taken. The loop ends only when a register really took the F2.
                    bool tomada = false;
                    protegido([this, m, &tomada] { tomada = relacionados_->CodigoKeyDown(m, kF2); });
                    if (tomada)
                        return true;
                }
            // The city is not among the related registers of the loop above; its register is
            // opened by the addresses object.
            if (nome == u"CodCidade"_s || nome == u"MostraCidade"_s) {
                protegido([this] { enderecos_->BtIncluiCidadeClick(); });
                return true;
            }
        }
    }
    if (Objeto == gridContatos_ && Evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(Evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape
            || k->key() == Qt::Key_Space || k->key() == Qt::Key_Delete) {
            // Qt's codes for these keys differ from the ones the grid handler expects, so they are
            // translated: both Enter keys become 13 and Esc becomes 27. All of them are consumed,
            // whatever the engine does with them. While a cell editor is open the keys go to the
            // editor, so this block doesn't see them.
            const int tecla = k->key() == Qt::Key_Escape  ? 27
                              : k->key() == Qt::Key_Space ? kEspaco
                              : k->key() == Qt::Key_Delete ? kDelete
                                                           : 13;
            GridContatosKeyDown(tecla);
            return true;
        }
    }
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

bool TFCadClie::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    if (Evento->key() == Qt::Key_Tab || Evento->key() == Qt::Key_Backtab) {
        // Tab is recorded for the field exits that depend on it and then returned as not handled,
        // which leaves the focus movement to Qt.
        teclas_->PGuardaTecla(kTab);
        estado_.UltimaTecla = kTab;
        UltimaTecla = kTab;
        return false;
    }
    // A snapshot of the window for the key engine, which picks an action from it without touching
    // widgets. The address and state fields count as enabled only while a mode is active, so an
    // empty Opcao reports them as disabled whatever the widgets say.
    TEstadoTeclasCliente e;
    e.Opcao = estado_.Opcao;
    e.ContasFiliaisVisiveis = controles_.Visivel(u"gbContas"_s);
    e.FocoNaObservacao = Focado() == u"Observacao"_s;
    e.AbaDadosIniciais = AbaAtual() == u"Dados Iniciais"_s;
    e.EnderecoHabilitado = controles_.Habilitado(u"Endereco"_s) && estado_.Opcao != QString();
    e.BotaoContasFiliaisVisivel = controles_.Visivel(u"btListarContas"_s) && controles_.Habilitado(u"btListarContas"_s);
    e.EstadoHabilitado = controles_.Habilitado(u"Estado"_s) && estado_.Opcao != QString();
    e.FocoNasGradesHistorico = historico_ && historico_->EnterFicaNaGrade(QApplication::focusWidget());
    const TAcaoTeclaCliente acao = teclas_->FormKeyDown(tecla, e);
    // Stored before the action is carried out, because moving the focus runs focoMudou at once and
    // the checks there read this key.
    estado_.UltimaTecla = teclas_->UltimaTecla();
    UltimaTecla = estado_.UltimaTecla;
    // Goes through the button, so a shortcut does what a click does and nothing when the button is
    // hidden or disabled. It returns true in either case, so the key is consumed.
    auto clicar = [this](const QString& Botao) {
        if (controles_.Visivel(Botao) && controles_.Habilitado(Botao))
            controles_.Clicar(Botao);
        return true;
    };
    switch (acao) {
    case TAcaoTeclaCliente::ProximoControle:
        if (Focado() == u"CepEnt"_s) {
            // Past the delivery CEP: the cards when they take the focus,
            // else the personal fields.
            auto podeFocar = [this](const QString& c) {
                QWidget* w = controles_.Controle(c);
                return w->isVisible() && w->isEnabled();
            };
            if (!podeFocar(u"CartaoCredito1"_s) && !podeFocar(u"CartaoCredito2"_s)) {
                PFocaCamposPessoais();
                return true;
            }
        }
        FocaProximo(true);
        return true;
    case TAcaoTeclaCliente::Inclusao: return clicar(u"BtInc"_s);
    case TAcaoTeclaCliente::Alteracao: return clicar(u"BtAlt"_s);
    case TAcaoTeclaCliente::Exclusao: return clicar(u"BtExc"_s);
    case TAcaoTeclaCliente::Consulta: return clicar(u"BtCons"_s);
    case TAcaoTeclaCliente::Lista: return clicar(u"BtLista"_s);
    case TAcaoTeclaCliente::Pesquisa: return clicar(u"BtPesq"_s);
    case TAcaoTeclaCliente::CicloBusca:
        cicloBusca();
        return true;
    case TAcaoTeclaCliente::FocoCep:
        Focar(u"Cep"_s);
        return true;
    case TAcaoTeclaCliente::ContasFiliais: return clicar(u"btListarContas"_s);
    case TAcaoTeclaCliente::Esc: {
        // As with the other keys, the decision is taken from a snapshot, and AcaoEsc answers with
        // one step to undo. One Esc thus closes one thing, such as the search list or the terms
        // group, before a later one leaves the mode or the window.
        TEstadoEscCliente esc;
        esc.Opcao = estado_.Opcao;
        esc.ListaLookupAberta = ListaAberta();
        esc.ContasFiliaisVisiveis = controles_.Visivel(u"gbContas"_s);
        esc.PesquisaVisivel = controles_.Visivel(u"GridCliente"_s);
        esc.PrazosFormasVisivel = prazos_->Visivel();
        esc.ConsultaHabilitada = controles_.Habilitado(u"BtCons"_s);
        esc.OrigemChamada = motor_->OrigemChamada;
        esc.ClienteSelecionado = campos_->ClienteSelecionado;
        esc.IncluindoConsultaOftalmologica = oftalmologicos_->OpcaoConsulta == u"I"_s;
        const TRespostaEscCliente r = TTeclasCadastroClientes::AcaoEsc(esc);
        switch (r.Acao) {
        case TAcaoEscCliente::EsvaziaLookup:
            if (auto* combo = qobject_cast<QComboBox*>(focusWidget()))
                combo->hidePopup();
            break;
        case TAcaoEscCliente::SaiDaPesquisa: clicar(u"BtVoltar"_s); break;
        case TAcaoEscCliente::LimpaConsultaOftalmologica: clicar(u"BtCancelaOftal"_s); break;
        case TAcaoEscCliente::FechaPrazosFormas: clicar(u"BtCancelPrFr"_s); break;
        case TAcaoEscCliente::FechaJanela:
            // Asked already: the close asks nothing more.
            estado_.Opcao.clear();
            Fechar();
            break;
        case TAcaoEscCliente::SaiDoModo:
            protegido([this] {
                // The mode is emptied before the grids are redrawn, since which cells can be
                // edited is worked out from Opcao.
                estado_.Opcao.clear();
                motor_->PVoltaStatus();
                atualizarGrades();
            });
            break;
        default: break;
        }
        return true;
    }
    case TAcaoTeclaCliente::SetaAcima: {
        const QString foco = Focado();
        // The named fields are tested before the general edit case, because as line edits they
        // would match it and lose their own jumps to another tab. The edit inside a combo box is
        // left as Outro, so it isn't treated as a plain field. The tab bar counts as an edit, so
        // Up moves to the previous control from there too.
        TControleSetaAcima controle = TControleSetaAcima::Outro;
        if (foco == u"GridContas"_s || foco == u"ListaContas"_s)
            controle = TControleSetaAcima::ContasFiliais;
        else if (foco == u"CodClasCli"_s)
            controle = TControleSetaAcima::CodStatus;
        else if (foco == u"EnderecoCob"_s)
            controle = TControleSetaAcima::EnderecoCobranca;
        else if (foco == u"EdCampoLivre1"_s)
            controle = TControleSetaAcima::CampoLivre1;
        else if (qobject_cast<QLineEdit*>(focusWidget()) && !qobject_cast<QComboBox*>(focusWidget()->parentWidget()))
            controle = TControleSetaAcima::Edicao;
        else if (focusWidget() == abas_ || focusWidget() == abas_->tabBar())
            controle = TControleSetaAcima::Edicao;
        auto vaiPara = [this](const QString& Aba, const QString& Campo) {
            MostrarAba(Aba);
            Focar(Campo);
            return true;
        };
        switch (TTeclasCadastroClientes::AcaoSetaAcima(controle)) {
        case TAcaoSetaAcima::Nenhuma: return true;
        case TAcaoSetaAcima::InscricaoEstadual: return vaiPara(u"Dados Iniciais"_s, u"InscEst"_s);
        case TAcaoSetaAcima::Email: return vaiPara(u"Complementares"_s, u"EMail"_s);
        case TAcaoSetaAcima::CepEntrega: return vaiPara(u"Cobrança/Entrega/NF-e"_s, u"CepEnt"_s);
        case TAcaoSetaAcima::ControleAnterior:
            FocaProximo(false);
            return true;
        case TAcaoSetaAcima::Normal: return false;
        }
        return false;
    }
    case TAcaoTeclaCliente::BuscaEndereco:
        protegido([this] { enderecos_->PBuscaEndereco(); });
        return true;
    case TAcaoTeclaCliente::Nenhuma:
        break;
    }
    // Function keys without an action here are still consumed, while all other keys go on to the
    // focused widget.
    return tecla >= VK_F1 && tecla <= VK_F12;
}

void TFCadClie::cicloBusca()
{
    // The current search field is not stored; it is recognised by which one is enabled, with the
    // phone assumed when none of the other three is.
    TCampoBuscaCliente atual = TCampoBuscaCliente::Telefone;
    if (controles_.Habilitado(u"CodCliente"_s))
        atual = TCampoBuscaCliente::Codigo;
    else if (controles_.Habilitado(u"CGCCPF"_s))
        atual = TCampoBuscaCliente::CnpjCpf;
    else if (controles_.Habilitado(u"NomeFantasia"_s))
        atual = TCampoBuscaCliente::NomeFantasia;
    const TPassoBuscaCliente passo = TTeclasCadastroClientes::FCicloBusca(atual);
    const QString campos[] = {u"CodCliente"_s, u"CGCCPF"_s, u"NomeFantasia"_s, u"Fone"_s};
    // The engine's field is used as an index, so this array must keep the order of the
    // TCampoBuscaCliente values. Exactly one of the four fields ends up enabled, which is what the
    // next call relies on to find its place in the cycle.
    const QString campo = campos[static_cast<int>(passo.Campo)];
    MostrarAba(u"Dados Iniciais"_s);
    for (const QString& c : campos)
        controles_.Habilitar(c, c == campo);
    // The find-by switches the exits of those fields follow.
    campos_->BuscaPorCNPJCPF = passo.Campo == TCampoBuscaCliente::CnpjCpf;
    campos_->BuscaPorNomeFantasia = passo.Campo == TCampoBuscaCliente::NomeFantasia;
    campos_->BuscaPorFone = passo.Campo == TCampoBuscaCliente::Telefone;
    // Comes after the enabling loop, because a disabled field can't take the focus.
    controles_.Focar(campo);
    DefinirStatus(1, passo.Status);
}

// --- The search bar and list ----------------------------------------------

void TFCadClie::BtLocalizarClick()
{
    // The kind and the text are read before the search, as the field is emptied afterwards whether
    // or not anything was found. The list is redrawn in both cases, so a search without results
    // doesn't leave old rows behind, but the focus goes to it only when there is something to
    // choose.
    const int tipo = controles_.Indice(u"cbTipoFiltro"_s);
    const QString texto = controles_.Texto(u"EdtPesquisa"_s);
    const bool achou = pesquisa_->BtLocalizarClick(tipo, texto);
    controles_.DefinirTexto(u"EdtPesquisa"_s, QString());
    mostrarListaPesquisa();
    if (achou) {
        DefinirStatus(1, pesquisa_->TextoStatusLista());
        gridCliente_->setFocus();
    }
}

void TFCadClie::PesquisaClick()
{
    // The list's statement and columns from the configuration saved.
    relacionados_->PesquisaClick(*pesquisa_);
    mostrarListaPesquisa();
}

void TFCadClie::EdtPesquisaExit()
{
    // Leaving the field with the mouse or Tab doesn't search; only Enter does. As the text is
    // emptied after a search, a second editingFinished for the same exit finds nothing and
    // returns. Unlike the button, this path doesn't move the focus to the list.
    const QString texto = controles_.Texto(u"EdtPesquisa"_s);
    if (texto.trimmed().isEmpty() || estado_.UltimaTecla != VK_RETURN)
        return;
    const bool achou = pesquisa_->EdtPesquisaExit(estado_.UltimaTecla, controles_.Indice(u"cbTipoFiltro"_s), texto);
    controles_.DefinirTexto(u"EdtPesquisa"_s, QString());
    mostrarListaPesquisa();
    if (achou)
        DefinirStatus(1, pesquisa_->TextoStatusLista());
}

void TFCadClie::mostrarListaPesquisa()
{
    // The columns are rebuilt from the engine on every call, before the data set is bound, because
    // PesquisaClick may have changed which ones exist or are shown.
    QList<TColunaGrade> colunas;
    for (const TColunaPesquisa& c : pesquisa_->ColunasGrid())
        colunas.append({c.Campo, c.Titulo, c.Visivel});
    gridCliente_->DefinirColunas(colunas);
    gridCliente_->DefinirDataSet(&pesquisa_->QConsClie());
}

// --- The contacts grid -----------------------------------------------------

void TFCadClie::mostrarContatos()
{
    // Filling the cells and moving the current cell fire the same signals as the user's editing.
    // With the flag up, those handlers ignore them and nothing is written back to the engine.
    preenchendo_ = true;
    gridContatos_->setColumnCount(contatos_->ColCount());
    gridContatos_->setHorizontalHeaderLabels(contatos_->Titulos());
    // The engine's count includes its title row: with RowCount() of 4 the table gets 3 rows, and
    // engine rows 1 to 3 go to table rows 0 to 2.
    gridContatos_->setRowCount(contatos_->RowCount() - 1);
    for (int l = 1; l < contatos_->RowCount(); ++l)
        for (int c = 0; c < contatos_->ColCount(); ++c) {
            auto* item = new QTableWidgetItem(contatos_->Celula(l, c));
            if (!contatos_->GridContatosGetEditText(c))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            gridContatos_->setItem(l - 1, c, item);
        }
    const int larguras[] = {268, 90, 163, 225, 90};
    // The second limit covers a grid with fewer than five columns. The e-mail column is then sized
    // again from its contents.
    for (int c = 0; c < 5 && c < contatos_->ColCount(); ++c)
        gridContatos_->setColumnWidth(c, larguras[c]);
    PAjustaColunaEmailContatos();
    // Puts the cursor back where the engine has it, as long as that is a data row. It must happen
    // before the flag is lowered, or the move would be reported to the engine as the user's.
    if (contatos_->Linha() >= 1 && contatos_->Linha() < contatos_->RowCount())
        gridContatos_->setCurrentCell(contatos_->Linha() - 1, contatos_->ColunaAtual());
    preenchendo_ = false;
}

void TFCadClie::PAjustaColunaEmailContatos()
{
    const QFontMetrics medida(gridContatos_->font());
    int largura = 0;
    for (int l = 0; l < gridContatos_->rowCount(); ++l)
        if (auto* item = gridContatos_->item(l, TContatosCliente::ColEmail); item && !item->text().isEmpty())
            largura = qMax(largura, medida.horizontalAdvance(item->text()));
    // The widest e-mail plus 20 pixels: a text of 180 gives a column of 200. With no e-mail filled
    // in, the column gets 100 so that it stays usable.
    gridContatos_->setColumnWidth(TContatosCliente::ColEmail, largura > 0 ? largura + 20 : 100);
}

void TFCadClie::GridContatosKeyDown(int Tecla)
{
    protegido([this, Tecla] {
        // The cursor is passed first because the engine acts on its own current cell. With an
        // empty grid there is no current row, and the engine keeps the position it had.
        const int linha = gridContatos_->currentRow();
        if (linha >= 0)
            contatos_->SetCursor(linha + 1, qMax(0, gridContatos_->currentColumn()));
        const TContatosCliente::Tecla t = Tecla == 13            ? TContatosCliente::Tecla::Enter
                                          : Tecla == 27          ? TContatosCliente::Tecla::Esc
                                          : Tecla == kEspaco     ? TContatosCliente::Tecla::Espaco
                                          : Tecla == kDelete     ? TContatosCliente::Tecla::Delete
                                                                 : TContatosCliente::Tecla::Outra;
        contatos_->SetOpcao(estado_.Opcao);
        // The access level is looked up by the window's object name, the "FCadClie" set in the
        // constructor, so renaming the window would also change which permission is asked for.
        const QString nivel = QString::number(sessaoAtual::nivelAcesso(objectName()));
        // Going back to the idle state is the modes' own; the grid shows
        // what the engine left either way.
        contatos_->GridContatosKeyDown(t, nivel);
        mostrarContatos();
    });
}

// --- The accounts per branch -----------------------------------------------

void TFCadClie::btListarContasClick()
{
    // The engine gets the account and description now on the form along with the session's branch,
    // so the list can open with what is on screen and not yet saved.
    contas_->btListarContasClick(estado_.Opcao, sessaoAtual::codigoFilial(), controles_.Texto(u"CtCtBred"_s),
                                 controles_.Texto(u"MostraContaContabil"_s));
    mostrarContas();
}

void TFCadClie::btFecharContasClick()
{
    // The engine answers with the account for the session's branch, which goes back to the form's
    // own account field so that the two agree once the list is closed.
    controles_.DefinirTexto(u"CtCtBred"_s, contas_->btFecharContasClick(sessaoAtual::codigoFilial()));
    mostrarContas();
}

void TFCadClie::GridContasEnter()
{
    // Kept from before the engine call, because the redraws below can disturb the current cell.
    // The cursor is then set explicitly on column 1, the only one typed in: one row down after an
    // accepted account, on the same row after a refused one.
    const int linha = gridContas_->currentRow();
    switch (contas_->GridContasKeyDown(linha, gridContas_->currentColumn())) {
    case TContasFiliaisCliente::TEnterConta::ProximaLinha:
        mostrarContas();
        gridContas_->setCurrentCell(linha + 1, 1);
        break;
    case TContasFiliaisCliente::TEnterConta::FecharLista:
        btFecharContasClick();
        break;
    case TContasFiliaisCliente::TEnterConta::AbrirListaContas: {
        // The chart of accounts to choose the row's account from.
        const QList<TCodigoDescricao> contas = TConsultasClientes(ConexaoPrincipal()).ContasContabeis();
        // Both columns are filled for every row, which lets ListaContasDblClick read the
        // description after testing only the code's cell.
        listaContas_->setRowCount(static_cast<int>(contas.size()));
        for (int l = 0; l < contas.size(); ++l) {
            listaContas_->setItem(l, 0, new QTableWidgetItem(contas[l].Codigo));
            listaContas_->setItem(l, 1, new QTableWidgetItem(contas[l].Descricao));
        }
        listaContas_->show();
        listaContas_->setFocus();
        if (!contas.isEmpty())
            listaContas_->setCurrentCell(0, 0);
        break;
    }
    case TContasFiliaisCliente::TEnterConta::ContaRecusada:
        mostrarContas();
        gridContas_->setCurrentCell(linha, 1);
        break;
    }
}

void TFCadClie::ListaContasDblClick()
{
    const int escolhida = listaContas_->currentRow();
    // With no row chosen the account stays as it was, and the list closes all the same.
    if (escolhida >= 0 && listaContas_->item(escolhida, 0))
        contas_->ListaContasDblClick(gridContas_->currentRow(), listaContas_->item(escolhida, 0)->text(),
                                     listaContas_->item(escolhida, 1)->text());
    fecharListaContas();
}

void TFCadClie::fecharListaContas()
{
    // The row is read before the redraw so that the user returns to the account being edited. A
    // grid without a current row gives -1, which is raised to 0.
    const int linha = gridContas_->currentRow();
    listaContas_->hide();
    mostrarContas();
    gridContas_->setFocus();
    gridContas_->setCurrentCell(qMax(0, linha), 1);
}

void TFCadClie::mostrarContas()
{
    preenchendo_ = true;
    const QList<TLinhaContaFilial>& linhas = contas_->Linhas();
    gridContas_->setRowCount(static_cast<int>(linhas.size()));
    for (int l = 0; l < linhas.size(); ++l) {
        const QString celulas[] = {linhas[l].Filial, linhas[l].Conta, linhas[l].Descricao};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(celulas[c]);
            // Whether a cell can be edited depends on the mode and the column, so this method has
            // to run again after a change of mode for the cells to follow it.
            if (!TContasFiliaisCliente::GridContasGetEditText(estado_.Opcao, c))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            gridContas_->setItem(l, c, item);
        }
    }
    controles_.Habilitar(u"btLimparContas"_s, TContasFiliaisCliente::btLimparContasHabilitado(estado_.Opcao));
    // The engine decides whether the group is open. Opening and closing the list only change the
    // engine, and this line makes the screen follow.
    controles_.Mostrar(u"gbContas"_s, contas_->Visivel());
    preenchendo_ = false;
}

// --- The allowed terms and forms -------------------------------------------

void TFCadClie::BtIncPrazoFormaClick()
{
    // A false answer means the group does not open, so nothing on the screen is touched.
    if (!prazos_->BtIncPrazoFormaClick(estado_.Opcao, prazosLiberados_, formasLiberadas_))
        return;
    mostrarPrazosFormas();
    const bool botoes = TPrazosFormasCliente::BotoesHabilitados(estado_.Opcao);
    controles_.Habilitar(u"BtLimpaPrFr"_s, botoes);
    controles_.Habilitar(u"BtConfPrFr"_s, botoes);
    const QString focos[] = {u"CheckListPr"_s, u"CheckListFr"_s, u"BtCancelPrFr"_s};
    // The engine's answer picks the control and is held between 0 and 2, so a value outside cannot
    // read past the array; a 5, for example, would give the cancel button. The buttons are enabled
    // beforehand because the focus needs an enabled control.
    controles_.Focar(focos[qBound(0, prazos_->FocoAoAbrir(), 2)]);
}

void TFCadClie::mostrarPrazosFormas()
{
    // Setting a check mark fires itemChanged just as a click does. Without the flag, every item
    // filled in here would be reported to the engine and start another redraw.
    preenchendo_ = true;
    const QList<TItemPrazoForma>* itens[] = {&prazos_->CheckListPr(), &prazos_->CheckListFr()};
    QListWidget* listas[] = {checkListPr_, checkListFr_};
    for (int i = 0; i < 2; ++i) {
        // The lists are rebuilt from nothing each time, so marks the engine changed or refused
        // show correctly, but the current row of both lists is lost.
        listas[i]->clear();
        for (const TItemPrazoForma& item : *itens[i]) {
            auto* w = new QListWidgetItem(item.Texto, listas[i]);
            w->setFlags(w->flags() | Qt::ItemIsUserCheckable);
            w->setCheckState(item.Marcado ? Qt::Checked : Qt::Unchecked);
        }
    }
    controles_.Mostrar(u"GbPrazoForma"_s, prazos_->Visivel());
    preenchendo_ = false;
}
