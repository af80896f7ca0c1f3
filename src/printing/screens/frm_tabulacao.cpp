/*
 * Lets the user choose which fields a document prints and in what order, place them on a line and
 * column grid, and maintain the register of fields behind them. The widgets hold only what is on
 * screen: lists, grid and register rows come from editor_, and changes go back through it, mostly
 * inside protegido, which turns exceptions into a message. The constructor builds the three tabs,
 * FormCreate then loads them, and PageControl1Change refreshes a tab when it is entered. On the
 * register tab, Modo, CampoMostrado, atual_ and NomeAlterado together decide what the buttons, OK
 * and Esc do, so a change to one must be checked against the others.
 */
#include "printing/screens/frm_tabulacao.h"

#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/screens/nivel_acesso_form.h"
#include "core/screens/num_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// These indexes must match the order in which montaCampos, montaTabulacao and montaCadastro add
// their tabs, since the pages are told apart by index alone.
constexpr int kAbaCampos = 0;
constexpr int kAbaTabulacao = 1;
constexpr int kAbaCadastro = 2;

// Creates a named child widget; the parent owns it and deletes it, so the pointers kept by the
// form must not be deleted by hand.
template <class W>
W* criar(QWidget* Pai, const char* Nome)
{
    auto* w = new W(Pai);
    w->setObjectName(QLatin1String(Nome));
    return w;
}

QPushButton* botao(QWidget* Pai, const char* Nome, const QString& Caption, const QString& Hint = {})
{
    auto* b = criar<QPushButton>(Pai, Nome);
    b->setText(Caption);
    b->setToolTip(Hint);
    // An auto-default button in a dialog can be pressed by Enter, a key this form handles itself
    // in TeclaEnter.
    b->setAutoDefault(false);
    return b;
}

void textoMaiusculo(QLineEdit* Entrada)
{
    // textEdited fires for typing but not for setText, so the replacement below does not call this
    // handler again. It does emit textChanged, so for the name entry NomeChange also sees the
    // upper-case text.
    QObject::connect(Entrada, &QLineEdit::textEdited, Entrada, [Entrada](const QString& Texto) {
        const QString maiusculo = Texto.toUpper();
        if (maiusculo != Texto) {
            // setText moves the cursor to the end; restoring it lets the user type in the middle
            // of a word.
            const int cursor = Entrada->cursorPosition();
            Entrada->setText(maiusculo);
            Entrada->setCursorPosition(cursor);
        }
    });
}

}  // namespace

TNumEdit* TFrmTabulacao::CriaNumero(QWidget* Pai, const QString& Nome, int Digitos)
{
    auto* n = new TNumEdit(Pai);
    n->setObjectName(Nome);
    n->SetDecimals(0);
    // The limit counts characters: 2 digits allow at most 99 and 3 digits at most 999.
    n->setMaxLength(Digitos);
    n->SetValue(0);
    return n;
}

int TFrmTabulacao::Inteiro(const TNumEdit* Entrada)
{
    return static_cast<int>(Entrada->Value());
}

QCheckBox* TFrmTabulacao::CriaCaixa(QWidget* Pai, const QString& Nome, const QString& Caption)
{
    auto* c = new QCheckBox(Caption, Pai);
    c->setObjectName(Nome);
    return c;
}

TFrmTabulacao::TFrmTabulacao(std::unique_ptr<TEditorTabulacao> Editor, QWidget* Pai)
    : TFrmChildBasico(Pai), editor_(std::move(Editor))
{
    setWindowTitle(Perfil().Caption);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = criar<QTabWidget>(this, "PageControl1");
    raiz->addWidget(PageControl1);
    montaCampos();
    montaTabulacao();
    montaCadastro();
    // Connected last on purpose: adding the first tab already changes the current index, and
    // PageControl1Change would then reach widgets that the build steps had not created yet.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
}

TFrmTabulacao::~TFrmTabulacao() = default;

// ------------------------------------------------------------------ build

void TFrmTabulacao::montaCampos()
{
    TabCampos = criar<QWidget>(PageControl1, "TabCampos");
    PageControl1->addTab(TabCampos, QStringLiteral("Campos"));
    auto* g = new QGridLayout(TabCampos);

    auto* rotuloImpressos = new QLabel(QStringLiteral("Campos que serão Impressos na Ordem Correta"), TabCampos);
    LbImpressos = criar<QListWidget>(TabCampos, "LbImpressos");
    auto* rotuloNao = new QLabel(QStringLiteral("Campos que não serão Impressos"), TabCampos);
    LbNaoImpressos = criar<QListWidget>(TabCampos, "LbNaoImpressos");

    auto* botoes = new QVBoxLayout;
    // The printed fields sit in the left list and the others in the right one, so "<" moves a
    // field into print and ">" takes it out.
    BtEsq = botao(TabCampos, "BtEsq", QStringLiteral("<"), QStringLiteral("Imprimir o campo"));
    BtDir = botao(TabCampos, "BtDir", QStringLiteral(">"), QStringLiteral("Não imprimir o campo"));
    BtIncluiTodos = botao(TabCampos, "BtIncluiTodos", QStringLiteral("Inclui Todos"));
    BtExcluiTodos = botao(TabCampos, "BtExcluiTodos", QStringLiteral("Exclui Todos"));
    botoes->addWidget(BtEsq);
    botoes->addWidget(BtDir);
    botoes->addWidget(BtIncluiTodos);
    botoes->addWidget(BtExcluiTodos);
    botoes->addStretch();

    auto* ordem = new QVBoxLayout;
    SpinButton1Up = criar<QToolButton>(TabCampos, "SpinButton1Up");
    SpinButton1Up->setArrowType(Qt::UpArrow);
    SpinButton1Down = criar<QToolButton>(TabCampos, "SpinButton1Down");
    SpinButton1Down->setArrowType(Qt::DownArrow);
    ordem->addWidget(SpinButton1Up);
    ordem->addWidget(SpinButton1Down);
    ordem->addStretch();

    BtGerarTab = botao(TabCampos, "BtGerarTab", QStringLiteral("Gera Tabulação"));
    auto* nota = new QLabel(QStringLiteral("Os campos que são dados do produto são movidos em bloco."), TabCampos);
    nota->setObjectName(QStringLiteral("LbNotaProduto"));

    g->addWidget(rotuloImpressos, 0, 1);
    g->addWidget(rotuloNao, 0, 3);
    g->addLayout(ordem, 1, 0);
    g->addWidget(LbImpressos, 1, 1);
    g->addLayout(botoes, 1, 2);
    g->addWidget(LbNaoImpressos, 1, 3);
    g->addWidget(nota, 2, 1, 1, 2);
    g->addWidget(BtGerarTab, 2, 3);

    connect(BtEsq, &QPushButton::clicked, this, [this] { BtEsqClick(); });
    connect(BtDir, &QPushButton::clicked, this, [this] { BtDirClick(); });
    connect(BtIncluiTodos, &QPushButton::clicked, this, [this] { BtIncluiTodosClick(); });
    connect(BtExcluiTodos, &QPushButton::clicked, this, [this] { BtExcluiTodosClick(); });
    connect(SpinButton1Up, &QToolButton::clicked, this, [this] { SpinButton1UpClick(); });
    connect(SpinButton1Down, &QToolButton::clicked, this, [this] { SpinButton1DownClick(); });
    connect(BtGerarTab, &QPushButton::clicked, this, [this] { BtGerarTabClick(); });
    // A double click does the same as the arrow button beside the list, so both ways share one
    // handler and its messages.
    if (Perfil().DuploClique) {
        connect(LbNaoImpressos, &QListWidget::itemDoubleClicked, this, [this] { BtEsqClick(); });
        connect(LbImpressos, &QListWidget::itemDoubleClicked, this, [this] { BtDirClick(); });
    }
}

