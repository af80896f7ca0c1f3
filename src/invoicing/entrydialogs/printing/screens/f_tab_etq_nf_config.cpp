/*
 * Lets the user compose, look up, change and delete the layouts of the invoice label. The mode
 * letter in modo_ ("I" include, "A" alter, "E" delete, "C" consult, empty when idle) decides what
 * loading a code does and whether OK saves or just closes. The widgets hold the layout being
 * worked on: mostraEtiqueta spreads a TEtiquetaNF over them and leEtiqueta gathers it again for
 * bo_, which does the loading, saving and deleting. The print list is also kept only in its list
 * widget; a change reads it out as strings, has bo_ edit that copy and redraws the widget. A mode
 * must be started before a layout is loaded, and habilitaBotoes brings the screen back to idle.
 */
#include "invoicing/entrydialogs/printing/screens/f_tab_etq_nf_config.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace etiquetaNFTela {

// Captions of the table choices. Their order must match TConfiguracaoEtiquetaNFBO::Tabelas(),
// because the same radio index picks the caption here and the table name there.
const QStringList& nomesTabelas()
{
    static const QStringList nomes = {u"Nota Fiscal"_s, u"Transportadora"_s, u"Cliente"_s, u"Cidade"_s, u"Filial"_s};
    return nomes;
}

QPushButton* botaoEtiqueta(QWidget* Dono, const QString& Nome, const QString& Texto)
{
    auto* b = new QPushButton(Texto, Dono);
    b->setObjectName(Nome);
    // Buttons in a QDialog are auto-default unless told otherwise, so without this Enter in an
    // edit field could press one of them.
    b->setAutoDefault(false);
    return b;
}

TNumEdit* numeroEtiqueta(QWidget* Dono, const QString& Nome, int Casas)
{
    auto* e = new TNumEdit(Dono);
    e->setObjectName(Nome);
    e->SetDecimals(Casas);
    return e;
}

}  // namespace etiquetaNFTela

// montaTela must come first, since the enabling methods below work on the widgets it creates.
TFTabEtqNFConfig::TFTabEtqNFConfig(TSQLConnection* Conexao, const QString& NivelAcesso, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter, Dono), bo_(Conexao), nivel_(NivelAcesso)
{
    montaTela();
    // The next free code tells whether the register has layouts: "001" means none yet, while
    // "002", for example, means there is something to alter, delete or consult. The answer is
    // taken once, when the screen opens.
    existe_ = bo_.ProximoCodigo() != QLatin1String("001");
    habilitaEdicao(false);
    habilitaBotoes();
}

// With a blank code the screen opens idle. With a code it opens in consult mode; if that code is
// not found, CarregaEtiqueta shows its alert and the screen still opens, without a layout.
void TFTabEtqNFConfig::Executar(TSQLConnection* Conexao, const QString& NivelAcesso, const QString& Codigo)
{
    TFTabEtqNFConfig tela(Conexao, NivelAcesso);
    if (!Codigo.trimmed().isEmpty()) {
        tela.CodEtiq->setText(Codigo);
        // The mode has to be set before the load, because CarregaEtiqueta chooses by modo_ whether
        // to lock, open or delete what it finds.
        tela.iniciaModo(u"C"_s);
        tela.CarregaEtiqueta();
        for (QPushButton* b : {tela.BtIncluir, tela.BtConsultar, tela.BtPesquisar})
            b->setEnabled(false);
        // iniciaModo does not touch BtOk, which the constructor left disabled. In consult mode
        // BtOkClick only closes the screen, so here it serves as the way out while BtSair is
        // disabled.
        tela.BtOk->setEnabled(true);
        tela.BtCancelar->setEnabled(true);
    }
    dialogoModal::executar(tela);
}

