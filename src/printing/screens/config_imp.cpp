/*
 * Builds the print-settings dialog by hand, fills its controls from the stored row of a report
 * key, and sends the edited values to one of two places when OK is pressed. Showing the dialog
 * settles the key and loads the row, or the shipped defaults when no row is found. OK checks the
 * line count, then writes a row through TConfiguracaoImpressaoBO or puts the values into the
 * one-time configuration of ValoresImpressao(), reloads and closes. The printer, port and
 * compression controls hold only positions, which are turned into codes through the lists they
 * were filled from, so control order and list order must stay the same. An event filter on the
 * child widgets turns Enter and Up into focus moves and gives Esc its own meaning while a list is
 * open.
 */
#include "printing/screens/config_imp.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/num_edit.h"
#include "core/sessao/valores_impressao.h"
#include "printing/configuracao_impressao_bo.h"
#include "printing/screens/dialogos_impressao.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <utility>

using namespace configImpressao;

namespace {

// A line count: whole numbers, shown with the thousands separator.
TNumEdit* novaContagem(QWidget* Pai, const char* Nome)
{
    auto* n = new TNumEdit(Pai);
    n->setObjectName(QLatin1String(Nome));
    n->SetDecimals(0);
    n->SetShowSeparator(true);
    return n;
}

QCheckBox* novaCaixa(QWidget* Pai, const char* Nome, const QString& Texto)
{
    auto* c = new QCheckBox(Texto, Pai);
    c->setObjectName(QLatin1String(Nome));
    return c;
}

QPushButton* botaoConfig(QWidget* Pai, const char* Nome, const QString& Texto)
{
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QLatin1String(Nome));
    // A push button inside a QDialog is auto-default unless told otherwise, and Enter in a field
    // could then press it. Here Enter has to move the focus instead (see eventFilter).
    b->setAutoDefault(false);
    return b;
}

// Exact, case-sensitive search; the first match wins. An unlisted code gives -1, and each caller
// decides whether that means the first entry or no change.
int indiceDoCodigo(const QList<ItemLista>& Lista, const QString& Codigo)
{
    for (qsizetype i = 0; i < Lista.size(); ++i)
        if (Lista[i].Codigo == Codigo)
            return static_cast<int>(i);
    return -1;
}

// The view is on screen only while the popup is down, so its visibility tells an open list from a
// closed one.
bool listaAberta(QComboBox* Lista) { return Lista->view() && Lista->view()->isVisible(); }

}  // namespace