void TFrmTabulacao::montaTabulacao()
{
    TabTabulacao = criar<QWidget>(PageControl1, "TabTabulacao");
    PageControl1->addTab(TabTabulacao, QStringLiteral("Tabulação"));
    auto* v = new QVBoxLayout(TabTabulacao);

    PnAviso = criar<QWidget>(TabTabulacao, "PnAviso");
    auto* aviso = new QVBoxLayout(PnAviso);
    auto* atencao = criar<QLabel>(PnAviso, "LbAtencao");
    atencao->setText(QStringLiteral("ATENÇÃO"));
    auto* nota = criar<QLabel>(PnAviso, "LbNotaAtencao");
    nota->setText(QStringLiteral("Você não selecionou os campos\n"
                                 "a serem impressos na Nota Fiscal.\n"
                                 "Selecione-os na página CAMPOS e\n"
                                 "depois aperte o botão GERAR TABULAÇÃO"));
    aviso->addWidget(atencao);
    aviso->addWidget(nota);
    aviso->addStretch();
    v->addWidget(PnAviso);

    PnTabulacao = criar<QWidget>(TabTabulacao, "PnTabulacao");
    auto* h = new QHBoxLayout(PnTabulacao);
    h->setContentsMargins(0, 0, 0, 0);
    PgGrade = criar<QTabWidget>(PnTabulacao, "PgGrade");
    for (int p = 0; p < 4; ++p) {
        auto* pagina = new QWidget(PgGrade);
        pagina->setObjectName(QStringLiteral("PgGrade%1").arg(p + 1));
        auto* g = new QGridLayout(pagina);
        g->setVerticalSpacing(1);
        const QStringList titulos{QStringLiteral("Campo"), QStringLiteral("Linha"), QStringLiteral("Coluna"),
                                  QStringLiteral("Tamanho"), QStringLiteral("Decimais")};
        for (int c = 0; c < titulos.size(); ++c)
            g->addWidget(new QLabel(titulos[c], pagina), 0, c);
        // Every row appends one entry to each of the five lists, so one index means the same field
        // in all of them. Object names count from 1 across the pages: the first row of the second
        // page is number LinhasPorPagina + 1 and has list index LinhasPorPagina. The four pages
        // together must provide at least MaximoCampos rows, because mostraGrade indexes that far.
        for (int r = 0; r < LinhasPorPagina; ++r) {
            const int i = p * LinhasPorPagina + r + 1;
            auto* nome = new QLabel(pagina);
            nome->setObjectName(QStringLiteral("GNome%1").arg(i));
            GNome << nome;
            GLinha << CriaNumero(pagina, QStringLiteral("GLinha%1").arg(i), 2);
            GColuna << CriaNumero(pagina, QStringLiteral("GColuna%1").arg(i), 3);
            GTamanho << CriaNumero(pagina, QStringLiteral("GTamanho%1").arg(i), 3);
            GDecimais << CriaNumero(pagina, QStringLiteral("GDecimais%1").arg(i), 1);
            g->addWidget(nome, r + 1, 0);
            g->addWidget(GLinha.last(), r + 1, 1);
            g->addWidget(GColuna.last(), r + 1, 2);
            g->addWidget(GTamanho.last(), r + 1, 3);
            g->addWidget(GDecimais.last(), r + 1, 4);
        }
        PgGrade->addTab(pagina, QStringLiteral("Página %1").arg(p + 1));
    }
    h->addWidget(PgGrade, 1);

    auto* lado = new QVBoxLayout;
    // Left empty here; CriaOrdemImpressao adds its group to this layout, above the accept button.
    AreaConfiguracoes = criar<QWidget>(PnTabulacao, "AreaConfiguracoes");
    LayoutConfiguracoes = new QVBoxLayout(AreaConfiguracoes);
    LayoutConfiguracoes->setContentsMargins(0, 0, 0, 0);
    BtAceita = botao(PnTabulacao, "BtAceita", QStringLiteral("&Aceita Modificações"));
    lado->addWidget(AreaConfiguracoes);
    lado->addStretch();
    lado->addWidget(BtAceita);
    h->addLayout(lado);
    v->addWidget(PnTabulacao);

    connect(BtAceita, &QPushButton::clicked, this, [this] { BtAceitaClick(); });
    // Hides all rows until a tabulation has been generated.
    mostraGrade({});
}

