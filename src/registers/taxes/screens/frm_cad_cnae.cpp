/*
 * Keeps the register of CNAE codes: insertion, change, deletion, consultation and search, in one
 * form driven by two pieces of state, the letter in Modo and the record in cnae_. The mode buttons
 * set both and pass through defineModo, which enables the controls; btnOkClick then acts according
 * to them. In change, deletion and consultation, an Ok with no record loaded first reads the typed
 * code. habilitaPorModo and aplicaNivel look at cnae_, so it must be set or cleared before they
 * run, and any further locking of fields must come after them. Database work goes through
 * TCadCNAEDAO.
 */
#include "registers/taxes/screens/frm_cad_cnae.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/screens/nivel_acesso_form.h"
#include "registers/taxes/cad_cnae_dao.h"
#include "rotinas/diarios/tratamento_offline.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Size with the entry fields shown; the next pair is used while the search panel takes their
// place.
constexpr int kLargura = 558;
constexpr int kAltura = 249;
constexpr int kLarguraPesquisa = 643;
constexpr int kAlturaPesquisa = 400;
// Both the longest text the code field takes and the shortest validaCodigo accepts, so a valid
// code has exactly seven digits.
constexpr int kDigitos = 7;
constexpr int kMaxDescricao = 250;
constexpr int kMinDescricao = 10;

const QString kCodigoBranco = QStringLiteral("Código CNAE em branco.");
const QString kFalhaConsultar = QStringLiteral("Falha ao consultar o CNAE.");

QString comMotivo(const QString& Texto, const std::exception& e)
{
    return Texto + QLatin1Char('\r') + MensagemDe(e);
}

}  // namespace