TConfigImp::TConfigImp(TSQLConnection* Conexao, const QString& OpcaoMenu, QWidget* Pai)
    : QDialog(Pai), conexao_(Conexao), opcaoMenu_(OpcaoMenu)
{
    setObjectName(QStringLiteral("ConfigImp"));
    setWindowTitle(QStringLiteral("Configurar Impressão"));
    // Closing only hides the dialog. The object stays with its owner and can be shown again, which
    // reloads it through showEvent.
    setAttribute(Qt::WA_DeleteOnClose, false);

    PnTitulo = new QLabel(this);
    PnTitulo->setObjectName(QStringLiteral("PnTitulo"));
    PnTitulo->setAutoFillBackground(true);
    PnTitulo->setStyleSheet(QStringLiteral("background-color: maroon; color: white; padding: 4px;"));

    CbImpressora = new QComboBox(this);
    CbImpressora->setObjectName(QStringLiteral("CbImpressora"));
    // Entries go in with the order of ModelosImpressora(), so a combo index is also an index into
    // that list when the code is read back.
    for (const ItemLista& i : ModelosImpressora())
        CbImpressora->addItem(i.Texto);
    CbPorta = new QComboBox(this);
    CbPorta->setObjectName(QStringLiteral("CbPorta"));
    CbPorta->setEditable(true);
    // A typed port must not become a new entry: portaEscolhida uses the combo index directly on
    // Portas(), and an extra entry would have no counterpart there.
    CbPorta->setInsertPolicy(QComboBox::NoInsert);
    CbPorta->setMaxVisibleItems(14);
    for (const ItemLista& i : Portas())
        CbPorta->addItem(i.Texto);

    Linhas = novaContagem(this, "Linhas");
    Cabecalho = novaContagem(this, "Cabecalho");
    Rodape = novaContagem(this, "Rodape");
    Cabecalho->setToolTip(QStringLiteral("Em número de linhas"));
    Rodape->setToolTip(QStringLiteral("Em número de linhas"));

    CkNegrito = novaCaixa(this, "CkNegrito", QStringLiteral("Negrito"));
    CkExpandido = novaCaixa(this, "CkExpandido", QStringLiteral("Expandido"));
    CkOitoLinhas = novaCaixa(this, "CkOitoLinhas", QStringLiteral("8 Linhas Por Polegada"));
    CkImpressaoWindows = novaCaixa(this, "CkImpressaoWindows", QStringLiteral("Impressão Windows"));
    CkPaisagem = novaCaixa(this, "CkPaisagem", QStringLiteral("Impressão em Paisagem"));

    auto* grupo = new QGroupBox(QStringLiteral("Compressão"), this);
    grupo->setObjectName(QStringLiteral("RgCompressao"));
    auto* layGrupo = new QVBoxLayout(grupo);
    // Button i stands for Compressoes()[i]. Sharing the group box as parent is what makes the
    // buttons exclude one another.
    for (qsizetype i = 0; i < Compressoes().size(); ++i) {
        auto* r = new QRadioButton(Compressoes()[i].Texto, grupo);
        r->setObjectName(QStringLiteral("RbCompressao%1").arg(i));
        layGrupo->addWidget(r);
        RgCompressao.append(r);
    }

    CkSalvaPadrao = novaCaixa(this, "CkSalvaPadrao", QStringLiteral("Salva Alterações Como Padrão"));
    CkConfigLocal = novaCaixa(this, "CkConfigLocal", QStringLiteral("Configuração Local"));

    BtOk = botaoConfig(this, "BtOk", QStringLiteral("&OK"));
    BtCancelar = botaoConfig(this, "BtCancelar", QStringLiteral("&Cancelar"));
    BtRestauraPadrao = botaoConfig(this, "BtRestauraPadrao", QStringLiteral("&Restaura Padrão"));

    auto* campos = new QGridLayout;
    campos->addWidget(new QLabel(QStringLiteral("Impressora"), this), 0, 0);
    campos->addWidget(CbImpressora, 0, 1);
    campos->addWidget(new QLabel(QStringLiteral("Porta"), this), 1, 0);
    campos->addWidget(CbPorta, 1, 1);
    campos->addWidget(new QLabel(QStringLiteral("Número de Linhas"), this), 2, 0);
    campos->addWidget(Linhas, 2, 1);
    campos->addWidget(new QLabel(QStringLiteral("Margem Superior"), this), 3, 0);
    campos->addWidget(Cabecalho, 3, 1);
    campos->addWidget(new QLabel(QStringLiteral("Margem Inferior"), this), 4, 0);
    campos->addWidget(Rodape, 4, 1);
    auto* caixas = new QVBoxLayout;
    for (QCheckBox* c : {CkNegrito, CkExpandido, CkOitoLinhas, CkImpressaoWindows, CkPaisagem})
        caixas->addWidget(c);
    auto* meio = new QHBoxLayout;
    meio->addLayout(campos);
    meio->addLayout(caixas);
    meio->addWidget(grupo);
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(CkSalvaPadrao);
    opcoes->addWidget(CkConfigLocal);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    botoes->addWidget(BtRestauraPadrao);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(PnTitulo);
    principal->addLayout(meio);
    principal->addLayout(opcoes);
    principal->addLayout(botoes);
    // The layout keeps the window at its size hint, so the user can't resize it, and it follows
    // the title when a longer text is set.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    connect(BtOk, &QPushButton::clicked, this, &TConfigImp::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtRestauraPadrao, &QPushButton::clicked, this, &TConfigImp::BtRestauraPadraoClick);
    // PCarregaDados locks the local box when a local row was loaded; a change in one of the three
    // counts unlocks it. The signal fires for changes made by code too, so loading has to undo
    // this effect.
    for (TNumEdit* n : {Linhas, Cabecalho, Rodape})
        connect(n, &QLineEdit::textChanged, this, [this] { CkConfigLocal->setEnabled(true); });

    // This has to come after the widgets are built, because findChildren returns only those that
    // exist at the time of the call.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // An open list takes the keys itself: Esc there is seen on its view.
    CbImpressora->view()->installEventFilter(this);
    CbPorta->view()->installEventFilter(this);
}

