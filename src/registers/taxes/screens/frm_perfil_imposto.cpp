/*
 * Builds the tax profile window and ties its widgets to TMotorPerfilImposto, which receives the
 * window itself as both its view and its port. User actions travel from Qt signals, the event
 * filter or the Tecla handlers into the engine or its Tributacoes() part, run inside protegido.
 * The engine answers through the view methods, which look controls up by object name in
 * controles_, so those names are the shared contract. The static instancia_ lets other screens
 * open or reuse the window. Construction order matters: widgets first, then the engine, then the
 * signal connections.
 */
#include "registers/taxes/screens/frm_perfil_imposto.h"

#include "access/liberacao/screens/senha_alcada.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/sessao/screens/nivel_acesso_form.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "registers/taxes/perfil/motor_perfil_imposto.h"
#include "registers/taxes/screens/frm_perfil_imposto_config.h"
#include "registers/taxes/screens/frm_perfil_imposto_pesq.h"
#include "registers/taxes/screens/impostos_tributacao_tela.h"
#include "registers/taxes/screens/lista_perfil_imposto.h"
#include "registers/taxes/screens/perfil/painel_tributacao_uf.h"
#include "registers/taxes/screens/perfil/painel_tributacoes_gerais.h"
#include "shell/menu/screens/menu_itens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLarguraPerfilImposto = 1000;
constexpr int kAlturaPerfilImposto = 640;
// Registrar and the two static openers share this key; if they differed, AbrirTelaMenu would not
// reach the factory that fills instancia_.
const QString kItemMenuPerfilImposto = u"PerfImpo"_s;

// Makes an empty read-only grid with one column per title. Since cells cannot be edited, changes
// come only through the double click and key handlers. The last column stretches, which is why
// callers set widths for the earlier ones only.
QTableWidget* gradePerfilImposto(QWidget* Dono, const QString& Nome, const QStringList& Titulos)
{
    auto* g = new QTableWidget(0, static_cast<int>(Titulos.size()), Dono);
    g->setObjectName(Nome);
    g->setHorizontalHeaderLabels(Titulos);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

}  // namespace

// Set by the constructor and cleared by the destructor, so it is null while no window exists; the
// static openers test it before each use.
TfrmPerfilImposto* TfrmPerfilImposto::instancia_ = nullptr;

// The order of steps is binding: montarTela creates the two panels that impostos_ dereferences,
// motor_ needs impostos_, and ligarEventos takes references into motor_. FormCreate runs last of
// these, when the engine can already reach the controls through the view.
TfrmPerfilImposto::TfrmPerfilImposto(QWidget* Pai)
    : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoPerfilImposto>(controles_, *this)
{
    setObjectName(u"frmPerfilImposto"_s);
    setWindowTitle(u"Perfil de Imposto"_s);
    resize(kLarguraPerfilImposto, kAlturaPerfilImposto);
    montarTela();
    // This callback is handed over before motor_ exists, so it tests the pointer first and answers
    // false until the engine has been built.
    impostos_ = std::make_unique<TImpostosTributacaoTela>(*pnlTributacoesGerais_, *pnlTributacaoUF_, [this] {
        return motor_ && motor_->Estado().Modo == TEstadoPerfilImposto::Consulta;
    });
    motor_ = std::make_unique<TMotorPerfilImposto>(*this, *this, *impostos_);
    const auto contexto = [this] { return motor_->ContextoTributacao(); };
    pnlTributacoesGerais_->Motor().DefinirContexto(contexto);
    pnlTributacaoUF_->Motor().DefinirContexto(contexto);
    // Evaluated at the moment of the call, not now, because the target depends on the engine's
    // state: btnConfirmarImposto while UsaEspecificas() is true, btnOK otherwise.
    pnlTributacaoUF_->ProximoAoTab = [this]() -> QWidget* {
        return controles_.Controle(motor_->Estado().UsaEspecificas() ? u"btnConfirmarImposto"_s : u"btnOK"_s);
    };
    ligarEventos();
    instancia_ = this;
    // The access level arrives as text; toInt turns text that is not a number, including an empty
    // one, into 0, and FormCreate then receives 0.
    QString nivel;
    FNivelAcesso(this, nivel);
    protegido([&] { motor_->FormCreate(nivel.toInt()); });
    // The startup loads are wrapped one by one rather than together, so that a failure caught in
    // one does not cut off the loads after it.
    protegido([this] { pnlTributacoesGerais_->Motor().CarregaCSTsIPI(); });
    protegido([this] { pnlTributacaoUF_->Motor().PCarregaMotivosDesoneracao(); });
}

TfrmPerfilImposto::~TfrmPerfilImposto()
{
    // A newer window may have taken over instancia_ in its constructor; the comparison keeps the
    // end of an older window from erasing the pointer to the newer one.
    if (instancia_ == this)
        instancia_ = nullptr;
}

// Hands the menu a factory instead of a window, so nothing is built until the item is opened. The
// constructor then publishes the new object in instancia_, which is how AbrePerfil and Abrir find
// it.
void TfrmPerfilImposto::Registrar()
{
    RegistrarTelaMenu(kItemMenuPerfilImposto, [] { return new TfrmPerfilImposto; });
}