TfrmCadCNAE::TfrmCadCNAE(QWidget* Pai) : TFrmChildBasico(Pai)
{
    setObjectName(QStringLiteral("CadCNAE"));
    setWindowTitle(QStringLiteral("Cadastro de CNAEs"));

    auto* raiz = new QVBoxLayout(this);
    auto* corpo = new QHBoxLayout;
    raiz->addLayout(corpo, 1);

    // The fields
    pnlCampos_ = new QWidget(this);
    pnlCampos_->setObjectName(QStringLiteral("pnlCampos"));
    auto* campos = new QVBoxLayout(pnlCampos_);
    campos->setContentsMargins(0, 0, 0, 0);
    campos->addWidget(new QLabel(QStringLiteral("Código CNAE"), pnlCampos_));
    edtCodigo = new QLineEdit(pnlCampos_);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtCodigo->setMaxLength(kDigitos);
    edtCodigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtCodigo));
    campos->addWidget(edtCodigo);
    campos->addWidget(new QLabel(QStringLiteral("Descrição do CNAE"), pnlCampos_));
    mmoDescricao = new QPlainTextEdit(pnlCampos_);
    mmoDescricao->setObjectName(QStringLiteral("mmoDescricao"));
    mmoDescricao->setTabChangesFocus(true);
    // QPlainTextEdit has no length limit of its own. Setting the shortened text fires textChanged
    // again, but at 250 characters the second pass changes nothing. The cursor goes to the end
    // because setPlainText puts it back at the start. Text set by mostraCNAE is cut in the same
    // way.
    connect(mmoDescricao, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = mmoDescricao->toPlainText();
        if (t.size() > kMaxDescricao) {
            mmoDescricao->setPlainText(t.left(kMaxDescricao));
            mmoDescricao->moveCursor(QTextCursor::End);
        }
    });
    campos->addWidget(mmoDescricao, 1);
    corpo->addWidget(pnlCampos_, 1);

    // The search panel, in the fields' place while searching
    pnlPesquisa = new QWidget(this);
    pnlPesquisa->setObjectName(QStringLiteral("pnlPesquisa"));
    auto* pesquisa = new QGridLayout(pnlPesquisa);
    pesquisa->setContentsMargins(0, 0, 0, 0);
    pesquisa->addWidget(new QLabel(QStringLiteral("Código CNAE"), pnlPesquisa), 0, 0);
    edtPesquisa = new QLineEdit(pnlPesquisa);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    edtPesquisa->setMaxLength(kDigitos);
    // textEdited is not emitted for setText, so this doesn't call itself. The cursor is saved
    // because setText moves it to the end, which would disturb typing in the middle of the text.
    connect(edtPesquisa, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int cursor = edtPesquisa->cursorPosition();
        edtPesquisa->setText(t.toUpper());
        edtPesquisa->setCursorPosition(cursor);
    });
    pesquisa->addWidget(edtPesquisa, 0, 1);
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), pnlPesquisa);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setAutoDefault(false);
    pesquisa->addWidget(btnPesquisar, 0, 2);
    grdPesquisa = new QTableWidget(0, 2, pnlPesquisa);
    grdPesquisa->setObjectName(QStringLiteral("grdPesquisa"));
    grdPesquisa->setHorizontalHeaderLabels({QStringLiteral("Código CNAE"), QStringLiteral("Descrição do Código CNAE")});
    TFuncoesTela::PrepararGradeLeitura(grdPesquisa);
    pesquisa->addWidget(grdPesquisa, 1, 0, 1, 3);
    pesquisa->setColumnStretch(1, 1);
    pesquisa->setRowStretch(1, 1);
    // Both panels are in the same layout and one is hidden at a time, so the shown one gets the
    // room.
    pnlPesquisa->hide();
    corpo->addWidget(pnlPesquisa, 1);

    // The buttons
    auto* botoes = new QGridLayout;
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
    botao(btnPesquisa, "btnPesquisa", QStringLiteral("&Pesquisa"), 0, 4);
    botao(btnSair, "btnSair", QStringLiteral("&Sair"), 0, 5);
    botao(btnOk, "btnOk", QStringLiteral("&Ok"), 1, 0);
    botao(btnCancelar, "btnCancelar", QStringLiteral("Ca&ncelar"), 1, 1);
    botao(btnAnterior, "btnAnterior", QStringLiteral("An&terior"), 1, 2);
    botao(btnProximo, "btnProximo", QStringLiteral("P&róximo"), 1, 3);
    botao(btnVoltar, "btnVoltar", QStringLiteral("&Voltar"), 1, 4);
    raiz->addLayout(botoes);

    stbStatus = new QStatusBar(this);
    stbStatus->setObjectName(QStringLiteral("stbStatus"));
    stbStatus->setSizeGripEnabled(false);
    painelModo_ = new QLabel(stbStatus);
    painelModo_->setMinimumWidth(120);
    stbStatus->addWidget(painelModo_);
    raiz->addWidget(stbStatus);

    connect(btnInclusao, &QPushButton::clicked, this, &TfrmCadCNAE::btnInclusaoClick);
    connect(btnAlteracao, &QPushButton::clicked, this, &TfrmCadCNAE::btnAlteracaoClick);
    connect(btnExclusao, &QPushButton::clicked, this, &TfrmCadCNAE::btnExclusaoClick);
    connect(btnConsulta, &QPushButton::clicked, this, &TfrmCadCNAE::btnConsultaClick);
    connect(btnPesquisa, &QPushButton::clicked, this, &TfrmCadCNAE::btnPesquisaClick);
    connect(btnOk, &QPushButton::clicked, this, &TfrmCadCNAE::btnOkClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmCadCNAE::btnCancelarClick);
    connect(btnAnterior, &QPushButton::clicked, this, &TfrmCadCNAE::btnAnteriorClick);
    connect(btnProximo, &QPushButton::clicked, this, &TfrmCadCNAE::btnProximoClick);
    connect(btnVoltar, &QPushButton::clicked, this, &TfrmCadCNAE::btnVoltarClick);
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
    connect(btnPesquisar, &QPushButton::clicked, this, &TfrmCadCNAE::btnPesquisarClick);
    connect(grdPesquisa, &QTableWidget::cellDoubleClicked, this, [this] { grdPesquisaSeleciona(); });

    resize(kLargura, kAltura);
}

TfrmCadCNAE::~TfrmCadCNAE() = default;

TCustomConnection* TfrmCadCNAE::banco() const
{
    return ConexaoPrincipal();
}

QString TfrmCadCNAE::nivel()
{
    // Asked again on each call, not kept. habilitaPorModo and aplicaNivel compare the answer with
    // "1", "2" and "3"; with anything else habilitaPorModo turns off the buttons that depend on a
    // level.
    QString n;
    FNivelAcesso(this, n);
    return n;
}

bool TfrmCadCNAE::offlineCliente()
{
    TTratamentoOffline offline(ConexaoPrincipal());
    // True where offline work is in use and this is not the server; changing and deleting are then
    // shut off, while inserting stays possible.
    return offline.UtilizaOffline() && !offline.EhServidor();
}

