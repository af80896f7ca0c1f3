/*
 * Drives a record-keeping screen as a small state machine. A button or function key stores a
 * letter in Opcao and calls PExecutaOpcao, which runs the method that prepares fields, buttons and
 * status for that operation. A code typed in ControleCodigo goes through ValidaCodigo, which looks
 * the record up and then opens the fields, deletes or displays it. OK validates, saves inside a
 * transaction and starts the same operation again; cancelling empties Opcao and returns to the
 * idle state. RegistroSelecionado carries a record found by search or consultation into the next
 * alteration or exclusion.
 */
#include "core/screens/frm_cadastro_basico.h"
#include "core/screens/rotinas_tela.h"

#include "core/conexao/transacao_cadastro.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/num_edit.h"
#include "core/sessao/screens/nivel_acesso_form.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const Registro<TFrmCadastroBasico::ImpressorLista>::Valor& impressorLista()
{
    return Registro<TFrmCadastroBasico::ImpressorLista>::atual();
}

bool ignorado(const QObject* Objeto)
{
    // A control opts out of clearing and enabling by carrying the property Tag with 99, and
    // everything inside it is left out too. Without the property the value reads as 0.
    return Objeto->property("Tag").toInt() == 99;
}

// A group box of radio buttons stands for a radio group.
bool grupoRadio(const QObject* Objeto)
{
    const auto* g = qobject_cast<const QGroupBox*>(Objeto);
    // Only direct children count; a box whose radio buttons sit in an inner widget is walked as a
    // container instead.
    return g && !g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty();
}

bool campoEdicao(const QObject* o)
{
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o)
           || qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

bool campo(const QObject* o)
{
    return campoEdicao(o) || qobject_cast<const QCheckBox*>(o) || grupoRadio(o) || qobject_cast<const QComboBox*>(o)
           || qobject_cast<const QListWidget*>(o);
}

// Containers worth looking into: not the form's own grid, buttons or bars.
bool conteiner(const QObject* o)
{
    return o->isWidgetType() && !qobject_cast<const QAbstractItemView*>(o) && !qobject_cast<const QAbstractButton*>(o)
           && !qobject_cast<const QStatusBar*>(o);
}

}  // namespace