void TfrmPerfilImposto::AbrePerfil(int Codigo)
{
    if (!instancia_)
        AbrirTelaMenu(kItemMenuPerfilImposto);
    // Opening through the menu may produce no window; the pointer is tested again and the request
    // is dropped silently in that case.
    if (!instancia_)
        return;
    // The profile is loaded before the window is raised. A window that is already open is reused,
    // so its engine receives the new code in whatever mode it is in.
    instancia_->protegido([&] { instancia_->motor_->AbrePerfil(Codigo); });
    instancia_->show();
    instancia_->activateWindow();
}

void TfrmPerfilImposto::Abrir()
{
    if (!instancia_)
        AbrirTelaMenu(kItemMenuPerfilImposto);
    if (!instancia_)
        return;
    // Inside an MDI area the parent is the QMdiSubWindow, and show() on the inner widget would not
    // restore a minimized frame. showNormal does, and it also takes a maximized frame back to
    // normal size. Without an MDI parent the cast gives null and the step is skipped.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(instancia_->parentWidget()))
        sub->showNormal();
    instancia_->show();
    instancia_->activateWindow();
}

// ------------------------------------------------------------------- layout

void TfrmPerfilImposto::montarTela()
{
    // Creates and registers the widgets without connecting them; ligarEventos does that later,
    // once the engine exists. Renaming a control here means changing its string in the handlers,
    // in the engine's calls and in ProximoAoTab alike.
    auto* geral = new QVBoxLayout(this);
    geral->setSpacing(4);

    auto* botoes = new QHBoxLayout;
    const struct {
        const char* nome;
        const char* legenda;
    } operacoes[] = {{"btnInclusao", "&Inclusão"},   {"btnAlteracao", "&Alteração"}, {"btnExclusao", "&Exclusão"},
                     {"btnConsulta", "&Consulta"},   {"btnLista", "&Lista"},         {"btnPesquisa", "&Pesquisa"},
                     {"btnAnterior", "A&nterior"},   {"btnProximo", "P&róximo"},     {"btnConfigurar", "Con&figurar"},
                     {"btnOK", "&Ok"},               {"btnCancelar", "&Cancelar"},   {"btnSair", "&Sair"}};
    for (const auto& o : operacoes) {
        // Captions hold accented letters and are read as UTF-8; the object names are plain ASCII,
        // for which Latin-1 gives the same result.
        auto* b = new QPushButton(QString::fromUtf8(o.legenda), this);
        b->setObjectName(QString::fromLatin1(o.nome));
        // In a dialog an auto-default button would answer Enter with a click; Enter is needed by
        // TeclaEnter to check fields and move on.
        b->setAutoDefault(false);
        botoes->addWidget(b);
        controles_.Registrar(b);
    }
    controles_.DefinirDica(u"btnPesquisa"_s, u"Botão direito do mouse configura"_s);
    // With this policy a right click emits customContextMenuRequested instead of opening a menu;
    // ligarEventos turns that signal into a press of btnConfigurar.
    controles_.Controle(u"btnPesquisa"_s)->setContextMenuPolicy(Qt::CustomContextMenu);
    geral->addLayout(botoes);

    auto* cabecalho = new QGroupBox(u" Definições do cabeçalho "_s, this);
    cabecalho->setObjectName(u"grpCabecalho"_s);
    auto* linhaCab = new QVBoxLayout(cabecalho);
    TLinhaControles(cabecalho, controles_, linhaCab)
        .rotulo(u"Código"_s, u"lblCodigo"_s)
        .campo(u"edtCodigo"_s, 90)
        .rotulo(u"Descrição"_s, u"lblDescricao"_s)
        .campo(u"edtDescricao"_s, 560)
        .caixa(u"chkAtivo"_s, u"Ativo"_s);
    auto* codigo = static_cast<QLineEdit*>(controles_.Controle(u"edtCodigo"_s));
    codigo->setMaxLength(10);
    // The pattern lets through digits only and also accepts an empty field, so code reading it
    // must cope with a blank; setMaxLength adds the limit of 10 characters.
    codigo->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), codigo));
    auto* descricao = static_cast<QLineEdit*>(controles_.Controle(u"edtDescricao"_s));
    descricao->setMaxLength(100);
    geral->addWidget(cabecalho);

    abas_ = new QTabWidget(this);
    abas_->setObjectName(u"pgcPerfilImposto"_s);
    controles_.Registrar(abas_);
    auto* identificadores = new QWidget;
    identificadores->setObjectName(u"tbsIdentificadores"_s);
    auto* tributacoes = new QWidget;
    tributacoes->setObjectName(u"tbsTributacoes"_s);
    abas_->addTab(identificadores, u"Identificadores"_s);
    abas_->addTab(tributacoes, u"Tributações"_s);
    montarIdentificadores(identificadores);
    montarTributacoes(tributacoes);
    geral->addWidget(abas_, 1);

    auto* status = new QStatusBar(this);
    status->setObjectName(u"stbStatus"_s);
    status->setSizeGripEnabled(false);
    // The index doubles as the stretch factor: label 0 keeps its size from a 120 pixel minimum,
    // label 1 starts at 600 and takes the spare width. DefinirPainel and Painel use the same two
    // indexes.
    for (int i = 0; i < 2; ++i) {
        painel_[i] = new QLabel(status);
        painel_[i]->setObjectName(i == 0 ? u"stbModo"_s : u"stbProgresso"_s);
        painel_[i]->setMinimumWidth(i == 0 ? 120 : 600);
        status->addWidget(painel_[i], i);
    }
    geral->addWidget(status);
}

