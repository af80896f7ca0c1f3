/*
 * Builds the cancellation screen and stands between Qt and the engine. Widgets are made first and
 * kept by name in controles_; signals, focus moves, keys and window events then become calls on
 * TMotorCancFat, which reads and writes the screen back through the IVisaoCancFat overrides.
 * Engine steps started by an event run inside protegido, so their exceptions end in an error box.
 * While the engine has previaTeclado_ off, focus steps, form keys and close requests are held
 * back. The order widgets, engine, timer, signals, FormCreate matters, since each stage uses the
 * ones before it.
 */
#include "sales/cancelform/screens/f_canc_fat.h"

#include "access/liberacao/screens/senha_alcada.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "sales/cancelform/servicos_nfe_canc_fat.h"
#include "shell/menu/screens/menu_itens.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The release of a second user, through the "Senha Alçada" dialog.
class TDialogosCancFatTela : public IDialogosCancFat {
public:
    // UsuarioLiberacao is written only on a release; after a refusal the caller's string is
    // unchanged.
    bool SolicitaLiberacao(const QString& Permissao, QString& UsuarioLiberacao) override
    {
        TFSenhaAlcada dialogo(QApplication::activeWindow());
        // An empty Permissao asks for a release without naming a right; otherwise the right goes
        // to the dialog, which has to check it.
        if (Permissao.isEmpty())
            dialogo.Mostrar();
        else
            dialogo.SolicitaPermissao(Permissao);
        if (!dialogo.Liberado)
            return false;
        UsuarioLiberacao = dialogo.UsuarioLiberacao;
        return true;
    }
};

// The table belongs to Dono through Qt's parent link, so callers never delete it. Linhas is the
// row count it starts with.
QTableWidget* grade(QWidget* Dono, const QString& Nome, int Colunas, int Linhas)
{
    auto* g = new QTableWidget(Linhas, Colunas, Dono);
    // Registrar is later handed only the widget, so the name has to be on it by then.
    g->setObjectName(Nome);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Three-column grids keep their first column two pixels wide, practically out of sight.
    // GridCredito has a single column, which this would hide, so it keeps the default width.
    if (Colunas == 3)
        g->setColumnWidth(0, 2);
    return g;
}

}  // namespace

// The view base receives controles_ before that member is constructed, bases coming first, so it
// may only keep the reference while it is being built.
TFCancFat::TFCancFat(QWidget* Pai) : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoCancFat>(controles_, *this)
{
    setObjectName(u"FCancFat"_s);
    setWindowTitle(u"Cancela Faturamento"_s);
    resize(583, 500);
    montarTela();
    dm_ = std::make_unique<TDmCancFat>(ConexaoPrincipal());
    motor_ = std::make_unique<TMotorCancFat>(*this, ConexaoPrincipal());
    tmrFecharTela_ = new QTimer(this);
    tmrFecharTela_->setSingleShot(true);
    // The timeout comes from the event loop, so the screen closes after the handler that asked for
    // it has returned, not in the middle of it.
    tmrFecharTela_->setInterval(20);
    connect(tmrFecharTela_, &QTimer::timeout, this, [this] { protegido([this] { motor_->TmrFecharTelaTimer(); }); });
    ligarEventos();
    // Runs last because FormCreate may already fill controls, whose signals must be connected, or
    // schedule the closing, which needs the timer. criada_ stays false when it raises.
    criada_ = protegido([this] { motor_->FormCreate(); });
}

// The controls go after this destructor: their focus changes must not
// reach a half-destroyed screen.
TFCancFat::~TFCancFat() { disconnect(foco_); }

void TFCancFat::Registrar()
{
    // Static because the registry is given its address, which must stay valid after this function
    // returns.
    static TDialogosCancFatTela dialogos;
    Registro<IDialogosCancFat>::registrar(&dialogos);
    registrarServicosNFeCancFat();
    RegistrarTelaMenu(u"CanFat"_s, []() -> QWidget* { return new TFCancFat; });
}

