/*
 * Runs the CFOP register as a single window driven by the mode letter in Opcao: a mode button
 * stores its letter and calls PExecutaOpcaoCfop, which clears the fields, reloads the list and
 * decides which widgets are live. A typed code is checked by CodCFOPExit2, reached through Enter
 * or Ok, which finds its row in lista_ and shows it; a further pass through BtOkClick gathers the
 * fields into a TCfop for the business object to save. The search grid, the code lookup and the
 * browsing buttons share lista_ and atual_, so the list has to be loaded before a row is located
 * or shown. Returning to idle goes through BtCancelarClick, which applies the user's level again.
 */
#include "registers/operations/screens/f_cd_cfop.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/relatorios/lista_texto.h"
#include "core/interface/servicos_desktop.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/radio_group.h"
#include "core/sessao/screens/nivel_acesso_form.h"
#include "registers/operations/cadastro_cfop_bo.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kLarguraCfop = 640;
constexpr int kAlturaCfop = 430;

// The letters Opcao may hold. An empty Opcao is a state of its own: no mode is running, and
// PodeFechar lets the window close only then.
const QString kCfopInclusao = QStringLiteral("I");
const QString kCfopAlteracao = QStringLiteral("A");
const QString kCfopExclusao = QStringLiteral("E");
const QString kCfopConsulta = QStringLiteral("C");
const QString kCfopPesquisa = QStringLiteral("P");
const QString kCfopLista = QStringLiteral("L");

}  // namespace

QPointer<TFCdCFOP>& TFCdCFOP::instancia()
{
    // A QPointer turns null by itself when the window is destroyed, so after a close Abrir sees no
    // window and builds a new one instead of using a dangling pointer.
    static QPointer<TFCdCFOP> aberta;
    return aberta;
}

