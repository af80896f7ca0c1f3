/*
 * Builds the product register window and stands between its widgets and the engine in motor_: user
 * events reach the engine through handlers kept by control name, and the view methods read and
 * change the controls by name. The later methods open other screens and dialogs, several of which
 * talk back to the register through dialogos_. Construction order matters: pages are built,
 * signals connected, the engine's handlers entered, and FormCreate runs last. The destructor cuts
 * the handlers and closes the side windows before the members they use are gone.
 */
#include "registers/products/screens/f_cd_prod.h"

#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/sessao/tabela_acessos.h"
#include "model/produto/cadastro/screens/relacao_produto_unidade.h"
#include "model/produto/grades/col_prod_grade.h"
#include "model/produto/grades/prodgrade.h"
#include "model/produto/grades/screens/grade_baixar.h"
#include "model/produto/unidades/produnid.h"
#include "shell/pesquisa/screens/frm_local_produto.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/lista_generica.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "model/produto/cadastro/screens/busca_produto.h"
#include "model/produto/cadastro/screens/cd_pr_for.h"
#include "model/produto/cadastro/screens/conf_prod.h"
#include "model/produto/cadastro/screens/estoque_por_filial.h"
#include "model/produto/cadastro/screens/fre_fornecedor.h"
#include "model/produto/tabelas/screens/frame_marcas.h"
#include "model/produto/cadastro/screens/pro_produ.h"
#include "model/produto/cadastro/screens/prod_fot.h"
#include "model/produto/grades/screens/def_aut.h"
#include "model/produto/grades/screens/prod_grade.h"
#include "model/produto/precos/screens/calc_cust.h"
#include "model/produto/precos/screens/calcula_custo_venda_view.h"
#include "model/produto/precos/screens/calcula_preco_markup.h"
#include "model/produto/precos/screens/configuracao_calculo_manual_view.h"
#include "model/produto/fornecedores/fornece_dao.h"
#include "access/liberacao/screens/senha_alcada.h"
#include "registers/products/screens/dialogos_cad_prod.h"
#include "registers/products/controles_cad_prod.h"
#include "registers/products/aplicacoes_cad_prod.h"
#include "registers/products/banco_fiscal_cad_prod.h"
#include "registers/products/federais_cad_prod.h"
#include "registers/products/perfis_imposto_cad_prod.h"
#include "registers/products/complementos_cad_prod.h"
#include "registers/products/controle_serie_lote_cad_prod.h"
#include "registers/products/grades_cad_prod.h"
#include "registers/products/icms_cad_prod.h"
#include "registers/products/identificacao_cad_prod.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/precos_cad_prod.h"
#include "registers/products/substituicao_cad_prod.h"
#include "registers/products/unidades_derivados_cad_prod.h"
#include "registers/products/verificacao_cad_prod.h"
#include "registers/products/screens/montador_cad_prod.h"
#include "registers/taxes/screens/cd_men_tb.h"
#include "registers/taxes/screens/fcad_icms_produto_empresa.h"
#include "registers/taxes/screens/frm_aliquota_fcp.h"
#include "registers/taxes/screens/frm_codigo_beneficio.h"
#include "registers/taxes/icms_por_empresa.h"
#include "registers/taxes/screens/f_servico_atividade.h"
#include "registers/taxes/screens/frm_tribut_servico.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/screens/conf_pesq.h"
#include "shell/pesquisa/screens/filtro_fabr.h"
#include "shell/pesquisa/screens/filtro_gr.h"
#include "shell/pesquisa/screens/pesq_produto.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kItemMenuCadProd = u"CadPrd"_s;
const QString kTituloCadProd = u"Cadastro de Produtos"_s;
// Shown by the openers that find no routine registered for their screen.
const QString kRotinaNaoImplementadaCadProd = u"Rotina não implementada!"_s;

// The tab widget whose page W is, with the page's index; nullptr when W is
// no tab page.
QTabWidget* abasCadProd(const QWidget* W, int& Indice)
{
    // QTabWidget keeps its pages in an inner QStackedWidget, so a page's parent is that stack and
    // its grandparent the tab widget. A widget deeper inside a page fails the first cast and gives
    // nullptr with Indice -1.
    auto* pilha = W ? qobject_cast<QStackedWidget*>(W->parentWidget()) : nullptr;
    auto* abas = pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr;
    Indice = abas ? abas->indexOf(const_cast<QWidget*>(W)) : -1;
    return Indice >= 0 ? abas : nullptr;
}

// The grade kinds: a list whose items are ticked.
bool listaMarcavelCadProd(const QListWidget* L)
{
    // Judged by the first item alone, so an empty list counts as not tickable. Code that asks must
    // do so while the list still has its items.
    return L && L->count() > 0 && (L->item(0)->flags() & Qt::ItemIsUserCheckable);
}

// The mouse wheel anywhere in the program as the Up and Down arrow keys.
class RodaComoSetasCadProd : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        if (Evento->type() != QEvent::Wheel)
            return false;
        const auto* roda = static_cast<QWheelEvent*>(Evento);
        // The widget with the focus gets the key, not the one under the pointer. The object the
        // wheel event was sent to serves only when nothing has the focus.
        QWidget* alvo = QApplication::focusWidget();
        if (!alvo)
            alvo = qobject_cast<QWidget*>(Objeto);
        if (!alvo)
            return false;
        // One wheel event makes one key press whatever its size: a delta of 120 or 240 sends a
        // single Up, and a delta of zero or less sends Down.
        const int tecla = roda->angleDelta().y() <= 0 ? Qt::Key_Down : Qt::Key_Up;
        QKeyEvent seta(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(alvo, &seta);
        // Swallows the wheel event, so the widget does not scroll as well as receive the arrow
        // key.
        return true;
    }
};

}  // namespace

// The register window constructed last, or nullptr. Registrar's supplier source reads it, and the
// destructor clears it.
TFCdProd* TFCdProd::instancia_ = nullptr;

TFCdProd::TFCdProd(QWidget* Pai) : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoCadProd>(controles_, *this)
{
    setObjectName(u"FCdProd"_s);
    setWindowTitle(kTituloCadProd);
    dialogos_ = std::make_unique<TDialogosCadProd>(*this);
    // The engine keeps only references to the window until FormCreate.
    motor_ = std::make_unique<TMotorCadProd>(*this, *this, ConexaoPrincipal());
    servicoAtividade_ = std::make_unique<TFServicoAtividade>();
    // The widgets must exist before ligarEscolhas, which finds them by walking the window's
    // children, and before ligarMotor, which looks some of them up by name.
    montarTela();
    ligarEscolhas();
    ligarMotor();
    ligarEventos();
    instancia_ = this;
    protegido([this] { motor_->FormCreate(); });
}

TFCdProd::~TFCdProd()
{
    // No handler reaches the engine while it and the widgets go.
    encerrando_ = true;
    disconnect(qApp, nullptr, this, nullptr);
    // Signals that child widgets still emit while being destroyed then find no handler by their
    // name.
    escolhas_.clear();
    // Removing pages can change the current one, and the connected lambdas would call motor_.
    disconnect(paginas_, nullptr, this, nullptr);
    // The selection window works through dialogos_, which this window owns, so it has to be closed
    // while dialogos_ still exists.
    FecharSelecaoProdutos();
    if (fornecedores_)
        fornecedores_->close();
    if (perfilImposto_)
        perfilImposto_->Fechar();
    TfrmCodigoBeneficio::Liberar();
    // The wheel filter sits on the whole application, so it has to come off with the window that
    // installed it.
    InstalarRodaComoSetas(false);
    // The override cursor belongs to the application too and would stay after the window is gone.
    if (esperando_)
        CursorEspera(false);
    // A register opened later may have taken the pointer over; it is cleared only while it still
    // points here.
    if (instancia_ == this)
        instancia_ = nullptr;
}

