/*
 * Collects rows of code, description and message, typed 0 (information), 1 (alert) or 2 (error),
 * and shows them in one shared window, coloured by type. The static methods work on that single
 * instance: Adicionar fills the model, PrepararConfirmacao turns the window into a question and
 * Exibir shows it. Closing through done() empties the rows but keeps the window for the next list,
 * until Destruir. Counts therefore have to be read before it closes. Grid, sorting and export all
 * work on the one row list of ModeloListaGenerica.
 */
#include "core/screens/lista_generica.h"

#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "platform/win1252.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The window the static methods share. PrepararForm creates it on first need; it is null before
// that and after Destruir, which Quantidade, QuantidadeErros and Limpar allow for.
TfrmListaGenerica* instancia = nullptr;

// The colours the list paints with.
const QColor kCorInformacao(153, 180, 209);      // active caption
const QColor kCorInformacaoSelecionada(66, 128, 177);
const QColor kCorAlerta(255, 255, 0);
const QColor kCorAlertaSelecionada(128, 128, 0);
const QColor kCorErro(255, 159, 159);
const QColor kCorErroSelecionada(255, 0, 0);
const QColor kCorTexto(0, 0, 0);
const QColor kCorJanela(255, 255, 255);

// Serves both the grid's header and the heading line of the export, so a change here shows in the
// two.
QString titulo(int coluna)
{
    switch (coluna) {
    case TfrmListaGenerica::colCodigo: return QStringLiteral("Código");
    case TfrmListaGenerica::colDescricao: return QStringLiteral("Descrição");
    case TfrmListaGenerica::colGrade: return QStringLiteral("Grade");
    case TfrmListaGenerica::colMensagem: return QStringLiteral("Informação/Alerta/Erro");
    case TfrmListaGenerica::colDetalhes: return QStringLiteral("Detalhes");
    default: return {};
    }
}

// Returns a reference into the row, valid only while that row stays in place. The static empty
// text gives the details column, which has no text of its own, something lasting to refer to.
const QString& campo(const TfrmListaGenerica::TLinha& linha, int coluna)
{
    static const QString vazio;
    switch (coluna) {
    case TfrmListaGenerica::colCodigo: return linha.Codigo;
    case TfrmListaGenerica::colDescricao: return linha.Descricao;
    case TfrmListaGenerica::colGrade: return linha.Grade;
    case TfrmListaGenerica::colMensagem: return linha.Mensagem;
    default: return vazio;
    }
}

// Width of a column in the exported file.
int larguraExportacao(int coluna)
{
    switch (coluna) {
    case TfrmListaGenerica::colCodigo: return 8;
    case TfrmListaGenerica::colDescricao: return 50;
    case TfrmListaGenerica::colGrade: return 60;
    default: return 100;
    }
}

