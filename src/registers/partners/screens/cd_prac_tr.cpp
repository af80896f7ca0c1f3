/*
 * Builds a register window in code, with one panel for the records and one for the cities, hands
 * its events to TMotorCdPracTr and carries out what that engine asks of the view. The screen is
 * built first, then the engine is made, then the signals are connected, and only then does
 * FormCreate run. Two flags keep events from echoing: ajustando_ is up while the view fills or
 * moves a control for the engine, and emSaida_ while a focus move is being handled. Clicks,
 * choices and focus moves run inside protegido, which turns an exception into a message.
 */
#include "registers/partners/screens/cd_prac_tr.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/funcoes_tela.h"
#include "core/sessao/tabela_acessos.h"
#include "shell/menu/screens/menu_itens.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Makes an empty grid for reading only: no cell can be edited and a click selects one whole row.
// The object name is set here because Registrar is later given nothing but the widget. Dono frees
// the grid.
QTableWidget* gradeLeituraPracTr(QWidget* Dono, const QString& Nome, const QStringList& Titulos)
{
    auto* g = new QTableWidget(0, int(Titulos.size()), Dono);
    g->setObjectName(Nome);
    g->setHorizontalHeaderLabels(Titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

}  // namespace

TFCdPracTr::TFCdPracTr(QWidget* Pai)
    : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoCdPracTr>(controles_, *this)
{
    setObjectName(QString::fromLatin1(TMotorCdPracTr::kNomeForm));
    setWindowTitle(QString::fromUtf8(TMotorCdPracTr::kTitulo));
    // Closing frees the window, so nobody may keep a plain pointer to it past that point.
    setAttribute(Qt::WA_DeleteOnClose);
    montarTela();
    // The engine receives this window as its view, so the controls must exist before it; ligar
    // comes after it because the handlers call motor_.
    motor_ = std::make_unique<TMotorCdPracTr>(*this, ConexaoPrincipal());
    ligar();
    protegido([this] { motor_->FormCreate(); });
}

// The focus can still move while the child widgets are being destroyed, and QObject's own
// disconnection comes later than that. Cutting the link here keeps focoMudou from running on a
// half-destroyed window.
TFCdPracTr::~TFCdPracTr()
{
    disconnect(qApp, nullptr, this, nullptr);
}

void TFCdPracTr::Registrar()
{
    // The menu gets a function that makes a fresh window without a parent at each call.
    RegistrarTelaForm(QString::fromLatin1(kAbridor), [] { return new TFCdPracTr; });
}

// ------------------------------------------------------------ building

void TFCdPracTr::montarTela()
{
    resize(640, 420);
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 2);

    auto* operacao = new QWidget(this);
    operacao->setObjectName(u"PnlOperacao"_s);
    controles_.Registrar(operacao);
    auto* vOperacao = new QVBoxLayout(operacao);
    vOperacao->setContentsMargins(0, 0, 0, 0);

    auto* dados = new QWidget(operacao);
    dados->setObjectName(u"PnlDados"_s);
    controles_.Registrar(dados);
    auto* vDados = new QVBoxLayout(dados);
    // Each temporary lays out one row and makes its controls under the given names, by which the
    // code further down fetches them.
    TLinhaControles(dados, controles_, vDados).rotulo(u"Código"_s).campo(u"CodPraca"_s, 60);
    TLinhaControles(dados, controles_, vDados).rotulo(u"Descrição"_s).campo(u"Descricao"_s, 360);
    TLinhaControles(dados, controles_, vDados).botao(u"BtCidades"_s, u"Ci&dades"_s, 100);
    vDados->addStretch();
    vOperacao->addWidget(dados, 1);

    gradePracas_ = gradeLeituraPracTr(operacao, u"GridPracTra"_s, {u"Código"_s, u"Descrição"_s});
    controles_.Registrar(gradePracas_);
    vOperacao->addWidget(gradePracas_, 1);

    auto* botoes = new QHBoxLayout;
    const QPair<const char*, QString> operacoes[] = {
        {"BtInc", u"&Inclusão"_s},      {"BtAlt", u"&Alteração"_s},  {"BtExc", u"&Exclusão"_s},
        {"BtCons", u"&Consulta"_s},     {"BtPesq", u"&Pesquisa"_s},  {"BtLista", u"&Lista"_s},
        {"BtAnterior", u"Anterior"_s},  {"BtProximo", u"Próximo"_s}, {"BtOk", u"&Ok"_s},
        {"BtCancelar", u"&Cancelar"_s}, {"BtVoltar", u"Voltar"_s},   {"BtSair", u"&Sair"_s},
    };
    for (const auto& [nome, legenda] : operacoes) {
        auto* b = new QPushButton(legenda, operacao);
        // This name is the key by which ligar finds the button, so both tables must spell it
        // alike.
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        controles_.Registrar(b);
        botoes->addWidget(b);
    }
    vOperacao->addLayout(botoes);
    geral->addWidget(operacao, 1);

    auto* cidades = new QWidget(this);
    cidades->setObjectName(u"PnlCidades"_s);
    controles_.Registrar(cidades);
    auto* vCidades = new QVBoxLayout(cidades);
    vCidades->setContentsMargins(0, 0, 0, 0);
    TLinhaControles(cidades, controles_, vCidades)
        .rotulo(u"Estado"_s)
        .lista(u"cbEstados"_s, 60, false)
        .rotulo(u"Cidade"_s)
        .campo(u"CodCidade"_s, 60)
        .lista(u"MostraCidade"_s, 260, false);
    TLinhaControles(cidades, controles_, vCidades)
        .botao(u"BtIncCidade"_s, u"Incluir Cidade"_s)
        .botao(u"BtExcCidade"_s, u"Excluir Cidade"_s)
        .botao(u"BtVoltarCid"_s, u"&Voltar"_s);
    gradeCidades_ = gradeLeituraPracTr(cidades, u"GridCidades"_s, {u"Código"_s, u"Cidade"_s, u"UF"_s});
    controles_.Registrar(gradeCidades_);
    vCidades->addWidget(gradeCidades_, 1);
    geral->addWidget(cidades, 1);
    // The cities' panel shares the window with the operations' panel and starts hidden;
    // FormKeyDown uses its hidden state to tell the engine which one is in use.
    cidades->hide();

    status_ = new QLabel(this);
    status_->setObjectName(u"BarraStatus"_s);
    status_->setFrameShape(QFrame::Panel);
    status_->setFrameShadow(QFrame::Sunken);
    status_->setFixedWidth(140);
    geral->addWidget(status_);

    // The static casts rely on campo() having made line edits under these names.
    static_cast<QLineEdit*>(controles_.Controle(u"CodPraca"_s))->setMaxLength(4);
    static_cast<QLineEdit*>(controles_.Controle(u"CodCidade"_s))->setMaxLength(5);
    auto* descricao = static_cast<QLineEdit*>(controles_.Controle(u"Descricao"_s));
    descricao->setMaxLength(40);
    // setText does not emit textEdited, so this does not call itself, but it moves the cursor to
    // the end, hence the restoring. Typing "b" between the letters of "AC" gives "AbC" with the
    // cursor at 2; the text becomes "ABC" and the cursor returns to 2 instead of staying at 3.
    connect(descricao, &QLineEdit::textEdited, descricao, [descricao](const QString& Texto) {
        const int cursor = descricao->cursorPosition();
        descricao->setText(Texto.toUpper());
        descricao->setCursorPosition(cursor);
    });
    for (const char* b : {"BtCidades", "BtIncCidade", "BtExcCidade", "BtVoltarCid"})
        static_cast<QPushButton*>(controles_.Controle(QString::fromLatin1(b)))->setAutoDefault(false);
    // The filter sees the grid's keys before the grid does, so Enter and letters can be given
    // another use.
    gradePracas_->installEventFilter(this);
}