void TFrmTabulacao::montaCadastro()
{
    TabCad = criar<QWidget>(PageControl1, "TabCad");
    PageControl1->addTab(TabCad, QStringLiteral("Cadastro de Campos"));
    auto* v = new QVBoxLayout(TabCad);
    auto* g = new QGridLayout;
    v->addLayout(g);

    const auto& desc = DescricaoTabulacao(Perfil().Tabela);
    Nome = criar<QLineEdit>(TabCad, "Nome");
    Nome->setMaxLength(20);
    // Right after the name in the focus order: Enter in the picker moves on
    // from where the name is.
    MostraCamposMemoria = criar<QListWidget>(TabCad, "MostraCamposMemoria");
    // The entries are kept in alphabetical order whatever order CamposMemoria gives them. The list
    // is in no layout: AbreSeletorMemoria places it over the name entry.
    MostraCamposMemoria->setSortingEnabled(true);
    MostraCamposMemoria->hide();
    Rotulo = criar<QLineEdit>(TabCad, "Rotulo");
    Rotulo->setMaxLength(160);
    CheckTamanho = criar<QCheckBox>(TabCad, "CheckTamanho");
    CheckTamanho->setText(QStringLiteral("Importa Tamanho"));
    Tamanho = CriaNumero(TabCad, QStringLiteral("Tamanho"), 3);
    CheckDecimais = criar<QCheckBox>(TabCad, "CheckDecimais");
    CheckDecimais->setText(QStringLiteral("Tem Casas Decimais"));
    Decimais = CriaNumero(TabCad, QStringLiteral("Decimais"), 1);
    Tipo = criar<QGroupBox>(TabCad, "Tipo");
    Tipo->setTitle(QStringLiteral("Tipo"));
    auto* tipos = new QHBoxLayout(Tipo);
    TipoArquivo = criar<QRadioButton>(Tipo, "TipoArquivo");
    TipoArquivo->setText(QStringLiteral("Arquivo"));
    TipoMemoria = criar<QRadioButton>(Tipo, "TipoMemoria");
    TipoMemoria->setText(QStringLiteral("Memória"));
    tipos->addWidget(TipoArquivo);
    tipos->addWidget(TipoMemoria);
    TipoArquivo->setChecked(true);
    Tabela = criar<QLineEdit>(TabCad, "Tabela");
    // The width comes from the description of the table being edited, so the entry accepts no more
    // characters than that description allows.
    Tabela->setMaxLength(desc.LarguraTabela);
    Campo = criar<QLineEdit>(TabCad, "Campo");
    Campo->setMaxLength(20);
    TabelaChave = criar<QLineEdit>(TabCad, "TabelaChave");
    TabelaChave->setMaxLength(desc.LarguraTabela);
    CampoChave = criar<QLineEdit>(TabCad, "CampoChave");
    CampoChave->setMaxLength(20);
    for (QLineEdit* e : {Tabela, Campo, TabelaChave, CampoChave})
        textoMaiusculo(e);
    if (Perfil().NomeMaiusculo)
        textoMaiusculo(Nome);
    CkDadoProduto = criar<QCheckBox>(TabCad, "CkDadoProduto");
    CkDadoProduto->setText(QStringLiteral("É um Dado do Produto"));
    CkOpcaoExtra = criar<QCheckBox>(TabCad, "CkOpcaoExtra");
    CkOpcaoExtra->setText(Perfil().CaptionOpcaoExtra);
    LbOpcaoExtra = criar<QLabel>(TabCad, "LbOpcaoExtra");
    if (Perfil().OpcaoExtra == TOpcaoExtraTabulacao::Asteriscos)
        LbOpcaoExtra->setText(QStringLiteral("se não for a Última Página"));
    CkOpcaoExtra->setVisible(Perfil().OpcaoExtra != TOpcaoExtraTabulacao::Nenhuma);
    LbOpcaoExtra->setVisible(Perfil().OpcaoExtra == TOpcaoExtraTabulacao::Asteriscos);

    // r moves on only with the last widget of a grid row, hence the r++ in some calls and plain r
    // in the others.
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Nome"), TabCad), r, 0);
    g->addWidget(Nome, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Rótulo"), TabCad), r, 0);
    g->addWidget(Rotulo, r++, 1, 1, 3);
    g->addWidget(CheckTamanho, r, 0);
    g->addWidget(Tamanho, r, 1);
    g->addWidget(CheckDecimais, r, 2);
    g->addWidget(Decimais, r++, 3);
    g->addWidget(Tipo, r++, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Tabela"), TabCad), r, 0);
    g->addWidget(Tabela, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Campo"), TabCad), r, 2);
    g->addWidget(Campo, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Tabela da Chave"), TabCad), r, 0);
    g->addWidget(TabelaChave, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Campo da Chave"), TabCad), r, 2);
    g->addWidget(CampoChave, r++, 3);
    auto* aviso = criar<QLabel>(TabCad, "LbAviso");
    aviso->setText(QStringLiteral("AVISO"));
    g->addWidget(aviso, r, 0);
    g->addWidget(new QLabel(QStringLiteral("Alterar a tabela ou o campo pode causar erros no documento impresso.\n"
                                           "Monte a tabulação de novo na página Campos."),
                            TabCad),
                 r++, 1, 1, 3);
    g->addWidget(CkDadoProduto, r++, 0, 1, 2);
    g->addWidget(CkOpcaoExtra, r, 0);
    g->addWidget(LbOpcaoExtra, r++, 1);

    auto* botoes = new QHBoxLayout;
    BtInc = botao(TabCad, "BtInc", QStringLiteral("Incluir"), QStringLiteral("Incluir - F2"));
    BtAlt = botao(TabCad, "BtAlt", QStringLiteral("Alterar"), QStringLiteral("Alterar - F3"));
    BtExc = botao(TabCad, "BtExc", QStringLiteral("Excluir"), QStringLiteral("Excluir - F4"));
    BtPesq = botao(TabCad, "BtPesq", QStringLiteral("Pesquisar"), Perfil().HintPesquisar);
    BtOk = botao(TabCad, "BtOk", QStringLiteral("OK"));
    BtCancel = botao(TabCad, "BtCancel", QStringLiteral("Cancelar"));
    BtAnterior = botao(TabCad, "BtAnterior", QStringLiteral("<<"), QStringLiteral("Anterior"));
    BtProximo = botao(TabCad, "BtProximo", QStringLiteral(">>"), QStringLiteral("Próximo"));
    for (QPushButton* b : {BtInc, BtAlt, BtExc, BtPesq, BtOk, BtCancel, BtAnterior, BtProximo})
        botoes->addWidget(b);
    LayoutBotoesCadastro = botoes;
    v->addLayout(botoes);

    GridCampos = criar<QTableView>(TabCad, "GridCampos");
    modeloGrid_ = new QStandardItemModel(0, 5, GridCampos);
    modeloGrid_->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Tamanho"),
                                            QStringLiteral("Casas Decimais"), QStringLiteral("Tabela"),
                                            QStringLiteral("Campo")});
    GridCampos->setModel(modeloGrid_);
    GridCampos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCampos->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCampos->setSelectionMode(QAbstractItemView::SingleSelection);
    GridCampos->hide();
    v->addWidget(GridCampos);

    connect(BtInc, &QPushButton::clicked, this, [this] { BtIncClick(); });
    connect(BtAlt, &QPushButton::clicked, this, [this] { BtAltClick(); });
    connect(BtExc, &QPushButton::clicked, this, [this] { BtExcClick(); });
    connect(BtPesq, &QPushButton::clicked, this, [this] { BtPesqClick(); });
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancel, &QPushButton::clicked, this, [this] { BtCancelClick(); });
    connect(BtAnterior, &QPushButton::clicked, this, [this] { BtAnteriorClick(); });
    connect(BtProximo, &QPushButton::clicked, this, [this] { BtProximoClick(); });
    // clicked reports user clicks and not setChecked, so loading or clearing a record does not run
    // these handlers. With toggled, showing a record could run TipoClick and wipe the name. Code
    // that changes the type itself and wants the effect calls TipoClick directly.
    connect(CheckTamanho, &QCheckBox::clicked, this, [this] { CheckTamanhoClick(); });
    connect(CheckDecimais, &QCheckBox::clicked, this, [this] { CheckDecimaisClick(); });
    connect(TipoArquivo, &QRadioButton::clicked, this, [this] { TipoClick(); });
    connect(TipoMemoria, &QRadioButton::clicked, this, [this] { TipoClick(); });
    // Unlike the clicks above, textChanged also fires for setText and clear, which is why
    // NomeChange tests whether the name is enabled before it touches other entries.
    connect(Nome, &QLineEdit::textChanged, this, [this] { NomeChange(); });
    connect(GridCampos, &QTableView::doubleClicked, this, [this] { GridCamposDblClick(); });
    // Grid rows follow the order of cadastro_, so a row number can be used directly as the index
    // of the current record.
    connect(GridCampos, &QTableView::clicked, this, [this](const QModelIndex& i) { atual_ = i.row(); });

    PCamposLimpa();
    PCamposNaoEnabled();
}

// ---------------------------------------------------------------- opening

void TFrmTabulacao::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFrmTabulacao::FormCreate()
{
    // An exception in one step skips the steps after it in this block, while the tab, the buttons
    // and the print order below are still set up. The lists are filled before PGeraTabulacao,
    // which builds the grid from the editor's state.
    protegido([this] {
        CriaCamposFixos();
        editor_->PreencherListas();
        AtualizaListas();
        PGeraTabulacao();
    });
    PageControl1->setCurrentIndex(kAbaCampos);
    HabilitaOpcao();
    FormActivate();
}

// The level is text, not a number. HabilitaOpcao gives "1" searching, "2" also including and
// altering, "3" also deleting, and other values none of these.
QString TFrmTabulacao::NivelAcesso()
{
    QString nivel;
    FNivelAcesso(this, nivel);
    return nivel;
}

// ----------------------------------------------------------------- Campos

void TFrmTabulacao::AtualizaListas()
{
    const auto preencher = [](QListWidget* Lista, const QStringList& Itens) {
        // Must be read before clear, which resets the current row.
        const int antes = Lista->currentRow();
        Lista->clear();
        Lista->addItems(Itens);
        if (antes >= 0 && antes < Lista->count())
            Lista->setCurrentRow(antes);
        else
            Lista->setCurrentRow(-1);
    };
    preencher(LbImpressos, editor_->Impressos());
    preencher(LbNaoImpressos, editor_->NaoImpressos());
}

void TFrmTabulacao::selecionaPrimeiro(QListWidget* Lista)
{
    if (Perfil().SelecionaPrimeiro && Lista->count() > 0)
        Lista->setCurrentRow(0);
}

// With nothing selected, currentRow is -1 and is passed on as it is; the editor answers with a
// message to show. An empty message means there is nothing to report. The lists are refreshed in
// both cases, before the message appears.
void TFrmTabulacao::BtEsqClick()
{
    const QString msg = editor_->Incluir(LbNaoImpressos->currentRow());
    AtualizaListas();
    if (!msg.isEmpty()) {
        TMessageUtil::MostrarAlerta(msg);
        selecionaPrimeiro(LbNaoImpressos);
    }
}

void TFrmTabulacao::BtDirClick()
{
    const QString msg = editor_->Excluir(LbImpressos->currentRow());
    AtualizaListas();
    if (!msg.isEmpty()) {
        TMessageUtil::MostrarAlerta(msg);
        selecionaPrimeiro(LbImpressos);
    }
}

void TFrmTabulacao::BtIncluiTodosClick()
{
    const QString msg = editor_->IncluirTodos();
    AtualizaListas();
    if (!msg.isEmpty())
        TMessageUtil::MostrarAlerta(msg);
}

void TFrmTabulacao::BtExcluiTodosClick()
{
    const QString msg = editor_->ExcluirTodos();
    AtualizaListas();
    if (!msg.isEmpty())
        TMessageUtil::MostrarAlerta(msg);
}

void TFrmTabulacao::SpinButton1UpClick()
{
    // The row is read before AtualizaListas rebuilds the list. When there is no message, the row
    // held in i after the call is selected last and overrides the position that AtualizaListas
    // restored.
    int i = LbImpressos->currentRow();
    const QString msg = editor_->Subir(i);
    AtualizaListas();
    if (!msg.isEmpty())
        TMessageUtil::MostrarAlerta(msg);
    else
        LbImpressos->setCurrentRow(i);
}

void TFrmTabulacao::SpinButton1DownClick()
{
    int i = LbImpressos->currentRow();
    const QString msg = editor_->Descer(i);
    AtualizaListas();
    if (!msg.isEmpty())
        TMessageUtil::MostrarAlerta(msg);
    else
        LbImpressos->setCurrentRow(i);
}

void TFrmTabulacao::BtGerarTabClick()
{
    PGeraTabulacao();
    // With no printed field there is no grid to show, so the user stays on this page. Otherwise
    // the tab change below also runs PageControl1Change, which picks the visible panel.
    if (editor_->Impressos().isEmpty())
        return;
    PgGrade->setCurrentIndex(0);
    PageControl1->setCurrentIndex(kAbaTabulacao);
}

void TFrmTabulacao::TabCamposEnter()
{
    // In sync the lists are left untouched, selection included. Out of sync the fields not printed
    // are read again, as the register may have changed them.
    if (editor_->EmSincronia())
        return;
    protegido([this] { editor_->RecarregarNaoImpressos(); });
    AtualizaListas();
}

// -------------------------------------------------------------- Tabulação

void TFrmTabulacao::mostraGrade(const QList<TLinhaGradeTabulacao>& Linhas)
{
    // More than MaximoCampos rows are cut off, since the widget lists are indexed up to that
    // limit. The explicit type is needed because size() and the constant may differ in type.
    const int n = static_cast<int>(std::min<qsizetype>(Linhas.size(), TEditorTabulacao::MaximoCampos));
    for (int i = 0; i < TEditorTabulacao::MaximoCampos; ++i) {
        const bool mostra = i < n;
        for (QWidget* w : std::initializer_list<QWidget*>{GNome[i], GLinha[i], GColuna[i], GTamanho[i], GDecimais[i]})
            w->setVisible(mostra);
        if (!mostra)
            continue;
        GNome[i]->setText(Linhas[i].Nome);
        GLinha[i]->SetValue(Linhas[i].Linha);
        GColuna[i]->SetValue(Linhas[i].Coluna);
        GTamanho[i]->SetValue(Linhas[i].Tamanho);
        GDecimais[i]->SetValue(Linhas[i].Decimais);
    }
    // The first page stays in place. Page index p appears once there is a row for it: exactly
    // LinhasPorPagina fields need one page, and one more field brings up the second.
    for (int p = 1; p < 4; ++p)
        PgGrade->setTabVisible(p, n > p * LinhasPorPagina);
}

void TFrmTabulacao::PGeraTabulacao()
{
    QList<TLinhaGradeTabulacao> linhas;
    QString msg;
    protegido([&] { msg = editor_->GerarTabulacao(linhas); });
    // A message stops the work here, leaving the previous grid and settings on screen.
    if (!msg.isEmpty()) {
        TMessageUtil::MostrarAlerta(msg);
        return;
    }
    mostraGrade(linhas);
    protegido([this] { LeConfiguracoes(); });
    mostraTabulacao();
}

// Reads the positions back from the widgets. Rows follow the printed order, so entry i of the
// result belongs to printed field i.
QList<TLinhaGradeTabulacao> TFrmTabulacao::Grade() const
{
    QList<TLinhaGradeTabulacao> linhas;
    const auto n = std::min<qsizetype>(editor_->Impressos().size(), TEditorTabulacao::MaximoCampos);
    for (int i = 0; i < n; ++i) {
        TLinhaGradeTabulacao g;
        g.Nome = GNome[i]->text();
        g.Linha = Inteiro(GLinha[i]);
        g.Coluna = Inteiro(GColuna[i]);
        g.Tamanho = Inteiro(GTamanho[i]);
        g.Decimais = Inteiro(GDecimais[i]);
        linhas.append(g);
    }
    return linhas;
}

// Exactly one of the two panels is visible: the notice while the grid is out of sync with the
// field list, the grid otherwise. It has to be called again after each change of that state.
void TFrmTabulacao::mostraTabulacao()
{
    const bool emSincronia = editor_->EmSincronia();
    PnAviso->setVisible(!emSincronia);
    PnTabulacao->setVisible(emSincronia);
}

void TFrmTabulacao::PageControl1Change()
{
    const int aba = PageControl1->currentIndex();
    // Leaving the register drops the loaded mark, so TabCadEnter reads the fields again on the
    // next visit.
    if (abaAnterior_ == kAbaCadastro && aba != kAbaCadastro)
        filtrado_ = false;
    // Stored before the page handlers run, so a further tab change already sees the right previous
    // page.
    abaAnterior_ = aba;
    if (aba == kAbaTabulacao) {
        mostraTabulacao();
        if (editor_->EmSincronia())
            protegido([this] { LeConfiguracoesLigadas(); });
    } else if (aba == kAbaCampos) {
        TabCamposEnter();
    } else if (aba == kAbaCadastro) {
        TabCadEnter();
    }
}

void TFrmTabulacao::BtAceitaClick()
{
    // The limit is checked before anything is written; a non-empty text is the reason to refuse.
    if (const QString limite = editor_->LimiteExcedido(); !limite.isEmpty()) {
        TMessageUtil::MostrarAlerta(limite);
        return;
    }
    // protegido swallows the exception, so this flag is the only sign of success here. It is set
    // after AceitaGrade returns; if that throws, the grid is not marked in sync and no success
    // message appears.
    bool gravou = false;
    protegido([&] {
        AceitaGrade();
        gravou = true;
    });
    if (gravou)
        ConcluiAceite();
}

void TFrmTabulacao::AceitaGrade()
{
    // The grid is copied before Aceitar starts, so the callback writes the numbers the user saw
    // when pressing the button.
    const QList<TLinhaGradeTabulacao> grade = Grade();
    editor_->Aceitar([&] { GravaGrade(grade); });
}

// The body of the write, run as the callback given to Aceitar. EncerrarAceite comes last, after
// positions and fixed fields are written; an exception in either keeps it from running.
void TFrmTabulacao::GravaGrade(const QList<TLinhaGradeTabulacao>& Linhas)
{
    editor_->GravarPosicoes(Linhas);
    GravaCamposFixos();
    editor_->EncerrarAceite();
}

void TFrmTabulacao::ConcluiAceite()
{
    // Must precede mostraTabulacao, which would otherwise show the notice instead of the grid.
    editor_->MarcarSincronia(true);
    mostraTabulacao();
    PgGrade->setCurrentIndex(0);
    TMessageUtil::MostrarInformacao(Perfil().Textos.Gravado);
}

// Builds the optional print-order boxes inside the settings area. CkCodigo doubles as the sign
// that they exist: FormActivate and GravaOrdemImpressao do nothing while it is null. CkReferencia
// stays null unless ComReferencia is true, so code using it must test it.
QGroupBox* TFrmTabulacao::CriaOrdemImpressao(const QString& Titulo, bool ComReferencia)
{
    auto* grupo = criar<QGroupBox>(AreaConfiguracoes, "GbOrdemImpressao");
    grupo->setTitle(Titulo);
    auto* h = new QHBoxLayout(grupo);
    CkCodigo = criar<QCheckBox>(grupo, "CkCodigo");
    CkCodigo->setText(QStringLiteral("Codigo"));
    CkAlfa = criar<QCheckBox>(grupo, "CkAlfa");
    CkAlfa->setText(QStringLiteral("Alfabética"));
    h->addWidget(CkCodigo);
    h->addWidget(CkAlfa);
    connect(CkCodigo, &QCheckBox::clicked, this, [this] { CkCodigoClick(); });
    connect(CkAlfa, &QCheckBox::clicked, this, [this] { CkAlfaClick(); });
    if (ComReferencia) {
        CkReferencia = criar<QCheckBox>(grupo, "CkReferencia");
        CkReferencia->setText(QStringLiteral("Referência"));
        h->addWidget(CkReferencia);
        connect(CkReferencia, &QCheckBox::clicked, this, [this] { CkReferenciaClick(); });
    }
    LayoutConfiguracoes->addWidget(grupo);
    return grupo;
}

// Makes the check boxes exclusive while still allowing none: checking one clears the others, and
// unchecking one leaves the rest alone. setChecked emits no clicked signal, so the handlers do not
// call each other.
void TFrmTabulacao::marcaOrdem(QCheckBox* Marcada)
{
    if (!Marcada->isChecked())
        return;
    for (QCheckBox* c : {CkCodigo, CkAlfa, CkReferencia})
        if (c && c != Marcada)
            c->setChecked(false);
}

void TFrmTabulacao::CkCodigoClick()
{
    marcaOrdem(CkCodigo);
}

void TFrmTabulacao::CkAlfaClick()
{
    marcaOrdem(CkAlfa);
}

void TFrmTabulacao::CkReferenciaClick()
{
    marcaOrdem(CkReferencia);
}

void TFrmTabulacao::FormActivate()
{
    if (!CkCodigo)
        return;
    protegido([this] {
        // Stored codes are 1 for code, 2 for alphabetical and 3 for reference; any other value
        // leaves the boxes unchecked.
        const int ordem = editor_->ValorFixo(tabulacao::OrdemImpressao);
        CkCodigo->setChecked(ordem == 1);
        CkAlfa->setChecked(ordem == 2);
        if (CkReferencia)
            CkReferencia->setChecked(ordem == 3);
    });
}

void TFrmTabulacao::GravaOrdemImpressao()
{
    // CkCodigo is tested first and gives 1, then CkAlfa gives 2; with neither checked the value is
    // 0.
    if (CkCodigo)
        editor_->GravarOrdemImpressao(CkCodigo->isChecked() ? 1 : (CkAlfa->isChecked() ? 2 : 0));
}

// ----------------------------------------------------- Cadastro de Campos

void TFrmTabulacao::RecarregaCadastro(const QString& NomeAtual)
{
    protegido([this] { cadastro_ = editor_->Cadastro(); });
    modeloGrid_->setRowCount(0);
    for (const TLinhaTabulacao& l : cadastro_) {
        QList<QStandardItem*> linha;
        linha << new QStandardItem(l.GetNome()) << new QStandardItem(QString::number(l.GetTamanho()))
              << new QStandardItem(QString::number(l.GetDecimais())) << new QStandardItem(l.GetTabela())
              << new QStandardItem(l.GetCampo());
        modeloGrid_->appendRow(linha);
    }
    atual_ = cadastro_.isEmpty() ? -1 : 0;
    if (!NomeAtual.isEmpty())
        for (int i = 0; i < cadastro_.size(); ++i)
            if (cadastro_[i].GetNome() == NomeAtual) {
                atual_ = i;
                break;
            }
    if (atual_ >= 0)
        GridCampos->setCurrentIndex(modeloGrid_->index(atual_, 0));
}

// Coming back to the page without having left it would otherwise lose the current record, as a
// reload starts again at the first one.
void TFrmTabulacao::TabCadEnter()
{
    if (filtrado_)
        return;
    RecarregaCadastro();
    filtrado_ = true;
}

// Puts the register back at rest: no mode, OK and Cancelar off, and the action buttons set by
// access level. Moving between records stays open at every level.
void TFrmTabulacao::HabilitaOpcao()
{
    Modo.clear();
    BtOk->setEnabled(false);
    BtCancel->setEnabled(false);
    BtAnterior->setEnabled(true);
    BtProximo->setEnabled(true);
    const QString nivel = NivelAcesso();
    if (nivel == QLatin1String("3") || nivel == QLatin1String("2")) {
        BtInc->setEnabled(true);
        BtAlt->setEnabled(true);
        BtExc->setEnabled(nivel == QLatin1String("3"));
        BtPesq->setEnabled(true);
        // Focus is moved only when the register is the current page; FormCreate also calls this
        // while the first page is shown.
        if (PageControl1->currentIndex() == kAbaCadastro)
            BtInc->setFocus();
    } else {
        BtInc->setEnabled(false);
        BtAlt->setEnabled(false);
        BtExc->setEnabled(false);
        BtPesq->setEnabled(nivel == QLatin1String("1"));
        if (PageControl1->currentIndex() == kAbaCadastro)
            BtPesq->setFocus();
    }
}

// Sets only the two actions that apply to a record on show. VoltaCons calls it after switching
// Incluir and Pesquisar off, so it must not enable those.
void TFrmTabulacao::PTestaPermissao()
{
    const QString nivel = NivelAcesso();
    BtAlt->setEnabled(nivel == QLatin1String("3") || nivel == QLatin1String("2"));
    BtExc->setEnabled(nivel == QLatin1String("3"));
}

void TFrmTabulacao::PCamposLimpa()
{
    Nome->clear();
    Rotulo->clear();
    CheckTamanho->setChecked(false);
    Tamanho->SetValue(0);
    CheckDecimais->setChecked(false);
    Decimais->SetValue(0);
    TipoArquivo->setChecked(true);
    Tabela->clear();
    Campo->clear();
    TabelaChave->clear();
    CampoChave->clear();
    CkDadoProduto->setChecked(false);
    CkOpcaoExtra->setChecked(false);
    // An empty form holds no name taken from the picker; a leftover mark would let TipoClick clear
    // a name typed later.
    NomePego = false;
}

// Enables entries according to the values already in them, so it must run after the form was
// cleared or loaded. After PCamposLimpa, for example, size and decimals stay disabled and the four
// table entries are enabled, because both boxes are off and the type is Arquivo.
void TFrmTabulacao::PCamposEnabled()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Nome, Rotulo, CheckTamanho, CheckDecimais, Tipo, TipoArquivo,
                                                      TipoMemoria, CkDadoProduto, CkOpcaoExtra})
        w->setEnabled(true);
    Tamanho->setEnabled(CheckTamanho->isChecked());
    Decimais->setEnabled(CheckDecimais->isChecked());
    const bool arquivo = TipoArquivo->isChecked();
    for (QLineEdit* e : {Tabela, Campo, TabelaChave, CampoChave})
        e->setEnabled(arquivo);
}