QPushButton* botao(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // Buttons in a QDialog are auto-default otherwise, and Enter would press one of them; here
    // eventFilter uses Enter to move the focus.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// The rows of the window, read-only to the grid.
class ModeloListaGenerica : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Kept in display order: no proxy stands between grid and model, so row n of the grid is
    // element n here. Change it through adicionar, limpar or ordenar, which tell the view about
    // it.
    QList<TfrmListaGenerica::TLinha> linhas;
    // Number given to the next row. limpar does not set it back, which does no harm because only
    // the relative order of the numbers is used.
    int proximaOrdem = 0;

    int rowCount(const QModelIndex& pai = {}) const override
    {
        // A table has no rows below a cell, so a valid parent answers 0, as Qt's model rules ask.
        return pai.isValid() ? 0 : static_cast<int>(linhas.size());
    }
    int columnCount(const QModelIndex& pai = {}) const override
    {
        return pai.isValid() ? 0 : TfrmListaGenerica::colTotal;
    }
    QVariant data(const QModelIndex& indice, int papel) const override
    {
        if (!indice.isValid())
            return {};
        const auto& linha = linhas[indice.row()];
        if (papel == Qt::DisplayRole)
            return campo(linha, indice.column());
        if (papel == Qt::DecorationRole && indice.column() == TfrmListaGenerica::colDetalhes)
            return QApplication::style()->standardIcon(QStyle::SP_FileDialogInfoView);
        // The message type travels to the delegate under this role, the same for every column of
        // the row.
        if (papel == Qt::UserRole)
            return linha.TipoMensagem;
        return {};
    }
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole)
            return titulo(secao);
        if (orientacao == Qt::Horizontal && papel == Qt::TextAlignmentRole && secao == TfrmListaGenerica::colDetalhes)
            return int(Qt::AlignCenter);
        return {};
    }
    void adicionar(TfrmListaGenerica::TLinha linha)
    {
        linha.Ordem = proximaOrdem++;
        // First and last new row are both the current count, so this has to run before the append:
        // with 3 rows, row 3 is announced.
        beginInsertRows({}, rowCount(), rowCount());
        linhas.append(std::move(linha));
        endInsertRows();
    }
    void limpar()
    {
        beginResetModel();
        linhas.clear();
        endResetModel();
    }
    // Sorts the rows themselves, always ascending; a stable sort keeps equal rows in their
    // previous order. Texts compare by character, so code "10" comes before "9". The details
    // column has no text and restores the order of insertion instead. The reset makes the view
    // drop its selection.
    void ordenar(int coluna)
    {
        beginResetModel();
        if (coluna == TfrmListaGenerica::colDetalhes)
            std::stable_sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) { return a.Ordem < b.Ordem; });
        else
            std::stable_sort(linhas.begin(), linhas.end(),
                             [coluna](const auto& a, const auto& b) { return campo(a, coluna) < campo(b, coluna); });
        endResetModel();
    }
};

namespace {

// Each cell filled with the colour of its kind, then drawn the standard way.
class DelegadoListaGenerica : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        const int tipo = indice.data(Qt::UserRole).toInt();
        const bool selecionada = opcao.state & QStyle::State_Selected;
        const QColor fundo = TfrmListaGenerica::CorFundo(tipo, selecionada);
        const QColor fonte = TfrmListaGenerica::CorFonte(tipo, selecionada);
        QStyleOptionViewItem propria(opcao);
        if (fundo.isValid()) {
            // The background is painted first and the selected state then removed, since the
            // standard drawing would otherwise cover the colour with the system highlight. Without
            // a valid colour the cell is left to the standard drawing.
            pintor->fillRect(opcao.rect, fundo);
            propria.state &= ~QStyle::State_Selected;
        }
        if (fonte.isValid()) {
            propria.palette.setColor(QPalette::Text, fonte);
            propria.palette.setColor(QPalette::HighlightedText, fonte);
        }
        QStyledItemDelegate::paint(pintor, propria, indice);
    }
};

}  // namespace