// Creates the widgets, lays them out and only then connects the signals, so that the initial
// values set on the way trigger no handler. The first fill is therefore done by hand at the end.
void TFTabEtqNFConfig::montaTela()
{
    using namespace etiquetaNFTela;
    setObjectName(u"FTabEtqNFConfig"_s);
    setWindowTitle(u"Configuração de Parâmetros da Etiqueta"_s);
    auto* layout = new QVBoxLayout(this);

    auto* cabecalho = new QHBoxLayout;
    CodEtiq = new QLineEdit(this);
    CodEtiq->setObjectName(u"CodEtiq"_s);
    // Three characters, the same width to which leEtiqueta pads the code.
    CodEtiq->setMaxLength(3);
    NomeEtiq = new QLineEdit(this);
    NomeEtiq->setObjectName(u"NomeEtiq"_s);
    NomeEtiq->setMaxLength(15);
    cabecalho->addWidget(new QLabel(u"Código"_s, this));
    cabecalho->addWidget(CodEtiq);
    cabecalho->addWidget(new QLabel(u"Nome"_s, this));
    cabecalho->addWidget(NomeEtiq, 1);
    layout->addLayout(cabecalho);

    auto* campos = new QHBoxLayout;
    Tabelas = new TRadioGroup(u"Tabelas "_s, nomesTabelas(), 1, this);
    Tabelas->setObjectName(u"Tabelas"_s);
    Tabelas->SetItemIndex(0);
    campos->addWidget(Tabelas);
    auto* disponiveis = new QVBoxLayout;
    LblCampos = new QLabel(this);
    LblCampos->setObjectName(u"LblCampos"_s);
    MostraCampos = new QListWidget(this);
    MostraCampos->setObjectName(u"MostraCampos"_s);
    MostraCampos->setToolTip(u"Tecle Insert para incluir o campo na impressão. \r\"Ctrl + (Seta Direita ou "
                             "Esquerda)\" \r para navegar pelos vizualizadores."_s);
    disponiveis->addWidget(LblCampos);
    disponiveis->addWidget(MostraCampos);
    campos->addLayout(disponiveis, 1);
    auto* setas = new QVBoxLayout;
    BtDir = botaoEtiqueta(this, u"BtDir"_s, u">"_s);
    BtEsq = botaoEtiqueta(this, u"BtEsq"_s, u"<"_s);
    BtExcluiTodos = botaoEtiqueta(this, u"BtExcluiTodos"_s, u"Exclui Todos"_s);
    BtSobe = botaoEtiqueta(this, u"BtSobe"_s, u"▲"_s);
    BtDesce = botaoEtiqueta(this, u"BtDesce"_s, u"▼"_s);
    for (QPushButton* b : {BtDir, BtEsq, BtExcluiTodos, BtSobe, BtDesce})
        setas->addWidget(b);
    campos->addLayout(setas);
    auto* impressos = new QVBoxLayout;
    impressos->addWidget(new QLabel(u"Campos que serão impressos na ordem"_s, this));
    MostraImp = new QListWidget(this);
    MostraImp->setObjectName(u"MostraImp"_s);
    MostraImp->setToolTip(u"Tecle Delete para excluir o campo da impressão.\r\"Ctrl + (Seta para cima ou para "
                          "baixo) \" \r troca ordem dos campos."_s);
    // Without this policy the list would not emit customContextMenuRequested, and the field
    // configuration menu connected below would not open.
    MostraImp->setContextMenuPolicy(Qt::CustomContextMenu);
    impressos->addWidget(MostraImp);
    campos->addLayout(impressos, 1);
    layout->addLayout(campos, 1);

    PnlParametros = new QGroupBox(u"Configuração da Etiqueta  "_s, this);
    PnlParametros->setObjectName(u"PnlParametros"_s);
    auto* p = new QGridLayout(PnlParametros);
    MargemLateral = numeroEtiqueta(PnlParametros, u"MargemLateral"_s, 2);
    MargemSuperior = numeroEtiqueta(PnlParametros, u"MargemSuperior"_s, 2);
    Largura = numeroEtiqueta(PnlParametros, u"Largura"_s, 3);
    Altura = numeroEtiqueta(PnlParametros, u"Altura"_s, 3);
    Linha = numeroEtiqueta(PnlParametros, u"Linha"_s, 0);
    Coluna = numeroEtiqueta(PnlParametros, u"Coluna"_s, 0);
    Mascara = new QLineEdit(PnlParametros);
    Mascara->setObjectName(u"Mascara"_s);
    Mascara->setMaxLength(15);
    Fonte = numeroEtiqueta(PnlParametros, u"Fonte"_s, 0);
    TamanhoTexto = numeroEtiqueta(PnlParametros, u"TamanhoTexto"_s, 0);
    LarguraCodBarra = numeroEtiqueta(PnlParametros, u"LarguraCodBarra"_s, 3);
    AlturaCodBarra = numeroEtiqueta(PnlParametros, u"AlturaCodBarra"_s, 3);
    CkUsaCodBarra = new QCheckBox(u"Usa Código de Barras?"_s, PnlParametros);
    CkUsaCodBarra->setObjectName(u"CkUsaCodBarra"_s);
    CbCampos = new QComboBox(PnlParametros);
    CbCampos->setObjectName(u"CbCampos"_s);
    Modelo = new QComboBox(PnlParametros);
    Modelo->setObjectName(u"Modelo"_s);
    // The position is the value stored in TEtiquetaNF::Modelo, 0 for EAN and 1 for model 128, so
    // the order of these items must not change.
    Modelo->addItems({u"Código EAN"_s, u"Código Barra Modelo 128"_s});
    CkUsaRotulo = new QCheckBox(u"Usa Rótulo?"_s, PnlParametros);
    CkUsaRotulo->setObjectName(u"CkUsaRotulo"_s);
    Rotulo = new QLineEdit(PnlParametros);
    Rotulo->setObjectName(u"Rotulo"_s);
    Rotulo->setMaxLength(40);
    BtOkParametros = botaoEtiqueta(PnlParametros, u"BtOkParametros"_s, u"&Ok"_s);
    const QList<QPair<QString, QWidget*>> rotulos = {
        {u"Margem lateral"_s, MargemLateral}, {u"Margem superior"_s, MargemSuperior}, {u"Largura"_s, Largura},
        {u"Altura"_s, Altura},   {u"Linhas"_s, Linha},   {u"Colunas"_s, Coluna},   {u"Máscara"_s, Mascara},
        {u"Fonte"_s, Fonte},     {u"Tamanho do texto"_s, TamanhoTexto}, {u"Largura cód. barra"_s, LarguraCodBarra},
        {u"Altura cód. barra"_s, AlturaCodBarra}};
    // Four label and edit pairs per row, each pair taking two grid columns. Colunas, at i = 5,
    // lands in row 1, columns 2 and 3; the last pair, i = 10, in row 2, columns 4 and 5. Row 3 is
    // thus free for the bar code options; a thirteenth pair would collide with them.
    for (int i = 0; i < rotulos.size(); ++i) {
        p->addWidget(new QLabel(rotulos[i].first, PnlParametros), i / 4, (i % 4) * 2);
        p->addWidget(rotulos[i].second, i / 4, (i % 4) * 2 + 1);
    }
    p->addWidget(CkUsaCodBarra, 3, 0, 1, 2);
    p->addWidget(CbCampos, 3, 2, 1, 2);
    p->addWidget(Modelo, 3, 4, 1, 2);
    p->addWidget(CkUsaRotulo, 4, 0, 1, 2);
    p->addWidget(Rotulo, 4, 2, 1, 4);
    p->addWidget(BtOkParametros, 4, 7);
    // The panel stays hidden until BtConfigurarClick opens it.
    PnlParametros->setVisible(false);
    layout->addWidget(PnlParametros);

    auto* botoes = new QHBoxLayout;
    BtIncluir = botaoEtiqueta(this, u"BtIncluir"_s, u"Incluir"_s);
    BtAlterar = botaoEtiqueta(this, u"BtAlterar"_s, u"Alterar"_s);
    BtExcluir = botaoEtiqueta(this, u"BtExcluir"_s, u"Excluir"_s);
    BtConsultar = botaoEtiqueta(this, u"BtConsultar"_s, u"Consultar Etiqueta"_s);
    BtPesquisar = botaoEtiqueta(this, u"BtPesquisar"_s, u"Pesquisar Etiqueta"_s);
    BtConfigurar = botaoEtiqueta(this, u"BtConfigurar"_s, u"Configurar"_s);
    BtOk = botaoEtiqueta(this, u"BtOk"_s, u"OK"_s);
    BtCancelar = botaoEtiqueta(this, u"BtCancelar"_s, u"Cancelar"_s);
    BtSair = botaoEtiqueta(this, u"BtSair"_s, u"Sair"_s);
    for (QPushButton* b : {BtIncluir, BtAlterar, BtExcluir, BtConsultar, BtPesquisar, BtConfigurar, BtOk, BtCancelar,
                           BtSair})
        botoes->addWidget(b);
    layout->addLayout(botoes);

    connect(BtIncluir, &QPushButton::clicked, this, &TFTabEtqNFConfig::BtIncluirClick);
    connect(BtAlterar, &QPushButton::clicked, this, &TFTabEtqNFConfig::BtAlterarClick);
    connect(BtExcluir, &QPushButton::clicked, this, &TFTabEtqNFConfig::BtExcluirClick);
    connect(BtConsultar, &QPushButton::clicked, this, &TFTabEtqNFConfig::BtConsultarClick);
    connect(BtPesquisar, &QPushButton::clicked, this, &TFTabEtqNFConfig::BtPesquisarClick);
    connect(BtOk, &QPushButton::clicked, this, &TFTabEtqNFConfig::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFTabEtqNFConfig::BtCancelarClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtDir, &QPushButton::clicked, this, &TFTabEtqNFConfig::BtDirClick);
    connect(BtEsq, &QPushButton::clicked, this, &TFTabEtqNFConfig::BtEsqClick);
    connect(BtExcluiTodos, &QPushButton::clicked, this, &TFTabEtqNFConfig::BtExcluiTodosClick);
    // The step is added to the row number, so -1 moves the field towards the top of the list and 1
    // towards the bottom.
    connect(BtSobe, &QPushButton::clicked, this, [this] { MoveCampo(-1); });
    connect(BtDesce, &QPushButton::clicked, this, [this] { MoveCampo(1); });
    connect(BtConfigurar, &QPushButton::clicked, this, &TFTabEtqNFConfig::BtConfigurarClick);
    connect(BtOkParametros, &QPushButton::clicked, this, &TFTabEtqNFConfig::BtOkParametrosClick);
    connect(Tabelas, &TRadioGroup::escolhaMudou, this, [this] { mostraDisponiveis(); });
    connect(MostraCampos, &QListWidget::itemDoubleClicked, this, [this] { BtDirClick(); });
    connect(MostraImp, &QListWidget::itemDoubleClicked, this, [this] { BtEsqClick(); });
    connect(MostraImp, &QWidget::customContextMenuRequested, this, [this](const QPoint& Ponto) {
        QMenu menu(this);
        QAction* configurar = menu.addAction(u"Configurar campo..."_s);
        // The point arrives in the coordinates of the list's viewport and must be mapped from
        // there to the screen. exec gives null when the menu is dismissed, which matches no
        // action.
        if (menu.exec(MostraImp->viewport()->mapToGlobal(Ponto)) == configurar)
            configuraCampo();
    });
    // The bar code options show only while the bar code is in use. The signal comes only when the
    // state changes, so mostraParametros sets the visibility itself as well.
    connect(CkUsaCodBarra, &QCheckBox::toggled, this, [this](bool Usa) {
        for (QWidget* w : std::initializer_list<QWidget*>{CbCampos, Modelo, LarguraCodBarra, AlturaCodBarra})
            w->setVisible(Usa);
    });
    connect(CkUsaRotulo, &QCheckBox::toggled, Rotulo, &QWidget::setVisible);
    TFuncoesTela::ManterMaiusculas(NomeEtiq);
    // An emptied mask goes back to the default of a new TEtiquetaNF as soon as the field is left.
    connect(Mascara, &QLineEdit::editingFinished, this, [this] {
        if (Mascara->text().trimmed().isEmpty())
            Mascara->setText(TEtiquetaNF().Mascara);
    });
    // These three widgets have keys of their own, handled in eventFilter before the widget sees
    // them.
    for (QWidget* w : std::initializer_list<QWidget*>{CodEtiq, MostraCampos, MostraImp})
        w->installEventFilter(this);
    // Starts from the defaults of an empty layout. The table was chosen before its signal was
    // connected, so the column list must be filled explicitly.
    mostraParametros(TEtiquetaNF());
    mostraDisponiveis();
}