// Connects each button to its engine method through a table of member pointers. The engine is
// dereferenced only at the click, but has to exist for the rest of the window's life.
void TFCdPracTr::ligar()
{
    const QPair<const char*, void (TMotorCdPracTr::*)()> botoes[] = {
        {"BtInc", &TMotorCdPracTr::BtIncClick},
        {"BtAlt", &TMotorCdPracTr::BtAltClick},
        {"BtExc", &TMotorCdPracTr::BtExcClick},
        {"BtCons", &TMotorCdPracTr::BtConsClick},
        {"BtPesq", &TMotorCdPracTr::BtPesqClick},
        {"BtLista", &TMotorCdPracTr::BtListaClick},
        {"BtOk", &TMotorCdPracTr::BtOkClick},
        {"BtCancelar", &TMotorCdPracTr::BtCancelarClick},
        {"BtSair", &TMotorCdPracTr::BtSairClick},
        {"BtProximo", &TMotorCdPracTr::BtProximoClick},
        {"BtAnterior", &TMotorCdPracTr::BtAnteriorClick},
        {"BtVoltar", &TMotorCdPracTr::BtVoltarClick},
        {"BtCidades", &TMotorCdPracTr::BtCidadesClick},
        {"BtVoltarCid", &TMotorCdPracTr::BtVoltarCidClick},
        {"BtIncCidade", &TMotorCdPracTr::BtIncCidadeClick},
        {"BtExcCidade", &TMotorCdPracTr::BtExcCidadeClick},
    };
    for (const auto& [nome, passo] : botoes)
        connect(static_cast<QPushButton*>(controles_.Controle(QString::fromLatin1(nome))), &QPushButton::clicked, this,
                [this, passo] { protegido([this, passo] { ((*motor_).*passo)(); }); });
    auto* cidade = static_cast<QLineEdit*>(controles_.Controle(u"CodCidade"_s));
    connect(cidade, &QLineEdit::textEdited, this, [this] { protegido([this] { motor_->CodCidadeChange(); }); });
    auto* lookup = static_cast<QComboBox*>(controles_.Controle(u"MostraCidade"_s));
    connect(lookup, &QComboBox::activated, this,
            [this](int Indice) { protegido([this, Indice] { motor_->MostraCidadeClick(Indice); }); });
    auto* estados = static_cast<QComboBox*>(controles_.Controle(u"cbEstados"_s));
    // Picking a state counts as leaving the list, so its cities follow at once without waiting for
    // the focus to move.
    connect(estados, &QComboBox::activated, this, [this] {
        if (!ajustando_)
            protegido([this] { motor_->cbEstadosExit(); });
    });
    connect(gradeCidades_, &QTableWidget::cellClicked, this,
            [this](int Linha) { protegido([this, Linha] { motor_->GridCidadesClick(Linha); }); });
    connect(gradePracas_, &QTableWidget::cellDoubleClicked, this,
            [this] { protegido([this] { motor_->GridPracTraEnter(); }); });
    // Keeps the engine's current record in step with the selected row. With 3 records only rows 0
    // to 2 are taken; the -1 of an emptied grid is ignored, and so are changes made by the view
    // itself.
    connect(gradePracas_, &QTableWidget::currentCellChanged, this, [this](int Linha) {
        if (!ajustando_ && Linha >= 0 && Linha < motor_->Estado().Pracas.size())
            motor_->Estado().Atual = Linha;
    });
    connect(qApp, &QApplication::focusChanged, this, &TFCdPracTr::focoMudou);
}