TfrmListaGenerica::TfrmListaGenerica(QWidget* Pai) : QDialog(Pai)
{
    setObjectName(QStringLiteral("frmListaGenerica"));
    setWindowTitle(QStringLiteral("Lista de Inconsistências"));
    resize(962, 448);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnlTopo_ = new QWidget(this);
    pnlTopo_->setObjectName(QStringLiteral("pnlTopo"));
    auto* layoutTopo = new QHBoxLayout(pnlTopo_);
    imgConfirmacao_ = new QLabel(pnlTopo_);
    imgConfirmacao_->setObjectName(QStringLiteral("imgConfirmacao"));
    imgConfirmacao_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    lblConfirmacao_ = new QLabel(pnlTopo_);
    lblConfirmacao_->setObjectName(QStringLiteral("lblConfirmacao"));
    lblConfirmacao_->setWordWrap(true);
    layoutTopo->addWidget(imgConfirmacao_);
    layoutTopo->addWidget(lblConfirmacao_, 1);
    pnlTopo_->hide();
    layout->addWidget(pnlTopo_);

    modelo_ = new ModeloListaGenerica(this);
    dbgDados_ = new QTableView(this);
    dbgDados_->setObjectName(QStringLiteral("dbgDados"));
    // The columns exist only once the model is set, so this has to come before the widths below.
    dbgDados_->setModel(modelo_);
    // The view does not take ownership of a delegate; the parent given here is what deletes it.
    dbgDados_->setItemDelegate(new DelegadoListaGenerica(dbgDados_));
    dbgDados_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgDados_->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgDados_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without a horizontal bar the columns have to fit the window: 58 + 286 + 129 + 379 + 49 = 901
    // of its 962 pixels, which leaves room for the vertical bar.
    dbgDados_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dbgDados_->verticalHeader()->hide();
    dbgDados_->horizontalHeader()->setSectionsClickable(true);
    dbgDados_->setColumnWidth(colCodigo, 58);
    dbgDados_->setColumnWidth(colDescricao, 286);
    dbgDados_->setColumnWidth(colGrade, 129);
    dbgDados_->setColumnWidth(colMensagem, 379);
    dbgDados_->setColumnWidth(colDetalhes, 49);
    connect(dbgDados_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { OrdenarPorColuna(coluna); });
    connect(dbgDados_, &QTableView::doubleClicked, this, [this] { dbgDadosDblClick(); });
    layout->addWidget(dbgDados_, 1);

    pnlLegenda_ = new QWidget(this);
    pnlLegenda_->setObjectName(QStringLiteral("pnlLegenda"));
    auto* layoutLegenda = new QHBoxLayout(pnlLegenda_);
    grpLegenda_ = new QGroupBox(QStringLiteral("Legenda"), pnlLegenda_);
    grpLegenda_->setObjectName(QStringLiteral("grpLegenda"));
    auto* layoutCores = new QHBoxLayout(grpLegenda_);
    const std::pair<QColor, QString> legendas[] = {
        {kCorInformacao, QStringLiteral("Informação(ões)")},
        {kCorAlerta, QStringLiteral("Alerta(s)")},
        {kCorErro, QStringLiteral("Erro(s)")},
    };
    for (const auto& [cor, texto] : legendas) {
        auto* quadrado = new QLabel(grpLegenda_);
        quadrado->setFixedSize(14, 14);
        // name() writes the colour as style sheets read it: 153, 180, 209 becomes "#99b4d1".
        quadrado->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(cor.name()));
        layoutCores->addWidget(quadrado);
        layoutCores->addWidget(new QLabel(texto, grpLegenda_));
    }
    layoutLegenda->addWidget(grpLegenda_);
    layoutLegenda->addStretch(1);
    chkNaoExibir_ = new QCheckBox(QStringLiteral("Não exibir a(s) informação(ões) novamente"), pnlLegenda_);
    chkNaoExibir_->setObjectName(QStringLiteral("chkNaoExibir"));
    layoutLegenda->addWidget(chkNaoExibir_);
    layout->addWidget(pnlLegenda_);

    auto* pnlBotoes = new QWidget(this);
    pnlBotoes->setObjectName(QStringLiteral("pnlBotoes"));
    // The buttons in this panel have no layout and sit at fixed pixels: btOk_ covers 864 to 954 of
    // the 962 wide window, and btNao_ ends at 858, 6 pixels before it. PrepararConfirmacao moves
    // them for its own texts, so the two places have to agree.
    pnlBotoes->setFixedHeight(41);
    btExportar_ = botao(QStringLiteral("btExportar"), QStringLiteral("&Exportar"), pnlBotoes);
    btExportar_->setGeometry(8, 8, 90, 25);
    btOk_ = botao(QStringLiteral("btOk"), QStringLiteral("&Ok"), pnlBotoes);
    btOk_->setGeometry(864, 8, 90, 25);
    btNao_ = botao(QStringLiteral("btNao"), QStringLiteral("&Não"), pnlBotoes);
    btNao_->setGeometry(768, 8, 90, 25);
    btSair_ = botao(QStringLiteral("btSair"), QStringLiteral("&Sair"), pnlBotoes);
    btSair_->setGeometry(768, 8, 90, 25);
    btNao_->hide();
    btSair_->hide();
    layout->addWidget(pnlBotoes);

    connect(btExportar_, &QPushButton::clicked, this, [this] { Exportar(); });
    connect(btOk_, &QPushButton::clicked, this, [this] { btOkClick(); });
    connect(btNao_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(btSair_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    // A key goes first to the widget with the focus, so the filter is set on each of these and not
    // on the dialog. The casts give the list a single element type.
    for (QWidget* filho : {static_cast<QWidget*>(dbgDados_), static_cast<QWidget*>(chkNaoExibir_),
                           static_cast<QWidget*>(btExportar_), static_cast<QWidget*>(btOk_),
                           static_cast<QWidget*>(btNao_), static_cast<QWidget*>(btSair_)})
        filho->installEventFilter(this);
}

TfrmListaGenerica::~TfrmListaGenerica()
{
    // Deleting some other instance must not make the shared one unreachable.
    if (instancia == this)
        instancia = nullptr;
}

TfrmListaGenerica* TfrmListaGenerica::frmListaGenerica()
{
    return instancia;
}

// The window has no parent that would delete it, so it lives on between lists, with its texts,
// visibility and checkbox as they were left. focarNao_ alone is reset on every call, which is why
// PrepararConfirmacao sets it after calling this.
TfrmListaGenerica* TfrmListaGenerica::PrepararForm()
{
    if (!instancia)
        instancia = new TfrmListaGenerica(nullptr);
    instancia->focarNao_ = false;
    return instancia;
}

const QList<TfrmListaGenerica::TLinha>& TfrmListaGenerica::Linhas() const
{
    return modelo_->linhas;
}

// An invalid colour, returned for an unselected row of any other type, tells the delegate to paint
// no background of its own. CorFonte follows the same convention.
QColor TfrmListaGenerica::CorFundo(int TipoMensagem, bool Selecionada)
{
    switch (TipoMensagem) {
    case 0: return Selecionada ? kCorInformacaoSelecionada : kCorInformacao;
    case 1: return Selecionada ? kCorAlertaSelecionada : kCorAlerta;
    case 2: return Selecionada ? kCorErroSelecionada : kCorErro;
    default: return Selecionada ? QApplication::palette().color(QPalette::Highlight) : QColor();
    }
}

QColor TfrmListaGenerica::CorFonte(int TipoMensagem, bool Selecionada)
{
    switch (TipoMensagem) {
    case 0:
    case 1: return Selecionada ? kCorJanela : kCorTexto;
    case 2: return kCorTexto;
    default: return Selecionada ? kCorJanela : QColor();
    }
}

// Creates the window if there is none, without showing it. Texts are cut to fixed lengths before
// they are stored.
void TfrmListaGenerica::Adicionar(const QString& Codigo, const QString& Descricao, const QString& Mensagem,
                                  const QString& MensagemDetalhe, int TipoMensagem, const QString& Grade)
{
    TfrmListaGenerica* form = PrepararForm();
    const QString codigo = Codigo.left(8);
    const QString mensagem = Mensagem.left(100);
    const auto& linhas = form->modelo_->linhas;
    // Rows count as repeated by code and message alone, and the first one stays even if
    // description, type or details differ. The cut texts are compared because those are what is
    // stored: code "1234567890" is looked for as "12345678".
    const bool repetida = std::any_of(linhas.begin(), linhas.end(), [&](const TLinha& linha) {
        return linha.Codigo == codigo && linha.Mensagem == mensagem;
    });
    if (repetida)
        return;
    // Once the user has ticked the box, information rows are no longer collected for as long as
    // this window exists; alerts and errors still are.
    if (form->chkNaoExibir_->isChecked() && TipoMensagem == 0)
        return;
    TLinha linha;
    linha.Codigo = codigo;
    linha.Descricao = Descricao.left(150);
    // Built from the uncut code and description and then cut as a whole: "12" and "Caneta" give
    // "12 - Caneta".
    linha.CodDesc = (Codigo + QStringLiteral(" - ") + Descricao).left(160);
    linha.TipoMensagem = TipoMensagem;
    linha.Mensagem = mensagem;
    linha.MensagemDetalhe = MensagemDetalhe.left(500);
    linha.Grade = Grade.left(60);
    form->modelo_->adicionar(std::move(linha));
}

bool TfrmListaGenerica::todasInformacao() const
{
    // True for an empty list as well; Exibir and PrepararConfirmacao return on an empty list
    // before they ask.
    return std::all_of(modelo_->linhas.begin(), modelo_->linhas.end(),
                       [](const TLinha& linha) { return linha.TipoMensagem == 0; });
}

bool TfrmListaGenerica::algumaGrade() const
{
    return std::any_of(modelo_->linhas.begin(), modelo_->linhas.end(),
                       [](const TLinha& linha) { return !linha.Grade.isEmpty(); });
}

void TfrmListaGenerica::atualizarColunaGrade(bool TemGrade)
{
    dbgDados_->setColumnHidden(colGrade, !TemGrade);
}

// Nothing is shown for an empty list, nor for one of information rows only once the box is ticked.
// A single alert or error brings up the whole list.
void TfrmListaGenerica::Exibir(bool SomenteLista, const QString& Titulo, bool OcultarNaoExibir, bool Confirmar)
{
    TfrmListaGenerica* form = PrepararForm();
    if (form->modelo_->linhas.isEmpty())
        return;
    const bool soInformacao = form->todasInformacao();
    const bool temGrade = form->algumaGrade();
    if (soInformacao && form->chkNaoExibir_->isChecked())
        return;

    form->setWindowTitle(SomenteLista ? QStringLiteral("Lista") : QStringLiteral("Lista de Inconsistências"));
    form->grpLegenda_->setVisible(!SomenteLista);
    form->pnlLegenda_->setVisible(!SomenteLista);
    form->chkNaoExibir_->setVisible(!SomenteLista);
    form->dbgDados_->setColumnHidden(colMensagem, SomenteLista);
    form->dbgDados_->setColumnHidden(colDetalhes, SomenteLista);
    form->atualizarColunaGrade(temGrade);

    // The given title and the hidden checkbox come after the general settings above, which would
    // otherwise overwrite them.
    if (!Titulo.isEmpty())
        form->setWindowTitle(Titulo);
    if (OcultarNaoExibir)
        form->chkNaoExibir_->hide();
    if (Confirmar)
        form->confirmar_ = true;

    form->dbgDados_->selectRow(0);
    dialogoModal::executar(*form);
}

// Only arranges the window, without showing it. A message turns it into a question answered by
// "Sim" or "Não"; an empty one takes the second button away. With an empty list nothing but the
// focus choice is kept.
void TfrmListaGenerica::PrepararConfirmacao(bool Atencao, const QString& Mensagem, bool FocarNao,
                                            bool ExibirNaoExibir)
{
    TfrmListaGenerica* form = PrepararForm();
    form->focarNao_ = FocarNao;
    if (form->modelo_->linhas.isEmpty())
        return;
    const bool soInformacao = form->todasInformacao();
    const bool temGrade = form->algumaGrade();

    if (!Mensagem.isEmpty()) {
        form->confirmar_ = true;
        form->pnlTopo_->show();
        form->lblConfirmacao_->setText(Mensagem);
        form->btOk_->setText(QStringLiteral("&Sim"));
        // The question puts "Sim" to the left of "Não": 746 to 836, then 842 to 932, keeping the 6
        // pixel gap.
        form->btOk_->move(746, form->btOk_->y());
        form->btNao_->setEnabled(true);
        form->btNao_->show();
        form->btNao_->move(842, form->btNao_->y());
        form->btSair_->move(842, form->btSair_->y());
        form->grpLegenda_->hide();
        form->chkNaoExibir_->hide();
    } else {
        form->btNao_->hide();
        form->btNao_->setEnabled(false);
        form->btSair_->hide();
        form->btSair_->setEnabled(false);
    }

    if (soInformacao && form->chkNaoExibir_->isChecked())
        return;

    // Runs after the message part and so has the last word on legend and checkbox, whatever was
    // hidden there.
    if (Atencao) {
        form->setWindowTitle(QStringLiteral("Atenção"));
        form->pnlLegenda_->hide();
        form->grpLegenda_->hide();
        form->dbgDados_->setColumnHidden(colMensagem, true);
        form->dbgDados_->setColumnHidden(colDetalhes, true);
        form->chkNaoExibir_->hide();
    } else {
        form->setWindowTitle(QStringLiteral("Lista de Inconsistências"));
        form->pnlLegenda_->show();
        form->grpLegenda_->show();
        form->dbgDados_->setColumnHidden(colMensagem, false);
        form->dbgDados_->setColumnHidden(colDetalhes, false);
        form->chkNaoExibir_->setVisible(ExibirNaoExibir);
    }
    form->atualizarColunaGrade(temGrade);
}

int TfrmListaGenerica::Quantidade()
{
    return instancia ? static_cast<int>(instancia->modelo_->linhas.size()) : 0;
}

int TfrmListaGenerica::QuantidadeErros()
{
    if (!instancia)
        return 0;
    const auto& linhas = instancia->modelo_->linhas;
    // Counts every type other than 0, alerts included: rows of types 0, 1 and 2 give 2.
    return static_cast<int>(
        std::count_if(linhas.begin(), linhas.end(), [](const TLinha& linha) { return linha.TipoMensagem != 0; }));
}

void TfrmListaGenerica::Limpar()
{
    // Does not create the window just to empty it.
    if (instancia)
        instancia->modelo_->limpar();
}

void TfrmListaGenerica::Destruir()
{
    if (!instancia)
        return;
    TfrmListaGenerica* form = instancia;
    // The shared pointer is cleared first, so that a static method called during the deletion
    // finds no window instead of one half destroyed.
    instancia = nullptr;
    form->modelo_->limpar();
    delete form;
}

void TfrmListaGenerica::btOkClick()
{
    // Accepted is given only when Exibir or PrepararConfirmacao asked for a confirmation;
    // otherwise Ok ends with Rejected, as "Não" does.
    if (confirmar_)
        done(QDialog::Accepted);
    else
        done(QDialog::Rejected);
}

void TfrmListaGenerica::OrdenarPorColuna(int Coluna)
{
    if (Coluna < 0 || Coluna >= colTotal)
        return;
    modelo_->ordenar(Coluna);
}

void TfrmListaGenerica::dbgDadosDblClick()
{
    const QModelIndex atual = dbgDados_->currentIndex();
    // Only the icon column opens the details. Rows without a detail text, or of a type outside 0
    // to 2, show nothing.
    if (!atual.isValid() || atual.column() != colDetalhes)
        return;
    const TLinha& linha = modelo_->linhas[atual.row()];
    if (linha.MensagemDetalhe.isEmpty())
        return;
    switch (linha.TipoMensagem) {
    case 0: TMessageUtil::MostrarInformacao(linha.MensagemDetalhe); break;
    case 1: TMessageUtil::MostrarAlerta(linha.MensagemDetalhe); break;
    case 2: TMessageUtil::MostrarErro(linha.MensagemDetalhe); break;
    default: break;
    }
}

void TfrmListaGenerica::Exportar()
{
    if (modelo_->linhas.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não há dados para exportar."));
        return;
    }
    dialogoArquivo::PedidoSalvar pedido;
    pedido.Titulo = QStringLiteral("Salvar");
    pedido.PastaInicial = QDir::rootPath();
    pedido.NomeArquivo = QStringLiteral("Lista.txt");
    pedido.Filtro = QStringLiteral("Arquivos de Texto|*.txt");
    pedido.ExtensaoPadrao = QStringLiteral(".txt");
    const QString arquivo = dialogoArquivo::salvar(pedido, this);
    if (arquivo.isEmpty())
        return;

    const QHeaderView* cabecalho = dbgDados_->horizontalHeader();
    QList<int> colunas;
    // Walks the header by position on screen and turns each into its model column, so the file has
    // the visible columns in the order the user sees. The icon column has no text to write.
    for (int visual = 0; visual < cabecalho->count(); ++visual) {
        const int coluna = cabecalho->logicalIndex(visual);
        if (coluna != colDetalhes && !dbgDados_->isColumnHidden(coluna))
            colunas.append(coluna);
    }

    QStringList linhas{windowTitle(), QString()};
    QString linhaCabecalho;
    for (int coluna : colunas)
        linhaCabecalho += TFuncoes::AlinharEsquerda(titulo(coluna), larguraExportacao(coluna)) + QLatin1Char(' ');
    linhas << linhaCabecalho;
    // The rows come out in their current order, since sorting rearranges this same list.
    for (const TLinha& linha : modelo_->linhas) {
        QString texto;
        for (int coluna : colunas) {
            const QString& valor = campo(linha, coluna);
            // The message is written at its own length; only its heading is given a width.
            texto += (coluna == colMensagem ? valor : TFuncoes::AlinharEsquerda(valor, larguraExportacao(coluna)))
                + QLatin1Char(' ');
        }
        linhas << texto;
    }

    QFile saida(arquivo);
    QByteArray conteudo;
    // The file is in Windows-1252 with CR LF line ends; characters outside that code page do not
    // survive the conversion.
    for (const QString& linha : linhas)
        conteudo += plataforma::win1252::codificarComPerda(linha) + "\r\n";
    // Fewer bytes written than asked for counts as a failure, just like a file that cannot be
    // opened.
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate) || saida.write(conteudo) != conteudo.size()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível exportar os dados. Motivo: ") + saida.errorString());
        return;
    }
    saida.close();
    TMessageUtil::MostrarInformacao(QStringLiteral("Dados exportados com sucesso. Arquivo disponível em: ") + arquivo);
}