TConfigImp::~TConfigImp() = default;

// Clamps before the cast, since converting a double outside the int range is undefined behaviour.
// A typed 3000000000 becomes 2147483647.
int TConfigImp::contagem(const TNumEdit* Campo)
{
    constexpr double Maior = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(Campo->Value(), -Maior, Maior));
}

void TConfigImp::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    FormActivate();
}

// The shared key, when not empty, replaces the constructor's key for good: a later show with an
// empty shared key keeps the one taken before. It must be settled before PCarregaDados, which
// searches by it.
void TConfigImp::FormActivate()
{
    if (!ValoresImpressao().OpcaoMenuImpressao.isEmpty())
        opcaoMenu_ = ValoresImpressao().OpcaoMenuImpressao;
    PCarregaDados();
    QString titulo = QStringLiteral("Opcões de Impressão para o : ");
    if (QWidget* filha = dialogosImpressao::janelaFilhaAtiva())
        titulo += filha->windowTitle();
    if (EhLocal(configLocalCarregada_))
        titulo += QStringLiteral(" (") + configLocalCarregada_ + QStringLiteral(")");
    PnTitulo->setText(titulo);
}

// Carrega reports through local whether the row found belongs to this workstation. If it does, the
// local box starts ticked and locked. With no row the defaults fill the controls, but the Windows
// and landscape boxes and the shared ImpressaoWindows flag stay as they were.
void TConfigImp::PCarregaDados()
{
    bool local = false;
    const std::optional<TLinhaRelatorP> linha = TConfiguracaoImpressaoBO(conexao_).Carrega(opcaoMenu_, local);
    CkConfigLocal->setChecked(local);
    CkConfigLocal->setEnabled(!local);
    if (!linha) {
        configLocalCarregada_.clear();
        PRestauraPadrao();
        return;
    }
    configLocalCarregada_ = linha->ConfigLocal;
    // SetValue can change the text and so trigger the handler that unlocks the local box. For a
    // local row the box is locked here, may be unlocked by the three calls, and is locked again
    // from this saved state.
    const bool localAntes = CkConfigLocal->isEnabled();
    Linhas->SetValue(linha->TamanhoForm);
    Cabecalho->SetValue(linha->LinhasCabecalho);
    Rodape->SetValue(linha->LinhasRodape);
    CkConfigLocal->setEnabled(localAntes);  // loading is not an edit

    CbPorta->setCurrentIndex(-1);
    // An empty port selects the first entry and an unlisted one selects none. The stored code is
    // then written as the edit text, so portaEscolhida returns that same code until the user
    // changes it, listed or not.
    const int porta = linha->Porta.isEmpty() ? 0 : indiceDoCodigo(Portas(), linha->Porta);
    CbPorta->setCurrentIndex(porta);
    if (!linha->Porta.isEmpty())
        CbPorta->setEditText(linha->Porta);
    const int modelo = indiceDoCodigo(ModelosImpressora(), linha->Impressora);
    // An unlisted model falls back to the first entry here, whereas PRestauraPadrao leaves the
    // current choice alone.
    CbImpressora->setCurrentIndex(modelo < 0 ? 0 : modelo);
    escolherRadioCompressao(linha->Compressao, false);
    // Flags are stored as text: exactly "V" ticks the box, and an empty or different value leaves
    // it clear.
    CkNegrito->setChecked(linha->Negrito == QLatin1String("V"));
    CkExpandido->setChecked(linha->Expandido == QLatin1String("V"));
    CkOitoLinhas->setChecked(linha->XL_P == QLatin1String("V"));
    CkImpressaoWindows->setChecked(linha->EstiloWindows == QLatin1String("V"));
    CkPaisagem->setChecked(linha->Paisagem == QLatin1String("V"));
    ValoresImpressao().ImpressaoWindows = CkImpressaoWindows->isChecked();
}

// An empty code selects the first button. For an unlisted code, SoListado decides: true keeps the
// current choice, as when restoring defaults, and false selects the first button, as when loading
// a row.
void TConfigImp::escolherRadioCompressao(const QString& Codigo, bool SoListado)
{
    int i = Codigo.isEmpty() ? 0 : indiceDoCodigo(Compressoes(), Codigo);
    if (i < 0) {
        if (SoListado)
            return;
        i = 0;
    }
    RgCompressao[i]->setChecked(true);
}