QString TfrmCadCNAE::Status() const
{
    // Gives the caption, such as "Consulta", not the letter in Modo; it is empty when idle.
    return painelModo_->text();
}


void TfrmCadCNAE::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // A show event comes again when the window is shown after being hidden; without this test
    // ocioso would wipe an operation in progress.
    if (mostrado_)
        return;
    mostrado_ = true;
    ocioso();
    edtCodigo->setEnabled(false);
    mmoDescricao->setEnabled(false);
    aplicaNivel();
    dimensiona(kLargura, kAltura);
}

// ---------------------------------------------------------------- modes

void TfrmCadCNAE::habilitaPorModo()
{
    // Works in two passes: the first sets the controls from Modo and cnae_, the second only
    // switches off what the user's level or an offline client forbids. The second must stay last,
    // or the mode would give back a button the level denies.
    const bool ocioso = Modo.isEmpty();
    const bool consultando = Modo == QLatin1String("C") && cnae_;
    const bool alterando = Modo == QLatin1String("A");
    btnInclusao->setEnabled(ocioso);
    btnConsulta->setEnabled(ocioso);
    btnPesquisa->setEnabled(ocioso);
    btnAlteracao->setEnabled(ocioso || consultando);
    btnExclusao->setEnabled(ocioso || consultando);
    btnAnterior->setEnabled(consultando);
    btnProximo->setEnabled(consultando);
    // An empty string is contained in every string, so the idle mode has to be excluded
    // separately.
    const bool operando = QStringLiteral("IAEC").contains(Modo) && !ocioso;
    btnOk->setEnabled(operando);
    btnCancelar->setEnabled(operando);
    btnSair->setEnabled(ocioso || Modo == QLatin1String("C"));
    btnVoltar->setEnabled(Modo == QLatin1String("P"));
    // Insertion, consultation and deletion open the code field whether or not a record is loaded;
    // the callers that already have one lock it again afterwards. Change opens it only until a
    // record is loaded.
    const bool codigo = (QStringLiteral("ICE").contains(Modo) && !ocioso) || (alterando && !cnae_);
    edtCodigo->setEnabled(codigo);
    mmoDescricao->setEnabled(codigo || (alterando && cnae_));
    // Whatever the modes allow, never beyond the user's level.
    const QString n = nivel();
    // The levels are cumulative: 1 consults, 2 also inserts and changes, 3 also deletes. With
    // level 2, idle and online, Inclusão, Alteração, Consulta and Pesquisa stay enabled and
    // Exclusão goes off.
    const bool consulta = n == QLatin1String("1") || n == QLatin1String("2") || n == QLatin1String("3");
    const bool altera = n == QLatin1String("2") || n == QLatin1String("3");
    const bool exclui = n == QLatin1String("3");
    const bool offline = offlineCliente();
    if (!altera)
        btnInclusao->setEnabled(false);
    if (!altera || offline)
        btnAlteracao->setEnabled(false);
    if (!exclui || offline)
        btnExclusao->setEnabled(false);
    if (!consulta) {
        btnConsulta->setEnabled(false);
        btnPesquisa->setEnabled(false);
    }
}

void TfrmCadCNAE::defineModo(const QString& Novo)
{
    Modo = Novo;
    static const QHash<QString, QString> nomes{{QStringLiteral("I"), QStringLiteral("Inclusão")},
                                               {QStringLiteral("A"), QStringLiteral("Alteração")},
                                               {QStringLiteral("E"), QStringLiteral("Exclusão")},
                                               {QStringLiteral("C"), QStringLiteral("Consulta")},
                                               {QStringLiteral("P"), QStringLiteral("Pesquisa")}};
    painelModo_->setText(nomes.value(Modo));
    habilitaPorModo();
    // With a record loaded the code is fixed, so a change starts at the description. Where the
    // code field is closed, as in the search, the focus is left to the caller.
    if (Modo == QLatin1String("A") && cnae_)
        mmoDescricao->setFocus();
    else if (edtCodigo->isEnabled())
        edtCodigo->setFocus();
}