// Enters the window in the menu registry and gives the supplier codes screen a source to ask. The
// source reads instancia_ at the moment it is called, not when it is registered.
void TFCdProd::Registrar()
{
    RegistrarTelaMenu(kItemMenuCadProd, [] { return new TFCdProd; });
    // The supplier codes screen starts on the product the open register
    // shows.
    Registro<TFCdPrFor::FonteCadastro>::registrar([]() -> std::optional<TFCdPrFor::TCadastroAberto> {
        if (!instancia_)
            return std::nullopt;
        const QString modo = instancia_->dialogos_->ModoCadastro();
        // The second value is true in modes "C" and "P" and false in the others, such as "I" and
        // "A".
        return TFCdPrFor::TCadastroAberto{instancia_->Texto(u"CodProd"_s), modo == u"C" || modo == u"P"};
    });
}

// ------------------------------------------------------------------- layout

void TFCdProd::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(0, 0, 0, 0);
    geral->setSpacing(2);

    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(u"PageProdutos"_s);
    controles_.Registrar(paginas_);
    // The order of this table is the order of the tabs. DadosIniciais must stay first, because
    // eventFilter takes page 0 as the one whose mouse moves go to the engine.
    const struct {
        const char16_t* nome;
        const char16_t* legenda;
        QWidget* (TFCdProd::*montar)();
    } paginas[] = {{u"DadosIniciais", u"Dados &Iniciais", &TFCdProd::montarDadosIniciais},
                   {u"DadosTributarios", u"Dados &Tributários", &TFCdProd::montarDadosTributarios},
                   {u"Precos", u"Preços/&Fornecedores", &TFCdProd::montarPrecos},
                   {u"CamposPessoais", u"Campos &Pessoais", &TFCdProd::montarCamposPessoais},
                   {u"TabAplic", u"&Aplicações", &TFCdProd::montarAplicacoes},
                   {u"TabComplementos", u"Complementos", &TFCdProd::montarComplementos}};
    for (const auto& p : paginas) {
        // Each page scrolls inside the fixed client area when its fields
        // need more room than the window gives.
        auto* rolagem = new QScrollArea;
        // The page's name goes on the scroll area, not on the widget with the fields. Looking up
        // "Precos" therefore gives the scroll area, and Habilitar and Habilitado step from it to
        // the inner widget.
        rolagem->setObjectName(QString::fromUtf16(p.nome));
        rolagem->setWidgetResizable(true);
        rolagem->setFrameShape(QFrame::NoFrame);
        rolagem->setWidget((this->*p.montar)());
        paginas_->addTab(rolagem, QString::fromUtf16(p.legenda));
        controles_.Registrar(rolagem);
    }
    geral->addWidget(paginas_, 1);
    geral->addWidget(montarPainelBotoes());

    barraStatus_ = new QStatusBar(this);
    barraStatus_->setObjectName(u"BarraStatus"_s);
    barraStatus_->setSizeGripEnabled(false);
    const int larguras[] = {150, 50};
    for (int i = 0; i < 2; ++i) {
        paineisStatus_[i] = new QLabel(barraStatus_);
        paineisStatus_[i]->setObjectName(u"PainelStatus"_s + QString::number(i));
        paineisStatus_[i]->setMinimumWidth(larguras[i]);
        // The index doubles as the stretch factor: panel 0 gets 0 and keeps near its width, panel
        // 1 gets 1 and takes the remaining room.
        barraStatus_->addWidget(paineisStatus_[i], i);
    }
    controles_.Registrar(barraStatus_);
    geral->addWidget(barraStatus_);

    // "Configurar Pesquisa" on the search button's right click.
    auto* pesquisa = static_cast<QPushButton*>(controles_.Controle(u"BtPesq"_s));
    auto* menu = new QMenu(pesquisa);
    auto* configurar = menu->addAction(u"Configurar Pesquisa"_s);
    configurar->setObjectName(u"ConfigurarPesquisa"_s);
    pesquisa->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a point relative to the button, while popup expects screen coordinates.
    connect(pesquisa, &QWidget::customContextMenuRequested, this,
            [menu, pesquisa](const QPoint& Ponto) { menu->popup(pesquisa->mapToGlobal(Ponto)); });
    // A menu action is not a widget, so ligarEscolhas does not find it. It is connected by hand to
    // the same route by name, and ligarMotor enters its handler.
    connect(configurar, &QAction::triggered, this, [this] { escolhaMudou(u"ConfigurarPesquisa"_s); });

    for (const char16_t* n : {u"BtProximo", u"BtAnterior", u"btExportar", u"BtRepetir"})
        controles_.Habilitar(QString::fromUtf16(n), false);
    for (const char16_t* n : {u"btExportar", u"btDadosECommerce"})
        controles_.Mostrar(QString::fromUtf16(n), false);
    // Set before ligarEscolhas connects the signals, so this first choice runs no handler.
    DefinirTexto(u"rdbRetirada"_s, u"S"_s);

    setFixedSize(655, 610);
}

// ------------------------------------------------------------------ handlers

void TFCdProd::LigarEscolha(const QString& Controle, std::function<void()> Tratador)
{
    controles_.Controle(Controle);
    // A second handler for the same control replaces the first; they do not add up.
    escolhas_.insert(Controle, std::move(Tratador));
}

// The one point where a control's event turns into a call. A control with no entry, or with an
// empty function, is passed over silently, so ligarEscolhas can connect controls before they have
// handlers.
void TFCdProd::escolhaMudou(const QString& Controle)
{
    const auto t = escolhas_.constFind(Controle);
    if (t != escolhas_.cend() && *t) {
        // Runs a copy, because the handler may itself change escolhas_ and so destroy the stored
        // function while it is running.
        const std::function<void()> tratador = *t;
        TFuncoesTela::ExecutarAvisandoFalha(tratador);
    }
}

void TFCdProd::ligarEscolhas()
{
    // A radio group runs its handler whenever its choice changes, whoever
    // changed it; a combo box, a check box and a button only when the user
    // acts (setting a combo in code runs no handler: the handlers refill and
    // reset their lists).
    for (QWidget* w : findChildren<QWidget*>()) {
        const QString nome = w->objectName();
        // findChildren also returns widgets that Qt creates inside others. Only a widget that is
        // itself the one registered under its name is connected.
        if (nome.isEmpty() || !controles_.Tem(nome) || controles_.Controle(nome) != w)
            continue;
        // The order of the casts matters: QRadioButton is also a QAbstractButton, so it has to be
        // tested before the general button branch, which would connect clicked and miss changes
        // made in code.
        if (auto* g = qobject_cast<TRadioGroup*>(w))
            connect(g, &TRadioGroup::escolhaMudou, this, [this, nome] { escolhaMudou(nome); });
        else if (auto* r = qobject_cast<QRadioButton*>(w))
            connect(r, &QRadioButton::toggled, this, [this, nome](bool Marcado) {
                // Moving a choice toggles two buttons, one off and one on. Acting on the marked
                // one alone gives a single call per change.
                if (Marcado)
                    escolhaMudou(nome);
            });
        else if (auto* c = qobject_cast<QComboBox*>(w))
            connect(c, &QComboBox::activated, this, [this, nome] { escolhaMudou(nome); });
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            connect(b, &QAbstractButton::clicked, this, [this, nome] { escolhaMudou(nome); });
        else if (auto* l = qobject_cast<QListWidget*>(w); listaMarcavelCadProd(l))
            connect(l, &QListWidget::itemChanged, this, [this, nome] { escolhaMudou(nome); });
    }
}