// --- Modes ------------------------------------------------------------------

void TFTabEtqNFConfig::habilitaBotoes()
{
    // An empty mode marks the idle state. Each access level includes the ones below it: "2" may
    // include, alter, consult and search but not delete, and a level other than "1", "2" or "3"
    // leaves only BtSair among these buttons.
    modo_.clear();
    BtOk->setEnabled(false);
    BtCancelar->setEnabled(false);
    BtSair->setEnabled(true);
    const bool total = nivel_ == QLatin1String("3");
    const bool entra = total || nivel_ == QLatin1String("2");
    const bool consulta = entra || nivel_ == QLatin1String("1");
    BtIncluir->setEnabled(entra);
    BtAlterar->setEnabled(entra);
    BtExcluir->setEnabled(total);
    BtConsultar->setEnabled(consulta);
    BtPesquisar->setEnabled(consulta);
    CodEtiq->setEnabled(false);
}

// Closes the other ways into a mode, and BtSair too, so that the user finishes or cancels this one
// first. BtOk is left as it was; callers that need it enable it themselves.
void TFTabEtqNFConfig::iniciaModo(const QString& Modo)
{
    modo_ = Modo;
    for (QPushButton* b : {BtIncluir, BtAlterar, BtExcluir, BtConsultar, BtPesquisar, BtSair})
        b->setEnabled(false);
    BtCancelar->setEnabled(true);
}

