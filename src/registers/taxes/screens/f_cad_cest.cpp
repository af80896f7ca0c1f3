/*
 * Runs the register of CEST codes as one modal dialog steered by the letter in Modo, which is
 * empty when idle. The mode buttons call defineModo, and habilitaPorModo then works out from Modo,
 * registro_ and the user's access level which controls are usable. registro_ owns the record on
 * the screen and is null until a lookup finds one; validaCodigo loads it and btnOkClick completes
 * the inclusion, change or deletion. Data goes through TCadastroCestBO. Searching swaps the field
 * panel for a grid, and listing draws pages through desenhaListaCest. Set registro_ before calling
 * defineModo, as the controls depend on both.
 */
#include "registers/taxes/screens/f_cad_cest.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/sessao/screens/nivel_acesso_form.h"
#include "printing/impressao_desenhada.h"
#include "registers/taxes/cadastro_cest_bo.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kFalhaConsultarCest = QStringLiteral("Falha ao consultar o código CEST.\r");
const QString kTituloListaCest = QStringLiteral("Código Especificador da Substituição Tributária (CEST)");

// Holds the open dialog, if there is one. QPointer turns null when the dialog is deleted, so
// nobody has to reset it.
QPointer<TfCadCEST>& cadastroCestAberto()
{
    static QPointer<TfCadCEST> tela;
    return tela;
}

// A description typed refuses the signs the register keeps out.
bool recusaTeclaCest(const QKeyEvent& Tecla)
{
    // Keys without printable text, such as arrows or Backspace, are let through so that editing
    // still works.
    const QString t = Tecla.text();
    return !t.isEmpty() && t.at(0).isPrint() && !TCadastroCestBO::CaracterePermitido(t.at(0));
}

// The codes drawn as a list: the title and the column titles on every page
// with "page/pages" at the top right, each code one line stretched to its
// description. The pages drawn.
int desenhaListaCest(QPagedPaintDevice& Dispositivo, const TColCodcest& Codigos)
{
    // A device that can't be painted on yields 0 pages.
    QPainter p;
    if (!p.begin(&Dispositivo))
        return 0;
    const QRect area = p.viewport();
    // The margin is a twentieth of the page's width on all four sides, so the layout keeps its
    // proportions at any resolution.
    const int margem = area.width() / 20;
    const QRect util = area.adjusted(margem, margem, -margem, -margem);
    QFont fonte(QStringLiteral("Arial"));
    // Sizes the text to the page: a usable height of 3500 pixels gives a font of 50 and a title of
    // 75. The floor of 8 keeps it legible on small devices.
    fonte.setPixelSize(std::max(8, util.height() / 70));
    QFont titulo = fonte;
    titulo.setBold(true);
    titulo.setPixelSize(fonte.pixelSize() * 3 / 2);
    const QFontMetrics medida(fonte, &Dispositivo);
    const int linha = medida.lineSpacing();
    const int colunaCodigo = util.left();
    // The description begins eleven digits' width from the left, which leaves a gap after a code
    // of seven.
    const int colunaDescricao = util.left() + medida.horizontalAdvance(QStringLiteral("00000000000"));
    const int larguraDescricao = util.right() - colunaDescricao;
    // Four lines are kept for the heading: two for the title and page number, then the column
    // titles and the rule below them.
    const int topoCorpo = util.top() + linha * 4;

    // The height of each code's line, then the pages.
    QList<int> alturas;
    // The tall rectangle lets the wrapped text take the height it needs, and the minimum of one
    // line keeps a code with an empty description from overlapping the next.
    for (const TCodcest* c : Codigos.Itens())
        alturas << std::max(linha, medida.boundingRect(QRect(0, 0, larguraDescricao, 100000), Qt::TextWordWrap,
                                                        c->GetDescricao())
                                       .height());
    // Holds the index of the first code of each page. With the body from 100 to 200 and three
    // codes 40 high, the third would end at 220, so it opens a page and the list becomes 0, 2.
    QList<int> inicioPagina{0};
    int y = topoCorpo;
    for (int i = 0; i < alturas.size(); ++i) {
        // The second condition matters for a description taller than the page: it is placed at the
        // top of a page instead of leaving an empty one before it.
        if (y + alturas.at(i) > util.bottom() && y > topoCorpo) {
            inicioPagina << i;
            y = topoCorpo;
        }
        y += alturas.at(i);
    }
    // The pages are counted before anything is drawn because every heading shows the total.
    const int paginas = static_cast<int>(inicioPagina.size());
    for (int pg = 0; pg < paginas; ++pg) {
        // Painting starts on a first page that already exists, so a new one is asked for from the
        // second on.
        if (pg > 0)
            Dispositivo.newPage();
        p.setFont(titulo);
        p.drawText(QRect(util.left(), util.top(), util.width(), linha * 2), Qt::AlignLeft | Qt::AlignVCenter,
                   kTituloListaCest);
        p.setFont(fonte);
        p.drawText(QRect(util.left(), util.top(), util.width(), linha * 2), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1/%2").arg(pg + 1).arg(paginas));
        p.drawText(colunaCodigo, util.top() + linha * 3, QStringLiteral("Código"));
        p.drawText(colunaDescricao, util.top() + linha * 3, QStringLiteral("Descrição"));
        p.drawLine(util.left(), util.top() + linha * 3 + linha / 3, util.right(), util.top() + linha * 3 + linha / 3);
        // A page ends where the next one starts, and the last at the end of the list: with starts
        // 0, 2 and three codes, the pages draw codes 0 to 1 and code 2.
        const int fim = pg + 1 < paginas ? inicioPagina.at(pg + 1) : static_cast<int>(alturas.size());
        y = topoCorpo;
        for (int i = inicioPagina.at(pg); i < fim; ++i) {
            // Heights were measured in the order of Itens(), so GetItem() has to follow that same
            // order for each line to get its own height.
            const TCodcest* c = Codigos.GetItem(i);
            p.drawText(QRect(colunaCodigo, y, colunaDescricao - colunaCodigo, linha), Qt::AlignLeft, c->GetCodigo());
            p.drawText(QRect(colunaDescricao, y, larguraDescricao, alturas.at(i)), Qt::TextWordWrap,
                       c->GetDescricao());
            y += alturas.at(i);
        }
    }
    p.end();
    return paginas;
}

}  // namespace