// ------------------------------------------------------------ events

void TFCdPracTr::protegido(const std::function<void()>& Acao)
{
    // The rest of the action is dropped after an error, but the caller goes on, so a flag lowered
    // after this call is lowered in that case too. Only exceptions derived from std::exception
    // stop here.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

// Handles only moves that end inside this window: when the focus goes elsewhere no exit runs.
// emSaida_ shuts out the moves the exits make themselves.
void TFCdPracTr::focoMudou(QWidget* Antes, QWidget* Depois)
{
    if (emSaida_ || !motor_ || !Depois || !isAncestorOf(Depois))
        return;
    const QString antes = Antes && isAncestorOf(Antes) ? controles_.NomeDe(Antes, this) : QString();
    const QString depois = controles_.NomeDe(Depois, this);
    emSaida_ = true;
    protegido([&] {
        // The city's code and its list count as one field: going from "CodCidade" to
        // "MostraCidade" or back runs no exit, while going from either to "cbEstados" runs
        // CodCidadeExit.
        if (antes == u"CodPraca"_s)
            motor_->CodPracaExit();
        else if (antes == u"Descricao"_s)
            motor_->DescricaoExit();
        else if (antes == u"cbEstados"_s)
            motor_->cbEstadosExit();
        else if ((antes == u"CodCidade"_s && depois != u"MostraCidade"_s) ||
                 (antes == u"MostraCidade"_s && depois != u"CodCidade"_s))
            motor_->CodCidadeExit();
        // An exit may have moved the focus, so the enter goes by where it is now. If leaving
        // "CodCidade" for "cbEstados" is refused and the focus returns, agora is "CodCidade" and
        // cbEstadosEnter does not run.
        const QString agora = controles_.NomeDe(focusWidget(), this);
        if (agora == u"cbEstados"_s && antes != agora)
            motor_->cbEstadosEnter();
        else if (agora == u"MostraCidade"_s && antes != agora)
            motor_->MostraCidadeEnter();
    });
    emSaida_ = false;
}

bool TFCdPracTr::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The engine is tested because the filter is installed before it is made.
    if (Objeto == gradePracas_ && Evento->type() == QEvent::KeyPress && motor_) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            protegido([this] { motor_->GridPracTraEnter(); });
            return true;
        }
        // Swallowed before the text test, since Delete may carry the character 0x7F, which would
        // pass there as a printable one.
        if (tecla->key() == Qt::Key_Delete)
            return true;
        const QString texto = tecla->text();
        // Arrows have no text, and Esc, Tab and Backspace give codes below the space, so they go
        // on to the base. A typed "a" reaches the engine as "A".
        if (!texto.isEmpty() && texto.at(0).unicode() >= u' ') {
            protegido([this, texto] { motor_->GridPracTraKeyPress(texto.toUpper()); });
            return true;
        }
    }
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