void TFrmTabulacao::PCamposNaoEnabled()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Nome, Rotulo, CheckTamanho, Tamanho, CheckDecimais, Decimais,
                                                      Tipo, Tabela, Campo, TabelaChave, CampoChave, CkDadoProduto,
                                                      CkOpcaoExtra})
        w->setEnabled(false);
}

void TFrmTabulacao::PMostraDados()
{
    // An index outside the register, such as -1 when it is empty, shows a blank form.
    if (atual_ < 0 || atual_ >= cadastro_.size()) {
        PCamposLimpa();
        return;
    }
    const TLinhaTabulacao& l = cadastro_[atual_];
    Nome->setText(l.GetNome());
    Rotulo->setText(l.GetRotulo());
    // The register has no separate mark for these boxes; a non-zero number stands for checked. A
    // size of 12 shows the box checked with 12, a size of 0 shows it unchecked. Entradas writes 0
    // back for an unchecked box.
    CheckTamanho->setChecked(l.GetTamanho() != 0);
    Tamanho->SetValue(l.GetTamanho());
    CheckDecimais->setChecked(l.GetDecimais() != 0);
    Decimais->SetValue(l.GetDecimais());
    if (l.EhArquivo()) {
        TipoArquivo->setChecked(true);
        Tabela->setText(l.GetTabela());
        Campo->setText(l.GetCampo());
        TabelaChave->setText(l.GetTabelaChave());
        CampoChave->setText(l.GetCampoChave());
    } else {
        TipoMemoria->setChecked(true);
        Tabela->clear();
        Campo->clear();
        TabelaChave->clear();
        CampoChave->clear();
    }
    for (QLineEdit* e : {Tabela, Campo, TabelaChave, CampoChave})
        e->setVisible(true);
    CkDadoProduto->setChecked(l.EhDadoProduto());
    CkOpcaoExtra->setChecked(editor_->OpcaoExtra(l));
}