TfCadCEST::TfCadCEST(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("fCadCEST"));
    setWindowTitle(QStringLiteral("Cadastro de CEST (Código Especificador da Substituição Tributária)"));

    auto* raiz = new QVBoxLayout(this);
    auto* corpo = new QHBoxLayout;
    raiz->addLayout(corpo, 1);

    pnlCampos_ = new QWidget(this);
    pnlCampos_->setObjectName(QStringLiteral("pnlCampos"));
    auto* campos = new QVBoxLayout(pnlCampos_);
    campos->setContentsMargins(0, 0, 0, 0);
    campos->addWidget(new QLabel(QStringLiteral("Código"), pnlCampos_));
    edtCodigo = new QLineEdit(pnlCampos_);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtCodigo->setMaxLength(7);
    edtCodigo->setMaximumWidth(100);
    // Digits only, and at most seven of them by the length set above; an empty field passes here
    // and is refused in validaCodigo.
    edtCodigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtCodigo));
    campos->addWidget(edtCodigo);
    campos->addWidget(new QLabel(QStringLiteral("Descrição"), pnlCampos_));
    mmoDescricao = new QPlainTextEdit(pnlCampos_);
    mmoDescricao->setObjectName(QStringLiteral("mmoDescricao"));
    mmoDescricao->setTabChangesFocus(true);
    // The filter stops refused keys as they are typed; pasted text doesn't come as such key
    // presses and is cleaned by the textChanged handler below.
    mmoDescricao->installEventFilter(this);
    connect(mmoDescricao, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = mmoDescricao->toPlainText();
        // The cut comes after the quotes are taken out, so removed characters don't use up the
        // permitted length.
        QString limpo = TCadastroCestBO::SemAspas(t).left(TCadastroCestBO::kMaxDescricao);
        if (limpo == t)
            return;
        // Without the blocker, setting the cleaned text would emit textChanged and enter this
        // handler again.
        const QSignalBlocker bloqueio(mmoDescricao);
        mmoDescricao->setPlainText(limpo);
        // setPlainText() puts the cursor at the start; moving it to the end lets the user go on
        // typing after the text.
        mmoDescricao->moveCursor(QTextCursor::End);
    });
    campos->addWidget(mmoDescricao, 1);
    corpo->addWidget(pnlCampos_, 1);

    pnlPesquisa = new QWidget(this);
    pnlPesquisa->setObjectName(QStringLiteral("pnlPesquisa"));
    auto* pesquisa = new QGridLayout(pnlPesquisa);
    pesquisa->setContentsMargins(0, 0, 0, 0);
    pesquisa->addWidget(new QLabel(QStringLiteral("Descrição"), pnlPesquisa), 0, 0);
    edtPesquisa = new QLineEdit(pnlPesquisa);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    edtPesquisa->installEventFilter(this);
    pesquisa->addWidget(edtPesquisa, 0, 1);
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), pnlPesquisa);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setAutoDefault(false);
    pesquisa->addWidget(btnPesquisar, 0, 2);
    grdPesquisa = new QTableWidget(0, 2, pnlPesquisa);
    grdPesquisa->setObjectName(QStringLiteral("grdPesquisa"));
    grdPesquisa->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição")});
    TFuncoesTela::PrepararGradeLeitura(grdPesquisa);
    pesquisa->addWidget(grdPesquisa, 1, 0, 1, 3);
    pesquisa->setColumnStretch(1, 1);
    pesquisa->setRowStretch(1, 1);
    // This panel shares the place of pnlCampos_, and the methods that switch between the two hide
    // one and show the other.
    pnlPesquisa->hide();
    corpo->addWidget(pnlPesquisa, 1);

    auto* botoes = new QGridLayout;
    // Takes the member pointer by reference and fills it in, so each button is created, named and
    // placed in one call. Auto-default is off to keep Enter for TeclaEnter.
    auto botao = [&](QPushButton*& B, const char* Nome, const QString& Caption, int Linha, int Coluna) {
        B = new QPushButton(Caption, this);
        B->setObjectName(QLatin1String(Nome));
        B->setAutoDefault(false);
        botoes->addWidget(B, Linha, Coluna);
    };
    botao(btnInclusao, "btnInclusao", QStringLiteral("&Inclusão"), 0, 0);
    botao(btnAlteracao, "btnAlteracao", QStringLiteral("&Alteração"), 0, 1);
    botao(btnExclusao, "btnExclusao", QStringLiteral("&Exclusão"), 0, 2);
    botao(btnConsulta, "btnConsulta", QStringLiteral("&Consulta"), 0, 3);
    botao(btnLista, "btnLista", QStringLiteral("&Lista"), 0, 4);
    botao(btnPesquisa, "btnPesquisa", QStringLiteral("&Pesquisa"), 0, 5);
    botao(btnSair, "btnSair", QStringLiteral("&Sair"), 0, 6);
    botao(btnOk, "btnOk", QStringLiteral("&Ok"), 1, 0);
    botao(btnCancelar, "btnCancelar", QStringLiteral("Ca&ncelar"), 1, 1);
    botao(btnAnterior, "btnAnterior", QStringLiteral("An&terior"), 1, 2);
    botao(btnProximo, "btnProximo", QStringLiteral("P&róximo"), 1, 3);
    botao(btnVoltar, "btnVoltar", QStringLiteral("&Voltar"), 1, 4);
    botao(btnVideoTrei, "btnVideoTrei", QStringLiteral("Vídeo"), 1, 6);
    btnVideoTrei->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    raiz->addLayout(botoes);

    stbStatus = new QStatusBar(this);
    stbStatus->setObjectName(QStringLiteral("stbStatus"));
    stbStatus->setSizeGripEnabled(false);
    painelModo_ = new QLabel(stbStatus);
    painelModo_->setMinimumWidth(120);
    stbStatus->addWidget(painelModo_);
    raiz->addWidget(stbStatus);

    connect(btnInclusao, &QPushButton::clicked, this, &TfCadCEST::btnInclusaoClick);
    connect(btnAlteracao, &QPushButton::clicked, this, &TfCadCEST::btnAlteracaoClick);
    connect(btnExclusao, &QPushButton::clicked, this, &TfCadCEST::btnExclusaoClick);
    connect(btnConsulta, &QPushButton::clicked, this, &TfCadCEST::btnConsultaClick);
    connect(btnLista, &QPushButton::clicked, this, &TfCadCEST::btnListaClick);
    connect(btnPesquisa, &QPushButton::clicked, this, &TfCadCEST::btnPesquisaClick);
    connect(btnOk, &QPushButton::clicked, this, &TfCadCEST::btnOkClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfCadCEST::btnCancelarClick);
    connect(btnAnterior, &QPushButton::clicked, this, &TfCadCEST::btnAnteriorClick);
    connect(btnProximo, &QPushButton::clicked, this, &TfCadCEST::btnProximoClick);
    connect(btnVoltar, &QPushButton::clicked, this, &TfCadCEST::btnVoltarClick);
    connect(btnPesquisar, &QPushButton::clicked, this, &TfCadCEST::btnPesquisarClick);
    connect(btnVideoTrei, &QPushButton::clicked, this, &TfCadCEST::btnVideoTreiClick);
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
    connect(grdPesquisa, &QTableWidget::cellDoubleClicked, this, [this] { grdPesquisaSeleciona(); });

    resize(560, 300);
}