// Engine calls made from window events go through here, so that failures are handled in one place.
// A caller that needs an answer sets a default first, because the assignment inside Acao may not
// be reached.
void TFCdProd::protegido(const std::function<void()>& Acao)
{
    TFuncoesTela::ExecutarAvisandoFalha(Acao);
}

void TFCdProd::ligarMotor()
{
    TDialogosCadProd::TLigacoes& d = dialogos_->Ligacoes();
    // These read the engine when a dialog asks, so the answer follows later mode changes. They
    // rely on motor_ existing, which the constructor sees to before calling this method.
    d.Modo = [this] { return motor_->Estado().Opcao; };
    d.NivelAcesso = [this] { return motor_->Modos().NivelAcesso(); };

    // A plain pointer is enough for the handlers below, since motor_ owns the engine and the
    // destructor empties escolhas_ first.
    TMotorCadProd* m = motor_.get();
    const std::pair<const char16_t*, void (TMotorCadProd::*)()> botoes[] = {
        {u"BtInc", &TMotorCadProd::BtIncClick},          {u"BtAlt", &TMotorCadProd::BtAltClick},
        {u"BtExc", &TMotorCadProd::BtExcClick},          {u"BtCons", &TMotorCadProd::BtConsClick},
        {u"BtCancelar", &TMotorCadProd::BtCancelarClick}, {u"BtSair", &TMotorCadProd::BtSairClick},
        {u"BtOk", &TMotorCadProd::BtOkClick},            {u"BtRepetir", &TMotorCadProd::BtRepetirClick},
        {u"BtConfig", &TMotorCadProd::BtConfigClick},    {u"SbVoltar", &TMotorCadProd::SbVoltarClick},
        {u"cbxPropagar", &TMotorCadProd::cbxPropagarClick}, {u"BtPesq", &TMotorCadProd::BtPesqClick},
        {u"ConfigurarPesquisa", &TMotorCadProd::PesquisaClick}, {u"BtProcura", &TMotorCadProd::BtProcuraClick},
        {u"BtLista", &TMotorCadProd::BtListaClick},      {u"BtAnterior", &TMotorCadProd::BtAnteriorClick},
        {u"BtProximo", &TMotorCadProd::BtProximoClick}};
    // Entries go straight into the map by control name. The signals that look them up were already
    // connected by ligarEscolhas.
    for (const auto& [nome, acao] : botoes)
        escolhas_.insert(QString::fromUtf16(nome), [m, acao] { (m->*acao)(); });
    // The six include-message buttons open the tax messages screen.
    for (int i = 1; i <= 6; ++i)
        escolhas_.insert(u"BtIncluiMenTb"_s + QString::number(i), [m] { m->BtIncluiMenTb1Click(); });
    // The fields' own events and the buttons of the pages: ligarEventos.

    // The pointer over the first page shows its hint; the page control
    // taking the focus refreshes the caption.
    auto* inicial = static_cast<QScrollArea*>(controles_.Controle(u"DadosIniciais"_s))->widget();
    // Without tracking, Qt reports mouse moves only while a button is held down.
    inicial->setMouseTracking(true);
    inicial->installEventFilter(this);
    paginas_->installEventFilter(this);

    // The main pages: about to change (a click on a tab), changed.
    connect(paginas_, &QTabWidget::tabBarClicked, this, [this](int Indice) {
        // tabBarClicked comes before the page changes, but also for a click on the tab already in
        // front, which is no change. Pages switched by code or keyboard do not pass here, only
        // through currentChanged below.
        if (Indice != paginas_->currentIndex())
            protegido([this] { motor_->PageProdutosChanging(); });
    });
    connect(paginas_, &QTabWidget::currentChanged, this, [this] { protegido([this] { motor_->PageProdutosChange(); }); });
}

void TFCdProd::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // A spontaneous show comes from the window system, for instance when a minimized window is
    // restored. FormShow runs only for shows the program itself asks for.
    if (!Evento->spontaneous())
        protegido([this] { motor_->FormShow(); });
}

void TFCdProd::closeEvent(QCloseEvent* Evento)
{
    // Starts as true, so if FormClose ends without giving an answer the window can still be
    // closed.
    bool fecha = true;
    protegido([&] { fecha = motor_->FormClose(); });
    if (!fecha) {
        // An ignored close event keeps the window open, and the base class does not get to see it.
        Evento->ignore();
        return;
    }
    TFrmChildBasico::closeEvent(Evento);
}

bool TFCdProd::FormKeyDown(QKeyEvent* Evento)
{
    // Stored before the engine is called, so code run by the key can already read it.
    UltimaTecla = CodigoTecla(Evento);
    bool tratada = false;
    protegido([&] { tratada = motor_->FormKeyDown(Evento->key()); });
    // The engine sees a key twice at most: first as a key code, then, if not handled and
    // printable, as a character. Enter yields a control character, so it stops after the first
    // step.
    if (!tratada && !Evento->text().isEmpty() && Evento->text().at(0).isPrint()) {
        bool passa = true;
        protegido([&] { passa = motor_->FormKeyPress(Evento->text().at(0)); });
        // FormKeyPress answers whether the character may pass, the reverse of "handled".
        tratada = !passa;
    }
    // Esc never reaches the dialog's own handling, which would close it.
    return tratada || Evento->key() == Qt::Key_Escape;
}

// Watches events without swallowing them; the return value is left to the base class. The tests on
// motor_ and paginas_ cover events that arrive while the window is still being built.
bool TFCdProd::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Key-up anywhere in the window forgets the last key.
    if (Evento->type() == QEvent::KeyRelease && motor_ && Objeto->isWidgetType()
        && (Objeto == this || isAncestorOf(static_cast<QWidget*>(Objeto))))
        motor_->FormKeyUp();
    if (motor_ && Evento->type() == QEvent::MouseMove && paginas_
        && Objeto == static_cast<QScrollArea*>(paginas_->widget(0))->widget()) {
        // The position is relative to the page's inner widget, so it stays right when the page is
        // scrolled.
        const QPoint p = static_cast<QMouseEvent*>(Evento)->position().toPoint();
        protegido([&] { motor_->DadosIniciaisMouseMove(p.x(), p.y()); });
    }
    if (motor_ && Evento->type() == QEvent::FocusIn && Objeto == paginas_)
        protegido([this] { motor_->PageProdutosEnter(); });
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

// ------------------------------------------------------------------ the view

QString TFCdProd::Texto(const QString& Controle) const
{
    const QWidget* w = controles_.Controle(Controle);
    // Control kinds that hold their value in a special form are turned into text here; the rest is
    // left to controles_. A radio button reads as "S" or "N", the same letters DefinirTexto takes.
    if (auto* r = qobject_cast<const QRadioButton*>(w))
        return r->isChecked() ? u"S"_s : u"N"_s;
    if (auto* e = qobject_cast<const QLineEdit*>(w); e && !e->inputMask().isEmpty()) {
        // A code mask (blank "_": the account, the CFOPs) keeps the code
        // without its separators, as its column holds it; a date keeps its
        // blanks and separators.
        if (!e->inputMask().endsWith(u";_"_s))
            return e->displayText();
        // Drops everything but letters and digits: under a mask such as 9.999;_ the text 5.102 is
        // returned as 5102.
        QString codigo;
        for (const QChar c : e->text())
            if (c.isLetterOrNumber())
                codigo += c;
        return codigo;
    }
    if (auto* l = qobject_cast<const QListWidget*>(w); listaMarcavelCadProd(l)) {
        QString marcas;
        // One letter per item in list order: three items with the first and last ticked give
        // "SNS".
        for (int i = 0; i < l->count(); ++i)
            marcas += l->item(i)->checkState() == Qt::Checked ? u'S' : u'N';
        return marcas;
    }
    return controles_.Texto(Controle);
}