// ligarEventos looks these names up and casts the result without a check, so renaming a control or
// changing its kind here must be matched there.
void TFCancFat::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setSpacing(3);

    TLinhaControles(this, controles_, geral)
        .rotulo(u"Tipo de Pedido"_s)
        .campo(u"TipoPedido"_s, 30)
        .lista(u"MostraTipoPedido"_s, 200, false)
        .rotulo(u"Cód. Pedido"_s)
        .campo(u"CodPedido"_s, 80)
        .rotulo(u"NF/Série"_s)
        .campo(u"NumNf"_s, 80)
        .campo(u"Serie"_s, 40);
    static_cast<QLineEdit*>(controles_.Controle(u"TipoPedido"_s))->setMaxLength(2);
    static_cast<QLineEdit*>(controles_.Controle(u"CodPedido"_s))->setMaxLength(8);
    static_cast<QLineEdit*>(controles_.Controle(u"NumNf"_s))->setMaxLength(8);

    TLinhaControles(this, controles_, geral)
        .rotulo(u"Cliente"_s)
        .campo(u"CodCliente"_s, 80)
        .campo(u"NomeCliente"_s, 260)
        .rotulo(u"Data"_s)
        .campo(u"Data"_s, 80);
    for (const QString& c : {u"CodCliente"_s, u"NomeCliente"_s, u"Data"_s})
        controles_.Habilitar(c, false);

    TLinhaControles(this, controles_, geral)
        .rotulo(u"Motivo (0/100)"_s, u"lblMotivo"_s)
        .campo(u"Motivo"_s, 420);
    // The limit agrees with the "0/100" shown in the label; change both together.
    static_cast<QLineEdit*>(controles_.Controle(u"Motivo"_s))->setMaxLength(100);
    controles_.Habilitar(u"Motivo"_s, false);

    TLinhaControles valores(this, controles_, geral);
    valores.rotulo(u"Valor Pedido"_s, u"lblVlrPedCancelar"_s).campo(u"edtVlrPedCancelar"_s, 90);
    valores.rotulo(u"Valor NF-e"_s, u"lblVlrNFCancelar"_s).campo(u"edtVlrNFCancelar"_s, 90);
    valores.rotulo(u"Valor NFS-e"_s, u"lblVlrNfseCancelar"_s).campo(u"edtVlrNfseCancelar"_s, 90);
    // Read-only instead of disabled, so the amounts can still be focused, selected and copied.
    for (const QString& c : {u"edtVlrPedCancelar"_s, u"edtVlrNFCancelar"_s, u"edtVlrNfseCancelar"_s})
        static_cast<QLineEdit*>(controles_.Controle(c))->setReadOnly(true);

    // The two numbers are columns, then starting rows: GridCreditoA has 3 columns and 10 rows.
    const struct {
        const char* nome;
        const char* legenda;
        int colunas, linhas;
    } grades[] = {{"GridNotas", "Notas Fiscais Geradas", 3, 3},   {"GridReceber", "Contas a Receber Gerado", 3, 3},
                  {"GridCaixa", "Movimento de Caixa Gerado", 3, 1}, {"GridCheques", "Cheques Recebidos", 3, 3},
                  {"GridCredito", "Crédito Gerado", 1, 1},          {"GridCreditoA", "Crédito Aproveitado", 3, 10},
                  {"GridPedidos", "Pedidos", 3, 200}};
    // Two columns of lists, so that the whole screen and its buttons fit a
    // 1366×768 desktop.
    auto* listas = new QGridLayout;
    int posicao = 0;
    for (const auto& g : grades) {
        auto* caixa = new QGroupBox(QString::fromUtf8(g.legenda), this);
        auto* v = new QVBoxLayout(caixa);
        auto* tabela = grade(caixa, QString::fromLatin1(g.nome), g.colunas, g.linhas);
        v->addWidget(tabela);
        controles_.Registrar(tabela);
        // Fills left to right, two per row: GridCheques at position 3 lands in row 1, column 1,
        // and GridPedidos at position 6 sits alone in row 3, column 0.
        listas->addWidget(caixa, posicao / 2, posicao % 2);
        ++posicao;
    }
    geral->addLayout(listas);

    auto* avisos = new QHBoxLayout;
    auto* financiamento = new QLabel(u"Pedido com Financiamento"_s, this);
    financiamento->setObjectName(u"lbFinanciamento"_s);
    financiamento->setStyleSheet(u"color: red"_s);
    auto* estoque = new QLabel(u"Gerou Estoque"_s, this);
    estoque->setObjectName(u"LbEstoque"_s);
    estoque->setStyleSheet(u"color: blue"_s);
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(u"Memo1"_s);
    memo->setPlainText(u"Se os pedidos \ngeraram mais\nde uma NF,você\ndeverá cancelar \ntodas."_s);
    memo->setReadOnly(true);
    memo->setStyleSheet(u"background: aqua"_s);
    // These notices start hidden and are registered so that they can be reached by name later.
    for (QWidget* w : {static_cast<QWidget*>(financiamento), static_cast<QWidget*>(estoque),
                       static_cast<QWidget*>(memo)}) {
        w->hide();
        avisos->addWidget(w);
        controles_.Registrar(w);
    }
    // A hint of the form that the screen keeps hidden.
    auto* informacao = new QLabel(
        u"Para cancelamento de nota fiscal, filtrar pelo: \"tipo e código do pedido\" ou \"número e série\""_s, this);
    informacao->setObjectName(u"lblInformacao"_s);
    informacao->hide();
    avisos->addWidget(informacao);
    geral->addLayout(avisos);

    TLinhaControles(this, controles_, geral)
        .botao(u"BtOk"_s, u"&OK"_s)
        .botao(u"BtDesistir"_s, u"&Limpar"_s)
        .botao(u"BtSair"_s, u"&Sair"_s);
    controles_.DefinirDica(u"BtOk"_s, u"Cancela os movimentos gerados"_s);
    controles_.DefinirDica(u"BtDesistir"_s, u"Desiste da operação, preservando os movimentos"_s);
    controles_.DefinirDica(u"BtSair"_s, u"Sai desta tela"_s);

    auto* status = new QLabel(this);
    status->setObjectName(u"StatusBar1"_s);
    controles_.Registrar(status);
    geral->addWidget(status);
}

