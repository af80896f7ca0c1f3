/*
 * Asks where a text report should go and leaves the answer in the shared ValoresImpressao(), which
 * the caller reads once the dialog has closed. showEvent resets the controls and works out the
 * report's key; print, preview and cancel then go through responder, which closes the dialog by
 * way of done. An event filter on the child widgets handles the rest: Enter moves on, Escape
 * cancels, and leaving a name box or the page list checks its content. aberto_ limits those checks
 * to the time a choice is pending, and suprimir_ marks changes made by code rather than by the
 * user.
 */
#include "printing/screens/tela_imp.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_impressao.h"
#include "printing/arquivo_texto_saida.h"
#include "printing/configuracao_impressao_bo.h"
#include "printing/print_fast.h"
#include "printing/screens/config_imp.h"
#include "printing/screens/dialogos_impressao.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Returned by reference so that creation and destruction can replace the pointer itself; null
// means that no dialog exists.
TTelaImp*& instancia()
{
    static TTelaImp* tela = nullptr;
    return tela;
}

// Window sizes in pixels. AlturaRecolhida is also the threshold Expandido compares with, so
// AlturaExpandida must stay above it.
constexpr int Largura = 287;
constexpr int AlturaRecolhida = 161;
constexpr int AlturaExpandida = 331;

const QString TextoTipoTexto = QStringLiteral("Os Arquivos devem ser do Tipo Texto (.txt)!");
const QString TextoNomeInvalido = QStringLiteral("Nome de arquivo inválido!\rVerifique se o caminho informado existe.");
const QString TextoSubstituir = QStringLiteral("Arquivo já existente. Deseja substituí-lo ?");
const QString TextoNaoExiste = QStringLiteral("Este arquivo não existe no diretório atual!");
const QString TextoPaginasInvalidas = QStringLiteral("Intervalo de páginas inválido!");
const QString TextoNaoConfigurado =
    QStringLiteral("Relatório não configurado.\rClique no botão CONFIGURAR para configurá-lo.");

QPushButton* botaoTela(QWidget* Pai, const char* Nome, const QString& Texto)
{
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QLatin1String(Nome));
    // Qt makes push buttons in a dialog auto-default, which lets Enter press one of them; here
    // Enter is used to move between fields.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// An instance created here has no connection of its own and uses the business layer's. Call
// CriarTelaImp first when another connection is needed.
TTelaImp* TTelaImp::TelaImp()
{
    if (!instancia())
        CriarTelaImp();
    return instancia();
}

// Replaces an existing instance, so pointers obtained earlier from TelaImp become invalid.
void TTelaImp::CriarTelaImp(TSQLConnection* Conexao)
{
    delete instancia();
    instancia() = new TTelaImp(Conexao);
}

void TTelaImp::DestruirTelaImp()
{
    delete instancia();
    instancia() = nullptr;
}

