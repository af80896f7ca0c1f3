/*
 * Builds the register's window and turns its events into calls on the engine, which answers
 * through the view methods at the end. Controls are found by registered name, so they must exist
 * before the engine and the signal connections. Button clicks and field exits run inside
 * protegido, which shows an exception as an error message. Two flags break feedback loops:
 * ajustando_ mutes the signals raised by the view's own writes, and emSaida_ keeps a focus move
 * made during a field check from starting another check.
 */
#include "registers/accounts/screens/cad_p_contas.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/radio_group.h"
#include "core/sessao/tabela_acessos.h"
#include "core/texto/rotinas_texto.h"
#include "registers/accounts/screens/dlg_c_contab_lanc_avulso.h"
#include "shell/menu/screens/menu_itens.h"

#include <QAbstractItemView>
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

// The code handed to the engine for the down arrow, in the same numbering as VK_UP.
constexpr int kBaixoPContas = 40;

}  // namespace

// The order matters: montarTela creates and registers the controls, the engine then receives this
// view, and ligar looks the controls up by name. FormCreate comes last, so what it writes finds
// both controls and connections in place.
TCadPContas::TCadPContas(QWidget* Pai)
    : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoCadPContas>(controles_, *this)
{
    setObjectName(QString::fromLatin1(TMotorCadPContas::kNomeForm));
    setWindowTitle(QString::fromUtf8(TMotorCadPContas::kTitulo));
    // The window deletes itself on closing and takes the engine with it, so a pointer or reference
    // got from Motor() must not outlive the window.
    setAttribute(Qt::WA_DeleteOnClose);
    montarTela();
    motor_ = std::make_unique<TMotorCadPContas>(*this, ConexaoPrincipal());
    ligar();
    protegido([this] { motor_->FormCreate(); });
}

TCadPContas::~TCadPContas()
{
    // The members are destroyed before the QWidget part. A focus change raised while the child
    // widgets go away would otherwise call focoMudou on an engine and a control list that are
    // already gone.
    disconnect(qApp, nullptr, this, nullptr);
}

void TCadPContas::Registrar()
{
    RegistrarTelaForm(QString::fromLatin1(TMotorCadPContas::kNomeForm), [] { return new TCadPContas; });
}

// ------------------------------------------------------------ building