QString TConfigImp::compressaoEscolhida() const
{
    for (qsizetype i = 0; i < RgCompressao.size(); ++i)
        if (RgCompressao[i]->isChecked())
            return Compressoes()[i].Codigo;
    return {};
}

// Changes controls only; nothing is stored until OK. Without a default row they keep their values.
// The Windows and landscape boxes are not part of the restore, and a count that changes here
// unlocks the local box just as typing does.
void TConfigImp::PRestauraPadrao()
{
    const std::optional<TLinhaRelatorP> padrao = TConfiguracaoImpressaoBO(conexao_).Padrao(opcaoMenu_.toUpper());
    if (!padrao)
        return;
    Linhas->SetValue(padrao->TamanhoForm);
    Cabecalho->SetValue(padrao->LinhasCabecalho);
    Rodape->SetValue(padrao->LinhasRodape);
    if (padrao->Porta.isEmpty()) {
        CbPorta->setCurrentIndex(0);
    } else if (const int i = indiceDoCodigo(Portas(), padrao->Porta); i >= 0) {
        CbPorta->setCurrentIndex(i);
    }
    if (padrao->Impressora.isEmpty()) {
        CbImpressora->setCurrentIndex(0);
    } else if (const int i = indiceDoCodigo(ModelosImpressora(), padrao->Impressora); i >= 0) {
        CbImpressora->setCurrentIndex(i);
    }
    escolherRadioCompressao(padrao->Compressao, true);
    CkNegrito->setChecked(padrao->Negrito == QLatin1String("V"));
    CkExpandido->setChecked(padrao->Expandido == QLatin1String("V"));
    CkOitoLinhas->setChecked(padrao->XL_P == QLatin1String("V"));
}

void TConfigImp::BtRestauraPadraoClick() { PRestauraPadrao(); }

// The index can still point to an entry after the user has typed over its text, so it counts only
// while both texts agree. Otherwise the typed text itself is the port.
QString TConfigImp::portaEscolhida() const
{
    const int i = CbPorta->currentIndex();
    if (i >= 0 && CbPorta->itemText(i) == CbPorta->currentText())
        return Portas()[i].Codigo;
    return CbPorta->currentText();
}

// The minimum itself passes. Below it the focus returns to the field, and the caller must stop on
// false.
bool TConfigImp::FValidaLinhasConfigImp()
{
    if (contagem(Linhas) >= MinimoLinhas)
        return true;
    TMessageUtil::MostrarInformacao(TextoMinimoLinhas, Linhas);
    Linhas->setFocus();
    return false;
}

void TConfigImp::BtOkClick()
{
    if (!FValidaLinhasConfigImp())
        return;
    // Either box leads to a stored row, and the one-time values are then cleared so that those of
    // an earlier OK don't remain beside it. With neither box ticked, nothing is written to the
    // database.
    if (CkConfigLocal->isChecked() || CkSalvaPadrao->isChecked()) {
        PGravaDados();
        ValoresImpressao().ConfigImpTemporaria.Limpar();
    } else {
        PGravaVetor();
    }
    // The reload overwrites the controls with what Carrega finds, so it must follow the save or
    // the hand-over; before them it would discard the user's edits.
    PCarregaDados();
    accept();
}

void TConfigImp::PGravaDados()
{
    TLinhaRelatorP l;
    l.TamanhoForm = contagem(Linhas);
    l.LinhasCabecalho = contagem(Cabecalho);
    l.LinhasRodape = contagem(Rodape);
    l.Porta = portaEscolhida();
    l.Compressao = compressaoEscolhida();
    const int modelo = CbImpressora->currentIndex();
    // With no entry selected the index is -1, which must not reach the list, so the code is left
    // empty.
    l.Impressora = modelo >= 0 ? ModelosImpressora()[modelo].Codigo : QString();
    l.Negrito = VouF(CkNegrito->isChecked());
    l.Expandido = VouF(CkExpandido->isChecked());
    l.XL_P = VouF(CkOitoLinhas->isChecked());
    l.EstiloWindows = VouF(CkImpressaoWindows->isChecked());
    l.Paisagem = VouF(CkPaisagem->isChecked());
    try {
        // Only the local box goes to Grava, so with both boxes ticked it is still called with
        // true. A std::exception ends in a message here, because Qt does not support exceptions
        // leaving a slot.
        TConfiguracaoImpressaoBO(conexao_).Grava(l, opcaoMenu_, CkConfigLocal->isChecked());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a gravação dos dados:\r") + MensagemDe(e));
    }
}