void TFCdProd::DefinirTexto(const QString& Controle, const QString& Valor)
{
    QWidget* w = controles_.Controle(Controle);
    if (auto* r = qobject_cast<QRadioButton*>(w)) {
        // Signals are not blocked here, so marking a button runs its handler. Qt ignores unmarking
        // the checked button of an exclusive group; the choice moves by setting "S" on another.
        r->setChecked(Valor == u"S");
        return;
    }
    if (auto* l = qobject_cast<QListWidget*>(w); listaMarcavelCadProd(l)) {
        const QSignalBlocker bloqueio(l);
        // Letter k sets item k. Where Valor is shorter than the list, mid gives an empty string
        // and the item is unticked: "S" on three items leaves only the first ticked.
        for (int k = 0; k < l->count(); ++k)
            l->item(k)->setCheckState(Valor.mid(k, 1) == u"S"_s ? Qt::Checked : Qt::Unchecked);
        return;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QSignalBlocker bloqueio(c);
        controles_.DefinirTexto(Controle, Valor);
        return;
    }
    controles_.DefinirTexto(Controle, Valor);
}

QStringList TFCdProd::Itens(const QString& Controle) const
{
    // For a radio group the items are the captions of its buttons, in index order.
    if (auto* g = qobject_cast<const TRadioGroup*>(controles_.Controle(Controle))) {
        QStringList itens;
        for (int i = 0; i < g->Count(); ++i)
            itens << g->Botao(i)->text();
        return itens;
    }
    return controles_.Itens(Controle);
}

bool TFCdProd::Habilitado(const QString& Controle) const
{
    const QWidget* w = controles_.Controle(Controle);
    int aba = -1;
    if (abasCadProd(w, aba)) {
        // Reads the inner widget because that is what Habilitar changes; the scroll area itself
        // would still report enabled. Qt also answers false here while a parent is disabled.
        if (auto* rolagem = qobject_cast<const QScrollArea*>(w); rolagem && rolagem->widget())
            return rolagem->widget()->isEnabled();
        return w->isEnabled();
    }
    return controles_.Habilitado(Controle);
}

void TFCdProd::Habilitar(const QString& Controle, bool Sim)
{
    // A page disabled keeps its tab, so a product shown can still be read
    // on it; only its fields close.
    QWidget* w = controles_.Controle(Controle);
    int aba = -1;
    if (abasCadProd(w, aba)) {
        // The scroll area stays enabled, so its scroll bars still work on a closed page.
        if (auto* rolagem = qobject_cast<QScrollArea*>(w); rolagem && rolagem->widget())
            rolagem->widget()->setEnabled(Sim);
        else
            w->setEnabled(Sim);
        return;
    }
    controles_.Habilitar(Controle, Sim);
}

void TFCdProd::Focar(const QString& Controle)
{
    QWidget* w = controles_.Controle(Controle);
    // A control on a page behind brings its page forward first.
    for (QWidget* p = w; p && p != this; p = p->parentWidget()) {
        int aba = -1;
        // A widget on a hidden page cannot take the focus. The walk goes from the control upwards,
        // so with nested tabs the inner page is chosen before the outer one.
        if (QTabWidget* abas = abasCadProd(p, aba))
            abas->setCurrentIndex(aba);
    }
    controles_.Focar(Controle);
}

int TFCdProd::Indice(const QString& Controle) const
{
    // A list answers its current row, which is -1 when no row is current.
    if (auto* l = qobject_cast<const QListWidget*>(controles_.Controle(Controle)))
        return l->currentRow();
    return controles_.Indice(Controle);
}

void TFCdProd::DefinirIndice(const QString& Controle, int Indice)
{
    QWidget* w = controles_.Controle(Controle);
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        // A row or combo index set by code must not look like a choice by the user. An index of -1
        // leaves nothing selected.
        const QSignalBlocker bloqueio(l);
        l->setCurrentRow(Indice);
        return;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QSignalBlocker bloqueio(c);
        c->setCurrentIndex(Indice);
        return;
    }
    // A radio group runs its handler, as the user's choice does.
    controles_.DefinirIndice(Controle, Indice);
}

void TFCdProd::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    QWidget* w = controles_.Controle(Controle);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Refilling a combo moves its current index; the blocker keeps that from reaching
        // connected handlers.
        const QSignalBlocker bloqueio(c);
        controles_.DefinirItens(Controle, Itens);
        return;
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        const QSignalBlocker bloqueio(l);
        // Asked before clear, since an emptied list no longer shows that its items were tickable.
        const bool marcavel = listaMarcavelCadProd(l);
        l->clear();
        for (const QString& t : Itens) {
            // Constructing the item with the list as parent appends it and hands it over to the
            // list.
            auto* item = new QListWidgetItem(t, l);
            if (marcavel) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                // Qt draws the tick box only once a check state is set; the flag alone does not
                // show one.
                item->setCheckState(Qt::Unchecked);
            }
        }
        return;
    }
    controles_.DefinirItens(Controle, Itens);
}

// An index outside the control's items answers false, as does a control that is neither a radio
// group, a combo box nor a list.
bool TFCdProd::ItemHabilitado(const QString& Controle, int Indice) const
{
    const QWidget* w = controles_.Controle(Controle);
    if (auto* g = qobject_cast<const TRadioGroup*>(w))
        return g->Botao(Indice) && g->Botao(Indice)->isEnabled();
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        // Single combo entries can be disabled through QStandardItemModel, which a QComboBox uses
        // by default. With another model the answer is false, and HabilitarItem does nothing.
        auto* m = qobject_cast<const QStandardItemModel*>(c->model());
        return m && m->item(Indice) && m->item(Indice)->isEnabled();
    }
    if (auto* l = qobject_cast<const QListWidget*>(w))
        return l->item(Indice) && (l->item(Indice)->flags() & Qt::ItemIsEnabled);
    return false;
}

// Switches one choice on or off and leaves the rest of the control alone. An index with no item is
// passed over without an error.
void TFCdProd::HabilitarItem(const QString& Controle, int Indice, bool Sim)
{
    QWidget* w = controles_.Controle(Controle);
    if (auto* g = qobject_cast<TRadioGroup*>(w)) {
        if (QRadioButton* b = g->Botao(Indice))
            b->setEnabled(Sim);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (auto* m = qobject_cast<QStandardItemModel*>(c->model()); m && m->item(Indice))
            m->item(Indice)->setEnabled(Sim);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        if (QListWidgetItem* i = l->item(Indice))
            i->setFlags(Sim ? i->flags() | Qt::ItemIsEnabled : i->flags() & ~Qt::ItemIsEnabled);
    }
}

void TFCdProd::MostrarAba(const QString& Pagina)
{
    QWidget* w = controles_.Controle(Pagina);
    int aba = -1;
    if (!abasCadProd(w, aba))
        throw EMovanta(u"O formulário não tem a página "_s + Pagina + u"."_s);
    // An inner page brings its outer page forward first (the outer page's
    // own handlers run before the inner page is chosen).
    QList<std::pair<QTabWidget*, int>> cadeia;
    // Climbing meets the inner page first, so each find is put at the front and the chain runs
    // from outside in. For a page nested in Precos it holds the main tabs with index 2, then the
    // inner tabs with the page's index.
    for (QWidget* p = w; p && p != this; p = p->parentWidget())
        if (QTabWidget* abas = abasCadProd(p, aba))
            cadeia.prepend({abas, aba});
    for (const auto& [abas, indice] : cadeia)
        abas->setCurrentIndex(indice);
}