void TfrmPerfilImposto::montarIdentificadores(QWidget* Pagina)
{
    auto* v = new QVBoxLayout(Pagina);
    auto* acima = new QHBoxLayout;

    auto* filiais = new QGroupBox(u" Filiais "_s, Pagina);
    filiais->setObjectName(u"grpFiliais"_s);
    auto* vf = new QVBoxLayout(filiais);
    TLinhaControles(filiais, controles_, vf).caixa(u"chkTodasFiliais"_s, u"Todas"_s);
    auto* gradeFiliais =
        gradePerfilImposto(filiais, u"dbgFiliais"_s, {QString(), u"Filial"_s, u"Regime Tributário"_s});
    gradeFiliais->setColumnWidth(0, 24);
    gradeFiliais->setColumnWidth(1, 260);
    vf->addWidget(gradeFiliais);
    controles_.Registrar(gradeFiliais);
    acima->addWidget(filiais);

    auto* operacoes = new QGroupBox(u" Tipos de Operação "_s, Pagina);
    operacoes->setObjectName(u"grpTipoOper"_s);
    auto* vo = new QVBoxLayout(operacoes);
    TLinhaControles(operacoes, controles_, vo).caixa(u"chkTodasOperacoes"_s, u"Todos"_s);
    // Starts hidden. While it stays so, the Tab branch for dbgFiliais in eventFilter does not send
    // the focus here and leaves the key to the default handling.
    controles_.Mostrar(u"chkTodasOperacoes"_s, false);
    auto* gradeOper =
        gradePerfilImposto(operacoes, u"dbgTipoOper"_s, {QString(), u"Tipo de Operação"_s, u"CFOP's (Operação)"_s});
    gradeOper->setColumnWidth(0, 24);
    gradeOper->setColumnWidth(1, 300);
    vo->addWidget(gradeOper);
    controles_.Registrar(gradeOper);
    acima->addWidget(operacoes);
    // Spare height is shared 3 to 2 between this upper row and the linked taxes group: of 500
    // spare pixels, about 300 go here and 200 below.
    v->addLayout(acima, 3);

    auto* vinculadas = new QGroupBox(u" Tipos de Tributações vinculadas ao Perfil de Imposto "_s, Pagina);
    vinculadas->setObjectName(u"grpTributacoesVinculadas"_s);
    auto* vv = new QVBoxLayout(vinculadas);
    auto* grade = gradePerfilImposto(vinculadas, u"dbgTiposTributacoesVinculadas"_s,
                            {u"Tipo da Tributação"_s, u"Classificação Fiscal"_s, u"Segmento"_s,
                             u"Descrição da Tributação"_s});
    grade->setColumnWidth(0, 260);
    vv->addWidget(grade);
    controles_.Registrar(grade);
    auto* info = new QLabel(u"Duplo clique para acessar a tributação padrão."_s, vinculadas);
    info->setObjectName(u"lblDuploClique"_s);
    // Registered although hidden, so that it can be shown later by name through controles_.
    info->hide();
    vv->addWidget(info);
    controles_.Registrar(info);
    v->addWidget(vinculadas, 2);
}