TFCdCFOP& TFCdCFOP::Abrir()
{
    TFCdCFOP* tela = instancia();
    if (!tela) {
        tela = new TFCdCFOP;
        instancia() = tela;
        // Without a main area the form stays a top-level window. With one, addSubWindow makes the
        // form a child of the subwindow, which then also has to delete itself on close; otherwise
        // the form would live on inside a closed frame and instancia() would keep returning it.
        if (QMdiArea* area = AreaPrincipal()) {
            QMdiSubWindow* janela = area->addSubWindow(tela);
            janela->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    // The parent tells which of the two cases applies: inside the main area it is the subwindow,
    // and for a top-level form the cast gives null. Both branches also restore a minimized window,
    // so a second call to Abrir brings the existing one back.
    if (auto* janela = qobject_cast<QMdiSubWindow*>(tela->parentWidget())) {
        janela->showNormal();
        janela->mdiArea()->setActiveSubWindow(janela);
    } else {
        tela->showNormal();
        tela->raise();
        tela->activateWindow();
    }
    return *tela;
}

TFCdCFOP::TFCdCFOP(QWidget* Pai) : TFrmChildBasico(Pai)
{
    setObjectName(QStringLiteral("FCdCFOP"));
    setWindowTitle(QStringLiteral("Cadastro CFOP"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* raiz = new QVBoxLayout(this);

    // The fields
    pnlCampos_ = new QWidget(this);
    pnlCampos_->setObjectName(QStringLiteral("pnlCampos"));
    auto* campos = new QGridLayout(pnlCampos_);
    // The maximum length given here is the limit on typed text: 4 characters for both CFOP fields,
    // 40 for the description and 3 for the DAPI code.
    const auto edit = [this](const char* Nome, int Tamanho) {
        auto* e = new QLineEdit(pnlCampos_);
        e->setObjectName(QLatin1String(Nome));
        e->setMaxLength(Tamanho);
        return e;
    };
    CodCFOP = edit("CodCFOP", 4);
    CodCFOP->setMaximumWidth(70);
    Descricao = edit("Descricao", 40);
    CodDapi = edit("CodDapi", 3);
    CodDapi->setMaximumWidth(60);
    campos->addWidget(new QLabel(QStringLiteral("CFOP"), pnlCampos_), 0, 0);
    campos->addWidget(CodCFOP, 0, 1, Qt::AlignLeft);
    campos->addWidget(new QLabel(QStringLiteral("Descrição"), pnlCampos_), 1, 0);
    campos->addWidget(Descricao, 1, 1, 1, 2);
    campos->addWidget(new QLabel(QStringLiteral("Cod. DAPI"), pnlCampos_), 2, 0);
    campos->addWidget(CodDapi, 2, 1, Qt::AlignLeft);
    CbReceber = new QCheckBox(QStringLiteral("Gera Contas a Receber/Pagar"), pnlCampos_);
    CbReceber->setObjectName(QStringLiteral("CbReceber"));
    campos->addWidget(CbReceber, 2, 2);
    EntradaSaida =
        new TRadioGroup(QStringLiteral("Entrada/Saída"), TCadastroCfopBO::ItensEntradaSaida(), 1, pnlCampos_);
    EntradaSaida->setObjectName(QStringLiteral("EntradaSaida"));
    Procedencia = new TRadioGroup(QStringLiteral("Procedência"), TCadastroCfopBO::ItensProcedencia(), 1, pnlCampos_);
    Procedencia->setObjectName(QStringLiteral("Procedencia"));
    auto* grupos = new QHBoxLayout;
    grupos->addWidget(EntradaSaida);
    grupos->addWidget(Procedencia);
    grupos->addStretch(1);
    campos->addLayout(grupos, 3, 0, 1, 3);
    chkNaoCalcCustoEnt =
        new QCheckBox(QStringLiteral("Não calcula preço de custo do item na entrada de produtos"), pnlCampos_);
    chkNaoCalcCustoEnt->setObjectName(QStringLiteral("chkNaoCalcCustoEnt"));
    campos->addWidget(chkNaoCalcCustoEnt, 4, 0, 1, 3);
    chkNaoGeraDifal =
        new QCheckBox(QStringLiteral("Não gera o grupo de ICMS para a UF de destino (DIFAL)"), pnlCampos_);
    chkNaoGeraDifal->setObjectName(QStringLiteral("chkNaoGeraDifal"));
    campos->addWidget(chkNaoGeraDifal, 5, 0, 1, 3);
    lblCFOPEntrada = new QLabel(QStringLiteral("CFOP padrão para a Entrada"), pnlCampos_);
    lblCFOPEntrada->setObjectName(QStringLiteral("lblCFOPEntrada"));
    edtCFOPEntrada = edit("edtCFOPEntrada", 4);
    edtCFOPEntrada->setMaximumWidth(70);
    campos->addWidget(lblCFOPEntrada, 6, 0, 1, 2);
    campos->addWidget(edtCFOPEntrada, 6, 2, Qt::AlignLeft);
    campos->setColumnStretch(2, 1);
    campos->setRowStretch(7, 1);
    raiz->addWidget(pnlCampos_, 1);

    // The search grid, in the fields' place while it is up
    GridLista = new QTableWidget(0, 6, this);
    GridLista->setObjectName(QStringLiteral("GridLista"));
    GridLista->setHorizontalHeaderLabels({QStringLiteral("CFOP"), QStringLiteral("Descrição"),
                                          QStringLiteral("Entr./Saída"), QStringLiteral("Procedência"),
                                          QStringLiteral("Cod. DAPI"), QStringLiteral("Gera Receber")});
    GridLista->verticalHeader()->hide();
    GridLista->verticalHeader()->setDefaultSectionSize(18);
    GridLista->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GridLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridLista->setSelectionMode(QAbstractItemView::SingleSelection);
    GridLista->hide();
    raiz->addWidget(GridLista, 1);

    // The buttons
    auto* botoes = new QGridLayout;
    // B is a reference to the member pointer, so one call both creates the button and stores it in
    // its field. The members have no initial value in the class, so each must pass through here
    // before the connections below use it.
    const auto botao = [&](QPushButton*& B, const char* Nome, const QString& Caption, int Linha, int Coluna) {
        B = new QPushButton(Caption, this);
        B->setObjectName(QLatin1String(Nome));
        // In a dialog, Qt lets an auto-default button take the Enter key; switching that off
        // leaves Enter to TeclaEnter.
        B->setAutoDefault(false);
        botoes->addWidget(B, Linha, Coluna);
    };
    botao(BtIncluir, "BtIncluir", QStringLiteral("&Inclusão"), 0, 0);
    botao(BtAlterar, "BtAlterar", QStringLiteral("&Alteração"), 0, 1);
    botao(BtExcluir, "BtExcluir", QStringLiteral("&Exclusão"), 0, 2);
    botao(BtConsulta, "BtConsulta", QStringLiteral("&Consulta"), 0, 3);
    botao(BtLista, "BtLista", QStringLiteral("&Lista"), 0, 4);
    botao(BtPesquisa, "BtPesquisa", QStringLiteral("&Pesquisa"), 0, 5);
    botao(BtOk, "BtOk", QStringLiteral("&Ok"), 1, 0);
    botao(BtCancelar, "BtCancelar", QStringLiteral("Ca&ncelar"), 1, 1);
    botao(BtAnterior, "BtAnterior", QStringLiteral("An&terior"), 1, 2);
    botao(BtProximo, "BtProximo", QStringLiteral("P&róximo"), 1, 3);
    botao(BtVoltar, "BtVoltar", QStringLiteral("&Voltar"), 1, 4);
    botao(BtSair, "BtSair", QStringLiteral("&Sair"), 1, 5);
    botao(btnVideoTrei, "btnVideoTrei", QStringLiteral("Vídeo"), 0, 6);
    btnVideoTrei->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    raiz->addLayout(botoes);

    BarraStatus = new QStatusBar(this);
    BarraStatus->setObjectName(QStringLiteral("BarraStatus"));
    BarraStatus->setSizeGripEnabled(false);
    painelStatus_ = new QLabel(BarraStatus);
    painelStatus_->setMinimumWidth(120);
    BarraStatus->addWidget(painelStatus_);
    raiz->addWidget(BarraStatus);

    connect(BtIncluir, &QPushButton::clicked, this, &TFCdCFOP::BtIncluirClick);
    connect(BtAlterar, &QPushButton::clicked, this, &TFCdCFOP::BtAlterarClick);
    connect(BtExcluir, &QPushButton::clicked, this, &TFCdCFOP::BtExcluirClick);
    connect(BtConsulta, &QPushButton::clicked, this, &TFCdCFOP::BtConsultaClick);
    connect(BtLista, &QPushButton::clicked, this, &TFCdCFOP::BtListaClick);
    connect(BtPesquisa, &QPushButton::clicked, this, &TFCdCFOP::BtPesquisaClick);
    connect(BtOk, &QPushButton::clicked, this, &TFCdCFOP::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFCdCFOP::BtCancelarClick);
    connect(BtAnterior, &QPushButton::clicked, this, &TFCdCFOP::BtAnteriorClick);
    connect(BtProximo, &QPushButton::clicked, this, &TFCdCFOP::BtProximoClick);
    connect(BtVoltar, &QPushButton::clicked, this, &TFCdCFOP::BtVoltarClick);
    connect(BtSair, &QPushButton::clicked, this, [this] { Fechar(); });
    connect(btnVideoTrei, &QPushButton::clicked, this, &TFCdCFOP::btnVideoTreiClick);
    // The row and column sent by the signal are dropped, because a double click has already made
    // that cell current and GridListaSeleciona reads the current row.
    connect(GridLista, &QTableWidget::cellDoubleClicked, this, [this] { GridListaSeleciona(); });
    connect(EntradaSaida, &TRadioGroup::escolhaMudou, this, [this] { EntradaSaidaClick(); });
    // Focus lands on the radio buttons and not on the group around them, so the filter has to sit
    // on each button; eventFilter then recognizes them by their parent.
    for (int i = 0; i < Procedencia->Count(); ++i)
        Procedencia->Botao(i)->installEventFilter(this);

    // Whether the register shows the receivables mark is read once.
    geraReceber_ = TCadastroCfopBO::GeraReceberPorCfop();
    // Column 5 is the last of the six, so removing it leaves the other indexes unchanged.
    // preencheGrade adds its sixth text under the same flag, and the two must stay in step.
    CbReceber->setVisible(geraReceber_);
    if (!geraReceber_)
        GridLista->removeColumn(5);
    lista_ = bo().Lista();
    // The window starts with its fields locked and its second row of buttons off, except Sair. The
    // level is applied to the mode buttons later, on the first show.
    PHabilitaCamposCfop(false);
    for (QPushButton* b : {BtOk, BtCancelar, BtAnterior, BtProximo, BtVoltar})
        b->setEnabled(false);
    resize(kLarguraCfop, kAlturaCfop);
}

// Defined here and not in the header because the header only forward-declares TCadastroCfopBO, and
// unique_ptr needs the complete type to delete it.
TFCdCFOP::~TFCdCFOP() = default;

// Creates the business object on first use and keeps it for the life of the window, so the main
// connection is picked up once. The constructor already calls this to load the list.
TCadastroCfopBO& TFCdCFOP::bo()
{
    if (!bo_)
        bo_ = std::make_unique<TCadastroCfopBO>(ConexaoPrincipal());
    return *bo_;
}

// The level is asked for again at each call and not kept. The callers compare it as text: "3"
// allows everything, "2" everything but deletion, "1" consulting.
QString TFCdCFOP::nivel()
{
    QString n;
    FNivelAcesso(this, n);
    return n;
}

QString TFCdCFOP::Status() const
{
    return painelStatus_->text();
}

void TFCdCFOP::defineStatus(const QString& Texto)
{
    painelStatus_->setText(Texto);
}


void TFCdCFOP::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // A window gets a show event each time it is shown again, for example when restored, and a
    // second pass would reset the mode in progress. The flag limits the registration and the
    // access setup to the first one.
    if (mostrado_)
        return;
    mostrado_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // A mode set before the first show is kept: PHabilitaAcessoCfop would overwrite Opcao and
    // switch Ok and Cancelar off.
    if (Opcao.isEmpty())
        PHabilitaAcessoCfop();
    mostraGrade(false);
}

bool TFCdCFOP::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Entering the origin with none chosen chooses the first.
    if (Evento->type() == QEvent::FocusIn && Objeto->parent() == Procedencia && Procedencia->ItemIndex() < 0)
        Procedencia->SetItemIndex(0);
    // The event is passed on in either case, so the button still receives its focus normally after
    // the choice was made.
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

// ---------------------------------------------------------------- state

void TFCdCFOP::PLimpaCamposCfop()
{
    for (QLineEdit* e : {CodCFOP, Descricao, CodDapi, edtCFOPEntrada})
        e->clear();
    for (QCheckBox* c : {CbReceber, chkNaoCalcCustoEnt, chkNaoGeraDifal})
        c->setChecked(false);
    EntradaSaida->SetItemIndex(-1);
    Procedencia->SetItemIndex(-1);
    // Replacing the list picks up what was just saved or deleted, and destroys the old rows: no
    // reference taken from the former list may be used after this. atual_ goes back to -1 because
    // an old position means nothing in the new list.
    lista_ = bo().Lista();
    atual_ = -1;
}

void TFCdCFOP::aplicaEntradaSaida()
{
    const int escolha = EntradaSaida->ItemIndex();
    // The description's enabled state stands for the whole group being open for editing, so this
    // must run after that field has been switched. With the fields open and choice 1, the DIFAL
    // mark and the entry CFOP are on and the cost mark is off; with choice -1, or with locked
    // fields, all of them are off.
    const bool campos = Descricao->isEnabled();
    chkNaoCalcCustoEnt->setEnabled(campos && escolha == 0 && TCadastroCfopBO::AtualizaPrecoCusto());
    const bool saida = campos && escolha == 1;
    chkNaoGeraDifal->setEnabled(saida);
    edtCFOPEntrada->setEnabled(saida);
    lblCFOPEntrada->setEnabled(saida);
}

void TFCdCFOP::PHabilitaCamposCfop(bool Liga)
{
    for (QWidget* w : std::initializer_list<QWidget*>{CodCFOP, Descricao, CodDapi, CbReceber, EntradaSaida,
                                                      Procedencia})
        w->setEnabled(Liga);
    // Has to come last, since it reads the state the loop has just given to Descricao and
    // EntradaSaida.
    aplicaEntradaSaida();
}

void TFCdCFOP::EntradaSaidaClick()
{
    // Outside inclusion and alteration a change of choice comes from showing or clearing a row,
    // and the marks must then stay as the row has them.
    if (Opcao != kCfopInclusao && Opcao != kCfopAlteracao)
        return;
    // The mark of the opposite side is unchecked before it is disabled, because cfopDaTela reads a
    // checkbox even while it is disabled and would save the stale mark.
    if (EntradaSaida->ItemIndex() == 0)
        chkNaoGeraDifal->setChecked(false);
    else if (EntradaSaida->ItemIndex() == 1)
        chkNaoCalcCustoEnt->setChecked(false);
    aplicaEntradaSaida();
}

void TFCdCFOP::PHabilitaBotoesCfop(bool Liga)
{
    // The mode buttons and the Ok and Cancelar pair are opposites. Turning the modes on here
    // ignores the user's level, so PHabilitaAcessoCfop has to follow to narrow them.
    for (QPushButton* b : {BtIncluir, BtAlterar, BtExcluir, BtConsulta, BtLista, BtPesquisa})
        b->setEnabled(Liga);
    BtOk->setEnabled(!Liga);
    BtCancelar->setEnabled(!Liga);
}

void TFCdCFOP::PHabilitaAcessoCfop()
{
    // A selected row leaves the window in consult mode and no row leaves it idle, so callers must
    // set RegistroSelecionado before calling this.
    Opcao = RegistroSelecionado ? kCfopConsulta : QString();
    BtOk->setEnabled(false);
    BtCancelar->setEnabled(false);
    const QString n = nivel();
    // Each level includes the ones below it. For "2", total is false while altera and consulta are
    // true, so everything but Exclusão comes on; an unknown or empty level leaves all six buttons
    // off.
    const bool total = n == QLatin1String("3");
    const bool altera = total || n == QLatin1String("2");
    const bool consulta = altera || n == QLatin1String("1");
    BtIncluir->setEnabled(altera);
    BtAlterar->setEnabled(altera);
    BtExcluir->setEnabled(total);
    BtLista->setEnabled(altera);
    BtConsulta->setEnabled(consulta);
    BtPesquisa->setEnabled(consulta);
    if (altera)
        BtIncluir->setFocus();
    else if (consulta)
        BtConsulta->setFocus();
}

void TFCdCFOP::mostraGrade(bool Mostrar)
{
    GridLista->setVisible(Mostrar);
    pnlCampos_->setVisible(!Mostrar);
}

bool TFCdCFOP::FLocalizaCfop(const QString& Cfop)
{
    // Searches the loaded list, not the database, and ignores blanks around both codes. On success
    // it also moves atual_ to the row, which PMostraDadosCfop depends on; on failure atual_ keeps
    // its former value.
    if (!lista_)
        return false;
    for (int i = 0; i < lista_->Count(); ++i)
        if (lista_->GetItem(i)->GetCfop().trimmed() == Cfop.trimmed()) {
            atual_ = i;
            return true;
        }
    return false;
}

void TFCdCFOP::PMostraDadosCfop()
{
    // With no valid position the fields are left untouched and not cleared, so a caller that needs
    // them empty calls PLimpaCamposCfop first.
    if (!lista_ || atual_ < 0 || atual_ >= lista_->Count())
        return;
    const TCfop& c = *lista_->GetItem(atual_);
    CodCFOP->setText(c.GetCfop().trimmed());
    Descricao->setText(c.GetDescricao().trimmed());
    CodDapi->setText(c.GetCoddapi().trimmed());
    CbReceber->setChecked(c.GetGerarecebercfop().trimmed() == QLatin1String("S"));
    // The choice is set before the marks: should the change reach EntradaSaidaClick during an
    // alteration, it may uncheck one of them, and the lines below then restore what the row holds.
    EntradaSaida->SetItemIndex(c.GetEntradasaida());
    Procedencia->SetItemIndex(c.GetProcedencia());
    chkNaoCalcCustoEnt->setChecked(c.GetNaocalcprecocustoentrada() == 1);
    chkNaoGeraDifal->setChecked(c.GetNaoGeraDIFAL() == 1);
    edtCFOPEntrada->setText(c.GetCFOPPadraoEntrada().trimmed());
}

// ---------------------------------------------------------------- modes

void TFCdCFOP::PExecutaOpcaoCfop()
{
    // Listing does not stay on as a mode: PImprimeListaCfop finishes by cancelling, which empties
    // Opcao again.
    if (Opcao == kCfopLista) {
        PImprimeListaCfop();
        return;
    }
    if (Opcao == kCfopPesquisa) {
        // Clearing also reloads lista_, so the grid filled below shows the current rows. The mode
        // buttons are not touched in this branch, and the grid is left through Voltar or by
        // picking a row.
        PLimpaCamposCfop();
        PHabilitaCamposCfop(false);
        BtOk->setEnabled(false);
        BtCancelar->setEnabled(false);
        btnVideoTrei->hide();
        BtVoltar->setEnabled(true);
        RegistroSelecionado = false;
        defineStatus(QStringLiteral("Pesquisa"));
        preencheGrade();
        mostraGrade(true);
        GridLista->setFocus();
        return;
    }
    // A row picked for alteration or deletion stays the one on display.
    const QString selecionado = RegistroSelecionado ? CodCFOP->text().trimmed() : QString();
    // This empties CodCFOP and resets atual_, which is why the picked code had to be copied first.
    PLimpaCamposCfop();
    mostraGrade(false);
    PHabilitaBotoesCfop(false);
    static const QHash<QString, QString> palavras{{kCfopInclusao, QStringLiteral("Inclusão")},
                                                  {kCfopAlteracao, QStringLiteral("Alteração")},
                                                  {kCfopExclusao, QStringLiteral("Exclusão")},
                                                  {kCfopConsulta, QStringLiteral("Consulta")}};
    defineStatus(palavras.value(Opcao));
    // The picked row is looked up again in the reloaded list, which also sets atual_ for
    // PMostraDadosCfop. If it has disappeared meanwhile, the mode carries on as though no row had
    // been picked and asks for a code.
    const bool comRegistro = RegistroSelecionado && FLocalizaCfop(selecionado);
    if (Opcao == kCfopInclusao) {
        RegistroSelecionado = false;
        PHabilitaCamposCfop(true);
        CodCFOP->setFocus();
    } else if (Opcao == kCfopAlteracao) {
        if (comRegistro) {
            PMostraDadosCfop();
            PHabilitaCamposCfop(true);
            // The code identifies the row being altered, so it is locked. The locked field is also
            // what makes CodCFOPExit2 pass at once, so that the next Ok saves.
            CodCFOP->setEnabled(false);
            Descricao->setFocus();
        } else {
            RegistroSelecionado = false;
            // Only the code is open until a row is found, so nothing else can be typed before its
            // stored values are on display.
            PHabilitaCamposCfop(false);
            CodCFOP->setEnabled(true);
            CodCFOP->setFocus();
        }
    } else if (Opcao == kCfopExclusao) {
        PHabilitaCamposCfop(false);
        if (comRegistro) {
            PMostraDadosCfop();
            PExcluiCfop();
            // The flag must be cleared before the mode is run again: the second pass then takes
            // the branch that asks for a code, where a flag left on could delete again or recurse.
            // It happens whether the deletion was done, refused or failed.
            RegistroSelecionado = false;
            PExecutaOpcaoCfop();
            return;
        }
        RegistroSelecionado = false;
        CodCFOP->setEnabled(true);
        CodCFOP->setFocus();
    } else if (Opcao == kCfopConsulta) {
        RegistroSelecionado = false;
        PHabilitaCamposCfop(false);
        CodCFOP->setEnabled(true);
        CodCFOP->setFocus();
    }
}

void TFCdCFOP::BtIncluirClick()
{
    Opcao = kCfopInclusao;
    PExecutaOpcaoCfop();
}

void TFCdCFOP::BtAlterarClick()
{
    Opcao = kCfopAlteracao;
    PExecutaOpcaoCfop();
}

void TFCdCFOP::BtExcluirClick()
{
    Opcao = kCfopExclusao;
    PExecutaOpcaoCfop();
}

void TFCdCFOP::BtConsultaClick()
{
    Opcao = kCfopConsulta;
    PExecutaOpcaoCfop();
}

void TFCdCFOP::BtListaClick()
{
    Opcao = kCfopLista;
    PExecutaOpcaoCfop();
}

void TFCdCFOP::BtPesquisaClick()
{
    Opcao = kCfopPesquisa;
    PExecutaOpcaoCfop();
}

void TFCdCFOP::BtCancelarClick()
{
    Opcao.clear();
    PLimpaCamposCfop();
    PHabilitaCamposCfop(false);
    // Turns on all the mode buttons for the moment; the call to PHabilitaAcessoCfop below cuts
    // them down to the user's level and sets the final focus.
    PHabilitaBotoesCfop(true);
    BtIncluir->setFocus();
    // Has to precede PHabilitaAcessoCfop, which would otherwise put Opcao back to consult and
    // leave the window unable to become idle.
    RegistroSelecionado = false;
    PHabilitaAcessoCfop();
    defineStatus(QString());
    mostraGrade(false);
    BtVoltar->setEnabled(false);
    BtAnterior->setEnabled(false);
    BtProximo->setEnabled(false);
    btnVideoTrei->show();
}

void TFCdCFOP::BtVoltarClick()
{
    BtCancelarClick();
}

// ---------------------------------------------------------------- checks

bool TFCdCFOP::CodCFOPExit2()
{
    // A locked code has already been accepted for this row, so there is nothing to check again.
    // This lets BtOkClick call the method on every click.
    if (!CodCFOP->isEnabled())
        return true;
    const QString codigo = CodCFOP->text().trimmed();
    if (codigo.isEmpty()) {
        TMessageUtil::MostrarInformacao(QStringLiteral("CFOP não pode ficar vazio."), CodCFOP);
        CodCFOP->setFocus();
        return false;
    }
    if (!TCadastroCfopBO::SoDigitos(codigo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("CFOP inválido."), CodCFOP);
        CodCFOP->clear();
        CodCFOP->setFocus();
        return false;
    }
    const bool existe = bo().Existe(codigo);
    if (Opcao == kCfopInclusao) {
        if (existe) {
            TMessageUtil::MostrarInformacao(QStringLiteral("Já existe um CFOP com este número."), CodCFOP);
            CodCFOP->clear();
            CodCFOP->setFocus();
            return false;
        }
        // Opening the fields also opens the code again, so the lock must come after. It guarantees
        // that the code saved is the one just checked for duplicates.
        PHabilitaCamposCfop(true);
        CodCFOP->setEnabled(false);
        Descricao->setFocus();
        return true;
    }
    // Both tests are needed: the row shown comes from lista_, so a code that exists but was added
    // after the list was loaded is refused here until the mode is started again.
    if (!existe || !FLocalizaCfop(codigo)) {
        TMessageUtil::MostrarInformacao(QStringLiteral("CFOP não cadastrado."), CodCFOP);
        CodCFOP->clear();
        CodCFOP->setFocus();
        return false;
    }
    // The row is shown also when the code is confirmed with Ok: while the
    // code can be typed no row is on display, and an alteration must never
    // save fields the user did not see.
    BtOk->setEnabled(false);
    PMostraDadosCfop();
    if (Opcao == kCfopAlteracao) {
        PHabilitaCamposCfop(true);
        CodCFOP->setEnabled(false);
        // Only an alteration has something left to confirm, so Ok comes back here. In consult it
        // stays off, since the row is already on display.
        BtOk->setEnabled(true);
        Descricao->setFocus();
    } else if (Opcao == kCfopExclusao) {
        PExcluiCfop();
        // Starts deletion over for another code: the fields are cleared, the list reloaded and Ok
        // turned on again. RegistroSelecionado is already false here, so the second pass only
        // waits for a code.
        PExecutaOpcaoCfop();
    } else if (Opcao == kCfopConsulta) {
        PHabilitaCamposCfop(false);
        // From here Alteração or Exclusão works on the row shown without asking for its code.
        // Entering the mode had switched both buttons off, so they are reopened and then cut back
        // by level: "2" loses deletion, and anything other than "2" or "3" loses both.
        RegistroSelecionado = true;
        BtAlterar->setEnabled(true);
        BtExcluir->setEnabled(true);
        BtLista->setEnabled(true);
        const QString n = nivel();
        if (n == QLatin1String("2")) {
            BtExcluir->setEnabled(false);
        } else if (n != QLatin1String("3")) {
            BtAlterar->setEnabled(false);
            BtExcluir->setEnabled(false);
        }
        BtCancelar->setFocus();
    } else if (Opcao == kCfopLista) {
        PExecutaOpcaoCfop();
    }
    return true;
}

bool TFCdCFOP::FValidaEntradaSaidaCfop()
{
    // The business object answers with the reason for refusal, and an empty text means the pair of
    // code and choice is accepted.
    const QString recusa = TCadastroCfopBO::ValidaEntradaSaida(CodCFOP->text(), EntradaSaida->ItemIndex());
    if (recusa.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(recusa, EntradaSaida);
    return false;
}

bool TFCdCFOP::FValidaCfopEntrada()
{
    // Follows the same convention, an empty text meaning accepted, but a refused code is also
    // erased so that it cannot be saved by a later Ok.
    const QString recusa = bo().ValidaCfopEntrada(edtCFOPEntrada->text());
    if (recusa.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(recusa, edtCFOPEntrada);
    edtCFOPEntrada->clear();
    edtCFOPEntrada->setFocus();
    return false;
}

bool TFCdCFOP::FCfopEmUso()
{
    return bo().EmUso(CodCFOP->text().trimmed());
}

bool TFCdCFOP::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    // Enter in the grid picks the row. Zeroing Tecla and returning true marks the key as used, so
    // the base class does not handle it as well.
    if (foco == GridLista) {
        GridListaSeleciona();
        Tecla = 0;
        return true;
    }
    bool aceito = true;
    // The checks consult the business object, and an exception must not escape into Qt's event
    // handling. A failure is shown and counts as not accepted, so the focus does not move on.
    try {
        if (foco == CodCFOP)
            aceito = CodCFOPExit2();
        else if (foco == edtCFOPEntrada && edtCFOPEntrada->isEnabled())
            aceito = FValidaCfopEntrada();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        aceito = false;
    }
    // The code's check places the focus itself (the next field, or the code
    // again for the next one).
    if (!aceito || foco == CodCFOP) {
        Tecla = 0;
        return true;
    }
    return TFrmChildBasico::TeclaEnter(Tecla);
}

// ---------------------------------------------------------------- Ok

TCfop TFCdCFOP::cfopDaTela() const
{
    TCfop c;
    c.SetCfop(CodCFOP->text().trimmed());
    c.SetDescricao(Descricao->text().trimmed());
    c.SetCoddapi(CodDapi->text().trimmed());
    // The box is hidden where geraReceber_ is false, so its state alone would not be a choice the
    // user made; the flag goes along to let the business object decide the stored value.
    c.SetGerarecebercfop(TCadastroCfopBO::GeraReceber(CbReceber->isChecked(), geraReceber_));
    // ItemIndex is -1 while nothing is chosen, so BtOkClick refuses both groups in that state
    // before it calls this.
    c.SetEntradasaida(EntradaSaida->ItemIndex());
    c.SetProcedencia(Procedencia->ItemIndex());
    c.SetNaocalcprecocustoentrada(chkNaoCalcCustoEnt->isChecked() ? 1 : 0);
    c.SetNaoGeraDIFAL(chkNaoGeraDifal->isChecked() ? 1 : 0);
    c.SetCFOPPadraoEntrada(edtCFOPEntrada->text().trimmed());
    return c;
}

void TFCdCFOP::BtOkClick()
{
    // An alteration's code confirmed with Ok opens its row for editing; the
    // next Ok saves it.
    const bool abreAlteracao = Opcao == kCfopAlteracao && CodCFOP->isEnabled();
    // abreAlteracao is read before this check because a successful check locks the code field,
    // after which the first and the second Ok of an alteration would look the same.
    try {
        if (!CodCFOPExit2())
            return;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    // Only an inclusion or an alteration saves; the other modes are done
    // once the code is found.
    if ((Opcao != kCfopInclusao && Opcao != kCfopAlteracao) || abreAlteracao)
        return;
    // An inclusion reaches this point on the same click that accepts its code. Typing a new code
    // and pressing Ok with nothing else filled locks the code, opens the fields and then stops
    // here asking for the description.
    if (Descricao->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe a descrição"), Descricao);
        return;
    }
    if (EntradaSaida->ItemIndex() < 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Selecione Entrada/Saída"), EntradaSaida);
        return;
    }
    if (Procedencia->ItemIndex() < 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Selecione Procedência"), Procedencia);
        return;
    }
    if (!FValidaEntradaSaidaCfop())
        return;
    try {
        // The entry CFOP is optional and is checked only for an exit, so a blank one goes straight
        // to saving. The check runs here too because the field may have been left without Enter.
        if (EntradaSaida->ItemIndex() == 1 && !edtCFOPEntrada->text().trimmed().isEmpty() && !FValidaCfopEntrada())
            return;
        // The second argument tells a new row from a changed one. A failure leaves the mode and
        // the typed values in place, so the user can correct them and press Ok again.
        bo().Grava(cfopDaTela(), Opcao == kCfopInclusao);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a inclusão do CFOP:\r") + MensagemDe(e));
        return;
    }
    // Saving stays in the same mode, ready for the next code. Without clearing the flag, an
    // alteration begun from a picked row would open that same row again.
    RegistroSelecionado = false;
    PExecutaOpcaoCfop();
}

// ---------------------------------------------------------------- delete

void TFCdCFOP::PExcluiCfop()
{
    const QString codigo = CodCFOP->text().trimmed();
    try {
        // Use is checked before the question, so the user is not asked to confirm a deletion that
        // would be refused. There is no result to return: callers carry on alike after a refusal,
        // a no or an error.
        if (FCfopEmUso()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Este CFOP está sendo utilizado, não é possível excluí-lo."));
            return;
        }
        if (!TMessageUtil::Perguntar(QStringLiteral("Confirma a exclusão do registro?")))
            return;
        bo().Exclui(codigo);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a exclusão do CFOP:\r") + MensagemDe(e));
    }
}

// ---------------------------------------------------------------- search and browsing

void TFCdCFOP::preencheGrade()
{
    // Going through zero rows discards the old items, and the grid stays empty when there is no
    // list.
    GridLista->setRowCount(0);
    if (!lista_)
        return;
    GridLista->setRowCount(lista_->Count());
    for (int i = 0; i < lista_->Count(); ++i) {
        const TCfop& c = *lista_->GetItem(i);
        // The order of the texts is the order of the column headings, and the code must stay in
        // column 0, where GridListaSeleciona reads it.
        QStringList textos{c.GetCfop().trimmed(), c.GetDescricao().trimmed(),
                           TCadastroCfopBO::TextoEntradaSaida(c.GetEntradasaida()),
                           TCadastroCfopBO::TextoProcedencia(c.GetProcedencia()), c.GetCoddapi().trimmed()};
        if (geraReceber_)
            textos << c.GetGerarecebercfop().trimmed();
        for (int coluna = 0; coluna < textos.size(); ++coluna)
            GridLista->setItem(i, coluna, new QTableWidgetItem(textos.at(coluna)));
    }
    // With the first row current, Enter works as soon as the grid has the focus.
    if (lista_->Count() > 0)
        GridLista->setCurrentCell(0, 0);
}

void TFCdCFOP::GridListaSeleciona()
{
    // The current row is -1 when nothing is current, as in an empty grid, and the method then does
    // nothing. The row is found by its code and not by its grid position.
    const int linha = GridLista->currentRow();
    const QTableWidgetItem* item = linha >= 0 ? GridLista->item(linha, 0) : nullptr;
    if (!item || !FLocalizaCfop(item->text()))
        return;
    PMostraDadosCfop();
    // Set before PHabilitaAcessoCfop at the end, which turns it into consult mode and opens the
    // mode buttons by level, so that Alteração and Exclusão act on this row.
    RegistroSelecionado = true;
    mostraGrade(false);
    btnVideoTrei->show();
    BtAnterior->setEnabled(true);
    BtProximo->setEnabled(true);
    BtOk->setEnabled(false);
    BtVoltar->setEnabled(false);
    defineStatus(QStringLiteral("Consulta"));
    PHabilitaAcessoCfop();
}

void TFCdCFOP::BtProximoClick()
{
    if (!lista_ || lista_->Count() == 0)
        return;
    // Goes round at the end: with 3 rows and atual_ at 2, the next would be 3, so it returns to 0.
    // From -1, with no row shown, it starts at 0.
    atual_ = atual_ + 1 >= lista_->Count() ? 0 : atual_ + 1;
    PMostraDadosCfop();
}

void TFCdCFOP::BtAnteriorClick()
{
    if (!lista_ || lista_->Count() == 0)
        return;
    // Goes round the other way: with 3 rows, both 0 and -1 lead to 2. The code field follows the
    // row shown, so a later alteration opens this row and not the one first picked.
    atual_ = atual_ <= 0 ? lista_->Count() - 1 : atual_ - 1;
    PMostraDadosCfop();
}

// ---------------------------------------------------------------- list and video

void TFCdCFOP::PImprimeListaCfop()
{
    TListaTexto lista;
    lista.Configuracao = objectName();
    lista.Largura = TCadastroCfopBO::LarguraLista(geraReceber_);
    lista.Titulo = windowTitle().toUpper();
    // Builds a rule of dashes exactly as wide as the listing, so Largura has to be set first.
    lista.Colunas = QString(lista.Largura, QLatin1Char('-'));
    lista.Colunas2 = TCadastroCfopBO::CabecalhoLista(geraReceber_);
    const bool geraReceber = geraReceber_;
    // The rows are read when Corpo is called and not when it is assigned. It captures this, so the
    // window must still exist at that moment.
    lista.Corpo = [this, geraReceber](ISaidaListaTexto& Saida) {
        for (const QString& linha : bo().LinhasLista(geraReceber))
            Saida.ImprimeTexto(QString(), linha, 0, true);
    };
    try {
        listaTexto::imprimir(lista);
    } catch (const std::exception& e) {
        // The window is made idle before the message appears, so a failed listing leaves it in the
        // same state as a finished one.
        BtCancelarClick();
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    BtCancelarClick();
}

void TFCdCFOP::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("CADCFOP"));
}

// ---------------------------------------------------------------- keys

bool TFCdCFOP::TeclaF2(int& Tecla)
{
    // The function keys go through their buttons, so a mode closed by level or by the current
    // state is meant to be closed to the keyboard too. Tecla is zeroed only when the press is
    // reported as done.
    if (TFuncoesTela::PressionarSeDisponivel(BtIncluir))
        Tecla = 0;
    return true;
}

bool TFCdCFOP::TeclaF3(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(BtAlterar))
        Tecla = 0;
    return true;
}

bool TFCdCFOP::TeclaF4(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(BtExcluir))
        Tecla = 0;
    return true;
}

bool TFCdCFOP::TeclaF5(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(BtConsulta))
        Tecla = 0;
    return true;
}

bool TFCdCFOP::TeclaF6(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(BtLista))
        Tecla = 0;
    return true;
}

bool TFCdCFOP::TeclaF8(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(BtPesquisa))
        Tecla = 0;
    return true;
}

bool TFCdCFOP::PodeFechar(int&)
{
    // Closing backs out one step at a time: the grid or a running mode is cancelled first, and
    // only an idle window closes. After a row is picked Opcao is "C", so the first attempt clears
    // it and the second closes the window.
    if (GridLista->isVisible()) {
        BtVoltarClick();
        return false;
    }
    if (!Opcao.isEmpty()) {
        BtCancelarClick();
        return false;
    }
    return true;
}