TfCadCEST::~TfCadCEST() = default;

// Opens the register and returns when it is closed. A call made while it is already open does
// nothing, so there is one dialog at a time.
void TfCadCEST::Executar(QWidget* Dono)
{
    if (cadastroCestAberto())
        return;
    auto* tela = new TfCadCEST(Dono);
    // The dialog is deleted by hand after the modal run; letting Qt delete it on closing as well
    // would free it twice.
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    cadastroCestAberto() = tela;
    dialogoModal::executar(*tela);
    delete tela;
}

TCustomConnection* TfCadCEST::banco() const
{
    return ConexaoPrincipal();
}

// The level comes back as text. The code below tells apart "3" (everything), "2" (no deletion) and
// "1" (reading); other values lock the register's operations.
QString TfCadCEST::nivel()
{
    QString n;
    FNivelAcesso(this, n);
    return n;
}

// Gives the mode's caption as the status bar shows it, which is empty when idle.
QString TfCadCEST::Status() const
{
    return painelModo_->text();
}


void TfCadCEST::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // A show event can come more than once in a dialog's life, and running the rest again would go
    // back to idle and wipe what was being typed.
    if (mostrado_)
        return;
    mostrado_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // Goes first because habilitacaoInicial corrects some of the states this sets and chooses the
    // focus.
    defineModo(QString());
    habilitacaoInicial();
}