void TfrmPerfilImposto::montarTributacoes(QWidget* Pagina)
{
    auto* v = new QVBoxLayout(Pagina);

    auto* tipo = new QWidget(Pagina);
    tipo->setObjectName(u"pnlTipoTributacao"_s);
    controles_.Registrar(tipo);
    auto* vt = new QVBoxLayout(tipo);
    vt->setContentsMargins(0, 0, 0, 0);
    TLinhaControles linha(tipo, controles_, vt);
    linha.rotulo(u"Tipo da Tributação"_s, u"lblTipoTributacao"_s).lista(u"cmbTipoTributacao"_s, 260, false);
    linha.rotulo(u"Classificação Fiscal"_s, u"lblClasFiscal"_s).campo(u"edtCodClasFiscal"_s, 50);
    linha.botao(u"btnCadClasFiscal"_s, u"+"_s, 24);
    linha.rotulo(u"NCM"_s, u"lblNCM"_s).lista(u"cmbNCM"_s, 110, false);
    linha.rotulo(u"Segmento"_s, u"lblSegmento"_s).campo(u"edtCodSegmento"_s, 40);
    linha.botao(u"btnCadSegmento"_s, u"+"_s, 24);
    linha.lista(u"cmbSegmento"_s, 180, false);
    linha.botao(u"btnCarregaImpostos"_s, QString(), 28);
    controles_.DefinirDica(u"cmbTipoTributacao"_s, u"Definição do tipo da tributação do Perfil de Imposto."_s);
    controles_.DefinirDica(u"btnCadClasFiscal"_s, u"Inclui Classificação"_s);
    controles_.DefinirDica(u"cmbNCM"_s, u"Nomenclatura Comum do Mercosul"_s);
    controles_.DefinirDica(u"btnCadSegmento"_s, u"Inclui Classificação"_s);
    controles_.DefinirDica(u"cmbSegmento"_s, u"Segmento de Mercado"_s);
    // Both lookup codes take up to four digits or stay blank. A blank one matters to
    // abrirListaVazia, which then drops down the list of the matching combo.
    for (const QString& nome : {u"edtCodClasFiscal"_s, u"edtCodSegmento"_s}) {
        auto* e = static_cast<QLineEdit*>(controles_.Controle(nome));
        e->setMaxLength(4);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), e));
    }
    static_cast<QPushButton*>(controles_.Controle(u"btnCarregaImpostos"_s))
        ->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    v->addWidget(tipo);

    auto* botoes = new QWidget(Pagina);
    botoes->setObjectName(u"pnlBotoesTributacao"_s);
    controles_.Registrar(botoes);
    auto* vb = new QVBoxLayout(botoes);
    vb->setContentsMargins(0, 0, 0, 0);
    TLinhaControles(botoes, controles_, vb)
        .botao(u"btnIncluirImposto"_s, u"&Inclusão"_s)
        .botao(u"btnAlterarImposto"_s, u"&Alteração"_s)
        .botao(u"btnExcluirImposto"_s, u"&Exclusão"_s)
        .botao(u"btnConsultarImposto"_s, u"Co&nsulta"_s)
        .botao(u"btnConfirmarImposto"_s, u"C&onfirmar"_s)
        .botao(u"btnCancelarImposto"_s, u"&Cancelar"_s);
    v->addWidget(botoes);

    // The panels must exist when montarTela returns, since the constructor dereferences both
    // pointers straight afterwards. Being children of the page, they are deleted by Qt together
    // with it.
    pnlTributacoesGerais_ = new TPainelTributacoesGerais(Pagina);
    v->addWidget(pnlTributacoesGerais_);
    pnlTributacaoUF_ = new TPainelTributacaoUF(Pagina);
    v->addWidget(pnlTributacaoUF_, 1);
}

// ------------------------------------------------------------------- events

void TfrmPerfilImposto::protegido(const std::function<void()>& Acao)
{
    // Single passage for actions started by the user or by startup, so that failures are handled
    // in one place instead of escaping into the Qt event loop.
    TFuncoesTela::ExecutarAvisandoFalha(Acao);
}