// The one-time configuration holds text throughout: counts as digits, and flags as "True" or empty
// rather than the "V" compared when a stored row is loaded.
void TConfigImp::PGravaVetor()
{
    TConfigImpTemporaria& v = ValoresImpressao().ConfigImpTemporaria;
    const auto verdade = [](bool b) { return b ? QStringLiteral("True") : QString(); };
    v.TamanhoForm = QString::number(contagem(Linhas));
    v.LinhasCabecalho = QString::number(contagem(Cabecalho));
    v.LinhasRodape = QString::number(contagem(Rodape));
    v.Porta = portaEscolhida();
    v.Compressao = compressaoEscolhida();
    v.Negrito = verdade(CkNegrito->isChecked());
    v.Expandido = verdade(CkExpandido->isChecked());
    v.XL_P = verdade(CkOitoLinhas->isChecked());
    const int modelo = CbImpressora->currentIndex();
    v.Impressora = modelo >= 0 ? ModelosImpressora()[modelo].Codigo : QString();
    v.Windows = verdade(CkImpressaoWindows->isChecked());
    // Landscape has three states: empty without Windows printing, otherwise "True" or "False". A
    // loaded row with "V" gives "True"; any other value, or no row, gives "False".
    v.Paisagem.clear();
    if (CkImpressaoWindows->isChecked()) {
        // The landscape of the row that was loaded, not of the box.
        std::optional<TLinhaRelatorP> linha;
        if (!configLocalCarregada_.isEmpty())
            linha = TConfiguracaoImpressaoBO(conexao_).Linha(opcaoMenu_, configLocalCarregada_);
        v.Paisagem = linha && linha->Paisagem == QLatin1String("V") ? QStringLiteral("True") : QStringLiteral("False");
    }
}

// The filter sits on the child widgets, not on the dialog, so an Esc delivered to the dialog
// itself is handled here.
void TConfigImp::keyPressEvent(QKeyEvent* Evento)
{
    if (Evento->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(Evento);
}

// Returning true stops the event before the widget sees it. Qt sends ShortcutOverride ahead of the
// KeyPress of the same key, so an Esc that closes a list passes here twice, and escListaConsumido_
// links the two passes.
bool TConfigImp::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Escape) {
        // The open list would close itself here, before the key arrives:
        // Esc picks its first entry ("Impressora Padrão do Windows"),
        // closes it and keeps the focus on it; the key itself is spent.
        for (QComboBox* combo : {CbImpressora, CbPorta}) {
            if (listaAberta(combo)) {
                combo->setCurrentIndex(0);
                combo->hidePopup();
                combo->setFocus();
                escListaConsumido_ = true;
                Evento->accept();
                return true;
            }
        }
    }
    // Releasing a key ends the sequence. Clearing the mark here keeps one whose KeyPress never
    // came from swallowing a later Esc.
    if (Evento->type() == QEvent::KeyRelease) {
        ultimaTecla_ = 0;
        escListaConsumido_ = false;
    } else if (Evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        ultimaTecla_ = tecla->key();
        const bool lista = listaAberta(CbImpressora) || listaAberta(CbPorta);
        switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter on a button is passed on instead of becoming a focus move.
            if (qobject_cast<QPushButton*>(Objeto))
                return QDialog::eventFilter(Objeto, Evento);
            // Enter can't leave the line count while it is below the minimum; the check has
            // already shown its message and put the focus back.
            if (Objeto == Linhas && !FValidaLinhasConfigImp())
                return true;
            focusNextChild();
            return true;
        case Qt::Key_Up:
            // In an open list Up has to move between the entries, so it goes on to the view.
            if (lista)
                break;
            focusPreviousChild();
            return true;
        case Qt::Key_Escape:
            // Reads and clears the mark in one step: the Esc that closed a list is dropped, and
            // the next one rejects the dialog.
            if (std::exchange(escListaConsumido_, false))
                return true;
            reject();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}