// CodEtiq is left out because its state depends on the mode: it is open while a code is awaited
// and locked once a layout is loaded. The parameter fields are left out too; BtConfigurar, which
// opens their panel, is in the list.
void TFTabEtqNFConfig::habilitaEdicao(bool Habilitar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{NomeEtiq, Tabelas, MostraCampos, MostraImp, BtDir, BtEsq,
                                                      BtExcluiTodos, BtSobe, BtDesce, BtConfigurar})
        w->setEnabled(Habilitar);
}

// Empties the screen without changing the mode. The print list must be cleared before
// mostraDisponiveis, which leaves out the columns it finds there. With carregada_ false, the next
// alter or delete asks for a code.
void TFTabEtqNFConfig::limpaCampos()
{
    CodEtiq->clear();
    NomeEtiq->clear();
    carregada_ = false;
    mostraImpressao({}, -1);
    mostraParametros(TEtiquetaNF());
    mostraDisponiveis();
}

// The code stays empty and locked while including, so the new layout reaches Grava with an empty
// code.
void TFTabEtqNFConfig::BtIncluirClick()
{
    iniciaModo(u"I"_s);
    limpaCampos();
    habilitaEdicao(true);
    BtOk->setEnabled(true);
    NomeEtiq->setFocus();
}

void TFTabEtqNFConfig::BtAlterarClick()
{
    if (!existe_) {
        TMessageUtil::MostrarAlerta(u"Não existe nenhum registro na tabela!"_s);
        return;
    }
    iniciaModo(u"A"_s);
    BtOk->setEnabled(true);
    // A layout already on screen from a consultation is opened for editing at once. This must be
    // tested before limpaCampos, which resets carregada_. Otherwise the user types a code, and
    // Enter loads it through CarregaEtiqueta.
    if (carregada_) {
        habilitaEdicao(true);
        NomeEtiq->setFocus();
        return;
    }
    limpaCampos();
    CodEtiq->setEnabled(true);
    CodEtiq->setFocus();
}