// The lambdas keep references to *motor_ and to its Tributacoes() object, so motor_ must not be
// replaced once this has run. Calling it twice would connect each signal twice and run each action
// twice per click.
void TfrmPerfilImposto::ligarEventos()
{
    const auto botao = [this](const QString& Nome, std::function<void()> Acao) {
        // The cast is unchecked: Nome must belong to a registered QPushButton, otherwise the
        // connect below works on a wrong or null pointer.
        auto* b = static_cast<QPushButton*>(controles_.Controle(Nome));
        connect(b, &QPushButton::clicked, this, [this, Acao] { protegido(Acao); });
    };
    TMotorPerfilImposto& m = *motor_;
    botao(u"btnInclusao"_s, [&m] { m.btnInclusaoClick(); });
    botao(u"btnAlteracao"_s, [&m] { m.btnAlteracaoClick(); });
    botao(u"btnExclusao"_s, [&m] { m.btnExclusaoClick(); });
    botao(u"btnConsulta"_s, [&m] { m.btnConsultaClick(); });
    botao(u"btnLista"_s, [&m] { m.btnListaClick(); });
    botao(u"btnPesquisa"_s, [&m] { m.btnPesquisaClick(); });
    botao(u"btnAnterior"_s, [&m] { m.btnAnteriorClick(); });
    botao(u"btnProximo"_s, [&m] { m.btnProximoClick(); });
    botao(u"btnConfigurar"_s, [&m] { m.btnConfigurarClick(); });
    botao(u"btnOK"_s, [&m] { m.btnOKClick(); });
    botao(u"btnCancelar"_s, [&m] { m.btnCancelarClick(); });
    botao(u"btnSair"_s, [&m] { m.btnSairClick(); });
    // Goes through aperta and not straight to the engine, so the right click does nothing while
    // btnConfigurar is disabled or hidden.
    connect(controles_.Controle(u"btnPesquisa"_s), &QWidget::customContextMenuRequested, this,
            [this] { aperta(u"btnConfigurar"_s); });

    TTributacoesPerfilImposto& t = m.Tributacoes();
    botao(u"btnIncluirImposto"_s, [&t] { t.btnIncluirImpostoClick(); });
    botao(u"btnAlterarImposto"_s, [&t] { t.btnAlterarImpostoClick(); });
    botao(u"btnExcluirImposto"_s, [&t] { t.btnExcluirImpostoClick(); });
    botao(u"btnConsultarImposto"_s, [&t] { t.btnConsultarImpostoClick(); });
    botao(u"btnConfirmarImposto"_s, [&t] { t.btnConfirmarImpostoClick(); });
    botao(u"btnCancelarImposto"_s, [&t] { t.btnCancelarImpostoClick(); });
    botao(u"btnCarregaImpostos"_s, [&t] { t.btnCarregaImpostosClick(); });
    botao(u"btnCadClasFiscal"_s, [&t] { t.btnCadClasFiscalClick(); });
    botao(u"btnCadSegmento"_s, [&t] { t.btnCadSegmentoClick(); });

    auto* tipo = static_cast<QComboBox*>(controles_.Controle(u"cmbTipoTributacao"_s));
    // currentIndexChanged also fires when code changes the selection, unlike the activated signal
    // used for the next two combos, which reports user choices only. DefinirItens therefore blocks
    // signals while it refills a list.
    connect(tipo, &QComboBox::currentIndexChanged, this,
            [this, &t] { protegido([&t] { t.cmbTipoTributacaoChange(); }); });
    auto* ncm = static_cast<QComboBox*>(controles_.Controle(u"cmbNCM"_s));
    connect(ncm, &QComboBox::activated, this, [this, &t] { protegido([&t] { t.cmbNCMClick(); }); });
    auto* segmento = static_cast<QComboBox*>(controles_.Controle(u"cmbSegmento"_s));
    connect(segmento, &QComboBox::activated, this, [this, &t] { protegido([&t] { t.cmbSegmentoClick(); }); });
    auto* clasFiscal = static_cast<QLineEdit*>(controles_.Controle(u"edtCodClasFiscal"_s));
    // textEdited is emitted for typing but not for setText, so a code written by the program does
    // not start the change handler again.
    connect(clasFiscal, &QLineEdit::textEdited, this, [this, &t] { protegido([&t] { t.edtCodClasFiscalChange(); }); });
    auto* codSegmento = static_cast<QLineEdit*>(controles_.Controle(u"edtCodSegmento"_s));
    connect(codSegmento, &QLineEdit::textEdited, this, [this, &t] { protegido([&t] { t.edtCodSegmentoChange(); }); });
    // QComboBox has no signal for being pressed, so eventFilter has to watch these two combos for
    // it.
    for (QWidget* w : {static_cast<QWidget*>(ncm), static_cast<QWidget*>(segmento)})
        w->installEventFilter(this);
    auto* descricao = static_cast<QLineEdit*>(controles_.Controle(u"edtDescricao"_s));
    // setText puts the cursor at the end, so its position is saved and restored. Typing b between
    // A and C gives AbC with the cursor at 2; the text becomes ABC and the cursor goes back to 2.
    // setText does not emit textEdited, so the handler does not call itself.
    connect(descricao, &QLineEdit::textEdited, descricao, [descricao](const QString& Texto) {
        const int cursor = descricao->cursorPosition();
        descricao->setText(Texto.toUpper());
        descricao->setCursorPosition(cursor);
    });

    auto* filiais = static_cast<QTableWidget*>(controles_.Controle(u"dbgFiliais"_s));
    connect(filiais, &QTableWidget::cellDoubleClicked, this,
            [this, &m](int Linha) { protegido([&] { m.dbgFiliaisDblClick(Linha); }); });
    auto* oper = static_cast<QTableWidget*>(controles_.Controle(u"dbgTipoOper"_s));
    connect(oper, &QTableWidget::cellDoubleClicked, this,
            [this, &m](int Linha) { protegido([&] { m.dbgTipoOperDblClick(Linha); }); });
    auto* vinculadas = static_cast<QTableWidget*>(controles_.Controle(u"dbgTiposTributacoesVinculadas"_s));
    connect(vinculadas, &QTableWidget::cellDoubleClicked, this,
            [this, &t](int Linha) { protegido([&] { t.dbgTiposTributacoesVinculadasDblClick(Linha); }); });
    connect(vinculadas->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, &t](int Coluna) { protegido([&] { t.dbgTiposTributacoesVinculadasTitleClick(Coluna); }); });
    for (QWidget* w : {static_cast<QWidget*>(filiais), static_cast<QWidget*>(oper), static_cast<QWidget*>(vinculadas)})
        w->installEventFilter(this);
    auto* todas = static_cast<QCheckBox*>(controles_.Controle(u"chkTodasFiliais"_s));
    // clicked reports user action only; a setChecked made by code does not reach the engine and
    // cannot loop back.
    connect(todas, &QCheckBox::clicked, this,
            [this, &m](bool Sim) { protegido([&] { m.chkTodasFiliaisClick(Sim); }); });
    auto* todos = static_cast<QCheckBox*>(controles_.Controle(u"chkTodasOperacoes"_s));
    connect(todos, &QCheckBox::clicked, this,
            [this, &m](bool Sim) { protegido([&] { m.chkTodasOperacoesClick(Sim); }); });
}