QString TFCdProd::AbaAtual(const QString& Controle) const
{
    auto* abas = qobject_cast<const QTabWidget*>(controles_.Controle(Controle));
    if (!abas)
        throw EMovanta(u"O controle "_s + Controle + u" não é um conjunto de páginas."_s);
    // The answer is the page's object name, not its caption: "Precos", not the text on the tab. It
    // can be passed back to MostrarAba.
    return abas->currentWidget() ? abas->currentWidget()->objectName() : QString();
}

void TFCdProd::DefinirNegrito(const QString& Controle, bool Sim)
{
    QWidget* w = controles_.Controle(Controle);
    QFont f = w->font();
    // Changes a copy of the control's present font, so family and size are kept.
    f.setBold(Sim);
    w->setFont(f);
}

// Unlike a disabled control, a read-only one can still be selected, copied from and scrolled.
// Grids have no such switch in Qt, so their edit triggers are taken away and later put back as a
// fixed set. Kinds with no branch here raise an error.
void TFCdProd::DefinirSomenteLeitura(const QString& Controle, bool Sim)
{
    QWidget* w = controles_.Controle(Controle);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(Sim);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setReadOnly(Sim);
    else if (auto* g = qobject_cast<QAbstractItemView*>(w))
        g->setEditTriggers(Sim ? QAbstractItemView::NoEditTriggers
                               : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                     | QAbstractItemView::AnyKeyPressed);
    else
        throw EMovanta(u"O controle "_s + Controle + u" não se torna somente leitura."_s);
}

void TFCdProd::DefinirDecimais(const QString& Controle, int Decimais)
{
    auto* n = qobject_cast<TNumEdit*>(controles_.Controle(Controle));
    if (!n)
        throw EMovanta(u"O controle "_s + Controle + u" não é um campo numérico."_s);
    n->SetDecimals(Decimais);
}

void TFCdProd::Posicionar(const QString& Controle, int Esquerda)
{
    // Fields laid out in rows keep their row's place: the position asked is
    // kept and a field placed freely moves there.
    QWidget* w = controles_.Controle(Controle);
    w->setProperty("esquerdaCadProd", Esquerda);
    // A layout would put the field back at its next pass, so move is used only where the parent
    // has none. The height on the page stays as it was.
    if (!w->parentWidget() || !w->parentWidget()->layout())
        w->move(Esquerda, w->y());
}

void TFCdProd::DefinirLargura(const QString& Controle, int Largura)
{
    controles_.Controle(Controle)->setFixedWidth(Largura);
}

QString TFCdProd::Status(int Painel) const
{
    // There are two panels, 0 and 1. Another number reads as empty here and is ignored by
    // DefinirStatus.
    return Painel >= 0 && Painel < 2 ? paineisStatus_[Painel]->text() : QString();
}

void TFCdProd::DefinirStatus(int Painel, const QString& Texto)
{
    if (Painel >= 0 && Painel < 2)
        paineisStatus_[Painel]->setText(Texto);
}

void TFCdProd::DefinirTitulo(const QString& Titulo)
{
    setWindowTitle(Titulo);
}

QStringList TFCdProd::ColunasGrade(const QString& Controle) const
{
    // The column names are kept as a property on the grid itself, in column order. Linhas and
    // DefinirLinhas pair name c with column c, so the list has to match the order of the grid's
    // columns.
    return controles_.Controle(Controle)->property(kPropriedadeColunasCadProd).toStringList();
}

QList<TLinhaGradeCadProd> TFCdProd::Linhas(const QString& Controle) const
{
    auto* g = qobject_cast<const QTableWidget*>(controles_.Controle(Controle));
    if (!g)
        throw EMovanta(u"O controle "_s + Controle + u" não é uma grade."_s);
    const QStringList colunas = ColunasGrade(Controle);
    QList<TLinhaGradeCadProd> linhas;
    for (int l = 0; l < g->rowCount(); ++l) {
        TLinhaGradeCadProd linha;
        for (int c = 0; c < colunas.size(); ++c) {
            const QTableWidgetItem* i = g->item(l, c);
            // A cell that was never filled has no item and is read as an empty string, so a row
            // always carries all its column names.
            linha.insert(colunas[c], i ? i->text() : QString());
        }
        linhas << linha;
    }
    return linhas;
}

void TFCdProd::DefinirLinhas(const QString& Controle, const QList<TLinhaGradeCadProd>& Linhas)
{
    auto* g = qobject_cast<QTableWidget*>(controles_.Controle(Controle));
    if (!g)
        throw EMovanta(u"O controle "_s + Controle + u" não é uma grade."_s);
    const QStringList colunas = ColunasGrade(Controle);
    // The column names of all rows are checked before the grid is touched, so an unknown name
    // raises the error and leaves the old contents in place.
    for (const TLinhaGradeCadProd& linha : Linhas)
        for (auto c = linha.cbegin(); c != linha.cend(); ++c)
            if (!colunas.contains(c.key()))
                throw EMovanta(u"A grade "_s + Controle + u" não tem a coluna "_s + c.key() + u"."_s);
    // Filling cells would otherwise emit change signals as if the user had typed them.
    const QSignalBlocker bloqueio(g);
    // Sets the exact row count, so surplus old rows go. The remaining cells are overwritten below;
    // a column missing from a row becomes empty text, and setItem frees the item it replaces.
    g->setRowCount(static_cast<int>(Linhas.size()));
    for (int l = 0; l < Linhas.size(); ++l)
        for (int c = 0; c < colunas.size(); ++c)
            g->setItem(l, c, new QTableWidgetItem(Linhas[l].value(colunas[c])));
}

int TFCdProd::LinhaAtual(const QString& Controle) const
{
    auto* g = qobject_cast<const QTableWidget*>(controles_.Controle(Controle));
    return g ? g->currentRow() : -1;
}

void TFCdProd::DefinirLinhaAtual(const QString& Controle, int Linha)
{
    // A negative row clears the current cell by passing -1 for the column too. Otherwise the
    // current column is kept, or column 0 is taken when there was none.
    if (auto* g = qobject_cast<QTableWidget*>(controles_.Controle(Controle)))
        g->setCurrentCell(Linha, Linha < 0 ? -1 : qMax(0, g->currentColumn()));
}

// ------------------------------------------------------------------ the port

void TFCdProd::MoverSegmentoST()
{
    // The segment fields of the substitution page go onto the per-state
    // page, above its grid.
    QWidget* segmento = controles_.Controle(u"pnlSegmentoST"_s);
    QWidget* destino = controles_.Controle(u"pnlSegmento"_s);
    // Already moved by an earlier call, so calling this again changes nothing.
    if (segmento->parentWidget() == destino)
        return;
    segmento->setParent(destino);
    // Index 0 puts the fields above what the target already holds. The cast requires the target
    // panel to have a box layout.
    static_cast<QBoxLayout*>(destino->layout())->insertWidget(0, segmento);
    // Qt hides a widget when its parent changes, so it has to be shown again.
    segmento->show();
}