void TCadPContas::montarTela()
{
    resize(620, 400);
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 2);

    auto* dados = new QWidget(this);
    dados->setObjectName(u"PnlDados"_s);
    controles_.Registrar(dados);
    auto* vDados = new QVBoxLayout(dados);
    TLinhaControles(dados, controles_, vDados).rotulo(u"Conta Caixa"_s).campo(u"ContaCx"_s, 90);
    TLinhaControles(dados, controles_, vDados).rotulo(u"Descrição"_s).campo(u"Descricao"_s, 360);
    {
        TLinhaControles linha(dados, controles_, vDados);
        linha.junta(new TRadioGroup(u"&Natureza"_s, {u"Débito"_s, u"Crédito"_s}, 2, dados), u"DC"_s);
        linha.junta(new TRadioGroup(u"Tipo Despesas"_s, {u"Fixo"_s, u"Variável"_s}, 2, dados), u"rgTipoDespesa"_s);
        linha.junta(new TRadioGroup(u"Entrará no Rel. Geral de Contas?"_s, {u"Sim"_s, u"Não"_s}, 2, dados),
                    u"ConfiguraRGSC"_s);
    }
    TLinhaControles(dados, controles_, vDados)
        .rotulo(u"C. Contábil"_s)
        .campo(u"ContaRedu"_s, 80)
        .lista(u"MostraCContabil"_s, 300, false);
    TLinhaControles(dados, controles_, vDados)
        .botao(u"BtCContLancAvulso"_s, u"Contas Contábeis Para Lança&mento Avulso do Caixa"_s);
    vDados->addStretch();
    geral->addWidget(dados, 1);

    grade_ = new QTableWidget(0, 3, this);
    grade_->setObjectName(u"GridContaCx"_s);
    grade_->setHorizontalHeaderLabels({u"Conta"_s, u"Descrição"_s, u"D/C"_s});
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->verticalHeader()->setVisible(false);
    grade_->horizontalHeader()->setStretchLastSection(true);
    controles_.Registrar(grade_);
    geral->addWidget(grade_, 1);
    // The grid and the data panel have the same stretch in the layout, so either one fills the
    // space when the other is hidden. The window starts with the data panel.
    grade_->hide();

    auto* navegacao = new QHBoxLayout;
    const QPair<const char*, QString> botoesDados[] = {
        {"BtOk", u"&Ok"_s}, {"BtAnterior", u"A&nterior"_s}, {"BtProximo", u"&Próximo"_s},
        {"BtCancelar", u"&Cancelar"_s}, {"btnVideoTrei", u"?"_s}};
    // The operation buttons are children of one registered panel, so enabling or hiding PnlBotoes
    // acts on them together. The botoesDados buttons belong to the window itself and are not
    // affected.
    auto* painel = new QWidget(this);
    painel->setObjectName(u"PnlBotoes"_s);
    controles_.Registrar(painel);
    auto* botoes = new QHBoxLayout(painel);
    botoes->setContentsMargins(0, 0, 0, 0);
    const QPair<const char*, QString> operacoes[] = {
        {"BtInc", u"&Inclusão"_s},  {"BtCons", u"&Consulta"_s}, {"BtPesq", u"&Pesquisa"_s},
        {"BtAlt", u"&Alteração"_s}, {"BtExc", u"&Exclusão"_s},  {"BtSair", u"&Sair"_s},
        {"BtVoltar", u"Voltar"_s},  {"BtLista", u"&Lista"_s}};
    const auto botao = [this](QWidget* Dono, QHBoxLayout* Onde, const char* Nome, const QString& Legenda) {
        auto* b = new QPushButton(Legenda, Dono);
        b->setObjectName(QString::fromLatin1(Nome));
        // In a dialog an auto-default button is pressed by Enter, which is the key used here to
        // leave a field.
        b->setAutoDefault(false);
        controles_.Registrar(b);
        Onde->addWidget(b);
        return b;
    };
    for (const auto& [nome, legenda] : botoesDados)
        botao(this, navegacao, nome, legenda);
    for (const auto& [nome, legenda] : operacoes)
        botao(painel, botoes, nome, legenda);
    static_cast<QPushButton*>(controles_.Controle(u"btnVideoTrei"_s))
        ->setToolTip(u"Conheça o funcionamento desta rotina"_s);
    static_cast<QPushButton*>(controles_.Controle(u"BtCContLancAvulso"_s))->setAutoDefault(false);
    controles_.Controle(u"BtVoltar"_s)->hide();
    geral->addLayout(navegacao);
    geral->addWidget(painel);

    status_ = new QLabel(this);
    status_->setObjectName(u"StatusBar1"_s);
    status_->setFrameShape(QFrame::Panel);
    status_->setFrameShadow(QFrame::Sunken);
    status_->setFixedWidth(140);
    geral->addWidget(status_);

    auto* conta = static_cast<QLineEdit*>(controles_.Controle(u"ContaCx"_s));
    // Seven digits in groups of 2, 2 and 3. With this mask text() keeps the dots even when digits
    // are absent: an empty field reads ".." and the code 12 reads "12..". Compare the digits, not
    // the raw text, as focoMudou does.
    conta->setInputMask(u"99.99.999;_"_s);
    auto* descricao = static_cast<QLineEdit*>(controles_.Controle(u"Descricao"_s));
    descricao->setMaxLength(40);
    // setText sends the cursor to the end, so its position is put back; otherwise a letter typed
    // in the middle would make the next one land at the end. textEdited is raised by the user's
    // typing and not by setText, so the handler does not call itself.
    connect(descricao, &QLineEdit::textEdited, descricao, [descricao](const QString& Texto) {
        const int cursor = descricao->cursorPosition();
        descricao->setText(Texto.toUpper());
        descricao->setCursorPosition(cursor);
    });
    lookup_ = static_cast<QComboBox*>(controles_.Controle(u"MostraCContabil"_s));
    grade_->installEventFilter(this);
}