// The buttons by the user's level, after a cancellation, the search's
// Voltar and a code loaded for consultation.
void TfrmCadCNAE::aplicaNivel()
{
    // Runs after habilitaPorModo and adjusts what it has set. It is not called on entering
    // insertion or change: for level 2 it turns Ok off, and those modes need Ok to save.
    const QString n = nivel();
    const bool offline = offlineCliente();
    if (n == QLatin1String("3")) {
        if (Modo.isEmpty() || (Modo == QLatin1String("C") && cnae_)) {
            btnAlteracao->setEnabled(!offline);
            btnExclusao->setEnabled(!offline);
        }
    } else if (n == QLatin1String("2")) {
        btnExclusao->setEnabled(false);
        btnOk->setEnabled(false);
        if (Modo.isEmpty() || (Modo == QLatin1String("C") && cnae_))
            btnAlteracao->setEnabled(!offline);
    } else if (n == QLatin1String("1")) {
        btnInclusao->setEnabled(false);
        btnAlteracao->setEnabled(false);
        btnExclusao->setEnabled(false);
        btnOk->setEnabled(false);
        btnConsulta->setEnabled(Modo.isEmpty());
        btnPesquisa->setEnabled(Modo.isEmpty());
        if (btnConsulta->isEnabled())
            btnConsulta->setFocus();
    }
    if (Modo.isEmpty() && btnInclusao->isEnabled())
        btnInclusao->setFocus();
}

void TfrmCadCNAE::ocioso()
{
    // The record goes first, because habilitaPorModo, reached through defineModo, reads cnae_.
    // Saving, deleting and cancelling all come back through here.
    cnae_.reset();
    edtCodigo->clear();
    mmoDescricao->clear();
    defineModo(QString());
    if (btnInclusao->isEnabled())
        btnInclusao->setFocus();
    else if (btnConsulta->isEnabled())
        btnConsulta->setFocus();
}

void TfrmCadCNAE::mostraCNAE()
{
    edtCodigo->setText(cnae_ ? cnae_->GetCodigo().trimmed() : QString());
    mmoDescricao->setPlainText(cnae_ ? cnae_->GetDescricao() : QString());
}

void TfrmCadCNAE::btnInclusaoClick()
{
    cnae_.reset();
    edtCodigo->clear();
    mmoDescricao->clear();
    defineModo(QStringLiteral("I"));
}

void TfrmCadCNAE::btnAlteracaoClick()
{
    // A record being consulted is carried over to be changed; from idle there is none, and the
    // mode starts by asking for a code.
    if (!(Modo == QLatin1String("C") && cnae_)) {
        cnae_.reset();
        edtCodigo->clear();
        mmoDescricao->clear();
    }
    defineModo(QStringLiteral("A"));
}

void TfrmCadCNAE::btnExclusaoClick()
{
    if (!(Modo == QLatin1String("C") && cnae_)) {
        cnae_.reset();
        edtCodigo->clear();
        mmoDescricao->clear();
    }
    defineModo(QStringLiteral("E"));
    if (cnae_) {
        // defineModo has just opened the code field for this mode. With the record already chosen
        // it is closed again, so that the code shown can't differ from the record to be deleted.
        edtCodigo->setEnabled(false);
        btnOk->setFocus();
    }
}

void TfrmCadCNAE::btnConsultaClick()
{
    cnae_.reset();
    edtCodigo->clear();
    mmoDescricao->clear();
    defineModo(QStringLiteral("C"));
}

void TfrmCadCNAE::btnCancelarClick()
{
    ocioso();
    aplicaNivel();
}

// ---------------------------------------------------------------- checks

bool TfrmCadCNAE::validaCodigo()
{
    // A closed field holds the code of a record already loaded, which needs no check.
    if (!edtCodigo->isEnabled())
        return true;
    // A text such as 12345 is refused and cleared. A longer one can't be typed, and the field's
    // validator keeps out anything but digits.
    if (edtCodigo->text().trimmed().size() < kDigitos) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código CNAE não pode conter menos de 7 dígitos."));
        edtCodigo->clear();
        edtCodigo->setFocus();
        return false;
    }
    // These modes need nothing but the code before Ok. In insertion the focus stays where it is,
    // and TeclaEnter takes that as the sign to move on.
    if (QStringLiteral("AEC").contains(Modo) && !Modo.isEmpty())
        btnOk->setFocus();
    return true;
}