void TfrmListaGenerica::reject()
{
    // Esc and the title bar arrive here and ask first; a refusal leaves the window open with its
    // rows. The buttons call done() directly and do not ask.
    if (TMessageUtil::Confirmar(QStringLiteral("Deseja fechar esta tela?")))
        done(QDialog::Rejected);
}

void TfrmListaGenerica::done(int Resultado)
{
    // The rows are cleared after the base call, so a slot connected directly to finished() can
    // still read them. Whoever called Exibir finds the list empty after this.
    QDialog::done(Resultado);
    Limpar();
}

void TfrmListaGenerica::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    // Registers the title as it stands now, so it has to be set before the window is shown.
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // A button cannot take the focus while the window is hidden, so the choice made in
    // PrepararConfirmacao waits until here.
    if (focarNao_)
        apresentadorQt::focarSePuder(btNao_);
}

// Returning true ends the key here, false lets the widget handle it. Outside the grid, Enter and
// the up arrow walk the focus forwards and back; inside it they are left to the grid. Esc closes
// with the question of reject() from everywhere.
bool TfrmListaGenerica::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Objeto, Evento);
    const auto* tecla = static_cast<QKeyEvent*>(Evento);
    const bool noGrid = Objeto == dbgDados_;
    switch (tecla->key()) {
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (noGrid)
            return false;
        focusNextChild();
        return true;
    case Qt::Key_Up:
        if (noGrid)
            return false;
        focusPreviousChild();
        return true;
    case Qt::Key_Tab:
        // Tab would move from cell to cell in the grid, so from there it goes straight to btOk_;
        // elsewhere it keeps its usual order.
        if (!noGrid)
            return false;
        btOk_->setFocus(Qt::TabFocusReason);
        return true;
    default:
        return QDialog::eventFilter(Objeto, Evento);
    }
}