// Asking twice for the same state does nothing, so there is at most one filter per window and the
// destructor can call this without checking.
void TFCdProd::InstalarRodaComoSetas(bool Sim)
{
    if (Sim && !rodaComoSetas_) {
        rodaComoSetas_ = new RodaComoSetasCadProd(this);
        qApp->installEventFilter(rodaComoSetas_);
    } else if (!Sim && rodaComoSetas_) {
        // Taken off the application before it is deleted, and the pointer reset so that a later
        // call can install a new one.
        qApp->removeEventFilter(rodaComoSetas_);
        delete rodaComoSetas_;
        rodaComoSetas_ = nullptr;
    }
}

bool TFCdProd::JanelaAtiva()
{
    // Inside the main area the sub-window decides, since the top-level window is active for all of
    // its sub-windows alike. Outside it the window's own state is used.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* area = sub->mdiArea())
            return area->activeSubWindow() == sub;
    return isActiveWindow();
}

void TFCdProd::ProcessarEventos()
{
    // Pending events are handled before this returns, so other handlers of the window can run in
    // the middle of the caller's step.
    QApplication::processEvents();
}

void TFCdProd::CursorEspera(bool Sim)
{
    // Qt stacks override cursors, so two sets would need two restores. Acting only on a change
    // keeps them paired, and repeated calls do no harm.
    if (Sim == esperando_)
        return;
    esperando_ = Sim;
    if (Sim)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFCdProd::Bipe()
{
    QApplication::beep();
}

void TFCdProd::DefinirPausaDica(int Milissegundos)
{
    // A value of zero or less becomes -1, with which Qt works out the duration from the length of
    // the hint.
    for (QWidget* w : findChildren<QWidget*>())
        w->setToolTipDuration(Milissegundos > 0 ? Milissegundos : -1);
}

// Empties the registered fields by kind. Radio buttons, tick lists and grids have no branch here
// and keep what they show, so a caller that wants them reset must do it separately.
void TFCdProd::LimparCampos()
{
    for (QWidget* w : findChildren<QWidget*>()) {
        const QString nome = w->objectName();
        if (nome.isEmpty() || !controles_.Tem(nome) || controles_.Controle(nome) != w)
            continue;
        // Tested before the line edit branch, so a numeric field goes to zero instead of to empty
        // text.
        if (auto* n = qobject_cast<TNumEdit*>(w)) {
            n->SetValue(0);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // The edit box inside an editable combo is left alone; the combo branch resets the
            // whole control.
            if (!qobject_cast<QComboBox*>(e->parentWidget()))
                e->clear();
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            m->clear();
        } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
            // These two boxes keep their mark through a clearing.
            if (nome != u"chkEscalaRelevante" && nome != u"chkSemGtin")
                k->setChecked(false);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // Going to "nothing chosen" must not run handlers connected to the combo's index.
            const QSignalBlocker bloqueio(c);
            c->setCurrentIndex(-1);
        }
    }
    // The activity links of the product cleared go with its fields: a new
    // product never takes those of the one shown before it.
    if (servicoAtividade_)
        servicoAtividade_->Limpar();
}

// Climbs from the focused widget to the window, so a grid at some level above it is found.
bool TFCdProd::FocoEmGrade()
{
    // A cell's editor is the grid's too.
    for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget())
        if (qobject_cast<QTableWidget*>(w))
            return true;
    return false;
}

bool TFCdProd::FocoEmListaMarcavel()
{
    return listaMarcavelCadProd(qobject_cast<QListWidget*>(focusWidget()));
}

bool TFCdProd::FocoEmGradeSTPorUF()
{
    // Here the grid itself must have the focus: while a cell editor is open the answer is false,
    // though FocoEmGrade says true.
    return focusWidget() && focusWidget() == controles_.Controle(u"dbgSTPorUF"_s);
}

void TFCdProd::AvancarGradeSTPorUF()
{
    auto* g = static_cast<QTableWidget*>(controles_.Controle(u"dbgSTPorUF"_s));
    const int coluna = g->currentColumn();
    // Steps one cell to the right, and from the last column to column 1 of the next row, skipping
    // column 0. With four columns, (0,3) leads to (1,1); the last cell of the grid stays put. With
    // no current cell, -1 + 1 and the lower limit of 0 give (0,0).
    if (coluna + 1 < g->columnCount())
        g->setCurrentCell(qMax(0, g->currentRow()), coluna + 1);
    else if (g->currentRow() + 1 < g->rowCount())
        g->setCurrentCell(g->currentRow() + 1, 1);
}

QString TFCdProd::ListaAberta()
{
    // A combo box counts as open while its drop-down view is visible. The result is its control
    // name, ready for FecharLista, or empty when none is open.
    for (QComboBox* c : findChildren<QComboBox*>())
        if (c->view() && c->view()->isVisible() && controles_.Tem(c->objectName()))
            return c->objectName();
    return {};
}

void TFCdProd::FecharLista(const QString& Controle)
{
    if (auto* c = qobject_cast<QComboBox*>(controles_.Controle(Controle)))
        c->hidePopup();
}

QString TFCdProd::BuscarDadosProduto()
{
    TFBuscaProduto busca(this);
    // Starts empty, so a search that sets no code is answered with an empty string.
    QString codigo;
    busca.Executa(ConexaoPrincipal(), false, codigo);
    return codigo;
}

// The result is passed through a shared object that is reset first; without that, a search closed
// with no choice would return the product of an earlier one.
QString TFCdProd::PesquisarProduto()
{
    // The search frees itself when it closes; its answer outlives it.
    ResultadoPesqProduto() = TResultadoPesqProduto();
    auto* pesquisa = new TFPesqProduto(this);
    pesquisa->MostraInativos = true;
    pesquisa->MostraFiltrosInativos = true;
    pesquisa->IgnoraSomenteCodBarra = true;
    pesquisa->exec();
    return ResultadoPesqProduto().CodProdPesq;
}

void TFCdProd::ConfigurarPesquisa()
{
    TFConfPesq::Exibe();
}

void TFCdProd::mostrarFilha(QWidget* Janela)
{
    // The window deletes itself on closing, so callers must not delete it. In the main area its
    // sub-window frame gets the same setting, so that no empty frame is left behind.
    Janela->setAttribute(Qt::WA_DeleteOnClose);
    if (QMdiArea* area = AreaPrincipal()) {
        QMdiSubWindow* sub = area->addSubWindow(Janela);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        Janela->show();
        sub->show();
        area->setActiveSubWindow(sub);
    } else {
        Janela->show();
    }
}

void TFCdProd::AbrirSelecaoProdutos(int Tag)
{
    // Keeps one selection window: a second request reuses it and only switches its mode. Tag 1
    // turns Consulta on, other values turn it off.
    if (!selecao_) {
        selecao_ = new TFProProdu(dialogos_.get());
        selecao_->Consulta = Tag == 1;
        mostrarFilha(selecao_);
    } else {
        selecao_->Consulta = Tag == 1;
        // Inside the main area the sub-window is what may be minimized, so it is restored before
        // the window is shown and activated.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(selecao_->parentWidget()))
            sub->showNormal();
        selecao_->show();
        selecao_->activateWindow();
    }
}

void TFCdProd::FecharSelecaoProdutos()
{
    if (selecao_)
        selecao_->close();
}

void TFCdProd::AbrirConfiguracaoProduto()
{
    TFConfProd::Configurar(dialogos_.get(), this);
}

void TFCdProd::AbrirMensagensTributarias()
{
    AbrirTelaForm(TFCdMenTb::NomeForm());
}

void TFCdProd::AbrirCadastroForm(const QString& NomeForm)
{
    AbrirTelaForm(NomeForm);
}