// Enters the mode that the caller has just stored in Modo. Incluir starts with a blank form,
// Alterar opens the record on show, and Excluir with a record on show goes straight to the
// confirmation. The buttons that start another action are disabled until the mode ends.
void TFrmTabulacao::PExecutaOpcao()
{
    BtCancel->setEnabled(true);
    for (QPushButton* b : {BtInc, BtAlt, BtExc, BtPesq, BtAnterior, BtProximo})
        b->setEnabled(false);
    if (Modo == QLatin1String("I")) {
        PCamposLimpa();
        PCamposEnabled();
        BtOk->setEnabled(true);
        Nome->setFocus();
    } else if (Modo == QLatin1String("A") && CampoMostrado) {
        PCamposEnabled();
        BtOk->setEnabled(true);
        // Stores the record's name as the key for the later update; GravaCampo finds the row by
        // this name even after the user has changed the entry.
        NomeEnter();
        Nome->setFocus();
    } else if (Modo == QLatin1String("E") && CampoMostrado) {
        PExclui();
    } else if (Modo == QLatin1String("E") || Modo == QLatin1String("A")) {
        // Nothing on show: OK alters no row it was not shown.
        NomeAlterado.clear();
        PCamposLimpa();
        PCamposNaoEnabled();
        Nome->setEnabled(true);
        BtOk->setEnabled(true);
        Nome->setFocus();
    }
}