void TFCancFat::ligarEventos()
{
    auto* tipo = static_cast<QLineEdit*>(controles_.Controle(u"TipoPedido"_s));
    // textChanged also fires when code sets the text, so the engine's own writes come back here.
    // The focus flag tells it whether the clerk is in NumNf at that moment.
    connect(tipo, &QLineEdit::textChanged, this, [this] {
        const bool numNfFocado = Focado() == u"NumNf"_s;
        protegido([&] { motor_->TipoPedidoChange(numNfFocado); });
    });
    auto* cod = static_cast<QLineEdit*>(controles_.Controle(u"CodPedido"_s));
    // textEdited fires only for the user's edits, so a code filled in by the engine does not
    // trigger CodPedidoChange.
    connect(cod, &QLineEdit::textEdited, this, [this] { protegido([this] { motor_->CodPedidoChange(); }); });
    auto* nf = static_cast<QLineEdit*>(controles_.Controle(u"NumNf"_s));
    connect(nf, &QLineEdit::textChanged, this, [this] {
        const bool numNfFocado = Focado() == u"NumNf"_s;
        protegido([&] { motor_->NumNfChange(numNfFocado); });
    });
    auto* motivo = static_cast<QLineEdit*>(controles_.Controle(u"Motivo"_s));
    connect(motivo, &QLineEdit::textChanged, this, [this] { protegido([this] { motor_->MotivoChange(); }); });
    auto* lista = static_cast<QComboBox*>(controles_.Controle(u"MostraTipoPedido"_s));
    // activated fires on the user's choice, even of the entry already selected, and not when
    // DefinirIndice changes the index by code.
    connect(lista, &QComboBox::activated, this,
            [this] { protegido([this] { motor_->MostraTipoPedidoClick(UltimaTecla); }); });
    auto clique = [this](const QString& Nome, std::function<void()> Acao) {
        connect(static_cast<QPushButton*>(controles_.Controle(Nome)), &QPushButton::clicked, this,
                [this, Acao] { protegido(Acao); });
    };
    clique(u"BtOk"_s, [this] { motor_->BtOkClick(); });
    clique(u"BtDesistir"_s, [this] { motor_->BtDesistirClick(); });
    clique(u"BtSair"_s, [this] { Fechar(); });
    // The signal covers the whole application, so focoMudou must sort out foreign widgets. The
    // handle is kept for the destructor to cut the link.
    foco_ = connect(qApp, &QApplication::focusChanged, this, &TFCancFat::focoMudou);
}