TTelaImp::TTelaImp(TSQLConnection* Conexao, QWidget* Pai) : QDialog(Pai), conexao_(Conexao)
{
    setObjectName(QStringLiteral("TelaImp"));
    setWindowTitle(QStringLiteral("Você Deseja?"));

    BtImprimir = botaoTela(this, "BtImprimir", QStringLiteral("&Imprimir"));
    BtConfigurar = botaoTela(this, "BtConfigurar", QStringLiteral("C&onfigurar"));
    BtVisualizar = botaoTela(this, "BtVisualizar", QStringLiteral("&Visualizar"));
    BtArquivo = botaoTela(this, "BtArquivo", QStringLiteral("&Arquivo/Pag(s)"));
    BtCancelar = botaoTela(this, "BtCancelar", QStringLiteral("&Cancelar"));
    Imagem = new QLabel(this);
    Imagem->setObjectName(QStringLiteral("Imagem"));
    Imagem->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(64, 64));

    PnInferior = new QWidget(this);
    GbArquivo = new QGroupBox(QStringLiteral("Arquivo"), PnInferior);
    GbArquivo->setObjectName(QStringLiteral("GbArquivo"));
    CkSalvarArquivo = new QCheckBox(QStringLiteral("&Salvar Arquivo p/ imprimir posteriormente"), GbArquivo);
    CkSalvarArquivo->setObjectName(QStringLiteral("CkSalvarArquivo"));
    EdSalvarArquivo = new QLineEdit(GbArquivo);
    EdSalvarArquivo->setObjectName(QStringLiteral("EdSalvarArquivo"));
    BtSalvarArquivo = botaoTela(GbArquivo, "BtSalvarArquivo", QStringLiteral("..."));
    CkImprimirArquivo = new QCheckBox(QStringLiteral("Im&primir um Arquivo já salvo"), GbArquivo);
    CkImprimirArquivo->setObjectName(QStringLiteral("CkImprimirArquivo"));
    EdImprimirArquivo = new QLineEdit(GbArquivo);
    EdImprimirArquivo->setObjectName(QStringLiteral("EdImprimirArquivo"));
    BtImprimirArquivo = botaoTela(GbArquivo, "BtImprimirArquivo", QStringLiteral("..."));
    // The "..." buttons take no focus, so that a name box keeps it while its
    // file dialog runs.
    BtSalvarArquivo->setFocusPolicy(Qt::NoFocus);
    BtImprimirArquivo->setFocusPolicy(Qt::NoFocus);
    auto* layArquivo = new QGridLayout(GbArquivo);
    layArquivo->addWidget(CkSalvarArquivo, 0, 0, 1, 2);
    layArquivo->addWidget(EdSalvarArquivo, 1, 0);
    layArquivo->addWidget(BtSalvarArquivo, 1, 1);
    layArquivo->addWidget(CkImprimirArquivo, 2, 0, 1, 2);
    layArquivo->addWidget(EdImprimirArquivo, 3, 0);
    layArquivo->addWidget(BtImprimirArquivo, 3, 1);

    GbPaginas = new QGroupBox(QStringLiteral("Intervalo de Páginas"), PnInferior);
    GbPaginas->setObjectName(QStringLiteral("GbPaginas"));
    RbTodas = new QRadioButton(QStringLiteral("&Todas"), GbPaginas);
    RbTodas->setObjectName(QStringLiteral("RbTodas"));
    RbPaginas = new QRadioButton(QStringLiteral("Pá&ginas:"), GbPaginas);
    RbPaginas->setObjectName(QStringLiteral("RbPaginas"));
    EdPaginas = new QLineEdit(GbPaginas);
    EdPaginas->setObjectName(QStringLiteral("EdPaginas"));
    auto* nota = new QLabel(QStringLiteral("Separe com ponto-e-vírgula os números e/ou intervalos de páginas a serem "
                                           "impressos.  Ex.: 1;3;5-12;4"),
                            GbPaginas);
    nota->setWordWrap(true);
    auto* layPaginas = new QGridLayout(GbPaginas);
    layPaginas->addWidget(RbTodas, 0, 0);
    layPaginas->addWidget(RbPaginas, 1, 0);
    layPaginas->addWidget(EdPaginas, 1, 1);
    layPaginas->addWidget(nota, 2, 0, 1, 2);
    auto* layInferior = new QVBoxLayout(PnInferior);
    layInferior->setContentsMargins(0, 0, 0, 0);
    layInferior->addWidget(GbArquivo);
    layInferior->addWidget(GbPaginas);

    auto* botoes = new QVBoxLayout;
    for (QPushButton* b : {BtImprimir, BtConfigurar, BtVisualizar, BtArquivo, BtCancelar})
        botoes->addWidget(b);
    auto* topo = new QHBoxLayout;
    topo->addLayout(botoes);
    topo->addWidget(Imagem, 1, Qt::AlignCenter);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(topo);
    principal->addWidget(PnInferior);
    principal->addStretch();

    connect(BtImprimir, &QPushButton::clicked, this, &TTelaImp::BtImprimirClick);
    connect(BtVisualizar, &QPushButton::clicked, this, &TTelaImp::BtVisualizarClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TTelaImp::BtCancelarClick);
    connect(BtConfigurar, &QPushButton::clicked, this, &TTelaImp::BtConfigurarClick);
    connect(BtArquivo, &QPushButton::clicked, this, &TTelaImp::BtArquivoClick);
    connect(BtSalvarArquivo, &QPushButton::clicked, this, [this] { BtProcurarClick(EdSalvarArquivo); });
    connect(BtImprimirArquivo, &QPushButton::clicked, this, [this] { BtProcurarClick(EdImprimirArquivo); });
    connect(CkSalvarArquivo, &QCheckBox::toggled, this, [this] { EnabledArq(CkSalvarArquivo); });
    connect(CkImprimirArquivo, &QCheckBox::toggled, this, [this] { EnabledArq(CkImprimirArquivo); });
    // Typing a name ticks its option and emptying the box unticks it. textEdited fires only for
    // user edits, so setText and clear do not come through here.
    for (auto [caixa, opcao] : {std::pair{EdSalvarArquivo, CkSalvarArquivo}, std::pair{EdImprimirArquivo, CkImprimirArquivo}}) {
        connect(caixa, &QLineEdit::textEdited, this, [this, caixa, opcao] {
            if (!suprimir_)
                opcao->setChecked(!caixa->text().isEmpty());
        });
    }
    // Going back to all pages discards the typed list; the call for switching off must leave it
    // alone.
    connect(RbTodas, &QRadioButton::toggled, this, [this](bool Ligado) {
        if (!Ligado)
            return;
        RbPaginas->setChecked(false);
        EdPaginas->clear();
    });
    connect(RbPaginas, &QRadioButton::clicked, this, [this] {
        RbTodas->setChecked(false);
        EdPaginas->setFocus();
    });
    // The radio buttons follow the typing: "1;3" selects RbPaginas, and deleting the last
    // character returns to RbTodas.
    connect(EdPaginas, &QLineEdit::textEdited, this, [this] {
        if (EdPaginas->text().isEmpty())
            RbTodas->setChecked(true);
        else
            RbPaginas->setChecked(true);
    });

    // Must run after all controls exist: a widget added later would miss the Enter, Escape and
    // leave handling of eventFilter.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    OpcaoMenu.clear();
    BloqueiaConfiguracao = false;
    definirExpandido(false);
}