void TFTabEtqNFConfig::BtExcluirClick()
{
    if (!existe_) {
        TMessageUtil::MostrarAlerta(u"Não existe nenhum registro na tabela!"_s);
        return;
    }
    iniciaModo(u"E"_s);
    // A consulted layout is deleted straight away, and stays on screen if Exclui returns false.
    // With none loaded, the code is asked for and CarregaEtiqueta does the deleting when Enter is
    // pressed.
    if (carregada_) {
        if (bo_.Exclui(CodEtiq->text()))
            limpaCampos();
        return;
    }
    limpaCampos();
    CodEtiq->setEnabled(true);
    CodEtiq->setFocus();
}

// Only prepares the screen for typing a code. The layout is read when Enter is pressed in CodEtiq,
// and after that BtAlterar and BtExcluir open according to the user's level.
void TFTabEtqNFConfig::BtConsultarClick()
{
    if (!existe_) {
        TMessageUtil::MostrarAlerta(u"Não existe nenhum registro na tabela!"_s);
        return;
    }
    iniciaModo(u"C"_s);
    limpaCampos();
    BtOk->setEnabled(false);
    CodEtiq->setEnabled(true);
    CodEtiq->setFocus();
}

void TFTabEtqNFConfig::BtPesquisarClick()
{
    QString codigo;
    // An exception from finding the search dialog or from running it ends as an alert. In that
    // case, and when no code is chosen, the mode and the screen stay as they were.
    try {
        codigo = Registro<IDialogosEtiqueta>::exigido().PesquisaEtiqueta(u"N"_s);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        return;
    }
    if (codigo.isEmpty())
        return;
    CodEtiq->setText(codigo);
    iniciaModo(u"C"_s);
    CarregaEtiqueta();
    // BtAlterar and BtExcluir are not in this list, because CarregaEtiqueta may just have enabled
    // them for the layout found.
    for (QPushButton* b : {BtIncluir, BtConsultar, BtPesquisar, BtOk})
        b->setEnabled(false);
    BtCancelar->setEnabled(true);
}

// Drops what is on screen and returns to idle without closing the dialog. habilitaBotoes also
// clears modo_.
void TFTabEtqNFConfig::BtCancelarClick()
{
    limpaCampos();
    habilitaEdicao(false);
    PnlParametros->setVisible(false);
    habilitaBotoes();
}