// Shows the current record read-only and is the common end of moving, searching, altering and
// deleting. Incluir and Pesquisar stay off until Cancelar returns to HabilitaOpcao, while Alterar
// and Excluir follow the access level.
void TFrmTabulacao::VoltaCons()
{
    Modo = QStringLiteral("C");
    // Disabled before PMostraDados fills the entries, so NomeChange, which alters label and type
    // only for an enabled name, leaves the loaded values alone.
    PCamposNaoEnabled();
    BtInc->setEnabled(false);
    BtPesq->setEnabled(false);
    BtOk->setEnabled(false);
    BtCancel->setEnabled(true);
    BtAnterior->setEnabled(true);
    BtProximo->setEnabled(true);
    PMostraDados();
    GridCampos->hide();
    PTestaPermissao();
    CampoMostrado = true;
    BtProximo->setFocus();
}

void TFrmTabulacao::BtIncClick()
{
    Modo = QStringLiteral("I");
    PExecutaOpcao();
}

void TFrmTabulacao::BtAltClick()
{
    if (cadastro_.isEmpty()) {
        TMessageUtil::MostrarAlerta(Perfil().Textos.NenhumCadastrado);
        return;
    }
    // When the profile has a text for this case, an empty name leads to that message and then to
    // the search grid. Without the text, the mode starts with only the name enabled.
    if (Nome->text().isEmpty() && !Perfil().Textos.AlterarSemCampo.isEmpty()) {
        TMessageUtil::MostrarAlerta(Perfil().Textos.AlterarSemCampo);
        BtPesqClick();
        return;
    }
    Modo = QStringLiteral("A");
    PExecutaOpcao();
}

void TFrmTabulacao::BtExcClick()
{
    if (cadastro_.isEmpty()) {
        TMessageUtil::MostrarAlerta(Perfil().Textos.NenhumCadastrado);
        return;
    }
    Modo = QStringLiteral("E");
    PExecutaOpcao();
}

// Opens the search grid with the current record selected. All the buttons are disabled meanwhile,
// so the ways out are Enter or a double click, which show the chosen record through VoltaCons, and
// Esc, which cancels.
void TFrmTabulacao::BtPesqClick()
{
    if (cadastro_.isEmpty()) {
        TMessageUtil::MostrarAlerta(Perfil().Textos.NenhumCadastrado);
        return;
    }
    Modo = QStringLiteral("A");
    TextoPesquisa.clear();
    GridCampos->show();
    if (atual_ >= 0)
        GridCampos->setCurrentIndex(modeloGrid_->index(atual_, 0));
    GridCampos->setFocus();
    for (QPushButton* b : {BtInc, BtAlt, BtExc, BtPesq, BtOk, BtCancel, BtAnterior, BtProximo})
        b->setEnabled(false);
    CampoMostrado = true;
}

void TFrmTabulacao::BtCancelClick()
{
    GridCampos->hide();
    PCamposLimpa();
    PCamposNaoEnabled();
    CampoMostrado = false;
    HabilitaOpcao();
}