void TFCdProd::MostrarJanela()
{
    // Restoring the sub-window comes first, since raising the contents of a minimized one would
    // not bring it into view.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->showNormal();
    show();
    raise();
    activateWindow();
}

void TFCdProd::AbrirSegmentosMercado()
{
    AbrirTelaForm(u"TCdSegm"_s);
}

std::unique_ptr<TColTributIcmsEmpresa> TFCdProd::EditarIcmsPorEmpresa(std::unique_ptr<TColTributIcmsEmpresa> Lista,
                                                                      const QString& CodProd)
{
    // The list is edited in place and the same object is handed back, so ownership goes in and out
    // with the call. Lista must not be null.
    TFCadIcmsProdutoEmpresa::Editar(*Lista, CodProd, this);
    return Lista;
}

void TFCdProd::AbrirAliquotaFCP(const QString& CodProd)
{
    TfrmAliquotaFCP::Executar(true, true, {CodProd});
}

void TFCdProd::CarregarServicoAtividade(const QString& CodProd, bool Copiando)
{
    servicoAtividade_->Limpar();
    // The copy flag is set after the clearing and before the loading, so Carregar runs with the
    // flag of this product.
    servicoAtividade_->Dados().CopiandoProduto = Copiando;
    servicoAtividade_->Carregar(CodProd, false, QString(), QString());
}

void TFCdProd::PrepararCopiaServicoAtividade(const QString& Modo, const QString& Descricao)
{
    servicoAtividade_->Dados().Modo = Modo;
    // With no description only the mode changes, and what is already loaded stays.
    if (!Descricao.isEmpty())
        servicoAtividade_->Carregar(QString(), false, Descricao, QString());
}

void TFCdProd::DefinirModoServicoAtividade(const QString& Modo)
{
    servicoAtividade_->Dados().Modo = Modo;
}

void TFCdProd::MostrarServicoAtividade(const QString& Modo, const QString& CodProd, const QString& TipoProd,
                                       const QString& Descricao)
{
    servicoAtividade_->Dados().Modo = Modo;
    // The second argument is true as soon as a product code or a description is given, and false
    // when both are empty.
    servicoAtividade_->Carregar(CodProd, !CodProd.isEmpty() || !Descricao.isEmpty(), Descricao, TipoProd);
}

bool TFCdProd::PossuiAtividadeServico()
{
    return servicoAtividade_->Dados().PossuiAtividade();
}

void TFCdProd::GravarServicoAtividade(const QString& CodProd, TSQLConnection* Conexao)
{
    TServicoAtividadeBO& dados = servicoAtividade_->Dados();
    // The links take the product's code before they are written. They go through the connection
    // passed in, so they belong to whatever transaction the caller has open on it.
    dados.AtribuirCodigo(CodProd);
    dados.GravarNaTransacao(Conexao);
}

QString TFCdProd::ExibirTributacaoServico()
{
    QString codigo;
    TFrmTributServico::Selecionar(this, codigo);
    return codigo;
}

void TFCdProd::CarregarMarcas()
{
    static_cast<TFrameMarcas*>(controles_.Controle(u"frmMarcas"_s))->Carrega();
}

bool TFCdProd::ValidarMarca()
{
    return static_cast<TFrameMarcas*>(controles_.Controle(u"frmMarcas"_s))->ValidaMarca();
}

void TFCdProd::btnIncluiMarcaClick()
{
    auto* marcas = static_cast<TFrameMarcas*>(controles_.Controle(u"frmMarcas"_s));
    // The code is kept aside because the button's handler and the events processed after it may
    // change the field.
    const QString codigo = marcas->edtCodMarca->text();
    marcas->btnIncluiMarcaClick();
    ProcessarEventos();
    // Qt reports no text change when the same text is set again. Clearing first makes sure the
    // code coming back counts as a change.
    marcas->edtCodMarca->clear();
    marcas->edtCodMarca->setText(codigo);
}

bool TFCdProd::ValidarFornecedorPrincipal()
{
    auto* fornecedor = static_cast<TFreFornecedor*>(controles_.Controle(u"FramePrincipalFornec"_s));
    // No last-key address: the engine runs the check when the frame is left
    // with Enter, the frame does not run it a second time.
    fornecedor->Configura(motor_->Contexto().Conexao, static_cast<QAbstractButton*>(controles_.Controle(u"BtOk"_s)),
                          false, nullptr, true);
    // Valida runs after Configura on each call, so the check uses the engine's connection as it is
    // now.
    return fornecedor->Valida();
}

namespace {

std::optional<TCodigoDescricaoCadProd> escolhaCadProd(const QString& Codigo, const QString& Descricao)
{
    // Both search methods below share this rule: a blank code means nothing was chosen. The spaces
    // are trimmed for the test only; the code is returned as it came.
    if (Codigo.trimmed().isEmpty())
        return std::nullopt;
    return TCodigoDescricaoCadProd{Codigo, Descricao};
}

}  // namespace

std::optional<TCodigoDescricaoCadProd> TFCdProd::LocalizarGrupo()
{
    QString codigo;
    QString descricao;
    // The search fills both strings. They start empty, so leaving it without a choice gives no
    // value through escolhaCadProd.
    TFFiltroGr::Localiza(motor_->Contexto().Conexao, codigo, descricao);
    return escolhaCadProd(codigo, descricao);
}

std::optional<TCodigoDescricaoCadProd> TFCdProd::LocalizarFabricante()
{
    QString codigo;
    QString descricao;
    TFFiltroFabr::Localiza(codigo, descricao);
    return escolhaCadProd(codigo, descricao);
}

QByteArray TFCdProd::EscolherFotoProduto(const QByteArray& Foto)
{
    TFProdFot foto(dialogos_.get(), this);
    return foto.Executa(Foto);
}

void TFCdProd::AbrirListaBusca(const QString& Controle)
{
    if (auto* c = qobject_cast<QComboBox*>(controles_.Controle(Controle)))
        c->showPopup();
}

QString TFCdProd::NivelAcessoTela(const QString& NomeForm)
{
    return FNivelAcessoNomeForm(NomeForm);
}

void TFCdProd::AbrirEtiquetasProduto()
{
    // The screen is reached through a registry entry instead of a direct call, so this window does
    // not depend on it. With nothing registered the user gets a message.
    if (const auto& abrir = Registro<AbridorEtiquetasProduto>::atual())
        abrir();
    else
        TMessageUtil::MostrarInformacao(kRotinaNaoImplementadaCadProd);
}

void TFCdProd::AbrirVideoTreinamento(const QString& NomeTela)
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), NomeTela);
}

void TFCdProd::AbrirRelacaoProdutoUnidade(TColProdunid& Unidades, const QString& CodProd, const QString& Unidade,
                                          bool PrecoPorFilial, const QString& Descricao)
{
    // The dialog replaces the list it is given on OK: the register's list
    // takes the new rows.
    auto lista = std::make_unique<TColProdunid>();
    // Copies the units one by one, so edits in the dialog do not touch the register's own objects
    // until they are accepted.
    for (int i = 0; i < Unidades.Count(); ++i)
        lista->Adicionar(new TProdunid(*Unidades.GetItem(i)));
    // Kept to tell the outcomes apart: the same list object after the dialog means no replacement,
    // and the register's units stay as they are.
    TColProdunid* antes = lista.get();
    TfrmRelProdUnid::Executa(lista, CodProd, Unidade, PrecoPorFilial, Descricao, this);
    if (lista.get() == antes)
        return;
    // The caller holds a reference to Unidades, so that object stays and only its contents are
    // exchanged. Removing at index 0 works until it is empty because the rest moves up.
    while (Unidades.Count() > 0)
        Unidades.Remover(0);
    // Extrair takes the unit out of the dialog's list and Adicionar passes it to the register's,
    // so units are moved, not copied. A list replaced by null leaves the register with no units.
    while (lista && lista->Count() > 0)
        Unidades.Adicionar(lista->Extrair(0));
}