TFrmCadastroBasico::TFrmCadastroBasico(QWidget* Pai) : TFrmChildBasico(Pai)
{
    auto* principal = new QVBoxLayout(this);
    auto* barraBotoes = new QHBoxLayout;
    BtIncluir = criarBotao("BtIncluir", QStringLiteral("&Inclusão"), QStringLiteral("F2 - Inclusão"));
    BtAlterar = criarBotao("BtAlterar", QStringLiteral("&Alteração"), QStringLiteral("F3 - Alteração"));
    BtExcluir = criarBotao("BtExcluir", QStringLiteral("&Exclusão"), QStringLiteral("F4 - Exclusão"));
    BtConsulta = criarBotao("BtConsulta", QStringLiteral("&Consulta"), QStringLiteral("F5 - Consulta"));
    BtLista = criarBotao("BtLista", QStringLiteral("&Lista"), QStringLiteral("F6 - Listagem"));
    BtPesquisa = criarBotao("BtPesquisa", QStringLiteral("&Pesquisa"), QStringLiteral("F8 - Pesquisa"));
    BtOk = criarBotao("BtOk", QStringLiteral("&Ok"), QStringLiteral("Alt+O - Confirma a operação atual"));
    BtCancelar = criarBotao("BtCancelar", QStringLiteral("&Cancelar"), QStringLiteral("Alt+C - Cancela a operação atual"));
    BtAnterior = criarBotao("BtAnterior", QStringLiteral("A&nterior"), QStringLiteral("Alt+N - Seleciona o registro anterior"));
    BtProximo = criarBotao("BtProximo", QStringLiteral("&Próximo"), QStringLiteral("Alt+P - Seleciona o próximo registro"));
    BtVoltar = criarBotao("BtVoltar", QStringLiteral("&Voltar"), QString());
    BtSair = criarBotao("BtSair", QStringLiteral("&Sair"), QStringLiteral("Alt+S - Sair"));
    for (QPushButton* b : {BtIncluir, BtAlterar, BtExcluir, BtConsulta, BtLista, BtPesquisa, BtOk, BtCancelar,
                           BtAnterior, BtProximo, BtVoltar, BtSair})
        barraBotoes->addWidget(b);

    auto* centro = new QGridLayout;
    // A descendant's fields may sit at any depth: LimpaCampos and PCamposEnabled walk the form's
    // tree from the object they are given.
    AreaCampos = new QWidget(this);
    AreaCampos->setObjectName(QStringLiteral("AreaCampos"));
    GridPesq = new QTableView(this);
    GridPesq->setObjectName(QStringLiteral("GridPesq"));
    GridPesq->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPesq->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPesq->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPesq->hide();
    GridPesq->installEventFilter(this);
    connect(GridPesq, &QTableView::doubleClicked, this, [this] { executaProtegido([this] { SelecionaPesquisa(); }); });
    // The grid shares the fields' place and covers them while a search runs.
    centro->addWidget(AreaCampos, 0, 0);
    centro->addWidget(GridPesq, 0, 0);

    BarraStatus = new QStatusBar(this);
    BarraStatus->setObjectName(QStringLiteral("BarraStatus"));
    BarraStatus->setSizeGripEnabled(false);
    painelStatus_ = new QLabel(BarraStatus);
    painelStatus_->setObjectName(QStringLiteral("PainelStatus"));
    painelStatus_->setFixedWidth(100);
    painelStatus_->setAlignment(Qt::AlignCenter);
    BarraStatus->addWidget(painelStatus_);
    BarraStatus->addWidget(new QLabel(BarraStatus), 1);

    principal->addLayout(barraBotoes);
    principal->addLayout(centro, 1);
    principal->addWidget(BarraStatus);

    // The handlers run inside executaProtegido because they reach the database and may throw.
    connect(BtIncluir, &QPushButton::clicked, this, [this] { executaProtegido([this] { BtIncluirClick(); }); });
    connect(BtAlterar, &QPushButton::clicked, this, [this] { executaProtegido([this] { BtAlterarClick(); }); });
    connect(BtExcluir, &QPushButton::clicked, this, [this] { executaProtegido([this] { BtExcluirClick(); }); });
    connect(BtConsulta, &QPushButton::clicked, this, [this] { executaProtegido([this] { BtConsultaClick(); }); });
    connect(BtLista, &QPushButton::clicked, this, [this] { executaProtegido([this] { BtListaClick(); }); });
    connect(BtPesquisa, &QPushButton::clicked, this, [this] { executaProtegido([this] { BtPesquisaClick(); }); });
    connect(BtOk, &QPushButton::clicked, this, [this] { executaProtegido([this] { BtOkClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { executaProtegido([this] { BtCancelarClick(); }); });
    connect(BtVoltar, &QPushButton::clicked, this, [this] { executaProtegido([this] { BtVoltarClick(); }); });
    connect(BtSair, &QPushButton::clicked, this, [this] { BtSairClick(); });
    connect(BtProximo, &QPushButton::clicked, this, [this] { executaProtegido([this] { BtProximoClick(); }); });
    connect(BtAnterior, &QPushButton::clicked, this, [this] { executaProtegido([this] { BtAnteriorClick(); }); });
}

TFrmCadastroBasico::~TFrmCadastroBasico() = default;

QPushButton* TFrmCadastroBasico::criarBotao(const char* Nome, const QString& Caption, const QString& Hint)
{
    auto* b = FNovoBotao(this, Nome, Caption);
    b->setToolTip(Hint);
    return b;
}

// Exceptions must not escape into Qt's event loop, so slots and event handlers wrap their work in
// this call. Only exceptions derived from std::exception are caught.
void TFrmCadastroBasico::executaProtegido(const std::function<void()>& Acao)
{
    // A failure of a button's work reaches the user as an error box; the
    // screen stays in its operation.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

QString TFrmCadastroBasico::Status() const
{
    return painelStatus_->text();
}

void TFrmCadastroBasico::DefineStatus(const QString& Texto)
{
    defineStatus(Texto);
}

void TFrmCadastroBasico::defineStatus(const QString& Texto)
{
    painelStatus_->setText(Texto);
}

void TFrmCadastroBasico::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // Only the first show puts the screen in its idle state; hidden and shown again, it keeps its
    // operation. Waiting for the show lets a descendant's constructor add its controls before they
    // are cleared and disabled.
    if (mostrado_)
        return;
    mostrado_ = true;
    Opcao.clear();
    executaProtegido([this] { PExecutaOpcao(); });
}

bool TFrmCadastroBasico::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Enter on the search grid picks the row (the form has recorded the key
    // before the grid sees it).
    const bool resultado = TFrmChildBasico::eventFilter(Objeto, Evento);
    // The base filter has to run first, as it is what sets UltimaTecla for this test. Returning
    // true ends the delivery, so the row is picked once although the filter sits on both the
    // application and the grid.
    if (Objeto == GridPesq && Evento->type() == QEvent::KeyPress && UltimaTeclaEnter()) {
        executaProtegido([this] { SelecionaPesquisa(); });
        return true;
    }
    return resultado;
}

// ---------------------------------------------------------------- keys

namespace {
// Function keys obey the enabled state of the buttons, so what the access level or the current
// operation switches off is off for the keyboard too.
void clicaHabilitado(QPushButton* Botao, const std::function<void()>& Clique)
{
    if (Botao->isEnabled())
        Clique();
}
}  // namespace

// The base operation may veto the key by answering false. Tecla is not changed here, and the work
// itself goes through the button's click, so key and mouse share one path and its error handling.
bool TFrmCadastroBasico::TeclaF2(int& Tecla)
{
    if (!TFrmChildBasico::TeclaF2(Tecla))
        return false;
    clicaHabilitado(BtIncluir, [this] { BtIncluir->click(); });
    return true;
}

bool TFrmCadastroBasico::TeclaF3(int& Tecla)
{
    if (!TFrmChildBasico::TeclaF3(Tecla))
        return false;
    clicaHabilitado(BtAlterar, [this] { BtAlterar->click(); });
    return true;
}

bool TFrmCadastroBasico::TeclaF4(int& Tecla)
{
    if (!TFrmChildBasico::TeclaF4(Tecla))
        return false;
    clicaHabilitado(BtExcluir, [this] { BtExcluir->click(); });
    return true;
}

bool TFrmCadastroBasico::TeclaF5(int& Tecla)
{
    if (!TFrmChildBasico::TeclaF5(Tecla))
        return false;
    clicaHabilitado(BtConsulta, [this] { BtConsulta->click(); });
    return true;
}

bool TFrmCadastroBasico::TeclaF6(int& Tecla)
{
    if (!TFrmChildBasico::TeclaF6(Tecla))
        return false;
    clicaHabilitado(BtLista, [this] { BtLista->click(); });
    return true;
}

bool TFrmCadastroBasico::TeclaF8(int& Tecla)
{
    if (!TFrmChildBasico::TeclaF8(Tecla))
        return false;
    clicaHabilitado(BtPesquisa, [this] { BtPesquisa->click(); });
    return true;
}

// F9 confirms exactly as a click on OK does, validation and transaction included.
bool TFrmCadastroBasico::TeclaF9(int& Tecla)
{
    if (!TFrmChildBasico::TeclaF9(Tecla))
        return false;
    clicaHabilitado(BtOk, [this] { BtOk->click(); });
    return true;
}

bool TFrmCadastroBasico::TeclaEnter(int& Tecla)
{
    // The key is checked when it is left with Enter; a refused key keeps
    // the focus.
    if (ControleCodigo && focusWidget() == ControleCodigo && ControleCodigo->isEnabled()) {
        // Stays false when CodigoExit throws, so a failed lookup counts as a refused code and the
        // focus does not advance.
        bool aceito = false;
        executaProtegido([this, &aceito] { aceito = CodigoExit(); });
        // An accepted code may already have moved the focus: in an inclusion ValidaCodigo disables
        // the code and calls FocaProximoCampo. Letting the base move it once more would skip a
        // field.
        if (!aceito || focusWidget() != ControleCodigo || !ControleCodigo->isEnabled()) {
            Tecla = 0;
            return true;
        }
    }
    return TFrmChildBasico::TeclaEnter(Tecla);
}

bool TFrmCadastroBasico::PodeFechar(int& Tecla)
{
    if (!TFrmChildBasico::PodeFechar(Tecla))
        return false;
    // The first Esc brings the screen back to idle and only the next one, with Opcao empty, closes
    // the form.
    if (!Opcao.isEmpty()) {
        // Esc during an operation cancels it; the screen stays.
        executaProtegido([this] { BtCancelarClick(); });
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- rights

QString TFrmCadastroBasico::RetornaNivelAcesso()
{
    // Starts empty and is filled through the reference. A value other than "1", "2" or "3" passes
    // none of the access tests below.
    QString nivel;
    FNivelAcesso(this, nivel);
    return nivel;
}

bool TFrmCadastroBasico::AcessoTotal()
{
    // The levels are nested: 3 includes 2, and 2 includes 1. Each test reads the level anew, so
    // AcessoConsulta on level 1 asks for it three times.
    return RetornaNivelAcesso() == QLatin1String("3");
}

bool TFrmCadastroBasico::AcessoAlteracao()
{
    return AcessoTotal() || RetornaNivelAcesso() == QLatin1String("2");
}

bool TFrmCadastroBasico::AcessoConsulta()
{
    return AcessoAlteracao() || RetornaNivelAcesso() == QLatin1String("1");
}

bool TFrmCadastroBasico::PermiteIncluir() { return AcessoAlteracao(); }
bool TFrmCadastroBasico::PermiteAlterar() { return AcessoAlteracao(); }
bool TFrmCadastroBasico::PermiteListar() { return AcessoAlteracao(); }
// Deleting takes level 3, while including, altering and listing are open from level 2.
bool TFrmCadastroBasico::PermiteExcluir() { return AcessoTotal(); }

void TFrmCadastroBasico::HabilitaOpcao()
{
    // Idle state of the buttons, from a level read once. Level 2 differs from 3 in the delete
    // button; level 1 leaves consultation and search. With another level the operation buttons
    // keep the state they had.
    RegistroSelecionado = false;
    BtOk->setEnabled(false);
    BtProximo->hide();
    BtAnterior->hide();
    const QString nivel = RetornaNivelAcesso();
    if (nivel == QLatin1String("3") || nivel == QLatin1String("2")) {
        const bool total = nivel == QLatin1String("3");
        BtIncluir->setEnabled(true);
        BtAlterar->setEnabled(true);
        BtExcluir->setEnabled(total);
        BtConsulta->setEnabled(true);
        BtPesquisa->setEnabled(true);
        BtLista->setEnabled(true);
        if (total)
            defineStatus(QString());
        BtCancelar->setEnabled(false);
        apresentadorQt::focarSePuder(BtIncluir);
    } else if (nivel == QLatin1String("1")) {
        BtIncluir->setEnabled(false);
        BtAlterar->setEnabled(false);
        BtExcluir->setEnabled(false);
        BtConsulta->setEnabled(true);
        BtPesquisa->setEnabled(true);
        BtLista->setEnabled(false);
        BtCancelar->setEnabled(false);
        apresentadorQt::focarSePuder(BtConsulta);
    }
}

void TFrmCadastroBasico::HabilitaBotoes(bool Liga)
{
    // Liga true is the idle state and false a running operation, with OK and Cancel the opposite
    // of the rest. On level 2, true enables everything here but delete, OK, Cancel and the two
    // navigation buttons. Callers that need another mix must change it after this call.
    BtIncluir->setEnabled(Liga && PermiteIncluir());
    BtAlterar->setEnabled(Liga && PermiteAlterar());
    BtExcluir->setEnabled(Liga && PermiteExcluir());
    BtConsulta->setEnabled(Liga && AcessoConsulta());
    BtPesquisa->setEnabled(Liga && AcessoConsulta());
    BtLista->setEnabled(Liga && PermiteListar());
    BtOk->setEnabled(!Liga);
    BtCancelar->setEnabled(!Liga);
    BtAnterior->setEnabled(false);
    BtProximo->setEnabled(false);
}

// ---------------------------------------------------------------- transactions

TTransacaoCadastro TFrmCadastroBasico::TransacaoCadastro() const
{
    // Without a data set the first argument is false. A new object is made at each call from the
    // current data set and connection, so IniciaTransacao and ConfirmaTransacao work through
    // different objects.
    return TTransacaoCadastro(DataSetCadastro && DataSetCadastro->BancoBDE(), ConexaoPrincipal());
}

void TFrmCadastroBasico::IniciaTransacao()
{
    TransacaoCadastro().Iniciar();
}

void TFrmCadastroBasico::ConfirmaTransacao()
{
    TransacaoCadastro().Confirmar();
}

void TFrmCadastroBasico::CancelaTransacao()
{
    TransacaoCadastro().Cancelar();
}

void TFrmCadastroBasico::AplicaAtualizacoes()
{
    if (!DataSetCadastro)
        return;
    try {
        DataSetCadastro->AplicarAtualizacoes();
    } catch (const std::exception& e) {
        // Thrown on rather than shown here, so that the transaction around the call learns of the
        // failure and the user sees one message, from executaProtegido.
        throw Exception(MensagemDe(e));
    }
}

// ---------------------------------------------------------------- fields

void TFrmCadastroBasico::LimpaCampos(QObject* Componente)
{
    // Goes through the direct children and calls itself for containers. The known field types are
    // tested first because they are widgets too and would pass conteiner. A radio group returns to
    // its first button, since one of its options has to stay chosen.
    for (QObject* o : Componente->children()) {
        if (ignorado(o))
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(o))
            e->clear();
        else if (auto* t = qobject_cast<QTextEdit*>(o))
            t->clear();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(o))
            p->clear();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(o))
            s->clear();
        else if (auto* c = qobject_cast<QCheckBox*>(o))
            c->setChecked(false);
        else if (grupoRadio(o))
            o->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).first()->setChecked(true);
        else if (auto* cb = qobject_cast<QComboBox*>(o)) {
            cb->setCurrentIndex(-1);
            // Text typed into an editable combo box can remain when the index was already -1, so
            // it is cleared separately.
            if (cb->isEditable())
                cb->clearEditText();
        } else if (auto* l = qobject_cast<QListWidget*>(o))
            l->clear();
        else if (conteiner(o))
            LimpaCampos(o);
    }
}

void TFrmCadastroBasico::PCamposEnabled(QObject* Componente, bool Liga)
{
    for (QObject* o : Componente->children()) {
        if (ignorado(o))
            continue;
        // The field test must come first: an edit or combo box also passes conteiner, and the walk
        // would then change its inner parts instead of the field. Containers themselves stay as
        // they are, and the form's own buttons are passed over.
        if (campo(o))
            static_cast<QWidget*>(o)->setEnabled(Liga);
        else if (conteiner(o))
            PCamposEnabled(o, Liga);
    }
}

void TFrmCadastroBasico::FocaProximoCampo()
{
    if (!ControleCodigo)
        return;
    // Looks along the tab order for the next enabled control with the same parent as the code,
    // going round at most once. The fields have to be enabled before this call, or none is found
    // and the focus stays.
    QWidget* pai = ControleCodigo->parentWidget();
    for (QWidget* w = ControleCodigo->nextInFocusChain(); w && w != ControleCodigo; w = w->nextInFocusChain()) {
        if (w->parentWidget() == pai && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// ---------------------------------------------------------------- operations

void TFrmCadastroBasico::PExecutaOpcao()
{
    // Reads Opcao and does not change it, so calling this again restarts the same operation;
    // BtOkClick and the exclusion rely on that. A letter not listed here does nothing.
    if (Opcao.isEmpty())
        OpcaoInicial();
    else if (Opcao == QLatin1String("I"))
        OpcaoInclusao();
    else if (Opcao == QLatin1String("E"))
        OpcaoExclusao();
    else if (Opcao == QLatin1String("A"))
        OpcaoAlteracao();
    else if (Opcao == QLatin1String("C"))
        OpcaoConsulta();
    else if (Opcao == QLatin1String("L"))
        OpcaoLista();
    else if (Opcao == QLatin1String("P"))
        OpcaoPesquisa();
}

void TFrmCadastroBasico::OpcaoInicial()
{
    LimpaCampos(this);
    PCamposEnabled(this, false);
    // The buttons are enabled before the focus moves, as a disabled button cannot take it.
    HabilitaBotoes(true);
    apresentadorQt::focarSePuder(BtIncluir);
    defineStatus(QString());
    RegistroSelecionado = false;
    // Also reached from a search, so the grid that covers the fields has to go.
    GridPesq->hide();
    BtVoltar->setEnabled(false);
}

void TFrmCadastroBasico::OpcaoInclusao()
{
    LimpaCampos(this);
    HabilitaBotoes(false);
    if (CodigoManual) {
        // A typed code comes first and alone: the other fields stay closed until ValidaCodigo has
        // found the code to be free.
        PCamposEnabled(this, false);
        if (ControleCodigo) {
            ControleCodigo->setEnabled(true);
            apresentadorQt::focarSePuder(ControleCodigo);
        }
    } else {
        // Enables everything and then closes the code again, so the order matters. The code is
        // produced later, when PGravaDados calls GeraCodigo.
        PCamposEnabled(this, true);
        if (ControleCodigo)
            ControleCodigo->setEnabled(false);
        FocaProximoCampo();
    }
    defineStatus(QStringLiteral("Inclusão"));
}

namespace {
// Alter, delete and consult without a picked record: the user types the key.
void pedeCodigo(TFrmCadastroBasico& F)
{
    // Clears the fields and leaves only the code open. The operation goes on in ValidaCodigo, on
    // Enter in the code or through OK.
    F.LimpaCampos(&F);
    F.PCamposEnabled(&F, false);
    F.HabilitaBotoes(false);
    if (F.ControleCodigo) {
        F.ControleCodigo->setEnabled(true);
        apresentadorQt::focarSePuder(F.ControleCodigo);
    }
}
}  // namespace

void TFrmCadastroBasico::OpcaoAlteracao()
{
    if (RegistroSelecionado) {
        // The picked record is used up here. After a consultation, Alteração opens its data for
        // editing without clearing it; once OK has saved, PExecutaOpcao runs this method again,
        // finds the flag false and asks for the next code.
        RegistroSelecionado = false;
        PCamposEnabled(this, true);
        HabilitaBotoes(false);
        if (ControleCodigo) {
            apresentadorQt::focarSePuder(ControleCodigo);
            ControleCodigo->setEnabled(false);
        }
        FocaProximoCampo();
    } else {
        pedeCodigo(*this);
    }
    defineStatus(QStringLiteral("Alteração"));
}

void TFrmCadastroBasico::OpcaoExclusao()
{
    if (RegistroSelecionado) {
        // Must be reset before PExecutaOpcao below: Opcao is still "E", so that call comes back
        // into this method, and with the flag still set it would delete again without end. With it
        // false, it asks for the next code.
        RegistroSelecionado = false;
        ExcluiRegistro();
        PExecutaOpcao();
    } else {
        pedeCodigo(*this);
    }
    defineStatus(QStringLiteral("Exclusão"));
}

void TFrmCadastroBasico::OpcaoConsulta()
{
    // Asks for a code even when a record is already selected.
    pedeCodigo(*this);
    defineStatus(QStringLiteral("Consulta"));
}

void TFrmCadastroBasico::OpcaoPesquisa()
{
    LimpaCampos(this);
    PCamposEnabled(this, false);
    HabilitaBotoes(false);
    // HabilitaBotoes(false) has just enabled OK and Cancel, so these two lines have to follow it.
    // The search is left through BtVoltar, Esc or the choice of a row.
    BtOk->setEnabled(false);
    BtCancelar->setEnabled(false);
    defineStatus(QStringLiteral("Pesquisa"));
    BtVoltar->setEnabled(true);
    // The grid and the fields share one layout cell, so the grid must be on top to cover them.
    GridPesq->raise();
    GridPesq->show();
    GridPesq->setFocus();
    RegistroSelecionado = false;
}

void TFrmCadastroBasico::OpcaoLista()
{
    LimpaCampos(this);
    PCamposEnabled(this, false);
    HabilitaBotoes(false);
    defineStatus(QStringLiteral("Lista"));
    try {
        // Printing is done by a function registered elsewhere; without one the screen just goes
        // back to idle.
        if (impressorLista())
            impressorLista()(*this);
    } catch (const std::exception& e) {
        // The screen returns to idle before the error goes up, so a failed listing does not leave
        // it stuck in "L".
        BtCancelarClick();
        throw Exception(MensagemDe(e));
    }
    BtCancelarClick();
}

void TFrmCadastroBasico::SelecionaPesquisa()
{
    // Comes first: if showing the row throws, the grid stays open and no record is marked as
    // selected.
    PMostraDados();
    // Lets Alteração and Exclusão act on this row at once instead of asking for a code.
    RegistroSelecionado = true;
    GridPesq->hide();
    BtAlterar->setEnabled(PermiteAlterar());
    BtExcluir->setEnabled(PermiteExcluir());
    BtAnterior->setEnabled(true);
    BtProximo->setEnabled(true);
    BtCancelar->setEnabled(true);
    BtOk->setEnabled(false);
    BtVoltar->setEnabled(false);
}

void TFrmCadastroBasico::RegistroProximo()
{
    if (!DataSetCadastro)
        return;
    // Navigation is circular: moving on from the last of 3 rows shows the first again.
    if (!DataSetCadastro->Proximo())
        DataSetCadastro->Primeiro();
    PMostraDados();
}

void TFrmCadastroBasico::RegistroAnterior()
{
    if (!DataSetCadastro)
        return;
    if (!DataSetCadastro->Anterior())
        DataSetCadastro->Ultimo();
    PMostraDados();
}

void TFrmCadastroBasico::NomeiaBotoesCurtos()
{
    // Only the object names change, so looking these buttons up by their first names no longer
    // finds them. The members and captions stay the same.
    BtIncluir->setObjectName(QStringLiteral("BtInc"));
    BtAlterar->setObjectName(QStringLiteral("BtAlt"));
    BtExcluir->setObjectName(QStringLiteral("BtExc"));
    BtConsulta->setObjectName(QStringLiteral("BtCons"));
    BtPesquisa->setObjectName(QStringLiteral("BtPesq"));
}

void TFrmCadastroBasico::NavegaCircular(IConjuntoCadastro& Linhas, bool Proximo, QObject* Campos)
{
    // Moves in the given rows rather than in DataSetCadastro, and sounds a beep when it wraps
    // round either end.
    if (!(Proximo ? Linhas.Proximo() : Linhas.Anterior())) {
        if (Proximo)
            Linhas.Primeiro();
        else
            Linhas.Ultimo();
        // The screens' one beep (a test's own when it installs one).
        if (const auto& bipe = Registro<TNumEdit::Bipe>::atual())
            bipe();
        else
            QApplication::beep();
    }
    PMostraDados();
    // The row is for viewing only: the fields are locked again after PMostraDados has filled them,
    // and OK stays off.
    PCamposEnabled(Campos, false);
    BtOk->setEnabled(false);
}

void TFrmCadastroBasico::BotoesNavegacao()
{
    BtOk->setEnabled(false);
    BtAlterar->setEnabled(PermiteAlterar());
    BtExcluir->setEnabled(PermiteExcluir());
    BtCancelar->setEnabled(true);
    for (QPushButton* b : {BtAnterior, BtProximo}) {
        // HabilitaOpcao hides these two, so enabling them alone would not bring them back.
        b->show();
        b->setEnabled(true);
    }
}

void TFrmCadastroBasico::MostraOperacoes(bool Mostrar, bool ComOk)
{
    for (QPushButton* b : {BtIncluir, BtAlterar, BtExcluir, BtConsulta, BtLista, BtPesquisa, BtOk, BtCancelar})
        if (ComOk || b != BtOk)
            b->setVisible(Mostrar);
    AreaCampos->setVisible(Mostrar);
}

void TFrmCadastroBasico::DefineCadastro(IConjuntoCadastro* DataSet, QLineEdit* Codigo, bool Manual,
                                        const QString& Texto)
{
    // Both pointers may be null. Without Codigo, ValidaCodigo accepts at once; without DataSet,
    // navigation and AplicaAtualizacoes do nothing.
    ControleCodigo = Codigo;
    DataSetCadastro = DataSet;
    CodigoManual = Manual;
    Entidade = Texto;
    Genero = QStringLiteral("o");
    // Texto may carry the ending used in the messages after a semicolon: "Nota;a" gives Entidade
    // "Nota" and Genero "a", hence "cadastrada". Plain "Produto" keeps "o".
    const int corte = Texto.indexOf(QLatin1Char(';'));
    if (corte >= 0) {
        Entidade = Texto.left(corte);
        Genero = Texto.mid(corte + 1, 1);
    }
}

void TFrmCadastroBasico::PGravaDados()
{
    // BtOkClick runs this inside its transaction, so a generated code is obtained together with
    // the save. A typed code, or a record being altered, keeps the code it has.
    if (Opcao == QLatin1String("I") && !CodigoManual)
        GeraCodigo();
}

void TFrmCadastroBasico::PMostraDados() {}
void TFrmCadastroBasico::GeraCodigo() {}
void TFrmCadastroBasico::ImprimeLista() {}
void TFrmCadastroBasico::CabecalhoLista(TPrintFast&) {}

bool TFrmCadastroBasico::RegistroExiste()
{
    // Unless a descendant answers otherwise, an inclusion takes any code as free and the other
    // operations refuse every code as not registered.
    return false;
}

void TFrmCadastroBasico::ExcluiRegistro()
{
    // A "no" returns without telling the caller, which then goes on as after a deletion.
    if (!TMessageUtil::Perguntar(QStringLiteral("Deseja excluir este registro?")))
        return;
    // Deleting the row and applying the change belong to one unit of work; AplicaAtualizacoes
    // throws on failure so that Executar can notice it.
    TransacaoCadastro().Executar([this] {
        if (DataSetCadastro)
            DataSetCadastro->ExcluirAtual();
        AplicaAtualizacoes();
    });
}

bool TFrmCadastroBasico::ValidaDados()
{
    return ValidaCodigo();
}

bool TFrmCadastroBasico::CodigoExit()
{
    // Leaving the code by Tab or mouse is accepted unchecked; the check then waits for OK.
    if (UltimaTeclaEnter())
        return ValidaCodigo();
    return true;
}

bool TFrmCadastroBasico::ValidaCodigo()
{
    // Uses up the recorded Enter, so that leaving the field again, for instance because of a
    // message below, does not make CodigoExit repeat the check.
    UltimaTecla = 0;
    // A disabled code has already been settled. In an alteration the field is closed once the
    // record is found, so the later OK passes here and goes on to save.
    if (!ControleCodigo || !ControleCodigo->isEnabled())
        return true;
    const QString entidade = Entidade.toLower();
    if (ControleCodigo->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarInformacao(Genero.toUpper() + QStringLiteral(" código d") + Genero + QStringLiteral(" ")
                                            + entidade + QStringLiteral(" não pode ficar em branco!"),
                                        ControleCodigo);
        return false;
    }
    const bool existe = RegistroExiste();
    if (Opcao == QLatin1String("I")) {
        if (existe) {
            // The refused code is cleared before the message, so the user comes back to an empty
            // field.
            ControleCodigo->clear();
            TMessageUtil::MostrarInformacao(Entidade + QStringLiteral(" já cadastrad") + Genero + QStringLiteral("!"),
                                            ControleCodigo);
            return false;
        }
        // The code is free: the other fields open and the code closes, in that order because
        // PCamposEnabled enables the code as well.
        PCamposEnabled(this, true);
        ControleCodigo->setEnabled(false);
        FocaProximoCampo();
        return true;
    }
    if (!existe) {
        ControleCodigo->clear();
        TMessageUtil::MostrarInformacao(Entidade + QStringLiteral(" não cadastrad") + Genero + QStringLiteral("!"),
                                        ControleCodigo);
        return false;
    }
    BtOk->setEnabled(false);
    if (focusWidget() != BtOk)
        PMostraDados();
    if (Opcao == QLatin1String("A")) {
        PCamposEnabled(this, true);
        ControleCodigo->setEnabled(false);
        // OK was switched off above for all operations and comes back only here, where there is
        // something to save.
        BtOk->setEnabled(true);
        FocaProximoCampo();
    } else if (Opcao == QLatin1String("E")) {
        ExcluiRegistro();
        // Starts the exclusion again with an empty code field, whether or not the user agreed to
        // delete.
        PExecutaOpcao();
    } else if (Opcao == QLatin1String("C")) {
        PCamposEnabled(this, false);
        // Keeps the consulted record at hand: the next Alteração or Exclusão uses it without
        // asking for the code.
        RegistroSelecionado = true;
        BtAlterar->setEnabled(PermiteAlterar());
        BtExcluir->setEnabled(PermiteExcluir());
        BtLista->setEnabled(true);
    } else if (Opcao == QLatin1String("L")) {
        PExecutaOpcao();
    }
    return true;
}

// ---------------------------------------------------------------- buttons

void TFrmCadastroBasico::BtIncluirClick()
{
    // Opcao has to be set before the call, since PExecutaOpcao chooses by it and later
    // ValidaCodigo and PGravaDados read it.
    Opcao = QStringLiteral("I");
    PExecutaOpcao();
}

void TFrmCadastroBasico::BtAlterarClick()
{
    Opcao = QStringLiteral("A");
    PExecutaOpcao();
}

void TFrmCadastroBasico::BtExcluirClick()
{
    Opcao = QStringLiteral("E");
    PExecutaOpcao();
}

void TFrmCadastroBasico::BtConsultaClick()
{
    Opcao = QStringLiteral("C");
    PExecutaOpcao();
}

void TFrmCadastroBasico::BtListaClick()
{
    Opcao = QStringLiteral("L");
    PExecutaOpcao();
}

void TFrmCadastroBasico::BtPesquisaClick()
{
    Opcao = QStringLiteral("P");
    PExecutaOpcao();
}

void TFrmCadastroBasico::BtOkClick()
{
    // A refused check leaves the operation and what was typed as they are,
    // the field at fault focused.
    if (!ValidaDados())
        return;
    // An exception leaving Executar skips the restart below, so the typed data stays on the
    // screen. After a successful save the same operation begins again, ready for another record.
    TransacaoCadastro().Executar([this] { PGravaDados(); });
    PExecutaOpcao();
}

void TFrmCadastroBasico::BtCancelarClick()
{
    // An empty Opcao is what selects the idle state. Esc, BtVoltar and the end of a listing come
    // through here too.
    Opcao.clear();
    PExecutaOpcao();
}

void TFrmCadastroBasico::BtVoltarClick()
{
    BtCancelarClick();
}

void TFrmCadastroBasico::BtSairClick()
{
    // Does not ask PodeFechar, so unlike Esc it does not first cancel a running operation.
    Fechar();
}

void TFrmCadastroBasico::BtProximoClick()
{
    RegistroProximo();
}

void TFrmCadastroBasico::BtAnteriorClick()
{
    RegistroAnterior();
}