// Reads the layout of the code in CodEtiq and goes on as the mode requires. The result says
// whether a layout was found; in delete mode it is true even when Exclui returned false.
// eventFilter uses it to decide whether the focus moves on.
bool TFTabEtqNFConfig::CarregaEtiqueta()
{
    if (CodEtiq->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Código da etiqueta não pode ficar em branco!"_s);
        CodEtiq->setFocus();
        return false;
    }
    const std::optional<TEtiquetaNF> etiqueta = bo_.Carrega(CodEtiq->text());
    if (!etiqueta) {
        TMessageUtil::MostrarAlerta(u"Configuração de etiqueta não cadastrada!"_s);
        CodEtiq->clear();
        CodEtiq->setFocus();
        return false;
    }
    mostraEtiqueta(*etiqueta);
    if (modo_ == QLatin1String("A")) {
        habilitaEdicao(true);
        // The code is locked so that the changes are saved under the layout that was loaded.
        CodEtiq->setEnabled(false);
        carregada_ = true;
    } else if (modo_ == QLatin1String("C")) {
        habilitaEdicao(false);
        CodEtiq->setEnabled(false);
        // iniciaModo disabled both buttons. They are opened again by the same levels as in
        // habilitaBotoes, so that the layout shown can be altered or deleted without typing its
        // code again.
        BtAlterar->setEnabled(nivel_ == QLatin1String("2") || nivel_ == QLatin1String("3"));
        BtExcluir->setEnabled(nivel_ == QLatin1String("3"));
        carregada_ = true;
    } else if (modo_ == QLatin1String("E")) {
        // In this mode, loading is what triggers the deletion. Afterwards the mode is still "E"
        // and CodEtiq still open, so another code can be typed, until Cancelar ends it.
        if (bo_.Exclui(etiqueta->CodEtiq))
            limpaCampos();
    }
    return true;
}

void TFTabEtqNFConfig::BtOkClick()
{
    // Outside include and alter there is nothing to save, so OK just closes the screen.
    if (modo_ != QLatin1String("I") && modo_ != QLatin1String("A")) {
        accept();
        return;
    }
    TEtiquetaNF etiqueta = leEtiqueta();
    // The second argument tells Grava whether this is a new layout. When it returns false the
    // dialog stays open with the input kept; the focus goes to the name only if, while including,
    // the name is blank and there are fields to print.
    if (!bo_.Grava(etiqueta, modo_ == QLatin1String("I"))) {
        if (etiqueta.Nome.trimmed().isEmpty() && modo_ == QLatin1String("I") && !etiqueta.Campos.isEmpty())
            NomeEtiq->setFocus();
        return;
    }
    accept();
}

// --- The print list -------------------------------------------------------------

QString TFTabEtqNFConfig::tabelaAtual() const
{
    // With no table chosen the index is -1 and the name comes back empty.
    const int i = Tabelas->ItemIndex();
    return i >= 0 ? TConfiguracaoEtiquetaNFBO::Tabelas().value(i) : QString();
}

// Copies the print list in its order. The entries have the form table.column, and their order is
// the printing order.
QStringList TFTabEtqNFConfig::listaImpressao() const
{
    QStringList r;
    for (int i = 0; i < MostraImp->count(); ++i)
        r << MostraImp->item(i)->text();
    return r;
}

// Redraws the whole list and selects row Atual. A value outside the list, such as -1, selects
// nothing.
void TFTabEtqNFConfig::mostraImpressao(const QStringList& Campos, int Atual)
{
    MostraImp->clear();
    MostraImp->addItems(Campos);
    if (Atual >= 0 && Atual < Campos.size())
        MostraImp->setCurrentRow(Atual);
}

void TFTabEtqNFConfig::mostraDisponiveis()
{
    const int i = Tabelas->ItemIndex();
    LblCampos->setText(u"Campo da tabela "_s + etiquetaNFTela::nomesTabelas().value(i));
    const QString tabela = tabelaAtual();
    // Columns already in the print list are not offered again. The comparison uses the table name
    // too, so a column of the same name in another table stays available.
    const QStringList impressos = listaImpressao();
    MostraCampos->clear();
    for (const QString& coluna : bo_.ColunasDaTabela(tabela))
        if (!impressos.contains(tabela + QLatin1Char('.') + coluna))
            MostraCampos->addItem(coluna);
}

void TFTabEtqNFConfig::BtDirClick()
{
    QListWidgetItem* atual = MostraCampos->currentItem();
    QStringList lista = listaImpressao();
    // With no column selected an empty name is passed on, and AdicionaCampo decides. The widgets
    // change only if it returns true.
    if (!bo_.AdicionaCampo(lista, tabelaAtual(), atual ? atual->text() : QString()))
        return;
    const int linha = MostraCampos->currentRow();
    // takeItem hands the item over to the caller, which must delete it. Only this row is removed,
    // so the rest of the list is not rebuilt.
    delete MostraCampos->takeItem(linha);
    mostraImpressao(lista, static_cast<int>(lista.size()) - 1);
}