// ---------------------------------------------------------------- modes

void TfCadCEST::habilitaPorModo()
{
    // Works in two steps: the mode and the record decide what makes sense, then the access level
    // takes rights away. Call it whenever Modo or registro_ changes, or the buttons will not match
    // the screen.
    const bool ocioso = Modo.isEmpty();
    const bool comRegistro = registro_ != nullptr;
    // Consulting with a record on the screen is what permits browsing, and also changing or
    // deleting that record without typing its code again.
    const bool consultando = Modo == QLatin1String("C") && comRegistro;
    for (QPushButton* b : {btnInclusao, btnConsulta, btnLista, btnPesquisa})
        b->setEnabled(ocioso);
    btnAlteracao->setEnabled(ocioso || consultando);
    btnExclusao->setEnabled(ocioso || consultando);
    const bool escreve = Modo == QLatin1String("I") || Modo == QLatin1String("A") || Modo == QLatin1String("E");
    btnOk->setEnabled(escreve);
    btnCancelar->setEnabled(escreve || Modo == QLatin1String("C"));
    btnSair->setEnabled(ocioso || Modo == QLatin1String("C"));
    btnAnterior->setEnabled(consultando);
    btnProximo->setEnabled(consultando);
    btnVoltar->setEnabled(Modo == QLatin1String("P"));
    // Has to follow the rules by mode, since it overrides them; placed earlier, the mode would
    // give back buttons the user has no right to.
    const QString n = nivel();
    if (n == QLatin1String("2")) {
        btnExclusao->setEnabled(false);
    } else if (n == QLatin1String("1")) {
        for (QPushButton* b : {btnInclusao, btnAlteracao, btnExclusao})
            b->setEnabled(false);
        // For level "1" these two stay on in every mode, including while a record is on the
        // screen.
        btnConsulta->setEnabled(true);
        btnCancelar->setEnabled(true);
    } else if (n != QLatin1String("3")) {
        for (QPushButton* b : {btnInclusao, btnAlteracao, btnExclusao, btnConsulta, btnLista, btnPesquisa, btnOk})
            b->setEnabled(false);
    }
    // An idle register has no entry here, so value() gives an empty text and the panel goes blank.
    static const QHash<QString, QString> nomes{
        {QStringLiteral("I"), QStringLiteral("Inclusão")}, {QStringLiteral("A"), QStringLiteral("Alteração")},
        {QStringLiteral("E"), QStringLiteral("Exclusão")}, {QStringLiteral("C"), QStringLiteral("Consulta")},
        {QStringLiteral("P"), QStringLiteral("Pesquisa")}, {QStringLiteral("L"), QStringLiteral("Listagem")}};
    painelModo_->setText(nomes.value(Modo));
    const bool semRegistro = !comRegistro;
    // The code can be typed in an inclusion, and in the other record modes until the record is
    // found. A change keeps it open after loading too, because Altera takes a new code along with
    // the record.
    const bool codigo = Modo == QLatin1String("I")
                        || (semRegistro && (Modo == QLatin1String("C") || Modo == QLatin1String("A")
                                            || Modo == QLatin1String("E")))
                        || (Modo == QLatin1String("A") && !edtCodigo->text().isEmpty());
    edtCodigo->setEnabled(codigo);
    // btnOkClick reads this state to decide whether the description has to be checked, so it
    // affects saving as well as typing.
    mmoDescricao->setEnabled(Modo == QLatin1String("I") || (Modo == QLatin1String("A") && comRegistro));
    // Going idle discards the record and what was typed. A caller that still needs either must use
    // them before passing an empty mode.
    if (ocioso) {
        edtCodigo->clear();
        mmoDescricao->clear();
        registro_.reset();
    }
}