bool TFCdProd::PesquisarProdutoBaixar(QString& CodProd, QString& Descricao)
{
    const QString codigo = PesquisarProduto();
    // Without a choice the two output strings keep the values the caller gave them.
    if (codigo.trimmed().isEmpty())
        return false;
    CodProd = codigo;
    // The description comes from the shared search result, so it has to be read before another
    // search resets it.
    Descricao = ResultadoPesqProduto().DescProdPesq;
    return true;
}

void TFCdProd::AbrirGradeBaixar(TColProdGrade& Relacao, int TipoGrade, const QStringList& Grades,
                                const QString& CodProdBaixa, const QString& CodProd)
{
    TFGradeBaixar dialogo(this);
    dialogo.FRelacionarGrades(ConexaoPrincipal(), Relacao, TipoGrade, Grades, CodProdBaixa, CodProd);
}

void TFCdProd::AbrirEstoquePorLocal(const QString& CodProd, const QString& CodEmpresa)
{
    // The order here is product, then company; AbrirReservasProduto takes company, then product.
    // Both are plain strings, so the compiler will not notice a swap.
    if (const auto& abrir = Registro<AbridorEstoquePorLocal>::atual())
        abrir(CodProd, CodEmpresa);
    else
        TMessageUtil::MostrarInformacao(kRotinaNaoImplementadaCadProd);
}

void TFCdProd::AbrirReservasProduto(const QString& CodEmpresa, const QString& CodProd)
{
    if (const auto& abrir = Registro<AbridorReservasProduto>::atual())
        abrir(CodEmpresa, CodProd);
    else
        TMessageUtil::MostrarInformacao(kRotinaNaoImplementadaCadProd);
}

void TFCdProd::AbrirLocalizacoesProduto(const QString& CodEmpresa, const QString& CodProd)
{
    TFrmLocalProduto::Exibe(CodEmpresa, CodProd);
}

void TFCdProd::AbrirCalculoCusto()
{
    // No values are passed here: the calculator reads the register's fields and sets cost and
    // prices through dialogos_.
    TFCalcCust::Executar(dialogos_.get(), this);
}

bool TFCdProd::MostrarCalculoMarkup(TValoresMarkup& Valores, int DecimaisPreco, const QString& Descricao,
                                    const QString& CodGrupo, const QString& CodProd)
{
    const std::optional<TValoresMarkup> calculados =
        TfrmCalcPcoMarkup::Calcula(Valores, DecimaisPreco, Descricao, CodGrupo, CodProd);
    // Without a result Valores is left unchanged, so the caller can go on using it.
    if (!calculados)
        return false;
    Valores = *calculados;
    return true;
}

std::optional<TPrecoCustoVendaCalculado> TFCdProd::MostrarCalculoCustoVenda(const QString& CodProd,
                                                                            const QString& Descricao)
{
    // The calculation window gets its outside needs as functions: the supplier's name, the release
    // and the settings dialog. They capture this window, which is safe to use because the
    // calculation window lives only within this call.
    TServicosCalculoCustoVenda servicos;
    servicos.NomeFornecedor = [](const QString& CodFornecedor) {
        const std::unique_ptr<TFornece> fornecedor =
            TForneceDao(ConexaoPrincipal()).RetornaPorCodigo(CodFornecedor);
        // A code with no supplier gives an empty name instead of an error.
        return fornecedor ? fornecedor->GetNome() : QString();
    };
    // The settings open only after a supervisor's release.
    servicos.AutorizarSupervisor = [this] {
        TFSenhaAlcada alcada(this);
        alcada.Mostrar();
        return alcada.Liberado;
    };
    servicos.AbrirConfiguracoes = [this] {
        TfrmConfigCalculoManual configuracoes(this);
        configuracoes.Executa();
    };
    TfrmCalculaCustoVenda calculo(std::move(servicos), this);
    calculo.CodProd = CodProd;
    calculo.DescricaoProduto = Descricao;
    calculo.Executa();
    // An empty optional tells the caller that no price was calculated, which is different from a
    // price of zero.
    if (!calculo.PrecoCustoVenda)
        return std::nullopt;
    return *calculo.PrecoCustoVenda;
}

void TFCdProd::AbrirEstoquePorFilial(const QString& CodProd)
{
    TFEstoquePorFilial estoque(dialogos_.get(), ConexaoPrincipal(), this);
    estoque.Executa(CodProd);
}

bool TFCdProd::AbrirGradesProduto(bool Composta)
{
    // The dialogs edit the grade lists the register keeps for the product.
    TListasGradeCadProd& produto = motor_->Grades().Listas();
    // The grade dialogs work on the adapter's lists, not on the engine's. The five lists are
    // copied over before the dialog and copied back after it; a new list needs a line in both
    // blocks.
    TListasGrade& dialogo = dialogos_->ListasGrade();
    dialogo.Codigos = produto.GradesProduto;
    dialogo.CodBarras = produto.CodBarraGrade;
    dialogo.Precos = produto.PrecoGrade;
    dialogo.Ativas = produto.GradeAtiva;
    dialogo.Ecommerce = produto.GradeECommerce;
    const bool mudou = Composta ? TFDefAut::FDefinirGradesCompostas(dialogos_.get(), this)
                                : TFProdGrade::FDefinirGrades(dialogos_.get(), this);
    // Copied back whatever mudou says, so the register takes the lists as the dialog left them.
    // The return value only passes on the dialog's own answer.
    produto.GradesProduto = dialogo.Codigos;
    produto.CodBarraGrade = dialogo.CodBarras;
    produto.PrecoGrade = dialogo.Precos;
    produto.GradeAtiva = dialogo.Ativas;
    produto.GradeECommerce = dialogo.Ecommerce;
    return mudou;
}

void TFCdProd::AbrirFornecedoresProduto()
{
    // A window already open is brought forward as it is; a second one is not created.
    if (fornecedores_) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(fornecedores_->parentWidget()))
            sub->showNormal();
        fornecedores_->show();
        fornecedores_->activateWindow();
        return;
    }
    // Nothing is handed over here. The screen can learn the product on display through the source
    // entered by Registrar.
    fornecedores_ = new TFCdPrFor;
    mostrarFilha(fornecedores_);
}

bool TFCdProd::PerguntarInconsistencias(const QString& Pergunta, const QList<TInconsistenciaCadProd>& Linhas)
{
    // The shared window may still hold another screen's rows; whatever the
    // answer (or an error), it is emptied and freed.
    struct Liberar {
        ~Liberar() { TfrmListaGenerica::Destruir(); }
    } liberar;
    // The rows added next must be the only ones in the question, so the shared window is emptied
    // before use as well as after.
    TfrmListaGenerica::Limpar();
    for (const TInconsistenciaCadProd& l : Linhas)
        TfrmListaGenerica::Adicionar(l.Codigo, l.Descricao, l.Problema, l.Recomendacao, 1);
    TfrmListaGenerica::PrepararConfirmacao(false, Pergunta);
    TfrmListaGenerica* lista = TfrmListaGenerica::frmListaGenerica();
    // Without a window there is nothing to ask and the answer is yes. Otherwise only an accepted
    // dialog counts as yes, so closing it means no.
    return !lista || dialogoModal::executar(*lista) == QDialog::Accepted;
}