// Qt sends a show event each time the window reappears, but FormShow and the routine registration
// belong to the first one only.
void TfrmPerfilImposto::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    if (mostrado_)
        return;
    // Set before FormShow runs, so a show event raised during that call finds the flag and
    // returns.
    mostrado_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    protegido([this] { motor_->FormShow(); });
}

// Returning true swallows the event; the rest goes on to the base class. The engine is
// dereferenced unconditionally, so this class's filters may be installed only after motor_ is
// built, as ligarEventos does.
bool TfrmPerfilImposto::eventFilter(QObject* Objeto, QEvent* Evento)
{
    TTributacoesPerfilImposto& t = motor_->Tributacoes();
    // Runs before the combo handles the press or key itself. The event is not swallowed here, so
    // the combo still reacts to it afterwards.
    if (Evento->type() == QEvent::MouseButtonPress || Evento->type() == QEvent::KeyPress) {
        if (Objeto == controles_.Controle(u"cmbNCM"_s))
            protegido([&t] { t.cmbNCMMouseDown(); });
        else if (Objeto == controles_.Controle(u"cmbSegmento"_s))
            protegido([&t] { t.cmbSegmentoMouseDown(); });
    }
    if (Evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        const bool espaco = tecla->key() == Qt::Key_Space;
        const bool tab = tecla->key() == Qt::Key_Tab;
        if (Objeto == controles_.Controle(u"dbgFiliais"_s)) {
            if (espaco) {
                // Space stands for a double click on the current row. LinhaAtual gives -1 when the
                // grid has no current cell, and that value is passed on to the engine as it is.
                const int linha = LinhaAtual(u"dbgFiliais"_s);
                protegido([&] { motor_->dbgFiliaisDblClick(linha); });
                return true;
            }
            // Focus moves to the checkbox only when it can take it; otherwise Tab falls through to
            // the base class.
            if (tab && controles_.Habilitado(u"chkTodasOperacoes"_s) && controles_.Visivel(u"chkTodasOperacoes"_s)) {
                controles_.Focar(u"chkTodasOperacoes"_s);
                return true;
            }
        } else if (Objeto == controles_.Controle(u"dbgTipoOper"_s)) {
            if (espaco) {
                const int linha = LinhaAtual(u"dbgTipoOper"_s);
                protegido([&] { motor_->dbgTipoOperDblClick(linha); });
                return true;
            }
            if (tab) {
                controles_.Focar(u"dbgTiposTributacoesVinculadas"_s);
                return true;
            }
        } else if (Objeto == controles_.Controle(u"dbgTiposTributacoesVinculadas"_s)) {
            if (tab) {
                // Leaving this grid with Tab is handed to the engine, and the key is swallowed so
                // that Qt does not move the focus a second time.
                protegido([&t] { t.dbgTiposTributacoesVinculadasExit(); });
                return true;
            }
            const QString texto = tecla->text();
            // Enter, Backspace, comma and single digits pass, as do keys without text such as the
            // arrows. For example 7 goes through, while the letter a is swallowed and does not
            // start the table's search by typing.
            const bool aceita = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter ||
                                tecla->key() == Qt::Key_Backspace || texto == u","_s ||
                                (texto.size() == 1 && texto.at(0).isDigit()) || texto.isEmpty();
            if (!aceita)
                return true;
        }
    }
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

// --------------------------------------------------------------------- keys

bool TfrmPerfilImposto::aperta(const QString& Botao)
{
    // Gives a keyboard shortcut the same limits as the mouse: a disabled or hidden button is not
    // clicked, and false tells the caller that nothing happened.
    if (!controles_.Habilitado(Botao) || !controles_.Visivel(Botao))
        return false;
    controles_.Clicar(Botao);
    return true;
}

// Tecla becomes 0 only when the button was really pressed; with btnInclusao disabled it keeps its
// value, yet the result is still true. The F3 to F6 and F8 handlers follow the same pattern with
// their own buttons.
bool TfrmPerfilImposto::TeclaF2(int& Tecla)
{
    if (aperta(u"btnInclusao"_s))
        Tecla = 0;
    return true;
}

bool TfrmPerfilImposto::TeclaF3(int& Tecla)
{
    if (aperta(u"btnAlteracao"_s))
        Tecla = 0;
    return true;
}

bool TfrmPerfilImposto::TeclaF4(int& Tecla)
{
    if (aperta(u"btnExclusao"_s))
        Tecla = 0;
    return true;
}

bool TfrmPerfilImposto::TeclaF5(int& Tecla)
{
    if (aperta(u"btnConsulta"_s))
        Tecla = 0;
    return true;
}

bool TfrmPerfilImposto::TeclaF6(int& Tecla)
{
    if (aperta(u"btnLista"_s))
        Tecla = 0;
    return true;
}

bool TfrmPerfilImposto::TeclaF8(int& Tecla)
{
    if (aperta(u"btnPesquisa"_s))
        Tecla = 0;
    return true;
}

bool TfrmPerfilImposto::TeclaEsc(int& Tecla)
{
    // With a list open, Tecla is left untouched so that Esc can close the list instead of reaching
    // the engine.
    if (ListaAberta())
        return true;
    Tecla = 0;
    protegido([this] { motor_->TeclaEsc(); });
    return true;
}

// Picks a check according to the focused control, runs it, and moves to the next control only when
// it succeeds. Controls without a check go to the base class. Either way, a lookup that is reached
// with a blank code then opens its list.
bool TfrmPerfilImposto::TeclaEnter(int& Tecla)
{
    const QString foco = Focado();
    TTributacoesPerfilImposto& t = motor_->Tributacoes();
    // The checks of a field left with Enter; a refused one keeps the focus.
    std::function<bool()> checagem;
    if (foco == u"edtCodigo"_s)
        checagem = [this] {
            // edtCodigoExit gives no result to test, so the focus serves as one: if the call moved
            // it elsewhere, the answer is false and no further step is taken.
            motor_->edtCodigoExit();
            return Focado() == u"edtCodigo"_s;
        };
    else if (foco == u"edtDescricao"_s)
        checagem = [this] { return motor_->Cabecalho().FValidaDescricao(); };
    else if (foco == u"edtCodClasFiscal"_s)
        checagem = [&t] { return t.edtCodClasFiscalExit(); };
    else if (foco == u"edtCodSegmento"_s)
        checagem = [&t] { return t.edtCodSegmentoExit(); };
    else if (foco == u"cmbTipoTributacao"_s && !ListaAberta())
        checagem = [&t] {
            t.cmbTipoTributacaoExit();
            return true;
        };
    else if (foco == u"cmbNCM"_s || foco == u"cmbSegmento"_s) {
        // Entering a lookup with its code blank drops its list down.
        if (ListaAberta())
            return true;
    }
    if (!checagem) {
        TFrmChildBasico::TeclaEnter(Tecla);
        abrirListaVazia();
        return true;
    }
    Tecla = 0;
    // Starts as false so that a check ending in an exception counts as refused and the focus stays
    // on the field.
    bool seguir = false;
    protegido([&] { seguir = checagem(); });
    // An accepted check may itself have moved the focus; advancing again would then skip a
    // control, so FocaProximo runs only if the focus is still where it began.
    if (seguir && Focado() == foco) {
        FocaProximo(true);
        abrirListaVazia();
    }
    return true;
}

void TfrmPerfilImposto::abrirListaVazia()
{
    // A lookup entered with Enter while its code is blank drops its list down.
    const QString foco = Focado();
    // Pairs each lookup combo with the field that holds its code; other controls give an empty
    // name and nothing opens. Spaces count as blank, so two spaces open the list while 12 leaves
    // it closed.
    const QString codigo = foco == u"cmbNCM"_s        ? u"edtCodClasFiscal"_s
                           : foco == u"cmbSegmento"_s ? u"edtCodSegmento"_s
                                                      : QString();
    if (!codigo.isEmpty() && controles_.Texto(codigo).trimmed().isEmpty())
        static_cast<QComboBox*>(controles_.Controle(foco))->showPopup();
}

bool TfrmPerfilImposto::TeclaAcima(int& Tecla)
{
    const QString foco = Focado();
    // For these combos the base class handling of the Up key is bypassed and Tecla is kept,
    // leaving the key to the combo for changing its selection.
    if (foco == u"cmbTipoTributacao"_s || foco == u"cmbNCM"_s ||
        focusWidget() == pnlTributacoesGerais_->cmbCSTIPI)
        return true;
    return TFrmChildBasico::TeclaAcima(Tecla);
}

bool TfrmPerfilImposto::FormKeyDown(QKeyEvent* Evento)
{
    if (Evento->key() == Qt::Key_PageUp || Evento->key() == Qt::Key_PageDown) {
        // The target is absolute, not relative: PageUp shows the first tab and PageDown the
        // second, so repeating a key on its own tab changes nothing. A third tab would not be
        // reachable this way.
        abas_->setCurrentIndex(Evento->key() == Qt::Key_PageUp ? 0 : 1);
        return true;
    }
    return TFrmChildBasico::FormKeyDown(Evento);
}

// ------------------------------------------------------------------ the view

void TfrmPerfilImposto::MostrarAba(const QString& Aba)
{
    // Tabs are matched by their visible caption, so the texts given in montarTela act as keys and
    // must equal the ones callers pass, accents included. An unknown caption leaves the current
    // tab in place.
    for (int i = 0; i < abas_->count(); ++i)
        if (abas_->tabText(i) == Aba)
            abas_->setCurrentIndex(i);
}

QString TfrmPerfilImposto::AbaAtual() const
{
    return abas_->tabText(abas_->currentIndex());
}

QString TfrmPerfilImposto::Painel(int Indice) const
{
    // Only indexes 0 and 1 exist; another one reads as an empty string here and is ignored by
    // DefinirPainel.
    return Indice >= 0 && Indice < 2 ? painel_[Indice]->text() : QString();
}

void TfrmPerfilImposto::DefinirPainel(int Indice, const QString& Texto)
{
    if (Indice >= 0 && Indice < 2)
        painel_[Indice]->setText(Texto);
}

void TfrmPerfilImposto::DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas)
{
    controles_.DefinirGrade(Controle, Linhas);
}