// Changes the mode and then places the focus, in that order, because a disabled field can't take
// it.
void TfCadCEST::defineModo(const QString& Novo)
{
    Modo = Novo;
    habilitaPorModo();
    // Tested first because in a change the code field is enabled as well and would otherwise get
    // the focus.
    if (Modo == QLatin1String("A") && registro_)
        mmoDescricao->setFocus();
    else if (edtCodigo->isEnabled())
        edtCodigo->setFocus();
    else if (mmoDescricao->isEnabled())
        mmoDescricao->setFocus();
}

// Completes the return to idle: call it after defineModo with an empty mode. It turns off
// Cancelar, which level "1" otherwise keeps on, and focuses the first button the user may press.
void TfCadCEST::habilitacaoInicial()
{
    btnOk->setEnabled(false);
    btnCancelar->setEnabled(false);
    const QString n = nivel();
    if (n == QLatin1String("3") || n == QLatin1String("2")) {
        for (QPushButton* b : {btnInclusao, btnAlteracao, btnExclusao, btnConsulta, btnLista, btnPesquisa, btnSair})
            b->setEnabled(true);
        if (n == QLatin1String("2"))
            btnExclusao->setEnabled(false);
        btnInclusao->setFocus();
    } else if (n == QLatin1String("1")) {
        for (QPushButton* b : {btnInclusao, btnAlteracao, btnExclusao})
            b->setEnabled(false);
        btnConsulta->setEnabled(true);
        btnPesquisa->setEnabled(true);
        btnConsulta->setFocus();
    }
}

// The fields are cleared here because defineModo empties them only for the idle mode, and a
// leftover record would count as loaded.
void TfCadCEST::btnInclusaoClick()
{
    registro_.reset();
    edtCodigo->clear();
    mmoDescricao->clear();
    defineModo(QStringLiteral("I"));
}

// Keeps registro_: from a consulted record editing starts at once, while from idle the code is
// asked for first.
void TfCadCEST::btnAlteracaoClick()
{
    defineModo(QStringLiteral("A"));
}

// With a record already on the screen this goes straight to the confirmation in btnOkClick; from
// idle it waits for a code.
void TfCadCEST::btnExclusaoClick()
{
    defineModo(QStringLiteral("E"));
    if (registro_)
        btnOkClick();
}