// Turns focus moves into the engine's exit and enter steps, but only while the last key recorded
// is Enter. Moving on from CodPedido with Enter runs CodPedidoExit; with Tab as the last key
// nothing is loaded.
void TFCancFat::focoMudou(QWidget* Antes, QWidget* Depois)
{
    if (!motor_ || !previaTeclado_)
        return;
    // Widgets outside this screen give an empty name. Equal names therefore mean that the focus
    // stayed within one control or never touched the screen.
    const QString saiu = Antes && isAncestorOf(Antes) ? controles_.NomeDe(Antes, this) : QString();
    const QString entrou = Depois && isAncestorOf(Depois) ? controles_.NomeDe(Depois, this) : QString();
    if (saiu == entrou || UltimaTecla != VK_RETURN)
        return;
    if (saiu == u"TipoPedido"_s || saiu == u"MostraTipoPedido"_s)
        protegido([this] { motor_->TipoPedidoExit2(); });
    else if (saiu == u"CodPedido"_s)
        protegido([this] { motor_->CodPedidoExit(); });
    else if (saiu == u"NumNf"_s)
        protegido([this] { motor_->NumNfExit(); });
    else if (saiu == u"Serie"_s)
        protegido([this] { motor_->SerieExit(); });
    // entrou was taken before the exit step ran, so it still names the control first entered even
    // if that step moved the focus. Enter from TipoPedido to the list runs TipoPedidoExit2, then
    // this.
    if (entrou == u"MostraTipoPedido"_s)
        protegido([this] { motor_->MostraTipoPedidoEnter(UltimaTecla); });
}

// Exceptions must not escape into Qt's event loop. Only types derived from std::exception are
// caught, and nothing is undone here: a step that fails halfway has to restore its own state.
bool TFCancFat::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
}

// --- IVisaoCancFat

void TFCancFat::DefinirItens(const QString& Controle, const QStringList& Itens) { controles_.DefinirItens(Controle, Itens); }
int TFCancFat::Indice(const QString& Controle) const { return controles_.Indice(Controle); }
void TFCancFat::DefinirIndice(const QString& Controle, int Indice) { controles_.DefinirIndice(Controle, Indice); }
QList<QStringList> TFCancFat::Grade(const QString& Controle) const { return controles_.Grade(Controle); }

// Clearing first keeps old cells from surviving a shorter list: after three rows, a load of one
// row must not leave the other two. clearContents keeps the table's size.
void TFCancFat::DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas)
{
    if (auto* g = qobject_cast<QTableWidget*>(controles_.Controle(Controle)))
        g->clearContents();
    controles_.DefinirGrade(Controle, Linhas);
}

// A name that is missing or is not a combo box counts as closed.
bool TFCancFat::ListaAberta(const QString& Controle) const
{
    const auto* c = qobject_cast<const QComboBox*>(controles_.Controle(Controle));
    return c && c->view() && c->view()->isVisible();
}