// Moves through the register and wraps round at both ends with a beep. With five records, a step
// of 1 from index 4 gives 5 and becomes 0; a step of -1 from index 0 becomes 4.
void TFrmTabulacao::moveNoCadastro(int Passo)
{
    if (cadastro_.isEmpty()) {
        TMessageUtil::MostrarAlerta(Perfil().Textos.NavegarVazia);
        return;
    }
    int i = atual_ + Passo;
    if (i < 0 || i >= cadastro_.size()) {
        i = i < 0 ? static_cast<int>(cadastro_.size()) - 1 : 0;
        QApplication::beep();
    }
    atual_ = i;
    GridCampos->setCurrentIndex(modeloGrid_->index(atual_, 0));
    VoltaCons();
}

void TFrmTabulacao::BtAnteriorClick()
{
    moveNoCadastro(-1);
}

void TFrmTabulacao::BtProximoClick()
{
    moveNoCadastro(1);
}

TLinhaTabulacao TFrmTabulacao::Entradas() const
{
    TLinhaTabulacao l;
    l.SetNome(Nome->text());
    l.SetRotulo(Rotulo->text());
    // The check box decides, not the number, so a value left in the entry is ignored when its box
    // is off.
    l.SetTamanho(CheckTamanho->isChecked() ? Inteiro(Tamanho) : 0);
    l.SetDecimais(CheckDecimais->isChecked() ? Inteiro(Decimais) : 0);
    l.SetTipo(TipoArquivo->isChecked() ? QStringLiteral("A") : QStringLiteral("M"));
    // Trimmed and upper-cased again because textoMaiusculo acts on typed text only.
    l.SetTabela(Tabela->text().trimmed().toUpper());
    l.SetCampo(Campo->text().trimmed().toUpper());
    l.SetTabelaChave(TabelaChave->text().trimmed().toUpper());
    l.SetCampoChave(CampoChave->text().trimmed().toUpper());
    l.SetDadoProduto(TLinhaTabulacao::SN(CkDadoProduto->isChecked()));
    // The editor sets the extra option on the row, just as PMostraDados asks the editor to read
    // it.
    editor_->DefinirOpcaoExtra(l, CkOpcaoExtra->isChecked());
    return l;
}

// Writes the entries according to Modo. After including, the form is cleared and stays in the same
// mode for the next field. After altering, the register is reloaded under the new name, so the
// altered record is found again and shown by VoltaCons. It may throw; BtOkClick calls it through
// protegido.
void TFrmTabulacao::GravaCampo()
{
    const bool incluindo = Modo == QLatin1String("I");
    const bool alterando = Modo == QLatin1String("A") && !NomeAlterado.isEmpty();
    // When altering, the record's old name goes along with the new one; when including there is no
    // old name and an empty text is passed. Altering with no record chosen skips this check.
    if ((incluindo || alterando) && editor_->NomeEmUso(Nome->text(), incluindo ? QString() : NomeAlterado)) {
        TMessageUtil::MostrarAlerta(Perfil().Textos.NomeRepetido, Nome);
        return;
    }
    if (Modo == QLatin1String("I")) {
        editor_->IncluirCampo(Entradas());
        RecarregaCadastro();
        PCamposLimpa();
        Nome->setFocus();
    } else if (Modo == QLatin1String("A")) {
        if (!editor_->AlterarCampo(NomeAlterado, Entradas()))
            TMessageUtil::MostrarAlerta(Perfil().Textos.NaoAchou);
        RecarregaCadastro(Nome->text());
        VoltaCons();
    }
}

void TFrmTabulacao::BtOkClick()
{
    // The checks stop at the first failure, so the user gets one message at a time and nothing is
    // written.
    if (!NomeExit2() || !TamanhoExit2() || !DecimaisExit2())
        return;
    if (Modo == QLatin1String("E")) {
        // Choosing Excluir with a field on show deletes; OK deletes nothing.
        editor_->MarcarSincronia(false);
        PExecutaOpcao();
        return;
    }
    protegido([this] { GravaCampo(); });
}

// Refusing the confirmation just shows the record again. After a deletion the reload makes the
// first record current; if none is left, atual_ is -1 and VoltaCons shows a blank form.
void TFrmTabulacao::PExclui()
{
    if (TMessageUtil::Confirmar(Perfil().Textos.ConfirmaExclusao)) {
        const QString nome = Nome->text();
        protegido([&] { editor_->ExcluirCampo(nome); });
        RecarregaCadastro();
    }
    VoltaCons();
}

void TFrmTabulacao::NomeEnter()
{
    // Only a field on show can be altered: with none, OK finds no row
    // rather than overwriting whichever row the register last stood on.
    const bool valido = CampoMostrado && atual_ >= 0 && atual_ < cadastro_.size();
    // Taken from cadastro_ and not from the entry: this runs whenever the name gains focus, when
    // the text may already be half changed.
    NomeAlterado = valido ? cadastro_[atual_].GetNome() : QString();
}

void TFrmTabulacao::NomeChange()
{
    if (Nome->text().isEmpty())
        NomePego = false;
    if (Perfil().NomeMaiusculo && Nome->isEnabled())
        Rotulo->setText(Nome->text());
    // A free-field name belongs to memory, so typing one switches the type. setChecked alone would
    // leave the table entries enabled, hence the direct call to TipoClick.
    if (Perfil().CampoLivreMemoria && Nome->isEnabled() && TLinhaTabulacao::EhCampoLivre(Nome->text())
        && !TipoMemoria->isChecked()) {
        TipoMemoria->setChecked(true);
        TipoClick();
    }
}

// Tells whether the name may be left; a disabled name always passes. DoNome is true only when
// Enter was pressed in the name itself: a blank name may then open the picker. The result is still
// false, so the caller stops handling the key and focus stays with the picker.
bool TFrmTabulacao::NomeExit2(bool DoNome)
{
    if (!Nome->isEnabled() || !Nome->text().trimmed().isEmpty())
        return true;
    if (DoNome && Perfil().SeletorMemoria) {
        AbreSeletorMemoria();
        return false;
    }
    TMessageUtil::MostrarAlerta(Perfil().Textos.NomeEmBranco, Nome);
    return false;
}

// A disabled entry is accepted whatever it holds, because its number is not in use. A negative
// number is cleared and the entry gets the focus back for correction.
bool TFrmTabulacao::numeroValido(TNumEdit* Entrada)
{
    if (!Entrada->isEnabled() || Entrada->Value() >= 0)
        return true;
    TMessageUtil::MostrarAlerta(Perfil().Textos.TamanhoNegativo);
    Entrada->clear();
    Entrada->setFocus();
    return false;
}

bool TFrmTabulacao::TamanhoExit2()
{
    return numeroValido(Tamanho);
}

bool TFrmTabulacao::DecimaisExit2()
{
    return numeroValido(Decimais);
}

// The box acts only while including or altering. Turning it off also sets the number to zero, so
// no stale size remains in view.
void TFrmTabulacao::CheckTamanhoClick()
{
    if (Modo != QLatin1String("I") && Modo != QLatin1String("A"))
        return;
    Tamanho->setEnabled(CheckTamanho->isChecked());
    if (!CheckTamanho->isChecked())
        Tamanho->SetValue(0);
}

void TFrmTabulacao::CheckDecimaisClick()
{
    if (Modo != QLatin1String("I") && Modo != QLatin1String("A"))
        return;
    Decimais->setEnabled(CheckDecimais->isChecked());
    if (!CheckDecimais->isChecked())
        Decimais->SetValue(0);
}

void TFrmTabulacao::TipoClick()
{
    const bool arquivo = TipoArquivo->isChecked();
    // The table entries describe a field stored in a table, so they are open only for that type
    // and only while the name is being edited.
    for (QLineEdit* e : {Tabela, Campo, TabelaChave, CampoChave})
        e->setEnabled(arquivo && Nome->isEnabled());
    // A name taken from the memory picker does not fit the Arquivo type and is removed; a typed
    // name is kept. Clearing it also resets NomePego through NomeChange.
    if (arquivo && NomePego)
        Nome->clear();
}