void TfCadCEST::btnConsultaClick()
{
    defineModo(QStringLiteral("C"));
}

void TfCadCEST::btnCancelarClick()
{
    defineModo(QString());
    habilitacaoInicial();
}

void TfCadCEST::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("CADCEST"));
}

// ---------------------------------------------------------------- checks

bool TfCadCEST::validaCodigo()
{
    // Among the outcomes here, just an empty code gives false. A code that isn't found or a failed
    // lookup still gives true after its message, so callers must test registro_ to know whether
    // there is a record.
    if (edtCodigo->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código CEST não pode ficar vazio."), edtCodigo);
        return false;
    }
    edtCodigo->setText(TCadastroCestBO::CodigoNormalizado(edtCodigo->text()));
    const bool carrega = Modo == QLatin1String("A") || Modo == QLatin1String("C") || Modo == QLatin1String("E");
    // A record already loaded is not looked up again; in a change this lets the user type a new
    // code without losing the record being edited.
    if (carrega && !registro_) {
        consulta(edtCodigo->text());
        // Refreshes the controls without defineModo, whose focus rules would take the focus back
        // to the code field when nothing was found.
        habilitaPorModo();
        if (Modo == QLatin1String("A") && registro_)
            mmoDescricao->setFocus();
    }
    return true;
}

// An empty answer from the rule means the text is accepted. A refused description is erased before
// the message appears, so the user starts it again.
bool TfCadCEST::validaDescricao()
{
    const QString aviso = TCadastroCestBO::ConfereDescricao(mmoDescricao->toPlainText());
    if (aviso.isEmpty())
        return true;
    mmoDescricao->clear();
    TMessageUtil::MostrarAlerta(aviso, mmoDescricao);
    return false;
}

// Looks the code up and shows it. registro_ is replaced only when a record is found; a failure or
// an unknown code leaves the previous one in place and returns false.
bool TfCadCEST::consulta(const QString& Codigo)
{
    std::unique_ptr<TCodcest> achado;
    try {
        achado = TCadastroCestBO(banco()).Busca(Codigo);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(kFalhaConsultarCest + MensagemDe(e));
        return false;
    }
    if (!achado) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código CEST não cadastrado."));
        return false;
    }
    registro_ = std::move(achado);
    mostra();
    return true;
}

void TfCadCEST::mostra()
{
    try {
        edtCodigo->setText(registro_ ? registro_->GetCodigo().trimmed() : QString());
        // Stored text is shown as it is, without passing through the textChanged handler that
        // strips quotes and cuts the length.
        const QSignalBlocker bloqueio(mmoDescricao);
        mmoDescricao->setPlainText(registro_ ? registro_->GetDescricao() : QString());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Falha ao exibir o código CEST.\r") + MensagemDe(e));
    }
}