void TCadPContas::ligar()
{
    const QPair<const char*, void (TMotorCadPContas::*)()> botoes[] = {
        {"BtInc", &TMotorCadPContas::BtIncClick},
        {"BtAlt", &TMotorCadPContas::BtAltClick},
        {"BtExc", &TMotorCadPContas::BtExcClick},
        {"BtCons", &TMotorCadPContas::BtConsClick},
        {"BtPesq", &TMotorCadPContas::BtPesqClick},
        {"BtLista", &TMotorCadPContas::BtListaClick},
        {"BtOk", &TMotorCadPContas::BtOkClick},
        {"BtCancelar", &TMotorCadPContas::BtCancelarClick},
        {"BtSair", &TMotorCadPContas::BtSairClick},
        {"BtProximo", &TMotorCadPContas::BtProximoClick},
        {"BtAnterior", &TMotorCadPContas::BtAnteriorClick},
        {"BtVoltar", &TMotorCadPContas::BtVoltarClick},
        {"BtCContLancAvulso", &TMotorCadPContas::BtCContLancAvulsoClick},
        {"btnVideoTrei", &TMotorCadPContas::btnVideoTreiClick},
    };
    // Both the name and the method come from the table, so a button added to montarTela does
    // nothing until it has a pair there. The cast is unchecked: each name must be that of a
    // registered QPushButton.
    for (const auto& [nome, passo] : botoes)
        connect(static_cast<QPushButton*>(controles_.Controle(QString::fromLatin1(nome))), &QPushButton::clicked, this,
                [this, passo] { protegido([this, passo] { ((*motor_).*passo)(); }); });
    auto* redu = static_cast<QLineEdit*>(controles_.Controle(u"ContaRedu"_s));
    // textChanged fires for text set by code as well as for typed text, unlike textEdited, so
    // ajustando_ is tested here.
    connect(redu, &QLineEdit::textChanged, this, [this] {
        if (!ajustando_)
            protegido([this] { motor_->ContaReduChange(); });
    });
    // activated is raised by the user's choice and not by a change of index made in code, so this
    // connection needs no ajustando_ test.
    connect(lookup_, &QComboBox::activated, this,
            [this](int Indice) { protegido([this, Indice] { motor_->MostraCContabilClick(Indice); }); });
    connect(static_cast<TRadioGroup*>(controles_.Controle(u"DC"_s)), &TRadioGroup::escolhaMudou, this, [this] {
        if (!ajustando_)
            protegido([this] { motor_->DCClick(); });
    });
    connect(grade_, &QTableWidget::cellDoubleClicked, this,
            [this] { protegido([this] { motor_->GridContaCxDblClick(); }); });
    // Keeps the engine's current account in step with the grid, which relies on the rows being in
    // the order of Contas: row 3 selects Contas[3]. An emptied grid reports row -1, which the
    // range test drops.
    connect(grade_, &QTableWidget::currentCellChanged, this, [this](int Linha) {
        if (!ajustando_ && Linha >= 0 && Linha < motor_->Estado().Contas.size())
            motor_->Estado().Atual = Linha;
    });
    // This signal covers the whole application, so focoMudou has to sort out the changes that
    // concern this window.
    connect(qApp, &QApplication::focusChanged, this, &TCadPContas::focoMudou);
}

// ------------------------------------------------------------ events