void TFTabEtqNFConfig::BtEsqClick()
{
    QStringList lista = listaImpressao();
    const int linha = MostraImp->currentRow();
    if (!bo_.RemoveCampo(lista, linha))
        return;
    // Selects the entry that moved up into the gap, or the new last one. Removing row 2 of three
    // leaves two entries and selects min(2, 1) = 1; removing the only entry gives -1, no
    // selection.
    mostraImpressao(lista, std::min(linha, static_cast<int>(lista.size()) - 1));
    // Must follow the redraw, since it reads the print list to see which columns are free again.
    mostraDisponiveis();
}

void TFTabEtqNFConfig::BtExcluiTodosClick()
{
    if (MostraImp->count() == 0) {
        TMessageUtil::MostrarAlerta(u"Não existe nenhum campo selecionado para a etiqueta!"_s);
        return;
    }
    mostraImpressao({}, -1);
    mostraDisponiveis();
}

void TFTabEtqNFConfig::MoveCampo(int Passo)
{
    QStringList lista = listaImpressao();
    const int linha = MostraImp->currentRow();
    if (!bo_.MoveCampo(lista, linha, Passo))
        return;
    // The selection follows the moved field, so pressing again carries it further: row 2 with step
    // -1 becomes row 1.
    mostraImpressao(lista, std::clamp(linha + Passo, 0, static_cast<int>(lista.size()) - 1));
}