// Finishes the current mode. validaCodigo may load the record on the way, so a deletion started
// from idle can look up the typed code, show it and ask for confirmation in a single Ok.
void TfCadCEST::btnOkClick()
{
    if (!validaCodigo())
        return;
    // The field is enabled in an inclusion or in a change with its record loaded; in the other
    // modes the description is not checked.
    if (mmoDescricao->isEnabled() && !validaDescricao())
        return;
    TCadastroCestBO bo(banco());
    if (Modo == QLatin1String("I")) {
        try {
            // Looks for a duplicate before writing. On a duplicate or a failure the mode stays at
            // inclusion, so what was typed is still there to correct.
            if (bo.Busca(edtCodigo->text())) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Código CEST já cadastrado!"), edtCodigo);
                return;
            }
            bo.Inclui(edtCodigo->text(), mmoDescricao->toPlainText());
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Falha ao gravar o código CEST.\r") + MensagemDe(e));
            return;
        }
        TMessageUtil::MostrarInformacao(QStringLiteral("Registro gravado com sucesso!"));
        defineModo(QString());
    } else if (Modo == QLatin1String("A") && registro_) {
        const QString codigo = TCadastroCestBO::SoDigitos(edtCodigo->text());
        edtCodigo->setText(codigo);
        try {
            // Gets the loaded record together with the code on the screen, which may differ from
            // the record's own.
            bo.Altera(*registro_, codigo, mmoDescricao->toPlainText());
            // Reads the row back under its new code so that the screen and the next operation work
            // with what was stored.
            registro_ = bo.Busca(codigo);
            TMessageUtil::MostrarInformacao(QStringLiteral("Registro atualizado com sucesso!"));
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Falha ao atualizar o código CEST.\r") + MensagemDe(e));
        }
        // Reached after success and failure alike: the register goes on to consulting, and
        // mostra() replaces what was typed with what registro_ holds.
        defineModo(QStringLiteral("C"));
        mostra();
    } else if (Modo == QLatin1String("E") && registro_) {
        // Answering no leaves the record on the screen and the mode at deletion, so Ok can ask
        // again and Cancelar goes back to idle.
        if (!TMessageUtil::Perguntar(QStringLiteral("Confirma a exclusão do registro?")))
            return;
        try {
            bo.Exclui(edtCodigo->text());
            TMessageUtil::MostrarInformacao(QStringLiteral("Registro excluído com sucesso!"));
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Falha ao excluir o código CEST.\r") + MensagemDe(e));
        }
        // Whether the deletion worked or failed, the record is dropped and the register goes idle.
        registro_.reset();
        defineModo(QString());
    } else if (Modo == QLatin1String("C") && !registro_) {
        consulta(edtCodigo->text());
        habilitaPorModo();
    }
}

// ---------------------------------------------------------------- browsing

void TfCadCEST::navega(bool Proximo)
{
    Modo = QStringLiteral("C");
    std::unique_ptr<TCodcest> achado;
    try {
        TCadastroCestBO bo(banco());
        // The neighbour is sought from the code on the screen, so browsing goes on from whichever
        // record was shown last.
        const QString atual = edtCodigo->text().trimmed();
        achado = Proximo ? bo.Proximo(atual) : bo.Anterior(atual);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(kFalhaConsultarCest + MensagemDe(e));
        return;
    }
    // An empty table has nothing to show.
    if (!achado)
        return;
    // The record is stored before defineModo because Anterior and Próximo are enabled only when
    // consulting with a record.
    registro_ = std::move(achado);
    mostra();
    defineModo(QStringLiteral("C"));
}

void TfCadCEST::btnAnteriorClick()
{
    navega(false);
}

void TfCadCEST::btnProximoClick()
{
    navega(true);
}

// ---------------------------------------------------------------- search

void TfCadCEST::btnPesquisaClick()
{
    // Dropped before the mode changes, so that leaving the search without a choice can't bring
    // back an earlier record.
    registro_.reset();
    defineModo(QStringLiteral("P"));
    pnlCampos_->hide();
    pnlPesquisa->show();
    edtPesquisa->clear();
    grdPesquisa->setRowCount(0);
    // Comes last, once the panel is visible and defineModo has done its own focusing.
    edtPesquisa->setFocus();
}

void TfCadCEST::btnPesquisarClick()
{
    // Emptied before the query, so a failed or fruitless search leaves no old results to pick
    // from.
    grdPesquisa->setRowCount(0);
    std::unique_ptr<TColCodcest> lista;
    try {
        lista = TCadastroCestBO(banco()).PesquisaRegistro(edtPesquisa->text());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(kFalhaConsultarCest + MensagemDe(e));
        return;
    }
    // No match is told by a null list, which has to be tested before Count() is called.
    if (!lista) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Nenhum registro encontrado."));
        return;
    }
    grdPesquisa->setRowCount(lista->Count());
    for (int i = 0; i < lista->Count(); ++i) {
        grdPesquisa->setItem(i, 0, new QTableWidgetItem(lista->GetItem(i)->GetCodigo().trimmed()));
        grdPesquisa->setItem(i, 1, new QTableWidgetItem(lista->GetItem(i)->GetDescricao()));
    }
    // Selects the first result so that Enter in the grid can open it at once.
    grdPesquisa->setCurrentCell(0, 0);
    grdPesquisa->setFocus();
}