bool TfrmCadCNAE::validaDescricao()
{
    if (!mmoDescricao->isEnabled())
        return true;
    // Counted without the spaces at the ends: "Padaria" with blanks around it has 7 characters and
    // is refused. The text is later stored as typed, not trimmed.
    if (mmoDescricao->toPlainText().trimmed().size() < kMinDescricao) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Descrição do CNAE não pode ter menos que 10 caracteres."));
        mmoDescricao->setFocus();
        return false;
    }
    return true;
}

bool TfrmCadCNAE::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == grdPesquisa) {
        grdPesquisaSeleciona();
        Tecla = 0;
        return true;
    }
    if (foco == edtPesquisa && edtPesquisa->text().isEmpty()) {
        TMessageUtil::MostrarAlerta(kCodigoBranco);
        Tecla = 0;
        return true;
    }
    if (foco == edtCodigo) {
        Tecla = 0;
        if (!validaCodigo())
            return true;
        // If validaCodigo has already moved the focus to Ok, moving on again would skip it.
        if (focusWidget() == edtCodigo)
            FocaProximo(true);
        return true;
    }
    if (foco == mmoDescricao) {
        Tecla = 0;
        if (validaDescricao())
            FocaProximo(true);
        return true;
    }
    return TFrmChildBasico::TeclaEnter(Tecla);
}

// ---------------------------------------------------------------- Ok

bool TfrmCadCNAE::leCNAE(const QString& Codigo)
{
    // When the code is not found this goes back to idle through btnCancelarClick, so Modo is empty
    // on return and the caller must stop at false.
    cnae_ = TCadCNAEDAO(banco()).Retornar(Codigo);
    if (!cnae_) {
        TMessageUtil::MostrarAlerta(QStringLiteral("CNAE não cadastrado."));
        btnCancelarClick();
        return false;
    }
    mostraCNAE();
    return true;
}

// In change, the first Ok loads the typed code, switches the fields and returns. The second finds
// the code field closed and cnae_ set, so it skips the loading, checks the description and calls
// salva. Insertion reaches salva in a single Ok, and deletion by a typed code calls exclui right
// after loading.
void TfrmCadCNAE::btnOkClick()
{
    if (edtCodigo->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarInformacao(kCodigoBranco);
        edtCodigo->setFocus();
        return;
    }
    if (!validaCodigo())
        return;
    if (QStringLiteral("AEC").contains(Modo) && !Modo.isEmpty() && !cnae_) {
        if (!leCNAE(edtCodigo->text().trimmed()))
            return;
        if (Modo == QLatin1String("A")) {
            // Now that cnae_ is set, the controls are worked out anew: the code closes and the
            // description opens.
            habilitaPorModo();
            mmoDescricao->setEnabled(true);
            mmoDescricao->setFocus();
        } else if (Modo == QLatin1String("E")) {
            edtCodigo->setEnabled(false);
            exclui();
            return;
        } else {
            // The loaded record opens Anterior, Próximo and, level permitting, Alteração and
            // Exclusão. This mode also leaves the description open, so it is closed next.
            habilitaPorModo();
            mmoDescricao->setEnabled(false);
            aplicaNivel();
        }
        edtCodigo->setEnabled(false);
        return;
    }
    if (mmoDescricao->isEnabled() && mmoDescricao->toPlainText().trimmed().isEmpty()) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Descrição do CNAE em branco."));
        mmoDescricao->setFocus();
        return;
    }
    if (!validaDescricao())
        return;
    if (Modo == QLatin1String("E"))
        exclui();
    else
        salva();
}

void TfrmCadCNAE::salva()
{
    TCadCNAEDAO dao(banco());
    if (Modo == QLatin1String("I")) {
        const QString codigo = edtCodigo->text().trimmed();
        try {
            // The duplicate is looked for before inserting, and the entry stays on screen so that
            // the code can be corrected. A failed insertion keeps it too.
            if (dao.Localizar(codigo)) {
                TMessageUtil::MostrarAlerta(QStringLiteral("CNAE já cadastrado."));
                edtCodigo->setFocus();
                return;
            }
            TCadCNAE novo;
            novo.SetCodigo(codigo);
            novo.SetDescricao(mmoDescricao->toPlainText());
            dao.Inserir(novo);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(comMotivo(QStringLiteral("Falha ao gravar o CNAE."), e));
            edtCodigo->setFocus();
            return;
        }
        TMessageUtil::MostrarInformacao(QStringLiteral("Registro gravado com sucesso!"));
        ocioso();
    } else if (Modo == QLatin1String("A") && cnae_) {
        try {
            cnae_->SetDescricao(mmoDescricao->toPlainText());
            dao.Atualizar(*cnae_);
            TMessageUtil::MostrarInformacao(QStringLiteral("Registro atualizado com sucesso."));
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(comMotivo(QStringLiteral("Falha ao atualizar o CNAE."), e));
        }
        // Runs after success and failure alike: cnae_ already carries the changed text by then,
        // and ocioso drops it together with the screen's contents.
        ocioso();
    }
}