// Offers the key to the engine first, with a picture of the screen, and to the base form last.
// True means the key has been used up.
bool TFCdPracTr::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    // Stored before anything else, so that whatever this key sets off already finds it.
    UltimaTecla = tecla;
    if (!motor_)
        return TFrmChildBasico::FormKeyDown(Evento);
    QWidget* foco = focusWidget();
    TMotorCdPracTr::TContextoTecla contexto;
    // isHidden tells whether the panel itself was hidden, whatever the state of the window around
    // it.
    contexto.PainelCidades = !controles_.Controle(u"PnlCidades"_s)->isHidden();
    // Hiding the panel does not make isHidden true for the grid inside it, so both have to be
    // asked.
    contexto.GradeVisivel = !gradePracas_->isHidden() && !controles_.Controle(u"PnlOperacao"_s)->isHidden();
    contexto.FocoNaLookup = foco && controles_.NomeDe(foco, this) == u"MostraCidade"_s;
    // Stays false if the engine raises an error, and the key then goes on as one not handled.
    bool tratada = false;
    protegido([&] { tratada = motor_->FormKeyDown(tecla, contexto); });
    if (tratada)
        return true;
    // Enter in the search grid is the grid's own.
    if (foco == gradePracas_ && tecla == VK_RETURN)
        return false;
    // When the engine has no use for it, the up arrow skips the base form's handling as well.
    if (tecla == VK_UP)
        return false;
    return TFrmChildBasico::FormKeyDown(Evento);
}

void TFCdPracTr::keyReleaseEvent(QKeyEvent* Evento)
{
    if (motor_)
        motor_->FormKeyUp();
    TFrmChildBasico::keyReleaseEvent(Evento);
}