TTelaImp::~TTelaImp()
{
    // Keeps TelaImp from returning a dangling pointer when the shared dialog is deleted by some
    // other route; a separate instance leaves the slot alone.
    if (instancia() == this)
        instancia() = nullptr;
}

TSQLConnection* TTelaImp::conexao() const
{
    // The fallback is looked up on each call rather than stored, so the dialog can be built before
    // that connection is needed.
    return conexao_ ? conexao_ : TConexao::getInstancia()->GetConexao();
}

// The answer comes from the shared value, not from the dialog's result code. showEvent empties it
// and done fills in "C" if no button did, so closing the window counts as cancelling.
QString TTelaImp::Executar()
{
    dialogoModal::executar(*this);
    return ValoresImpressao().OpcaoImpressao;
}

// The height is the only record of the state: 161 is collapsed, 331 is expanded.
bool TTelaImp::Expandido() const { return height() > AlturaRecolhida; }

void TTelaImp::definirExpandido(bool Expandir)
{
    PnInferior->setVisible(Expandir);
    setFixedSize(Largura, Expandir ? AlturaExpandida : AlturaRecolhida);
    BtArquivo->setIcon(style()->standardIcon(Expandir ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
}

// Starts each showing from a clean state, because the same instance serves many reports. suprimir_
// stays on during the reset so that unticking the options does not run their focus and clearing
// steps.
void TTelaImp::showEvent(QShowEvent* Evento)
{
    ValoresImpressao().OpcaoImpressao.clear();
    aberto_ = true;
    suprimir_ = true;
    definirExpandido(false);
    CkSalvarArquivo->setChecked(false);
    CkImprimirArquivo->setChecked(false);
    for (QLineEdit* e : {EdSalvarArquivo, EdImprimirArquivo})
        e->clear();
    // Needed after the unticking above: EnabledArq enables the other option's controls when an
    // unticked option still holds a name.
    for (QWidget* w : std::initializer_list<QWidget*>{EdSalvarArquivo, BtSalvarArquivo, EdImprimirArquivo, BtImprimirArquivo})
        w->setEnabled(false);
    // RbTodas goes first because Qt does not let the checked button of an exclusive group be
    // unchecked directly.
    RbTodas->setChecked(true);
    RbPaginas->setChecked(false);
    EdPaginas->clear();
    suprimir_ = false;
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    FormActivate();
}

// Settles the report's key and warns when it has no configuration. It runs on showing and again
// after the configuration dialog, so the warning repeats while the report remains unconfigured.
void TTelaImp::FormActivate()
{
    if (!aberto_)
        return;
    for (QPushButton* b : {BtImprimir, BtVisualizar, BtCancelar})
        b->setEnabled(true);
    BtConfigurar->setEnabled(!BloqueiaConfiguracao);
    BtArquivo->setEnabled(!BloqueiaConfiguracao);

    // The key is chosen in rising priority: the active child window's object name serves only when
    // the caller gave none, and a shared OpcaoMenuImpressao overrides both. The first two are cut
    // to 8 characters, the shared one is taken whole.
    OpcaoMenu = OpcaoMenu.left(8);
    if (OpcaoMenu.isEmpty())
        if (QWidget* filha = dialogosImpressao::janelaFilhaAtiva())
            OpcaoMenu = filha->objectName().left(8);
    if (!ValoresImpressao().OpcaoMenuImpressao.isEmpty())
        OpcaoMenu = ValoresImpressao().OpcaoMenuImpressao;

    if (!TConfiguracaoImpressaoBO(conexao()).Configurada(OpcaoMenu))
        TMessageUtil::MostrarInformacao(TextoNaoConfigurado);
}

// Stores the answer and closes. On "C" the shared page and file values are not refreshed, so they
// may still belong to an earlier report and the caller must test for "C" first.
void TTelaImp::responder(const QString& Resposta)
{
    if (Resposta != QLatin1String("C")) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ValoresImpressao().OpcaoImpressao = Resposta;
        PPropriedadesImp();
        QApplication::restoreOverrideCursor();
    } else {
        ValoresImpressao().OpcaoImpressao = Resposta;
    }
    // Cleared before closing, so that the focus changes this causes do not start a file or page
    // check.
    aberto_ = false;
    done(Resposta == QLatin1String("C") ? QDialog::Rejected : QDialog::Accepted);
}

void TTelaImp::BtImprimirClick() { responder(QStringLiteral("I")); }
void TTelaImp::BtVisualizarClick() { responder(QStringLiteral("V")); }
void TTelaImp::BtCancelarClick() { responder(QStringLiteral("C")); }

// QDialog's own ways of closing also end here, so an answer is left in every case. The key and the
// lock last for one showing only; the caller sets them again before the next.
void TTelaImp::done(int Resultado)
{
    if (ValoresImpressao().OpcaoImpressao.isEmpty())
        ValoresImpressao().OpcaoImpressao = QStringLiteral("C");
    aberto_ = false;
    OpcaoMenu.clear();
    BloqueiaConfiguracao = false;
    QDialog::done(Resultado);
}

void TTelaImp::PPropriedadesImp()
{
    TValoresImpressao& v = ValoresImpressao();
    // The defaults come first so that nothing carries over from the previous report: all pages, no
    // file.
    v.PaginasImpressao.clear();
    v.ArquivoImpressao.clear();
    v.TodasPaginasImpressao = true;
    v.ImprimeArquivoSalvo = false;
    // With "1;3" typed, PaginasImpressao becomes "1;3" and TodasPaginasImpressao false; with an
    // empty list all pages stay selected.
    if (RbPaginas->isChecked()) {
        v.PaginasImpressao = EdPaginas->text();
        if (!EdPaginas->text().isEmpty())
            v.TodasPaginasImpressao = RbTodas->isChecked();
    }
    if (CkSalvarArquivo->isChecked() && !EdSalvarArquivo->text().trimmed().isEmpty())
        v.ArquivoImpressao = EdSalvarArquivo->text().trimmed();
    // ArquivoImpressao serves both options; ImprimeArquivoSalvo tells whether it names a file to
    // print again or one to be written.
    if (CkImprimirArquivo->isChecked() && !EdImprimirArquivo->text().trimmed().isEmpty()) {
        v.ArquivoImpressao = EdImprimirArquivo->text().trimmed();
        v.ImprimeArquivoSalvo = true;
    }
}

void TTelaImp::BtConfigurarClick()
{
    TConfigImp ConfigImp(conexao(), OpcaoMenu, this);
    dialogoModal::executar(ConfigImp);
    FormActivate();
}

void TTelaImp::BtArquivoClick()
{
    const bool expandir = !Expandido();
    definirExpandido(expandir);
    if (expandir)
        CkSalvarArquivo->setFocus();
}

// Keeps the two file options mutually exclusive. The same code serves both: the pointers below
// name the changed option's controls and those of the other one.
void TTelaImp::EnabledArq(QCheckBox* Caixa)
{
    const bool salvar = Caixa == CkSalvarArquivo;
    QLineEdit* nome = salvar ? EdSalvarArquivo : EdImprimirArquivo;
    QPushButton* botao = salvar ? BtSalvarArquivo : BtImprimirArquivo;
    QCheckBox* outra = salvar ? CkImprimirArquivo : CkSalvarArquivo;
    QLineEdit* outroNome = salvar ? EdImprimirArquivo : EdSalvarArquivo;
    QPushButton* outroBotao = salvar ? BtImprimirArquivo : BtSalvarArquivo;

    nome->setEnabled(Caixa->isChecked());
    botao->setEnabled(Caixa->isChecked());
    // Once a name is present, the other option's controls take the opposite state. Unticking
    // therefore opens them, and typing there ticks that option.
    if (!nome->text().isEmpty()) {
        outroNome->setEnabled(!Caixa->isChecked());
        outroBotao->setEnabled(!Caixa->isChecked());
    }
    if (Caixa->isChecked()) {
        // Unticking the other option calls this method again for it. suprimir_ stops that inner
        // call from acting as if the user had unticked it, and the earlier value is put back
        // because a caller may have set it already.
        const bool antes = suprimir_;
        suprimir_ = true;
        outra->setChecked(false);
        outroNome->clear();
        suprimir_ = antes;
    }
    if (!suprimir_) {
        if (Caixa->isChecked())
            nome->setFocus();
        else
            nome->clear();
    }
}

// An empty name passes, since it means no file. Otherwise the outcome depends on the use: a save
// asks before replacing an existing file, while a reprint requires the file to exist.
bool TTelaImp::FValidaArquivo(QLineEdit* Caixa, bool Salvar)
{
    const QString nome = Caixa->text().trimmed();
    if (nome.isEmpty())
        return true;
    using arquivoTextoSaida::Situacao;
    const arquivoTextoSaida::TConferencia conferencia = arquivoTextoSaida::Confere(nome);
    if (conferencia.SufixoTrocado) {
        TMessageUtil::MostrarAlerta(TextoTipoTexto);
        // The corrected name replaces the typed one, and the checks below still apply to it.
        Caixa->setText(conferencia.Nome);
        Caixa->setFocus();
    }
    switch (conferencia.Estado) {
    case Situacao::PastaInvalida:
        TMessageUtil::MostrarAlerta(TextoNomeInvalido);
        return false;
    case Situacao::Existe:
        // Declining the replacement empties the box but still returns true: the name was not
        // invalid, and SaiArquivo then handles the box as empty.
        if (Salvar) {
            if (TMessageUtil::Perguntar(TextoSubstituir))
                RbTodas->setFocus();
            else
                Caixa->clear();
        }
        return true;
    case Situacao::NaoExiste:
        if (!Salvar) {
            TMessageUtil::MostrarAlerta(TextoNaoExiste);
            return false;
        }
        return true;
    }
    return true;
}

void TTelaImp::SaiArquivo(QLineEdit* Caixa)
{
    const bool salvar = Caixa == EdSalvarArquivo;
    // A refused name is removed and the focus returned. Leaving again with the box empty is
    // accepted and unticks the option, so the user is not trapped here.
    if (!FValidaArquivo(Caixa, salvar)) {
        Caixa->clear();
        Caixa->setFocus();
        return;
    }
    Caixa->setText(Caixa->text().trimmed());
    // An empty box left with Enter opens the file dialog; left any other way, it gives up the
    // option.
    if (Caixa->text().isEmpty()) {
        if (ultimaTecla_ == Qt::Key_Return || ultimaTecla_ == Qt::Key_Enter)
            BtProcurarClick(Caixa);
        else
            (salvar ? CkSalvarArquivo : CkImprimirArquivo)->setChecked(false);
    }
}

void TTelaImp::BtProcurarClick(QLineEdit* Caixa)
{
    const bool salvar = Caixa == EdSalvarArquivo;
    QString nome;
    if (salvar) {
        dialogoArquivo::PedidoSalvar pedido;
        pedido.Titulo = QStringLiteral("Indique o local e digite o nome do arquivo a ser salvo.");
        pedido.Filtro = QStringLiteral("*.txt|*.txt");
        pedido.ExtensaoPadrao = QStringLiteral(".txt");
        nome = dialogoArquivo::salvar(pedido, this);
    } else {
        dialogosImpressao::PedidoAbrir pedido;
        pedido.Titulo = QStringLiteral("Selecione o arquivo que deve ser impresso.");
        pedido.Filtro = QStringLiteral("*.txt|*.txt");
        nome = dialogosImpressao::abrirArquivo(pedido, this);
    }
    // No name means nothing was chosen, so the box and its option stay as they were.
    if (nome.isEmpty())
        return;
    // The name goes in before the option is ticked, because EnabledArq looks at it to decide
    // whether to disable the other option's controls.
    Caixa->setText(nome);
    (salvar ? CkSalvarArquivo : CkImprimirArquivo)->setChecked(true);
    // A save box that still has the focus is checked when it is left; checking here too would ask
    // about replacing the file twice.
    if (salvar && Caixa->hasFocus())
        return;
    if (!FValidaArquivo(Caixa, salvar)) {
        Caixa->clear();
        Caixa->setFocus();
    }
}

// Checks the page list when it is left; Destino is the widget receiving the focus. An empty list
// means all pages, and one that expands to no page is cleared and must be typed again.
void TTelaImp::SaiPaginas(QWidget* Destino)
{
    if (EdPaginas->text().isEmpty()) {
        RbTodas->setChecked(true);
        return;
    }
    // On the way to RbTodas the list is about to be dropped, so a bad one raises no warning.
    if (Destino == RbTodas)
        return;
    if (TPrintFast::ExpandePaginas(EdPaginas->text()).isEmpty()) {
        TMessageUtil::MostrarAlerta(TextoPaginasInvalidas);
        EdPaginas->clear();
        EdPaginas->setFocus();
    }
}

// Covers Escape when the dialog itself has the focus; the event filter watches only its children.
void TTelaImp::keyPressEvent(QKeyEvent* Evento)
{
    if (Evento->key() == Qt::Key_Escape) {
        BtCancelarClick();
        return;
    }
    QDialog::keyPressEvent(Evento);
}

bool TTelaImp::eventFilter(QObject* Objeto, QEvent* Evento)
{
    switch (Evento->type()) {
    case QEvent::KeyRelease:
        // Forgets the key on release, so that leaving a box later with the mouse is not taken for
        // Enter by SaiArquivo.
        ultimaTecla_ = 0;
        break;
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        ultimaTecla_ = tecla->key();
        if (tecla->key() == Qt::Key_Escape) {
            BtCancelarClick();
            return true;
        }
        // Enter works like Tab except on push buttons. In an empty name box it goes straight to
        // SaiArquivo, which opens the file dialog because ultimaTecla_ was recorded above.
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(Objeto)) {
            if (auto* caixa = qobject_cast<QLineEdit*>(Objeto);
                caixa && (caixa == EdSalvarArquivo || caixa == EdImprimirArquivo) && caixa->text().trimmed().isEmpty()) {
                SaiArquivo(caixa);
                return true;
            }
            focusNextChild();
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        if (!aberto_ || !isVisible())
            break;
        const auto* foco = static_cast<QFocusEvent*>(Evento);
        // Losing the focus to another window or a popup is not leaving the field; without this,
        // opening a file dialog or message would start the check.
        if (foco->reason() == Qt::ActiveWindowFocusReason || foco->reason() == Qt::PopupFocusReason)
            break;
        if (Objeto == EdSalvarArquivo || Objeto == EdImprimirArquivo)
            SaiArquivo(static_cast<QLineEdit*>(Objeto));
        else if (Objeto == EdPaginas)
            SaiPaginas(QApplication::focusWidget());
        break;
    }
    case QEvent::MouseButtonPress:
        // Clicking into the page list selects RbPaginas at once, before anything is typed.
        if (Objeto == EdPaginas && !RbPaginas->isChecked()) {
            RbPaginas->setChecked(true);
            RbTodas->setChecked(false);
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(Objeto, Evento);
}