void TfrmCadCNAE::exclui()
{
    if (!cnae_)
        return;
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma a exclusão do registro?"))) {
        btnCancelarClick();
        return;
    }
    try {
        TCadCNAEDAO dao(banco());
        // A code in use is kept. The check shares the try block with the deletion, so a failing
        // query also keeps the record from being deleted.
        if (dao.RetornarEmUso(cnae_->GetCodigo())) {
            TMessageUtil::MostrarAlerta(QStringLiteral("CNAE já vinculado a uma NFe ou Filial, impossível excluir."));
            btnCancelarClick();
            return;
        }
        dao.Excluir(cnae_->GetCodigo());
        TMessageUtil::MostrarInformacao(QStringLiteral("Registro excluído com sucesso."));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(comMotivo(QStringLiteral("Falha ao excluir o CNAE."), e));
    }
    ocioso();
}

// ---------------------------------------------------------------- browsing

void TfrmCadCNAE::navega(bool Proximo)
{
    const QString atual = edtCodigo->text().trimmed();
    std::unique_ptr<TCadCNAE> achado;
    try {
        TCadCNAEDAO dao(banco());
        // The order makes the first row the nearest one: ascending among the greater codes,
        // descending among the smaller. With 1000000, 2000000 and 3000000 stored, next from
        // 2000000 gives 3000000; next again finds no greater code, so the unfiltered list is read
        // and gives 1000000.
        const QString ordem = Proximo ? QStringLiteral("CODIGOCNAE") : QStringLiteral("CODIGOCNAE DESC");
        auto lista = dao.RetornarLista(Proximo ? TCadCNAEDAO::CodigosMaiores(atual) : TCadCNAEDAO::CodigosMenores(atual),
                                       ordem);
        // Past either end the codes go round to the other one.
        if (!lista)
            lista = dao.RetornarLista({}, ordem);
        // Copied, because the item belongs to the list, which is gone at the end of the block.
        if (lista)
            achado = std::make_unique<TCadCNAE>(*lista->Item(0));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(comMotivo(kFalhaConsultar, e));
        return;
    }
    if (!achado)
        return;
    // The record goes in before defineModo, which enables browsing only with one loaded. The
    // fields and Ok are closed after it, since the consultation mode opens them.
    cnae_ = std::move(achado);
    mostraCNAE();
    defineModo(QStringLiteral("C"));
    edtCodigo->setEnabled(false);
    mmoDescricao->setEnabled(false);
    btnOk->setEnabled(false);
    aplicaNivel();
}

void TfrmCadCNAE::btnAnteriorClick()
{
    navega(false);
}

void TfrmCadCNAE::btnProximoClick()
{
    navega(true);
}

// ---------------------------------------------------------------- search

void TfrmCadCNAE::dimensiona(int Largura, int Altura)
{
    QWidget* janela = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : static_cast<QWidget*>(this);
    if (janela == this) {
        resize(Largura, Altura);
    } else {
        // The frame's borders and title are added to the wanted size: a 570 x 280 window around a
        // 558 x 249 form gives 12 x 31, so 643 x 400 becomes 655 x 431.
        const QSize moldura = janela->size() - size();
        if (!janela->isMaximized())
            janela->resize(QSize(Largura, Altura) + moldura);
    }
    if (!janela->isMaximized())
        PCentralizaForm(janela);
}

void TfrmCadCNAE::btnPesquisaClick()
{
    cnae_.reset();
    edtCodigo->clear();
    mmoDescricao->clear();
    defineModo(QStringLiteral("P"));
    pnlCampos_->hide();
    pnlPesquisa->show();
    dimensiona(kLarguraPesquisa, kAlturaPesquisa);
    edtPesquisa->clear();
    grdPesquisa->setRowCount(0);
    edtPesquisa->setFocus();
}