void TCadPContas::protegido(const std::function<void()>& Acao)
{
    // Exceptions must not travel through Qt's event loop. As they end here, the statements after a
    // protegido call still run: focoMudou lowers emSaida_ again, and FormKeyDown goes on with
    // tratada still false.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TCadPContas::focoMudou(QWidget* Antes, QWidget* Depois)
{
    // A field is not checked when the focus goes to another window or leaves the application
    // (Depois null). emSaida_ also covers the focus moves that a check causes itself, such as by
    // sending the user back to the field.
    if (emSaida_ || !motor_ || !Depois || !isAncestorOf(Depois))
        return;
    // Stays empty when the focus comes from outside this window; no exit check then runs, though
    // the lookup test below still does.
    const QString antes = Antes && isAncestorOf(Antes) ? controles_.NomeDe(Antes, this) : QString();
    // An empty code takes its digits from the start of the mask, however
    // the field got the focus.
    if (auto* conta = qobject_cast<QLineEdit*>(Depois);
        conta && conta == controles_.Controle(u"ContaCx"_s) && FSomenteNumeros(conta->text()).isEmpty())
        conta->setCursorPosition(0);
    emSaida_ = true;
    // Only a field left with Enter is checked: the key the form saw last,
    // cleared when it is released.
    motor_->Estado().UltimaTecla = UltimaTecla;
    protegido([&] {
        if (antes == u"ContaCx"_s)
            motor_->ContaCxExit();
        else if (antes == u"Descricao"_s)
            motor_->DescricaoExit();
        else if (antes == u"DC"_s)
            motor_->DCExit();
        else if (antes == u"ContaRedu"_s)
            motor_->ContaReduExit();
        // The focus is asked for again instead of using Depois, because the exit check just run
        // may have moved it. The list is entered only when Enter brought the focus there from
        // elsewhere.
        if (controles_.NomeDe(focusWidget(), this) == u"MostraCContabil"_s && antes != u"MostraCContabil"_s
            && motor_->Estado().UltimaTecla == VK_RETURN)
            motor_->MostraCContabilEnter();
    });
    emSaida_ = false;
}

bool TCadPContas::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == grade_ && Evento->type() == QEvent::KeyPress && motor_) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        // The engine hears of the arrow before the table moves, so Estado().Atual is still the old
        // row during this call. Returning false lets the table make the move, and
        // currentCellChanged then updates Atual.
        if (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down) {
            motor_->GridContaCxKeyDown(tecla->key() == Qt::Key_Up ? VK_UP : kBaixoPContas);
            return false;
        }
        const QString texto = tecla->text();
        // Printable keys become search text in upper case and are consumed, so the table's own
        // keyboard search does not run as well. Enter and Esc are not printable and go on to the
        // base class.
        if (!texto.isEmpty() && texto.at(0).isPrint()) {
            protegido([this, texto] { motor_->GridContaCxKeyPress(texto.toUpper()); });
            return true;
        }
    }
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

bool TCadPContas::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    // Recorded before any handling, because a focus change caused by this key makes focoMudou read
    // it to tell whether the field was left with Enter.
    UltimaTecla = tecla;
    if (!motor_)
        return TFrmChildBasico::FormKeyDown(Evento);
    QWidget* foco = focusWidget();
    // With the visible grid focused, Enter acts as a double click and ends here. Esc is reported
    // to the grid handler and then still goes through the engine's FormKeyDown below. Arrows
    // return at once, leaving the move to the table and its event filter.
    if (foco == grade_ && !grade_->isHidden()) {
        if (tecla == VK_RETURN) {
            protegido([this] { motor_->GridContaCxDblClick(); });
            return true;
        }
        if (tecla == VK_ESCAPE)
            motor_->GridContaCxKeyDown(tecla);
        if (tecla == VK_UP || tecla == kBaixoPContas)
            return false;
    }
    bool tratada = false;
    protegido([&] { tratada = motor_->FormKeyDown(tecla); });
    if (tratada)
        return true;
    // Up on the lookup is left to the combo box, which uses it to step through its items, and does
    // not reach the base class.
    if (tecla == VK_UP && foco == lookup_)
        return false;
    return TFrmChildBasico::FormKeyDown(Evento);
}