void TFTabEtqNFConfig::configuraCampo()
{
    QListWidgetItem* atual = MostraImp->currentItem();
    if (!atual)
        return;
    // The field dialog is obtained from the registry, and an exception from there or from the
    // dialog is shown as an alert.
    try {
        const QString campo = atual->text();
        Registro<IDialogosEtiqueta>::exigido().ConfiguraCampo(CodEtiq->text(), campo,
                                                              u"Configurações do Campo "_s + campo, true,
                                                              bo_.CampoNumerico(campo));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

// --- Parameters ---------------------------------------------------------------------

void TFTabEtqNFConfig::BtConfigurarClick()
{
    PnlParametros->setVisible(true);
    // A new layout had no fields when mostraParametros last filled the bar code combo, so it is
    // filled here from the print list, with the first field chosen if there is one.
    if (modo_ == QLatin1String("I")) {
        CbCampos->clear();
        CbCampos->addItems(listaImpressao());
        CbCampos->setCurrentIndex(CbCampos->count() > 0 ? 0 : -1);
        Modelo->setCurrentIndex(0);
    }
    MargemLateral->setFocus();
}

void TFTabEtqNFConfig::BtOkParametrosClick()
{
    PnlParametros->setVisible(false);
    // While including, the parameters just stay in the hidden fields until BtOkClick reads them
    // with the rest. For an existing layout that has fields they go to GravaParametros now,
    // without waiting for BtOk.
    if (MostraImp->count() == 0 || CodEtiq->text().trimmed().isEmpty() || modo_ == QLatin1String("I"))
        return;
    bo_.GravaParametros(leEtiqueta());
}

void TFTabEtqNFConfig::mostraParametros(const TEtiquetaNF& e)
{
    MargemLateral->SetValue(e.MargemLateral);
    MargemSuperior->SetValue(e.MargemSuperior);
    Largura->SetValue(e.Largura);
    Altura->SetValue(e.Altura);
    Linha->SetValue(e.Linha);
    Coluna->SetValue(e.Coluna);
    Mascara->setText(e.Mascara);
    Fonte->SetValue(e.Fonte);
    TamanhoTexto->SetValue(e.TamanhoTexto);
    LarguraCodBarra->SetValue(e.LarguraCodBarra);
    AlturaCodBarra->SetValue(e.AlturaCodBarra);
    CkUsaCodBarra->setChecked(e.UsaCodBarra);
    CbCampos->clear();
    CbCampos->addItems(e.Campos);
    // The bar code field is kept as a position in Campos, so the combo must be filled first. With
    // three fields, position 2 selects the last, while 3 is out of range and selects none.
    CbCampos->setCurrentIndex(e.CampoUsaCodBarra < e.Campos.size() ? e.CampoUsaCodBarra : -1);
    Modelo->setCurrentIndex(e.Modelo == 1 ? 1 : 0);
    CkUsaRotulo->setChecked(e.UsaRotulo);
    Rotulo->setText(e.Rotulo);
    // Set directly because toggled is not emitted when the box already had the same state, as on
    // the first fill of an unchecked box.
    for (QWidget* w : std::initializer_list<QWidget*>{CbCampos, Modelo, LarguraCodBarra, AlturaCodBarra})
        w->setVisible(e.UsaCodBarra);
    Rotulo->setVisible(e.UsaRotulo);
}

void TFTabEtqNFConfig::mostraEtiqueta(const TEtiquetaNF& Etiqueta)
{
    CodEtiq->setText(Etiqueta.CodEtiq);
    NomeEtiq->setText(Etiqueta.Nome);
    // The print list goes in before mostraDisponiveis, which would otherwise still offer the
    // columns this layout already prints.
    mostraImpressao(Etiqueta.Campos, -1);
    mostraParametros(Etiqueta);
    mostraDisponiveis();
}

TEtiquetaNF TFTabEtqNFConfig::leEtiqueta() const
{
    TEtiquetaNF e;
    // Pads the code with zeros on the left, so "7" becomes "007". A blank code stays empty and
    // does not turn into "000".
    e.CodEtiq = CodEtiq->text().trimmed().isEmpty() ? QString()
                                                    : CodEtiq->text().trimmed().rightJustified(3, QLatin1Char('0'));
    e.Nome = NomeEtiq->text().trimmed();
    e.Campos = listaImpressao();
    e.MargemLateral = MargemLateral->Value();
    e.MargemSuperior = MargemSuperior->Value();
    e.Largura = Largura->Value();
    e.Altura = Altura->Value();
    e.Linha = static_cast<int>(Linha->Value());
    e.Coluna = static_cast<int>(Coluna->Value());
    // Repeats the default given on leaving the field, because F12 presses BtOk without moving the
    // focus and the field may still be blank.
    e.Mascara = Mascara->text().trimmed().isEmpty() ? TEtiquetaNF().Mascara : Mascara->text();
    e.Fonte = static_cast<int>(Fonte->Value());
    e.TamanhoTexto = static_cast<int>(TamanhoTexto->Value());
    e.LarguraCodBarra = LarguraCodBarra->Value();
    e.AlturaCodBarra = AlturaCodBarra->Value();
    e.UsaCodBarra = CkUsaCodBarra->isChecked();
    // -1 when no field is chosen for the bar code.
    e.CampoUsaCodBarra = CbCampos->currentIndex();
    e.UsaRotulo = CkUsaRotulo->isChecked();
    e.Rotulo = Rotulo->text();
    e.Modelo = Modelo->currentIndex() == 1 ? 1 : 0;
    return e;
}

// --- Keys -------------------------------------------------------------------------------

void TFTabEtqNFConfig::keyPressEvent(QKeyEvent* Evento)
{
    // The keys go through click(), so they run the same handlers as the buttons. The key of a
    // disabled button is swallowed and does nothing, which keeps the mode and access level rules
    // in force.
    const QList<QPair<int, QPushButton*>> atalhos = {{Qt::Key_F2, BtIncluir},  {Qt::Key_F3, BtAlterar},
                                                     {Qt::Key_F4, BtExcluir},  {Qt::Key_F5, BtConsultar},
                                                     {Qt::Key_F8, BtPesquisar}, {Qt::Key_F12, BtOk}};
    for (const auto& [tecla, botao] : atalhos)
        if (Evento->key() == tecla) {
            if (botao->isEnabled())
                botao->click();
            return;
        }
    TDialogoTeclas::keyPressEvent(Evento);
}

bool TFTabEtqNFConfig::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Objeto, Evento);
    const auto* tecla = static_cast<QKeyEvent*>(Evento);
    const bool ctrl = tecla->modifiers() & Qt::ControlModifier;
    if (Objeto == CodEtiq && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
        // The focus moves on only when a layout was found. Enter is consumed in both cases, so it
        // does not also reach the dialog's own key handling.
        if (CarregaEtiqueta())
            focusNextChild();
        return true;
    }
    if (Objeto == MostraCampos) {
        if (tecla->key() == Qt::Key_Insert) {
            BtDirClick();
            return true;
        }
        // Only the combination with Ctrl changes lists; the plain arrow stays with the list
        // itself.
        if (ctrl && tecla->key() == Qt::Key_Right) {
            MostraImp->setFocus();
            return true;
        }
    }
    if (Objeto == MostraImp) {
        if (tecla->key() == Qt::Key_Delete) {
            BtEsqClick();
            return true;
        }
        // Ctrl turns the arrows into moving the field. Returning true keeps the list from also
        // moving its selection, which MoveCampo has already set.
        if (ctrl && (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down)) {
            MoveCampo(tecla->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
        if (ctrl && tecla->key() == Qt::Key_Left) {
            MostraCampos->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}