void TFCdPracTr::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // The show event calls both steps itself, FormShow before FormActivate, each time it comes and
    // not only the first.
    protegido([this] {
        motor_->FormShow();
        motor_->FormActivate();
    });
    // The parent is a QMdiSubWindow only once the window sits in the MDI area, so the link is made
    // here and not in the constructor. ligadoArea_ keeps later shows from connecting a second
    // time.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !ligadoArea_) {
        anterior_ = sub;
        ligadoArea_ = true;
        if (QMdiArea* area = sub->mdiArea())
            connect(area, &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* Ativa) {
                // FormActivate runs only on coming back from another child window: going to
                // another sets anterior_ to it, and the return finds it different from sub. The
                // first activation finds anterior_ equal to sub and does not repeat the call
                // above. A null Ativa, sent when no child is active, is stored too, so the return
                // from that does not count.
                if (Ativa == sub && anterior_ && anterior_ != sub)
                    protegido([this] { motor_->FormActivate(); });
                anterior_ = Ativa;
            });
    }
}

void TFCdPracTr::closeEvent(QCloseEvent* Evento)
{
    // Comes before the base handles the event, because an accepted close leads to the window being
    // freed.
    if (motor_)
        motor_->FormClose();
    TFrmChildBasico::closeEvent(Evento);
}

// ------------------------------------------------------------ the view

QTableWidget* TFCdPracTr::grade(const QString& Nome) const
{
    // An unknown name ends in an exception, so the callers can use the returned pointer without a
    // test.
    if (Nome == u"GridPracTra"_s)
        return gradePracas_;
    if (Nome == u"GridCidades"_s)
        return gradeCidades_;
    throw EMovanta(u"O formulário não tem a grade "_s + Nome + u"."_s);
}

void TFCdPracTr::DefinirTitulo(const QString& Titulo)
{
    setWindowTitle(Titulo);
}

QString TFCdPracTr::Status() const
{
    return status_->text();
}

void TFCdPracTr::DefinirStatus(const QString& Texto)
{
    status_->setText(Texto);
}

void TFCdPracTr::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    // The flag is a plain bool and not a counter, so the call it surrounds must not start another
    // adjustment.
    ajustando_ = true;
    controles_.DefinirItens(Controle, Itens);
    ajustando_ = false;
}

int TFCdPracTr::Indice(const QString& Controle) const
{
    return controles_.Indice(Controle);
}

void TFCdPracTr::DefinirIndice(const QString& Controle, int Indice)
{
    ajustando_ = true;
    controles_.DefinirIndice(Controle, Indice);
    ajustando_ = false;
}

void TFCdPracTr::AbrirLista(const QString& Controle)
{
    // Names that are not combo boxes are ignored.
    if (auto* combo = qobject_cast<QComboBox*>(controles_.Controle(Controle)))
        combo->showPopup();
}

void TFCdPracTr::DefinirGrade(const QString& Grade, const QList<QStringList>& Linhas)
{
    // Looked up before the flag goes up, so a wrong name throws while ajustando_ is still down.
    QTableWidget* g = grade(Grade);
    ajustando_ = true;
    TFuncoesTela::PreencherGradeLeitura(g, Linhas);
    ajustando_ = false;
}

int TFCdPracTr::LinhaGrade(const QString& Grade) const
{
    return grade(Grade)->currentRow();
}

void TFCdPracTr::DefinirLinhaGrade(const QString& Grade, int Linha)
{
    // setCurrentCell emits currentCellChanged; with the flag up the engine's Atual is not changed
    // by it, so the engine has to keep that index itself.
    ajustando_ = true;
    grade(Grade)->setCurrentCell(Linha, 0);
    ajustando_ = false;
}

void TFCdPracTr::Beep()
{
    QApplication::beep();
}

void TFCdPracTr::Fechar()
{
    // The qualified name is needed: a bare Fechar() would call this method again without end.
    TFrmChildBasico::Fechar();
}

QString TFCdPracTr::NivelAcesso() const
{
    // A window no menu item names: the administrators get every right, the
    // others what their access table keeps under its name.
    return FNivelAcessoNomeForm(QString::fromLatin1(TMotorCdPracTr::kNomeForm));
}