void TCadPContas::keyReleaseEvent(QKeyEvent* Evento)
{
    if (motor_)
        motor_->FormKeyUp();
    TFrmChildBasico::keyReleaseEvent(Evento);
}

void TCadPContas::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // The first activation is run by hand, right after FormShow; later ones come from the MDI
    // area's signal connected below.
    protegido([this] {
        motor_->FormShow();
        motor_->FormActivate();
    });
    // The parent is an MDI subwindow only once the window has been placed in the area, so the
    // connection is made on showing and not in the constructor. Show events repeat, and
    // ligadoArea_ keeps the connection single.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !ligadoArea_) {
        anterior_ = sub;
        ligadoArea_ = true;
        if (QMdiArea* area = sub->mdiArea())
            connect(area, &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* Ativa) {
                // Activation counts only on coming back from another subwindow. Going from this
                // one to another and back runs FormActivate once; going from this one to none
                // (null) and back does not run it. Starting anterior_ at sub keeps the signal
                // after the first show from repeating the call above.
                if (Ativa == sub && anterior_ && anterior_ != sub)
                    protegido([this] { motor_->FormActivate(); });
                anterior_ = Ativa;
            });
    }
}

// ------------------------------------------------------------ the view

QString TCadPContas::Status() const
{
    return status_->text();
}

void TCadPContas::DefinirStatus(const QString& Texto)
{
    status_->setText(Texto);
}

int TCadPContas::Indice(const QString& Controle) const
{
    return controles_.Indice(Controle);
}

void TCadPContas::DefinirIndice(const QString& Controle, int Indice)
{
    // Without the flag, setting the DC group from the engine would come back as DCClick, as if the
    // user had chosen. The flag is lowered to false and not restored to its earlier value, so
    // these writing methods must not be nested.
    ajustando_ = true;
    controles_.DefinirIndice(Controle, Indice);
    ajustando_ = false;
}

void TCadPContas::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    ajustando_ = true;
    controles_.DefinirItens(Controle, Itens);
    ajustando_ = false;
}

void TCadPContas::DefinirLarguraLista(const QString& Controle, int Largura)
{
    // Widens only the drop-down list, not the box. A name that is not a combo box is ignored.
    if (auto* combo = qobject_cast<QComboBox*>(controles_.Controle(Controle)))
        combo->view()->setMinimumWidth(Largura);
}

void TCadPContas::AbrirLista(const QString& Controle)
{
    if (auto* combo = qobject_cast<QComboBox*>(controles_.Controle(Controle)))
        combo->showPopup();
}

void TCadPContas::DefinirGrade(const QString&, const QList<QStringList>& Linhas)
{
    // Filling can move the current cell, which would overwrite Atual with a row the user did not
    // choose. The grid's name is ignored, as the window has a single grid.
    ajustando_ = true;
    TFuncoesTela::PreencherGradeLeitura(grade_, Linhas);
    ajustando_ = false;
}

int TCadPContas::LinhaGrade(const QString&) const
{
    return grade_->currentRow();
}

void TCadPContas::DefinirLinhaGrade(const QString&, int Linha)
{
    // The engine's Atual is not touched by this move; a caller that wants both to agree sets Atual
    // itself.
    ajustando_ = true;
    grade_->setCurrentCell(Linha, 0);
    ajustando_ = false;
}

void TCadPContas::MostrarLancAvulso()
{
    // Built on first use and kept for later openings as a child of this window. Since it is
    // reused, Mostrar has to refresh it from the engine before each run.
    if (!lancAvulso_)
        lancAvulso_ = new TFDlgCContabLancAvulso(motor_->LancAvulso(), this);
    lancAvulso_->Mostrar();
    dialogoModal::executar(*lancAvulso_);
}

void TCadPContas::Beep()
{
    QApplication::beep();
}

void TCadPContas::Fechar()
{
    TFrmChildBasico::Fechar();
}

QString TCadPContas::NivelAcesso() const
{
    return FNivelAcessoNomeForm(QString::fromLatin1(TMotorCadPContas::kNomeForm));
}