void TFCancFat::AlternarLista(const QString& Controle)
{
    auto* c = qobject_cast<QComboBox*>(controles_.Controle(Controle));
    if (!c)
        return;
    if (ListaAberta(Controle))
        c->hidePopup();
    else
        c->showPopup();
}

// Leaves this screen out, so an empty list means no other child screen is open, or there is no
// main area. A screen without an object name adds an empty string.
QStringList TFCancFat::TelasAbertas() const
{
    QStringList nomes;
    if (QMdiArea* area = TFrmChildBasico::AreaPrincipal())
        for (QMdiSubWindow* janela : area->subWindowList())
            if (QWidget* w = janela->widget(); w && w != this)
                nomes << w->objectName();
    return nomes;
}

// Asking again while the timer is pending restarts the 20 ms, so there is still a single timeout.
void TFCancFat::AgendarFechamento() { tmrFecharTela_->start(); }

// The qualified name is required; a plain Fechar() would call this override again without end.
void TFCancFat::Fechar() { TFrmChildBasico::Fechar(); }

// --- keys, activation and closing

bool TFCancFat::FormKeyDown(QKeyEvent* Evento)
{
    // During the run no key reaches the form.
    if (!previaTeclado_)
        return true;
    // Returning true swallows the key. Keys without text, such as the arrows, skip the test, but
    // Backspace and Enter usually carry a control character and so are judged by MotivoAceita too.
    if (Focado() == u"Motivo"_s && !Evento->text().isEmpty() && !TMotorCancFat::MotivoAceita(Evento->text().at(0)))
        return true;
    return TFrmChildBasico::FormKeyDown(Evento);
}

bool TFCancFat::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // Taken before the popup is hidden, since ListaAberta would answer false afterwards.
    const bool listaAberta = ListaAberta(u"MostraTipoPedido"_s);
    if (listaAberta)
        static_cast<QComboBox*>(controles_.Controle(u"MostraTipoPedido"_s))->hidePopup();
    // The engine reads the list as it was when Esc came.
    if (listaAberta && Texto(u"CodCliente"_s).isEmpty()) {
        // Emptying a filled field fires textChanged, so TipoPedidoChange runs before the focus is
        // moved. The engine's TeclaEsc is not called on this path; with a customer loaded it is,
        // even if the list was open.
        DefinirTexto(u"TipoPedido"_s, {});
        Focar(u"TipoPedido"_s);
        return true;
    }
    protegido([this] { motor_->TeclaEsc(); });
    return true;
}

// With the list dropped down, the Up key is reported as handled and the base class does not get to
// act on it.
bool TFCancFat::TeclaAcima(int& Tecla)
{
    if (ListaAberta(u"MostraTipoPedido"_s))
        return true;
    return TFrmChildBasico::TeclaAcima(Tecla);
}

bool TFCancFat::event(QEvent* Evento)
{
    // The base class deletes the form on DeferredDelete: the event's type is
    // read first and nothing of the form is read after a deletion.
    const QEvent::Type tipo = Evento->type();
    const bool r = TFrmChildBasico::event(Evento);
    // The order of the test matters: on DeferredDelete the type comparison already fails, so
    // motor_ of a deleted form is not read. The null check covers activations that arrive before
    // the constructor has made the engine.
    if (tipo == QEvent::WindowActivate && motor_)
        protegido([this] { motor_->FormActivate(); });
    return r;
}

// One opening can reach FormActivate twice, from here and from WindowActivate, so that step must
// bear being repeated.
void TFCancFat::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    if (motor_)
        protegido([this] { motor_->FormActivate(); });
}

void TFCancFat::closeEvent(QCloseEvent* Evento)
{
    // Either sign of a run refuses the close: the flag the engine sets through
    // DefinirPreviaTeclado, or its own PodeFechar. The form owns the engine, so destroying it
    // mid-run would take the engine away beneath its running method.
    if (!previaTeclado_ || (motor_ && !motor_->PodeFechar())) {
        Evento->ignore();
        return;
    }
    TFrmChildBasico::closeEvent(Evento);
}