void TfCadCEST::grdPesquisaSeleciona()
{
    const int linha = grdPesquisa->currentRow();
    // With no current row the index is -1, and nothing is selected.
    const QTableWidgetItem* item = linha >= 0 ? grdPesquisa->item(linha, 0) : nullptr;
    if (!item || item->text().trimmed().isEmpty())
        return;
    // The full record is read again by its code. If that fails the search panel stays open with
    // its results, and another row can be chosen.
    if (!consulta(item->text().trimmed()))
        return;
    pnlPesquisa->hide();
    pnlCampos_->show();
    defineModo(QStringLiteral("C"));
}

// Puts the field panel back before going idle; defineModo doesn't deal with the panels.
void TfCadCEST::btnVoltarClick()
{
    pnlPesquisa->hide();
    pnlCampos_->show();
    defineModo(QString());
    habilitacaoInicial();
}

// ---------------------------------------------------------------- list

void TfCadCEST::btnListaClick()
{
    // The listing mode turns off the idle buttons while the preview is open and names it in the
    // status bar. lista() reports its own errors, so the two calls after it still bring the
    // register back to idle.
    defineModo(QStringLiteral("L"));
    lista();
    defineModo(QString());
    habilitacaoInicial();
}

void TfCadCEST::lista()
{
    std::unique_ptr<TColCodcest> codigos;
    try {
        codigos = TCadastroCestBO(banco()).Lista();
        if (!codigos) {
            TMessageUtil::MostrarInformacao(QStringLiteral("Nenhum registro encontrado."));
            return;
        }
        // The function borrows codigos, which is destroyed when lista() returns, so all drawing
        // has to happen before Visualizar returns.
        Registro<IImpressaoDesenhada>::exigido().Visualizar(
            kTituloListaCest, [&codigos](QPagedPaintDevice& D) { return desenhaListaCest(D, *codigos); });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Falha ao listar os códigos CEST.\r") + MensagemDe(e));
    }
}

// ---------------------------------------------------------------- keys

bool TfCadCEST::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Returning true swallows the key before the field sees it. The search text is held to the
    // same characters as the description.
    if ((Objeto == mmoDescricao || Objeto == edtPesquisa) && Evento->type() == QEvent::KeyPress
        && recusaTeclaCest(*static_cast<QKeyEvent*>(Evento)))
        return true;
    return TFrmBasico::eventFilter(Objeto, Evento);
}

// The function keys go through their buttons, so they obey the same mode and access rules. The key
// is zeroed only when the button could be pressed, though true is returned either way; the other
// function keys below work alike.
bool TfCadCEST::TeclaF2(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnInclusao))
        Tecla = 0;
    return true;
}

bool TfCadCEST::TeclaF3(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnAlteracao))
        Tecla = 0;
    return true;
}

bool TfCadCEST::TeclaF4(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnExclusao))
        Tecla = 0;
    return true;
}

bool TfCadCEST::TeclaF5(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnConsulta))
        Tecla = 0;
    return true;
}

bool TfCadCEST::TeclaF6(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnLista))
        Tecla = 0;
    return true;
}

bool TfCadCEST::TeclaF8(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnPesquisa))
        Tecla = 0;
    return true;
}

// Gives Enter a meaning by the focused widget: it opens the chosen result, runs the search or
// checks the code. Elsewhere the base class decides.
bool TfCadCEST::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == grdPesquisa) {
        Tecla = 0;
        grdPesquisaSeleciona();
        return true;
    }
    if (foco == edtPesquisa) {
        Tecla = 0;
        // Enter on an empty search text does nothing, whereas the Pesquisar button searches with
        // it.
        if (!edtPesquisa->text().isEmpty())
            btnPesquisarClick();
        return true;
    }
    if (foco == edtCodigo) {
        Tecla = 0;
        // validaCodigo may already have moved the focus to the description, or lost it by
        // disabling the code field. Advancing is right only if the focus is still on the code.
        if (validaCodigo() && focusWidget() == edtCodigo)
            FocaProximo(true);
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

// A request to close in the middle of an operation cancels that operation and is refused; once
// idle, the next one is accepted.
bool TfCadCEST::PodeFechar(int&)
{
    if (Modo.isEmpty())
        return true;
    // The search has its own way out because the field panel must be shown again as well.
    if (Modo == QLatin1String("P")) {
        btnVoltarClick();
        return false;
    }
    defineModo(QString());
    habilitacaoInicial();
    return false;
}