int TfrmPerfilImposto::LinhaAtual(const QString& Controle) const
{
    auto* g = qobject_cast<QTableWidget*>(controles_.Controle(Controle));
    // -1 covers two cases alike: the name is not a table, or the table has no current row.
    return g ? g->currentRow() : -1;
}

void TfrmPerfilImposto::DefinirLinhaAtual(const QString& Controle, int Linha)
{
    // Keeps the column the user was in: with column 2 current, row 5 selects cell (5, 2). Without
    // a current cell currentColumn is -1, which is raised to 0 because a negative column would
    // select nothing.
    if (auto* g = qobject_cast<QTableWidget*>(controles_.Controle(Controle)))
        g->setCurrentCell(Linha, std::max(0, g->currentColumn()));
}

void TfrmPerfilImposto::DefinirColuna(const QString& Controle, int Coluna, const QString& Titulo, bool Visivel)
{
    auto* g = qobject_cast<QTableWidget*>(controles_.Controle(Controle));
    if (!g || Coluna < 0 || Coluna >= g->columnCount())
        return;
    // The table takes ownership of the new header item and discards the previous one. Hiding a
    // column does not renumber the others, so Coluna means the same position whatever is visible.
    g->setHorizontalHeaderItem(Coluna, new QTableWidgetItem(Titulo));
    g->setColumnHidden(Coluna, !Visivel);
}