void TfrmCadCNAE::btnPesquisarClick()
{
    QString filtro = edtPesquisa->text();
    filtro.remove(QLatin1Char('"'));
    filtro = filtro.trimmed();
    // Emptied before the query, so that a failure or an empty result leaves no rows of the former
    // search to be picked.
    grdPesquisa->setRowCount(0);
    std::unique_ptr<TColCadCNAE> lista;
    try {
        lista = TCadCNAEDAO(banco()).RetornarLista(TCadCNAEDAO::CodigoContem(filtro));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(comMotivo(kFalhaConsultar, e));
        return;
    }
    if (!lista) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Nenhum registro encontrado."));
        edtPesquisa->clear();
        return;
    }
    grdPesquisa->setRowCount(lista->Count());
    for (int i = 0; i < lista->Count(); ++i) {
        grdPesquisa->setItem(i, 0, new QTableWidgetItem(lista->Item(i)->GetCodigo().trimmed()));
        grdPesquisa->setItem(i, 1, new QTableWidgetItem(lista->Item(i)->GetDescricao()));
    }
    // With the first row current and the grid focused, Enter picks it through TeclaEnter.
    grdPesquisa->setCurrentCell(0, 0);
    grdPesquisa->setFocus();
}

void TfrmCadCNAE::fechaPesquisa()
{
    // Only the panels and the size change here; Modo is left alone, so the callers set or clear it
    // themselves.
    pnlPesquisa->hide();
    pnlCampos_->show();
    dimensiona(kLargura, kAltura);
}

void TfrmCadCNAE::grdPesquisaSeleciona()
{
    const int linha = grdPesquisa->currentRow();
    const QTableWidgetItem* item = linha >= 0 ? grdPesquisa->item(linha, 0) : nullptr;
    if (!item || item->text().trimmed().isEmpty())
        return;
    std::unique_ptr<TCadCNAE> achado;
    try {
        // Read again before the panel closes: on an error the search stays open with its results,
        // and a record deleted since the listing is noticed.
        achado = TCadCNAEDAO(banco()).Retornar(item->text().trimmed());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(comMotivo(kFalhaConsultar, e));
        return;
    }
    fechaPesquisa();
    if (!achado) {
        TMessageUtil::MostrarAlerta(QStringLiteral("CNAE não cadastrado."));
        btnCancelarClick();
        return;
    }
    cnae_ = std::move(achado);
    mostraCNAE();
    defineModo(QStringLiteral("C"));
    edtCodigo->setEnabled(false);
    mmoDescricao->setEnabled(false);
    btnOk->setEnabled(false);
    aplicaNivel();
    if (btnAlteracao->isEnabled())
        btnAlteracao->setFocus();
}

void TfrmCadCNAE::btnVoltarClick()
{
    fechaPesquisa();
    ocioso();
    aplicaNivel();
}

// ---------------------------------------------------------------- keys

bool TfrmCadCNAE::TeclaF2(int& Tecla)
{
    // The key works through the button, so the limits of mode and level set on it hold for the key
    // too. Tecla is cleared only when the helper answers true, while the method returns true
    // either way. The other function keys work alike.
    if (TFuncoesTela::PressionarSeDisponivel(btnInclusao))
        Tecla = 0;
    return true;
}

bool TfrmCadCNAE::TeclaF3(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnAlteracao))
        Tecla = 0;
    return true;
}

bool TfrmCadCNAE::TeclaF4(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnExclusao))
        Tecla = 0;
    return true;
}

bool TfrmCadCNAE::TeclaF5(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnConsulta))
        Tecla = 0;
    return true;
}

bool TfrmCadCNAE::TeclaF8(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnPesquisa))
        Tecla = 0;
    return true;
}

// While an operation is open, a request to close cancels it and answers false, so the window can
// close at the next request, from idle. Insertion and change ask first, with No as the default;
// refusing leaves everything as it was.
bool TfrmCadCNAE::PodeFechar(int&)
{
    if (Modo.isEmpty())
        return true;
    if ((Modo == QLatin1String("I") || Modo == QLatin1String("A"))
        && !TMessageUtil::PerguntarPadraoNao(QStringLiteral("Deseja realmente abortar esta operação?"),
                                             QStringLiteral("Confirmação")))
        return false;
    const bool pesquisando = pnlPesquisa->isVisible();
    btnCancelarClick();
    // btnCancelarClick resets the mode but not the panels, so an open search is closed here.
    if (pesquisando)
        fechaPesquisa();
    return false;
}