// -------------------------------------------------- the memory-field picker

QString TFrmTabulacao::EntradaCampoMemoria(const QString& Nome, const QString& Descricao)
{
    return Nome.leftJustified(20) + QStringLiteral(" -> ") + Descricao;
}

QString TFrmTabulacao::FExtrai_CampoMemoria(const QString& Entrada)
{
    // Cuts at the first arrow and trims the padding, so a name must not contain "->" itself. Text
    // without an arrow gives an empty name.
    const auto seta = Entrada.indexOf(QLatin1String("->"));
    if (seta < 0)
        return {};
    return Entrada.left(seta).trimmed();
}

void TFrmTabulacao::AbreSeletorMemoria()
{
    // Filled on the first opening and kept afterwards.
    if (MostraCamposMemoria->count() == 0)
        MostraCamposMemoria->addItems(CamposMemoria());
    // Ten rows plus the frame: a row of 18 pixels and a frame of 1 give 182. With an empty list
    // the row hint is -1, and the minimum of 60 below applies.
    const int altura = MostraCamposMemoria->sizeHintForRow(0) * 10 + 2 * MostraCamposMemoria->frameWidth();
    // The name entry and the list have the same parent, so the entry's position can be used
    // directly. The list covers the entry and the widgets below it, which is why it is raised.
    MostraCamposMemoria->setGeometry(Nome->x(), Nome->y(), std::max(Nome->width(), 400), std::max(altura, 60));
    MostraCamposMemoria->raise();
    MostraCamposMemoria->show();
    if (MostraCamposMemoria->currentRow() < 0 && MostraCamposMemoria->count() > 0)
        MostraCamposMemoria->setCurrentRow(0);
    MostraCamposMemoria->setFocus();
}

// Closes the picker and settles name and type. It is reached when the list loses focus and from
// TeclaEsc. After Esc the selected item is ignored, so the name stays as TeclaEsc left it, empty,
// and the type returns to Arquivo.
void TFrmTabulacao::MostraCamposMemoriaExit()
{
    if (!UltimaTeclaEsc()) {
        const QListWidgetItem* item = MostraCamposMemoria->currentItem();
        Nome->setText(item ? FExtrai_CampoMemoria(item->text()) : QString());
    }
    MostraCamposMemoria->hide();
    if (!Nome->text().trimmed().isEmpty()) {
        TipoMemoria->setChecked(true);
        TipoClick();
        // Marks the name as picked, so switching the type to Arquivo later removes it.
        NomePego = true;
    } else {
        TipoArquivo->setChecked(true);
        TipoClick();
    }
    if (UltimaTeclaEnter())
        NomeExit2();
}

// ---------------------------------------------------------- search grid

void TFrmTabulacao::GridCamposKeyPress(QChar Tecla)
{
    if (cadastro_.isEmpty())
        return;
    TextoPesquisa += Tecla;
    int achado = 0;  // past the end: the first row
    for (int i = 0; i < cadastro_.size(); ++i)
        if (QString::compare(cadastro_[i].GetNome(), TextoPesquisa, Qt::CaseInsensitive) >= 0) {
            achado = i;
            break;
        }
    atual_ = achado;
    GridCampos->setCurrentIndex(modeloGrid_->index(atual_, 0));
}

// Also used by Enter in the grid. The arrow keys move the grid's row without updating atual_, so
// the row is read from the grid here before VoltaCons shows the record.
void TFrmTabulacao::GridCamposDblClick()
{
    TextoPesquisa.clear();
    const QModelIndex i = GridCampos->currentIndex();
    if (i.isValid())
        atual_ = i.row();
    VoltaCons();
}

// The form already filters every event of the application (its key
// handling); the name entry, the picker and the search grid are watched
// there too.
bool TFrmTabulacao::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == Nome && Evento->type() == QEvent::FocusIn)
        NomeEnter();
    // The visibility test keeps a list that is already hidden from being closed a second time.
    if (Objeto == MostraCamposMemoria && Evento->type() == QEvent::FocusOut && MostraCamposMemoria->isVisible())
        MostraCamposMemoriaExit();
    if (Objeto == GridCampos && Evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        if (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down) {
            // Moving by arrow ends the typed search, so the next letter starts a new one. The key
            // itself still goes on to the grid.
            TextoPesquisa.clear();
        } else if (!tecla->text().isEmpty() && tecla->text().at(0).isPrint()) {
            GridCamposKeyPress(tecla->text().at(0));
            // Consumed here so that the table view does not run its own keyboard search on the
            // same letter.
            return true;
        }
    }
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

// ------------------------------------------------------------------- keys

void TFrmTabulacao::teclaRegistro(QPushButton* Botao)
{
    if (PageControl1->currentIndex() == kAbaCadastro && Botao->isEnabled())
        Botao->click();
}

bool TFrmTabulacao::TeclaF2(int& Tecla)
{
    teclaRegistro(BtInc);
    // The key is used up on the other tabs too, where it does nothing.
    Tecla = 0;
    return true;
}

bool TFrmTabulacao::TeclaF3(int& Tecla)
{
    teclaRegistro(BtAlt);
    Tecla = 0;
    return true;
}

bool TFrmTabulacao::TeclaF4(int& Tecla)
{
    teclaRegistro(BtExc);
    Tecla = 0;
    return true;
}

bool TFrmTabulacao::TeclaF8(int& Tecla)
{
    teclaRegistro(BtPesq);
    Tecla = 0;
    return true;
}

// Enter checks the entry being left before the base class handles the key. A failed check uses the
// key up, so focus stays where the check put it. In the search grid Enter chooses the record
// instead.
bool TFrmTabulacao::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == GridCampos && GridCampos->isVisible()) {
        GridCamposDblClick();
        Tecla = 0;
        return true;
    }
    bool passa = true;
    if (foco == Nome && Nome->isEnabled())
        passa = NomeExit2(true);
    else if (foco == Rotulo && Rotulo->isEnabled())
        passa = NomeExit2();
    else if (foco == Tamanho)
        passa = TamanhoExit2();
    else if (foco == Decimais)
        passa = DecimaisExit2();
    if (!passa) {
        Tecla = 0;
        return true;
    }
    return TFrmChildBasico::TeclaEnter(Tecla);
}

// Undoes one level at a time, from the innermost: the picker, then the search grid, then the mode
// of the register, and at last the form itself. The order matters, since the picker and the grid
// are open while a mode may be active. The key is used up in every case.
bool TFrmTabulacao::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // Dropped first, so that after Esc no record counts as on show and NomeEnter supplies no name
    // to alter.
    CampoMostrado = false;
    if (EscAntes())
        return true;
    if (MostraCamposMemoria->isVisible()) {
        // Cleared before the exit routine, which takes a blank name as nothing picked.
        Nome->clear();
        MostraCamposMemoriaExit();
        Nome->setFocus();
        return true;
    }
    if (focusWidget() == GridCampos && GridCampos->isVisible()) {
        BtCancelClick();
        return true;
    }
    if (PageControl1->currentIndex() == kAbaCadastro && !Modo.isEmpty()) {
        BtCancelClick();
        return true;
    }
    // Unless the profile allows it, Esc on the grid page is ignored, so the form does not close
    // over unsaved positions.
    if (PageControl1->currentIndex() == kAbaTabulacao && !Perfil().EscTabulacaoFecha)
        return true;
    Fechar();
    return true;
}