void TfrmPerfilImposto::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    auto* c = qobject_cast<QComboBox*>(controles_.Controle(Controle));
    if (!c)
        return;
    // Clearing and filling change the index and would call cmbTipoTributacaoChange for a choice
    // nobody made; signals stay blocked until the method ends.
    const QSignalBlocker bloqueio(c);
    c->clear();
    c->addItems(Itens);
    // Adding items to an empty combo selects the first one; this returns it to no selection.
    c->setCurrentIndex(-1);
}

void TfrmPerfilImposto::DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes)
{
    controles_.DefinirLista(Controle, CodigosDescricoes);
}

void TfrmPerfilImposto::DefinirLegenda(const QString& Controle, const QString& Legenda)
{
    // Covers push buttons and check boxes, which share QAbstractButton; for a label or an unknown
    // name nothing happens.
    if (auto* b = qobject_cast<QAbstractButton*>(controles_.Controle(Controle)))
        b->setText(Legenda);
}

// Qt stacks override cursors, so switching off unwinds the whole stack: two calls with true are
// undone by one with false. Cursors pushed by other code are removed as well.
void TfrmPerfilImposto::Ampulheta(bool Sim)
{
    if (Sim)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

// ----------------------------------------------------------------- the port

int TfrmPerfilImposto::PesquisarPerfil()
{
    // The search dialog is created on first use and then kept as a child of this window, so later
    // searches reuse the same object.
    if (!pesquisa_)
        pesquisa_ = new TfrmPerfilImpostoPesq(this);
    dialogoModal::executar(*pesquisa_);
    const int id = pesquisa_->IdPerfilSelecionado;
    // Reset after reading because the dialog is reused: if 12 was chosen now and the next search
    // closes without a choice, the result must be 0 and not 12 again.
    pesquisa_->IdPerfilSelecionado = 0;
    return id;
}

void TfrmPerfilImposto::ConfigurarPerfil()
{
    TfrmPerfilImpostoConfig::Executar(this);
}

void TfrmPerfilImposto::ListarPerfil(int Codigo)
{
    (void)Codigo;  // the profile loaded under that code
    // Without a loaded profile nothing is printed. The callback writes progress text to status
    // panel 1, the wide one.
    if (const TPerfilimposto* perfil = motor_->Cabecalho().Perfil())
        TListaPerfilImposto(*perfil, [this](const QString& Texto) { DefinirPainel(1, Texto); }).PImprimeLista();
}

void TfrmPerfilImposto::MostrarProdutosVinculados(int Codigo)
{
    (void)Codigo;
    // Like ListarPerfil, this works on the profile held by the engine's header and not on the code
    // received, so the caller must have loaded it beforehand.
    if (const TPerfilimposto* perfil = motor_->Cabecalho().Perfil())
        TListaPerfilImposto(*perfil, [this](const QString& Texto) { DefinirPainel(1, Texto); })
            .FCarregaItensVinculados(true);
}

bool TfrmPerfilImposto::LiberarSenhaAlcada()
{
    TFSenhaAlcada dialogo(this);
    dialogo.Mostrar();
    // Read right after Mostrar returns, which requires Mostrar to block until the dialog has been
    // closed.
    return dialogo.Liberado;
}

void TfrmPerfilImposto::AbrirClassificacoesFiscais()
{
    AbrirTelaMenu(u"ClasFis"_s);
}

void TfrmPerfilImposto::AbrirSegmentos()
{
    AbrirTelaMenu(u"SegMerca"_s);
}

bool TfrmPerfilImposto::Ativa() const
{
    // Visible is not the same as focused: a window covered by another one still counts as active
    // here.
    return isVisible();
}
