/*
 * Splits the quantity of one product of a note into lots with their dates and writes them to the
 * note's lot table. FormShow loads the stored lots or suggests some; Enter goes through
 * GridLoteEnter, which checks the current cell as an exit or an entry and lets avancar move on. A
 * search panel can take the grid's place to pick a lot. The last lot query stays in consulta_,
 * shared by the availability figures, so consultarLote comes before them. OK repeats the checks
 * row by row, compares the totals, then writes and closes. Product label, total, mode and
 * situation must be set before showing.
 */
#include "model/estoque/screens/lanca_lote.h"

#include "core/datas/rotinas_data.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_numero.h"
#include "model/estoque/documentos/devolucao_bo.h"
#include "model/estoque/lotes/digitacao_nota_lotes.h"
#include "model/estoque/lotes/lanca_lote_bo.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const QString kFormatoPesquisaLote = QStringLiteral("###,###,##0.00");
const QString kFormatoDataLote = QStringLiteral("dd/MM/yyyy");

// The quantity column takes digits only.
class DelegadoQtdeLancaLote : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only a line edit gets the validator, which is parented to the editor and so goes away with
    // it.
    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(Pai, Opcao, Indice);
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        return editor;
    }
};

// Reads dd/MM/yyyy strictly; a blank or malformed text gives a null QDateTime, which callers test
// with isValid or pass on as a missing date.
QDateTime dataDoTextoLote(const QString& Texto)
{
    const QDate d = QDate::fromString(Texto.trimmed(), kFormatoDataLote);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

QString textoDaDataLote(const QVariant& Valor)
{
    const QDateTime d = Valor.toDateTime();
    return d.isValid() ? d.toString(kFormatoDataLote) : QString();
}

// A quantity of the grid as the system types it (decimal comma, dots
// between thousands); raises for a text that is no number.
double quantidadeLancaLote(const QString& Texto)
{
    return FValorTexto(Texto.trimmed());
}

// A number as plain text with the decimal comma.
QString numeroSimplesLancaLote(double Valor)
{
    // Up to 15 significant digits and no thousands dots: 1234.5 gives 1234,5.
    return QString::number(Valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A text of 6 or 8 digits typed for a date gets its separators.
QString comBarrasLancaLote(const QString& Texto)
{
    // 010224 becomes 01/02/24 and 01022024 becomes 01/02/2024; a two-digit year stays as typed for
    // FCompletaData, which runs next.
    if (Texto.size() == 6 || Texto.size() == 8)
        return Texto.mid(0, 2) + QLatin1Char('/') + Texto.mid(2, 2) + QLatin1Char('/') + Texto.mid(4);
    return Texto;
}

}  // namespace

TFLancaLote::TFLancaLote(IDigitacaoNotaLotes& Nota, QWidget* Pai) : TFrmBasico(Pai), nota_(Nota)
{
    // Closing only hides the dialog; the object stays valid for its owner.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("FLancaLote"));
    setWindowTitle(QStringLiteral("Lançar lote"));

    const auto rotulo = [this](const char* Nome) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(Nome));
        return l;
    };
    lbProduto = rotulo("lbProduto");
    TotalLancar = rotulo("TotalLancar");
    SubTotal = rotulo("SubTotal");
    QtdeDisponivel = rotulo("QtdeDisponivel");
    lbQtdeDisponivel = rotulo("lbQtdeDisponivel");
    lbQtdeDisponivel->setText(QStringLiteral("Qtde Disponível"));
    lbObs = rotulo("lbObs");
    lbObs->setText(QStringLiteral("Para sair da lista de Lote tecle <TAB>."));
    for (QLabel* l : {QtdeDisponivel, lbQtdeDisponivel, lbObs})
        l->setVisible(false);

    GridLote = new QTableWidget(1, 4, this);
    GridLote->setObjectName(QStringLiteral("GridLote"));
    GridLote->setHorizontalHeaderLabels(
        {QStringLiteral("Lote"), QStringLiteral("Quantidade"), QStringLiteral("Dt. Fabricação"),
         QStringLiteral("Dt. Validade")});
    GridLote->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab has to leave the grid, as lbObs tells the clerk, instead of moving between cells.
    GridLote->setTabKeyNavigation(false);
    GridLote->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::DoubleClicked);
    GridLote->setItemDelegateForColumn(colQuantidade, new DelegadoQtdeLancaLote(GridLote));
    // The signal gives the row before the column while the handler takes the column first, so the
    // lambda swaps them.
    connect(GridLote, &QTableWidget::currentCellChanged, this,
            [this](int Linha, int Coluna, int, int) { GridLoteSelectCell(Coluna, Linha); });

    PnPesquisa = new QWidget(this);
    PnPesquisa->setObjectName(QStringLiteral("PnPesquisa"));
    // The unlabelled fifth column holds the value of GetNumdocorig; only returns covering several
    // orders fill it.
    GridPesq = new QTableWidget(0, 5, PnPesquisa);
    GridPesq->setObjectName(QStringLiteral("GridPesq"));
    GridPesq->setHorizontalHeaderLabels({QStringLiteral("Lote"), QStringLiteral("Dt. Fabricação"),
                                         QStringLiteral("Dt. Validade"), QStringLiteral("Quantidade"), QString()});
    GridPesq->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPesq->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPesq->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(GridPesq, &QTableWidget::cellDoubleClicked, this, [this] { EscolherPesquisa(); });
    auto* layoutPesquisa = new QVBoxLayout(PnPesquisa);
    layoutPesquisa->addWidget(GridPesq);
    PnPesquisa->setVisible(false);

    PnBotoes = new QWidget(this);
    PnBotoes->setObjectName(QStringLiteral("PnBotoes"));
    BtOk = new QPushButton(QStringLiteral("&Ok"), PnBotoes);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setToolTip(QStringLiteral("OK"));
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), PnBotoes);
    BtLimpar->setObjectName(QStringLiteral("BtLimpar"));
    BtLimpar->setToolTip(QStringLiteral("Limpar"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), PnBotoes);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    BtSair->setToolTip(QStringLiteral("<ESC> Sair"));
    // QDialog presses an auto-default button on Enter; this is switched off because Enter here
    // confirms grid cells and search rows.
    for (QPushButton* b : {BtOk, BtLimpar, BtSair})
        b->setAutoDefault(false);
    connect(BtOk, &QPushButton::clicked, this, &TFLancaLote::btOkClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFLancaLote::PLimpaGrade);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    auto* layoutBotoes = new QHBoxLayout(PnBotoes);
    layoutBotoes->addStretch();
    layoutBotoes->addWidget(BtOk);
    layoutBotoes->addWidget(BtLimpar);
    layoutBotoes->addWidget(BtSair);

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Produto:"), this));
    topo->addWidget(lbProduto, 1);
    auto* totais = new QHBoxLayout;
    totais->addWidget(new QLabel(QStringLiteral("Total a lançar"), this));
    totais->addWidget(TotalLancar);
    totais->addWidget(new QLabel(QStringLiteral("Total Lote"), this));
    totais->addWidget(SubTotal);
    totais->addWidget(lbQtdeDisponivel);
    totais->addWidget(QtdeDisponivel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addLayout(totais);
    layout->addWidget(GridLote, 1);
    layout->addWidget(PnPesquisa, 1);
    layout->addWidget(lbObs);
    layout->addWidget(PnBotoes);
    resize(560, 360);
    PCentralizaForm(this);
}

TFLancaLote::~TFLancaLote() = default;

// --- Small helpers -------------------------------------------------------

QString TFLancaLote::texto(int Coluna, int Linha) const
{
    const QTableWidgetItem* item = GridLote->item(Linha, Coluna);
    return item ? item->text() : QString();
}

// Creates the cell on first use and fixes its alignment and flags there; later calls change only
// the text. FormShow rebuilds the grid through PLimpaGrade, so the flags follow the operation of
// the note being shown.
void TFLancaLote::definir(int Coluna, int Linha, const QString& Texto)
{
    QTableWidgetItem* item = GridLote->item(Linha, Coluna);
    if (!item) {
        item = new QTableWidgetItem;
        if (Coluna == colQuantidade)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (saida() && (Coluna == colDtFabricacao || Coluna == colDtValidade))
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);  // the dates of an exit come from the lot
        GridLote->setItem(Linha, Coluna, item);
    }
    item->setText(Texto);
}

QString TFLancaLote::textoZero() const
{
    return formatarMascara(FMascara, 0);
}

// Decimals of the mask: 0.00 has its point at index 1 and a length of 4, giving 2; a mask without
// a point gives 0. btOkClick turns this into the tolerance between totals.
int TFLancaLote::casasMascara() const
{
    const int ponto = FMascara.lastIndexOf(QLatin1Char('.'));
    return ponto < 0 ? 0 : static_cast<int>(FMascara.size() - ponto - 1);
}

// The product label has to start with the six-character code, since the code used in lot queries,
// checks and records is cut from it.
QString TFLancaLote::codProd() const
{
    return lbProduto->text().left(6);
}

// Only A counts as an entry; an empty or unknown operation is treated as an exit.
bool TFLancaLote::saida() const
{
    return nota_.TpOperacao() != QLatin1String("A");
}

bool TFLancaLote::devolucaoVenda() const
{
    return !saida() && nota_.DevVenda() == QLatin1String("S");
}

bool TFLancaLote::variosPedidos() const
{
    return nota_.DevolucaoVariosPedidos() == QLatin1String("S");
}

bool TFLancaLote::devolucaoCompra() const
{
    return nota_.DevCmp() == QLatin1String("S");
}

bool TFLancaLote::PesquisaAberta() const
{
    return PnPesquisa->isVisible();
}

void TFLancaLote::Selecionar(int Coluna, int Linha)
{
    GridLote->setCurrentCell(Linha, Coluna);
}

// The quantity counts as missing when it is blank or equal to the mask's zero text. The dates
// matter only on request: avancar asks for them on entries, InserirLinha does not.
bool TFLancaLote::linhaPreenchida(int Linha, bool ComDatas) const
{
    const QString qtde = texto(colQuantidade, Linha).trimmed();
    if (texto(colLote, Linha).trimmed().isEmpty() || qtde.isEmpty() || qtde == textoZero())
        return false;
    return !ComDatas
           || (!texto(colDtFabricacao, Linha).trimmed().isEmpty() && !texto(colDtValidade, Linha).trimmed().isEmpty());
}

// All four cells are created here, so reading code finds an item in each, and alignment and flags
// are in place before the clerk edits.
int TFLancaLote::adicionarLinha()
{
    const int linha = GridLote->rowCount();
    GridLote->setRowCount(linha + 1);
    for (int c = colLote; c <= colDtValidade; ++c)
        definir(c, linha, c == colQuantidade ? textoZero() : QString());
    return linha;
}

// Recomputes the total from the cells and raises when one does not read as a number, leaving
// totalLote_ and the label as they were.
void TFLancaLote::atualizarSubTotal()
{
    double total = 0;
    for (int l = 0; l < GridLote->rowCount(); ++l)
        total += quantidadeLancaLote(texto(colQuantidade, l));
    totalLote_ = total;
    SubTotal->setText(formatarMascara(FMascara, total));
}

void TFLancaLote::mostrarQtdeDisponivel(bool Mostrar)
{
    QtdeDisponivel->setVisible(Mostrar);
    lbQtdeDisponivel->setVisible(Mostrar);
}

// --- Lots read -----------------------------------------------------------

void TFLancaLote::consultarLote(const QString& CodLote, const QString& DtFabricacao, const QString& DtValidade,
                                bool SomenteLivres)
{
    // The result and its lot code belong together: GridLoteSelectCell compares loteConsultado_ to
    // avoid a new query. The code is stored after the query, so a query that raises leaves the
    // earlier pair intact.
    consulta_ = bo().LotesAgrupados(codProd(), CodLote, dataDoTextoLote(DtFabricacao), dataDoTextoLote(DtValidade),
                                    SomenteLivres);
    loteConsultado_ = CodLote;
}

TLancaLoteBO TFLancaLote::bo() const
{
    return TLancaLoteBO(nota_, ValoresLogin().FilialLogada);
}

double TFLancaLote::FQtdeLoteOutrosItens(const QString& CodLote)
{
    return bo().QtdeLoteOutrosItens(CodLote, FIdItem);
}

// Works on the lots left in consulta_ by the last query, so consultarLote has to run first for the
// lot in question; the last argument is the only difference from FQtdeLivreTotal.
double TFLancaLote::FQtdeLivreLote() const
{
    return bo().QtdeLivre(consulta_.get(), FIdItem, false);
}

double TFLancaLote::FQtdeLivreTotal() const
{
    return bo().QtdeLivre(consulta_.get(), FIdItem, true);
}

bool TFLancaLote::FProdutoFracionado()
{
    return bo().ProdutoFracionado(codProd());
}

double TFLancaLote::FQtdeLotePedidoDevolvido(const QString& CodLote)
{
    return bo().QtdeLotePedidoDevolvido(codProd(), CodLote);
}

// --- Units ---------------------------------------------------------------

double TFLancaLote::FConverteParaEstoque(double Quantidade)
{
    return bo().ParaEstoque(Quantidade);
}

double TFLancaLote::FConverteParaVenda(double Quantidade)
{
    return bo().ParaVenda(Quantidade);
}

// --- Showing and loading -------------------------------------------------

void TFLancaLote::PLimpaGrade()
{
    // Dropping the rows also drops their cells, so adicionarLinha creates them again with the
    // current flags. At least one row must remain for the clerk to type in.
    GridLote->setRowCount(0);
    adicionarLinha();
    totalLote_ = 0;
    SubTotal->setText(textoZero());
    Selecionar(colLote, 0);
    GridLote->setFocus();
}

// Loading hangs on the show event, so the fields it reads must be set before the dialog is shown.
void TFLancaLote::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    FormShow();
}

void TFLancaLote::FormShow()
{
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // The mask has to exist before PLimpaGrade, which writes the zero text through it; the tests
    // for an empty quantity compare against that same text.
    if (FMascara.trimmed().isEmpty())
        FMascara = QStringLiteral("0.00");
    FecharPesquisa();
    PLimpaGrade();
    // A failure while loading is reported and leaves one blank row rather than a half-filled grid.
    try {
        PCarregaLotesDoItem();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QString::fromStdString(e.what()));
        PLimpaGrade();
    }
    bool habilitar = !FBloqueiaLotes && (FModo == QLatin1String("I") || FModo == QLatin1String("A"));
    if (FBloqueiaLotes && FSituacao == 4)
        habilitar = FModo == QLatin1String("I");
    for (QWidget* w : {static_cast<QWidget*>(BtOk), static_cast<QWidget*>(BtLimpar), static_cast<QWidget*>(GridLote)})
        w->setEnabled(habilitar);
    // Type and number joined; FValidaLoteEntrada passes this to LoteNoDocumento when it checks a
    // lot.
    documentoLote_ = nota_.TipoPedido() + nota_.CodPedido();
    GridLote->setFocus();
    Selecionar(colLote, 0);
    // The first row is checked as a lot leaving stock: a blank one opens
    // the search list. A lot already stored for an entry is its own.
    if (saida() || texto(colLote, 0).trimmed().isEmpty())
        FValidaLoteSaida(colLote, 0);
}

void TFLancaLote::PCarregaLotesDoItem()
{
    TClientDataSet* lotes = nota_.MvLotesTmp();
    // Situation 4 with an open but empty lot table: the clerk is warned that lots linked now
    // cannot be altered later, then gets the suggestion.
    if (FSituacao == 4 && lotes->Active() && lotes->IsEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existe nenhum lote do produto ") + codProd()
                                    + QStringLiteral(" vinculado a esse pedido!") + QStringLiteral("\r")
                                    + QStringLiteral("O sistema permitirá vincular lote para este produto, ")
                                    + QStringLiteral("porém não permitirá alterar após feito o vinculo."));
        FPreencheGrade(true);
        return;
    }
    if (FPreencheGrade(false)) {
        // Acts as if Enter had been pressed on the last date of the stored rows: when the checks
        // pass, that sums them and leaves a blank row if quantity is still missing. The focus call
        // after it takes back the focus avancar may have given to OK.
        Selecionar(colDtValidade, GridLote->rowCount() - 1);
        GridLoteEnter();
        GridLote->setFocus();
    } else {
        FPreencheGrade(true);
    }
}

// Fills from the stored lots, or from the search table when suggesting, reusing row 0 that
// PLimpaGrade left. Returns false when the table is missing, closed or gives no positive quantity,
// and PCarregaLotesDoItem then goes on to suggest.
bool TFLancaLote::FPreencheGrade(bool Sugerir)
{
    TClientDataSet* tabela = Sugerir ? nota_.MvLotesTmpPesquisa() : nota_.MvLotesTmp();
    if (!tabela || !tabela->Active())
        return false;
    int linhas = 0;
    for (tabela->First(); !tabela->Eof(); tabela->Next()) {
        const QString lote = tabela->FieldByName(QStringLiteral("CODLOTE")).AsString().trimmed();
        const double quantidade =
            Sugerir ? FSugereQuantidade(lote)
                    : FConverteParaVenda(tabela->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
        if (!(quantidade > 0))
            continue;
        if (linhas >= GridLote->rowCount())
            adicionarLinha();
        definir(colLote, linhas, lote);
        definir(colQuantidade, linhas, formatarMascara(FMascara, quantidade));
        definir(colDtFabricacao, linhas, textoDaDataLote(tabela->FieldByName(QStringLiteral("DT_FABRICACAO")).Value()));
        definir(colDtValidade, linhas, textoDaDataLote(tabela->FieldByName(QStringLiteral("DT_VALIDADE")).Value()));
        ++linhas;
    }
    if (linhas > 0)
        GridLote->setRowCount(linhas);
    return linhas > 0;
}

// Spreads what is still to be assigned over the lots in table order, with the SubTotal label as
// the running sum. With 10 to assign and lots with 6 and 8 free, the first gets 6, the second 4
// and a third 0, which FPreencheGrade drops. PLimpaGrade must have zeroed the label first.
double TFLancaLote::FSugereQuantidade(const QString& CodLote)
{
    // With ConfLoteSaida other than 0 nothing is spread: the quantity of the current record of the
    // note's lot table is used, or 0 when that table is closed or empty.
    if (nota_.ConfLoteSaida() != 0) {
        TClientDataSet* lotes = nota_.MvLotesTmp();
        return lotes->Active() && !lotes->IsEmpty() ? lotes->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() : 0;
    }
    consultarLote(CodLote, {}, {}, saida());
    const double restante = quantidadeLancaLote(TotalLancar->text()) - quantidadeLancaLote(SubTotal->text());
    const double livre = FQtdeLivreLote();
    // Only the comparison is rounded to two decimals, so float noise does not decide it; the value
    // returned stays unrounded.
    const auto duasCasas = [](double v) { return std::round(v * 100) / 100; };
    const double sugestao = duasCasas(restante) > duasCasas(livre) ? livre : restante;
    SubTotal->setText(formatarMascara(FMascara, quantidadeLancaLote(SubTotal->text()) + sugestao));
    return sugestao;
}

// --- Search list ---------------------------------------------------------

void TFLancaLote::PAbrePesquisa()
{
    // The row is remembered because the grid is hidden during the search and EscolherPesquisa
    // writes the pick back to it; without a current row it is the first.
    linhaPesquisa_ = std::max(0, GridLote->currentRow());
    GridPesq->setRowCount(0);
    const bool achou = saida() ? FConsultaLotesSaida() : FConsultaLotesDevolucao();
    if (!achou)
        return;
    const auto linhaPesq = [this](const TLotes& Lote, const QString& Quantidade, const QString& Origem) {
        const int l = GridPesq->rowCount();
        GridPesq->setRowCount(l + 1);
        const QStringList celulas{Lote.GetCodlote().trimmed(), textoDaDataLote(Lote.GetDt_fabricacao()),
                                  textoDaDataLote(Lote.GetDt_validade()), Quantidade, Origem};
        for (int c = 0; c < celulas.size(); ++c)
            GridPesq->setItem(l, c, new QTableWidgetItem(celulas[c]));
    };
    if (variosPedidos() && !saida()) {
        for (int i = 0; i < lotesDevolucao_->Count(); ++i) {
            const TLotemovbaixa& mov = *lotesDevolucao_->GetItem(i);
            // Starts from a blank lot when the movement has none, then takes the code from the
            // movement in both cases, so the row has a code even without dates.
            TLotes lote;
            if (mov.GetLote())
                lote = *mov.GetLote();
            lote.SetCodlote(mov.GetCodlote());
            // The mask ends in a point, so a whole quantity may come out with a trailing comma,
            // which is cut off.
            QString qtde = formatarMascara(QStringLiteral("###,###,##0."), mov.GetQuantidade());
            if (qtde.endsWith(QLatin1Char(',')))
                qtde.chop(1);
            linhaPesq(lote, qtde, lote.GetNumdocorig());
        }
    } else if (saida()) {
        QString loteAtual;
        double outros = 0;
        for (int i = 0; i < consulta_->Count(); ++i) {
            const TLotes& lote = *consulta_->GetItem(i);
            // The other items' quantity is read once per run of one lot code, so entries of the
            // same lot have to be adjacent in consulta_; a code that came back later would be
            // charged again.
            if (i == 0 || lote.GetCodlote() != loteAtual) {
                loteAtual = lote.GetCodlote();
                outros = FQtdeLoteOutrosItens(loteAtual);
            }
            // With 5 taken by other items and entries of 3 and 4 free, the first is used up and
            // hidden with 2 still to take, and the second is listed with 2.
            double livre = lote.QuantidadeLivre();
            // What the order's other items take of the lot is used up entry
            // by entry.
            if (livre > outros) {
                livre -= outros;
                outros = 0;
            } else {
                outros -= livre;
                livre = 0;
            }
            if (livre > 0)
                linhaPesq(lote, formatarMascara(kFormatoPesquisaLote, livre), {});
        }
    } else {
        const bool modoEdicao = FModo == QLatin1String("A") || FModo == QLatin1String("I");
        for (int i = 0; i < consulta_->Count(); ++i) {
            const TLotes& lote = *consulta_->GetItem(i);
            const double livre = lote.QuantidadeLivre() - FQtdeLoteOutrosItens(lote.GetCodlote());
            // In the editing modes, entries with nothing left are hidden; in other modes they are
            // listed too.
            if (modoEdicao && !(livre > 0))
                continue;
            linhaPesq(lote, formatarMascara(kFormatoPesquisaLote, livre), {});
        }
    }
    // FecharPesquisa undoes these three lines. The focus has to end on GridPesq, since FormKeyDown
    // sends Enter to EscolherPesquisa only from there.
    GridLote->setVisible(false);
    PnBotoes->setVisible(false);
    PnPesquisa->setVisible(true);
    GridPesq->setCurrentCell(0, 0);
    GridPesq->setFocus();
}

bool TFLancaLote::FConsultaLotesSaida()
{
    const bool somenteLivres = FModo == QLatin1String("A") || FModo == QLatin1String("I");
    consultarLote({}, {}, {}, somenteLivres);
    // Editing needs a free lot, so finding none means a message and no panel. In other modes an
    // empty collection stands in, which PAbrePesquisa can count without a null test.
    if (!consulta_ || consulta_->Count() == 0) {
        if (somenteLivres) {
            TMessageUtil::MostrarInformacao(QStringLiteral("Não há lote disponível para o produto informado!"));
            return false;
        }
        consulta_ = std::make_unique<TColLotes>();
    }
    return true;
}

// Fills lotesDevolucao_ for returns over several orders and consulta_ for a single one, the same
// split PAbrePesquisa uses when listing. Returns false without a message when the returned order
// is not given.
bool TFLancaLote::FConsultaLotesDevolucao()
{
    if (variosPedidos()) {
        if (nota_.CodPedidoDevol().trimmed().isEmpty())
            return false;
        lotesDevolucao_ = TDevolucaoBO::getInstancia()->RetornaLotesBaixados(codProd());
        return lotesDevolucao_ && lotesDevolucao_->Count() > 0;
    }
    if (nota_.TipoPedidoDevol().trimmed().isEmpty() || nota_.CodPedidoDevol().trimmed().isEmpty())
        return false;
    consulta_ = bo().LotesDoPedidoDevolvido(codProd());
    // consulta_ now holds the lots of an order rather than the answer for one lot, so the
    // remembered code is cleared to force a new query on the next cell selection.
    loteConsultado_.clear();
    return consulta_ && consulta_->Count() > 0;
}

void TFLancaLote::EscolherPesquisa()
{
    const int l = GridPesq->currentRow();
    if (l < 0 || l >= GridPesq->rowCount())
        return;
    const auto celula = [this, l](int c) { return GridPesq->item(l, c) ? GridPesq->item(l, c)->text() : QString(); };
    // Queries the picked lot again with its dates, so consulta_ and loteConsultado_ describe this
    // lot when the selection below shows its availability.
    consultarLote(celula(0), celula(1), celula(2), saida() && !devolucaoCompra());
    if (consulta_ && consulta_->Count() > 0) {
        const TLotes& lote = *consulta_->GetItem(0);
        definir(colLote, linhaPesquisa_, lote.GetCodlote().trimmed());
        definir(colDtFabricacao, linhaPesquisa_, textoDaDataLote(lote.GetDt_fabricacao()));
        definir(colDtValidade, linhaPesquisa_, textoDaDataLote(lote.GetDt_validade()));
    }
    // Closing comes before the selection: GridLoteSelectCell shows the available quantity only
    // while the grid has the focus, which FecharPesquisa gives back.
    FecharPesquisa();
    Selecionar(colQuantidade, linhaPesquisa_);
    GridLote->setFocus();
}

void TFLancaLote::FecharPesquisa()
{
    PnPesquisa->setVisible(false);
    GridLote->setVisible(true);
    PnBotoes->setVisible(true);
    GridLote->setFocus();
}

// --- Editing -------------------------------------------------------------

void TFLancaLote::GridLoteSelectCell(int, int Linha)
{
    if (Linha < 0)
        return;
    const QString lote = texto(colLote, Linha).trimmed();
    if (lote.isEmpty()) {
        mostrarQtdeDisponivel(false);
        return;
    }
    // Called from a Qt signal, through which exceptions must not pass, so errors are shown here.
    try {
        if (loteConsultado_ != lote)
            consultarLote(lote, texto(colDtFabricacao, Linha), texto(colDtValidade, Linha), saida());
        QtdeDisponivel->setText(formatarMascara(FMascara, FQtdeLivreTotal()));
        mostrarQtdeDisponivel(GridLote->hasFocus() && saida());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QString::fromStdString(e.what()));
    }
}

// Lot and both dates have to match, so one lot number with different dates may fill several rows.
bool TFLancaLote::FLoteRepetido(int Linha) const
{
    const QString lote = texto(colLote, Linha).trimmed();
    for (int l = 0; l < GridLote->rowCount(); ++l) {
        if (l != Linha && texto(colLote, l).trimmed() == lote
            && texto(colDtFabricacao, l).trimmed() == texto(colDtFabricacao, Linha).trimmed()
            && texto(colDtValidade, l).trimmed() == texto(colDtValidade, Linha).trimmed())
            return true;
    }
    return false;
}

// Handles Enter on a cell: refuses a repeated lot, then runs the checks of a sales return, of
// another entry or of an exit. avancar is reached only when the checks of that path pass; a
// refusal ends the key without moving on.
void TFLancaLote::GridLoteEnter()
{
    const int c = GridLote->currentColumn();
    const int r = GridLote->currentRow();
    if (r < 0)
        return;
    const QString lote = texto(colLote, r).trimmed();
    if (c == colLote && !lote.isEmpty() && FLoteRepetido(r)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Lote (") + lote + QStringLiteral(") já foi digitado."));
        definir(colLote, r, QString());
        GridLote->setFocus();
        return;
    }
    if (devolucaoVenda()) {
        if (variosPedidos() && c == colQuantidade) {
            // An unreadable quantity stays 0 and skips the total check; FValidaLoteEntrada refuses
            // it further down.
            double quantidade = 0;
            try {
                quantidade = quantidadeLancaLote(texto(colQuantidade, r));
            } catch (const std::exception&) {
            }
            if (quantidade > 0 && !TDevolucaoBO::getInstancia()->ValidarTotalLote(codProd(), lote, quantidade)) {
                QString mensagem;
                TDevolucaoBO::getInstancia()->RetornaMensagem(mensagem);
                TMessageUtil::MostrarAlerta(mensagem);
                return;
            }
        }
        if (c == colLote && !lote.isEmpty()) {
            if (!variosPedidos()) {
                auto achado = bo().LoteBaixado(codProd(), lote, true);
                if (!achado) {
                    const bool comPedido =
                        !nota_.TipoPedidoDevol().trimmed().isEmpty() && !nota_.CodPedidoDevol().trimmed().isEmpty();
                    TMessageUtil::MostrarAlerta(
                        comPedido ? QStringLiteral("Não é possível devolver esse lote, pois não faz parte do pedido "
                                                   "que esta sendo devolvido.")
                                        + QStringLiteral("\r") + QStringLiteral("(Pedido: ") + nota_.CodPedidoDevol()
                                        + QStringLiteral(");") + QStringLiteral("\r")
                                        + QStringLiteral("(Tipo do Pedido: ") + nota_.TipoPedidoDevol()
                                        + QStringLiteral(");")
                                  : QStringLiteral("Não é possível devolver esse lote, pois não há quantidades "
                                                   "baixadas desse lote."));
                    return;
                }
                // The dates of a returned lot are copied from the lot found, so they overwrite
                // whatever the row had.
                definir(colDtFabricacao, r, textoDaDataLote(achado->GetDt_fabricacao()));
                definir(colDtValidade, r, textoDaDataLote(achado->GetDt_validade()));
            } else {
                TDevolucaoBO* devolucao = TDevolucaoBO::getInstancia();
                if (!devolucao->LocalizarLote(codProd(), lote)) {
                    QString mensagem;
                    TDevolucaoBO::RetornaMensagemPadrao(11, mensagem);
                    TMessageUtil::MostrarAlerta(mensagem);
                    return;
                }
                definir(colDtFabricacao, r, devolucao->DataFabricacao());
                definir(colDtValidade, r, devolucao->DataValidade());
            }
        }
        // A blank lot skips the look-ups above and is refused here.
        if (FValidaLoteEntrada(c, r))
            avancar();
        return;
    }
    if (!saida()) {
        if (c == colLote && !lote.isEmpty()) {
            auto achado = bo().LoteBaixado(codProd(), lote, false);
            if (!achado) {
                TMessageUtil::MostrarAlerta(
                    QStringLiteral("Não é possível devolver esse lote, pois não há quantidades baixadas desse lote."));
                return;
            }
            definir(colDtFabricacao, r, textoDaDataLote(achado->GetDt_fabricacao()));
            definir(colDtValidade, r, textoDaDataLote(achado->GetDt_validade()));
        }
        if (FValidaLoteEntrada(c, r))
            avancar();
        return;
    }
    if (c == colQuantidade) {
        // The quantity is checked against the availability of one lot, so the lot has to come
        // first and the clerk is sent back to it.
        if (lote.isEmpty()) {
            TMessageUtil::MostrarInformacao(QStringLiteral("O Lote não pode ficar Vazio."));
            definir(colQuantidade, r, QString());
            Selecionar(colLote, r);
            return;
        }
        try {
            quantidadeLancaLote(texto(colQuantidade, r));
        } catch (const std::exception&) {
            TMessageUtil::MostrarInformacao(QStringLiteral("A Quantidade informada é inválida."));
            definir(colQuantidade, r, QStringLiteral("0"));
            GridLote->setFocus();
            return;
        }
    }
    // No dates suggests that the lot was typed, since EscolherPesquisa copies them from the lot
    // picked. Once the cell is blank, FValidaLoteSaida opens the search panel.
    if (c == colLote && !lote.isEmpty() && texto(colDtFabricacao, r).trimmed().isEmpty()
        && texto(colDtValidade, r).trimmed().isEmpty() && !PesquisaAberta())
        definir(colLote, r, QString());  // a lot leaving stock is picked from the search list
    if (FValidaLoteSaida(c, r))
        avancar();
}

// Moves right until the last column. There it sums the rows, adds a blank one if the last is
// complete, and decides whether typing goes on. With 10 to assign, a single row of 6 leaves a new
// blank row, while rows of 6 and 4 remove it again and put the focus on OK.
void TFLancaLote::avancar()
{
    const int c = GridLote->currentColumn();
    const int r = GridLote->currentRow();
    if (c < colDtValidade) {
        Selecionar(c + 1, r);
        return;
    }
    atualizarSubTotal();
    const int ultima = GridLote->rowCount() - 1;
    if (linhaPreenchida(ultima, !saida()))
        adicionarLinha();
    Selecionar(colLote, GridLote->rowCount() - 1);
    if (saida() && TotalLancar->text().trimmed().isEmpty())
        TotalLancar->setText(QStringLiteral("0"));
    if (!(quantidadeLancaLote(TotalLancar->text()) > totalLote_)) {
        const int l = GridLote->rowCount() - 1;
        if (GridLote->rowCount() >= 2 && texto(colLote, l).trimmed().isEmpty())
            GridLote->removeRow(l);
        BtOk->setFocus();
    }
}

void TFLancaLote::InserirLinha()
{
    // An unfinished last row is reused, so pressing Insert twice does not pile up blank rows.
    if (linhaPreenchida(GridLote->rowCount() - 1, false))
        adicionarLinha();
    Selecionar(colLote, GridLote->rowCount() - 1);
}

void TFLancaLote::PExcluiLinha()
{
    const int r = GridLote->currentRow();
    QWidget* foco = focusWidget();
    if (r < 0 || (foco && foco != GridLote && GridLote->isAncestorOf(foco)))
        return;  // a cell is being edited
    const QString qtde = texto(colQuantidade, r).trimmed();
    // A blank last row is the one waiting for input, so there is nothing to confirm or delete.
    if (r == GridLote->rowCount() - 1 && texto(colLote, r).trimmed().isEmpty()
        && (qtde.isEmpty() || qtde == textoZero()) && texto(colDtFabricacao, r).trimmed().isEmpty()
        && texto(colDtValidade, r).trimmed().isEmpty())
        return;
    if (!TMessageUtil::Confirmar(QStringLiteral("Deseja excluir o lançamento do lote '") + texto(colLote, r)
                                 + QStringLiteral("'do produto '") + codProd() + QStringLiteral("'?")))
        return;
    GridLote->removeRow(r);
    // The grid must keep one row to type in, as in PLimpaGrade.
    if (GridLote->rowCount() == 0)
        adicionarLinha();
    // Unlike in atualizarSubTotal, an unreadable quantity counts as 0 and is rewritten as such, so
    // a row can be deleted while another holds bad text.
    double total = 0;
    for (int l = 0; l < GridLote->rowCount(); ++l) {
        double v = 0;
        try {
            v = quantidadeLancaLote(texto(colQuantidade, l));
        } catch (const std::exception&) {
        }
        definir(colQuantidade, l, formatarMascara(FMascara, v));
        total += v;
    }
    totalLote_ = total;
    SubTotal->setText(formatarMascara(FMascara, total));
}

// --- Cell checks ---------------------------------------------------------

bool TFLancaLote::FValidaLoteSaida(int Coluna, int Linha, bool)
{
    const QString lote = texto(colLote, Linha).trimmed();
    if (Coluna == colLote) {
        if (lote.isEmpty()) {
            // With the panel closed, a blank lot opens the search. Either way the answer is false,
            // so avancar does not run until a lot has been picked.
            if (PesquisaAberta()) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Nº do lote não pode ficar em branco."));
                definir(colLote, Linha, QString());
                Selecionar(colLote, Linha);
            } else {
                PAbrePesquisa();
            }
            return false;
        }
        // A purchase return is not limited to free lots, so it is queried without that filter and
        // skips the no-quantity refusal below.
        const bool filtroLivre = saida() && !devolucaoCompra();
        consultarLote(lote, texto(colDtFabricacao, Linha), texto(colDtValidade, Linha), filtroLivre);
        const bool achou = consulta_ && consulta_->Count() > 0;
        // AvisaNaoExisteLote sets how strict the check is: for a lot not found, 0 warns and
        // refuses, 1 warns and goes on, and other values go on silently. FBloqueiaLotes turns
        // these lot refusals off.
        const int aviso = nota_.AvisaNaoExisteLote();
        if (!achou && !FBloqueiaLotes) {
            if (aviso == 0) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Lote ") + lote
                                            + QStringLiteral(" não cadastrado ou sem estoque disponível!"));
                return false;
            }
            if (aviso == 1)
                TMessageUtil::MostrarAlerta(QStringLiteral("Atenção! Lote ") + lote
                                            + QStringLiteral(" não cadastrado ou sem estoque disponível!"));
        }
        if (achou && !(FQtdeLivreLote() > 0) && filtroLivre && !FBloqueiaLotes && aviso == 0) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Não há quantidade disponível do lote ") + lote
                                        + QStringLiteral(" para venda!"));
            for (int c = colLote; c <= colDtValidade; ++c)
                definir(c, Linha, QString());
            Selecionar(colLote, Linha);
            return false;
        }
        // The dates of the lot found replace those of the row; when nothing was found they stay as
        // they are.
        if (achou) {
            definir(colDtFabricacao, Linha, textoDaDataLote(consulta_->GetItem(0)->GetDt_fabricacao()));
            definir(colDtValidade, Linha, textoDaDataLote(consulta_->GetItem(0)->GetDt_validade()));
        }
        // The quantity check reads the available amount back from this label, so the lot has to be
        // checked before its quantity.
        QtdeDisponivel->setText(formatarMascara(FMascara, FQtdeLivreTotal()));
        mostrarQtdeDisponivel(GridLote->hasFocus() && saida());
        return true;
    }
    if (Coluna == colQuantidade) {
        const auto recusar = [&](const QString& Mensagem) {
            TMessageUtil::MostrarAlerta(Mensagem);
            definir(colQuantidade, Linha, textoZero());
            Selecionar(colQuantidade, Linha);
            return false;
        };
        try {
            double quantidade = 0;
            // For a product that is not fractional, 2,5 differs from its floor 2 and is refused,
            // while 3 is rewritten in the mask. An unreadable text counts as 0 here; with a
            // fractional product it raises and ends in the outer catch.
            if (!FProdutoFracionado()) {
                try {
                    quantidade = quantidadeLancaLote(texto(colQuantidade, Linha));
                } catch (const std::exception&) {
                    quantidade = 0;
                }
                if (quantidade != std::floor(quantidade))
                    return recusar(QStringLiteral("Não é permitido informar uma quantidade fracionada para o lote."));
                definir(colQuantidade, Linha, formatarMascara(FMascara, quantidade));
            } else {
                quantidade = quantidadeLancaLote(texto(colQuantidade, Linha));
            }
            const int aviso = nota_.AvisaNaoExisteLote();
            // With 0 the typed amount stays in the cell but the check fails; with 1 the message is
            // only a warning. The item total tested below is a hard limit whatever the setting.
            if (saida() && quantidadeLancaLote(QtdeDisponivel->text()) < quantidade) {
                if (aviso == 0 || aviso == 1)
                    TMessageUtil::MostrarAlerta(QStringLiteral("Quantidade não disponível para venda."));
                if (aviso == 0) {
                    Selecionar(colQuantidade, Linha);
                    return false;
                }
            }
            if (saida() && quantidadeLancaLote(TotalLancar->text()) < quantidade)
                return recusar(QStringLiteral("Quantidade do lote maior que quantidade total do item."));
        } catch (const std::exception&) {
            return recusar(QStringLiteral("Valor inválido para quantidade."));
        }
        return true;
    }
    // The dates of an exit come from the lot, so there is nothing to check in their columns.
    return true;
}

bool TFLancaLote::FValidaLoteEntrada(int Coluna, int Linha, bool NoOk)
{
    const QString lote = texto(colLote, Linha).trimmed();
    if (Coluna == colLote) {
        const auto recusar = [&](const QString& Mensagem) {
            TMessageUtil::MostrarAlerta(Mensagem);
            definir(colLote, Linha, QString());
            Selecionar(colLote, Linha);
            return false;
        };
        if (lote.isEmpty())
            return recusar(QStringLiteral("Nº do lote não pode ficar em branco."));
        if (bo().LoteNoDocumento(codProd(), lote, documentoLote_))
            return recusar(QStringLiteral("Lote já cadastrado!"));
        return true;
    }
    if (Coluna == colQuantidade) {
        const QString celula = texto(colQuantidade, Linha).trimmed();
        const auto recusar = [&](const QString& Mensagem, const QString& Texto) {
            TMessageUtil::MostrarAlerta(Mensagem);
            definir(colQuantidade, Linha, Texto);
            Selecionar(colQuantidade, Linha);
            return false;
        };
        if (celula.isEmpty() || celula == textoZero())
            return recusar(QStringLiteral("Quantidade não pode ficar em branco."), textoZero());
        double quantidade = 0;
        try {
            quantidade = quantidadeLancaLote(celula);
        } catch (const std::exception&) {
            return recusar(QStringLiteral("Valor inválido para quantidade."), QStringLiteral("0"));
        }
        // Written back in the mask before the limits are tested, so the refusal message below
        // quotes the formatted quantity.
        definir(colQuantidade, Linha, formatarMascara(FMascara, quantidade));
        if (!(quantidade > 0))
            return recusar(QStringLiteral("Quantidade do lote tem que ser maior 0(zero)."), textoZero());
        if (quantidade > quantidadeLancaLote(TotalLancar->text()))
            return recusar(QStringLiteral("Quantidade do lote maior que quantidade total do item."), textoZero());
        // Applies only when both type and number of the returned order are given: with 5 of the
        // lot on that order, 6 is refused and 5 passes.
        if (!nota_.TipoPedidoDevol().trimmed().isEmpty() && !nota_.CodPedidoDevol().trimmed().isEmpty()) {
            const double devolvido = FQtdeLotePedidoDevolvido(lote);
            if (quantidade > devolvido)
                return recusar(QStringLiteral("Quantidade digitada para este lote (") + texto(colQuantidade, Linha)
                                   + QStringLiteral(") é maior que a quantidade (")
                                   + formatarMascara(FMascara, devolvido)
                                   + QStringLiteral(") lançada para este lote no pedido a ser devolvido."),
                               textoZero());
        }
        return true;
    }
    const bool fabricacao = Coluna == colDtFabricacao;
    QString data = texto(Coluna, Linha).trimmed();
    if (data.isEmpty() || data == QLatin1String("/  /")) {
        // On OK a blank date is refused; on a plain Enter it is filled with the movement date of
        // the session.
        if (NoOk) {
            TMessageUtil::MostrarAlerta(fabricacao ? QStringLiteral("A data de fabricação não pode ficar em branco.")
                                                   : QStringLiteral("A data de validade não pode ficar em branco."));
            Selecionar(Coluna, Linha);
            return false;
        }
        data = ValoresLogin().DataMovimento;
    }
    data = comBarrasLancaLote(data);
    const QString completa = FCompletaData(data);
    if (!dataDoTextoLote(completa).isValid()) {
        TMessageUtil::MostrarAlerta(fabricacao ? QStringLiteral("Data inválida para a data de fabricação.")
                                               : QStringLiteral("Data inválida para a data de validade."));
        definir(Coluna, Linha, QString());
        Selecionar(Coluna, Linha);
        return false;
    }
    definir(Coluna, Linha, completa);
    // The order of the two dates is tested on the validity column only, and equal dates pass. A
    // manufacturing date changed afterwards is caught by btOkClick, which checks the columns again
    // from left to right.
    if (!fabricacao) {
        const QDateTime fab = dataDoTextoLote(texto(colDtFabricacao, Linha));
        if (fab.isValid() && fab > dataDoTextoLote(completa)) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("A data da fabricação não pode ser maior que a data da validade."));
            definir(Coluna, Linha, QString());
            Selecionar(Coluna, Linha);
            return false;
        }
    }
    return true;
}

// --- OK ------------------------------------------------------------------

void TFLancaLote::PAgrupaLotes()
{
    struct Agrupado {
        QString lote, fabricacao, validade;
        double quantidade;
    };
    QList<Agrupado> kbmLotes;
    // Rows with the same lot and dates become one with the summed quantity: L1 with 3 and L1 with
    // 2 end as L1 with 5, in the place of the first. The rows are read before the grid is emptied,
    // so an unreadable quantity raises with the grid untouched.
    for (int l = 0; l < GridLote->rowCount(); ++l) {
        const Agrupado linha{texto(colLote, l).trimmed(), texto(colDtFabricacao, l).trimmed(),
                             texto(colDtValidade, l).trimmed(), quantidadeLancaLote(texto(colQuantidade, l))};
        auto it = std::find_if(kbmLotes.begin(), kbmLotes.end(), [&](const Agrupado& a) {
            return a.lote == linha.lote && a.fabricacao == linha.fabricacao && a.validade == linha.validade;
        });
        if (it != kbmLotes.end())
            it->quantidade += linha.quantidade;
        else
            kbmLotes << linha;
    }
    GridLote->setRowCount(0);
    for (const Agrupado& a : kbmLotes) {
        const int l = adicionarLinha();
        definir(colLote, l, a.lote);
        // Written without the mask; FValidaLoteEntrada puts the mask back when btOkClick checks
        // the cell.
        definir(colQuantidade, l, numeroSimplesLancaLote(a.quantidade));
        definir(colDtFabricacao, l, a.fabricacao);
        definir(colDtValidade, l, a.validade);
    }
    if (GridLote->rowCount() == 0)
        adicionarLinha();
}

void TFLancaLote::btOkClick()
{
    try {
        // avancar can leave a blank row for typing, which must not fail the blank-lot check. A
        // single row stays, so a grid with no lot at all does not pass.
        if (GridLote->rowCount() >= 2 && texto(colLote, GridLote->rowCount() - 1).trimmed().isEmpty())
            GridLote->removeRow(GridLote->rowCount() - 1);
        // Entries are merged first, so the repeated-lot refusal below can only stop exits.
        if (!saida())
            PAgrupaLotes();
        totalLote_ = 0;
        for (int r = 0; r < GridLote->rowCount(); ++r) {
            const QString lote = texto(colLote, r).trimmed();
            if (FLoteRepetido(r)) {
                TMessageUtil::MostrarAlerta(QStringLiteral("O lote ") + lote
                                            + QStringLiteral(" foi digitado mais de uma vez.") + QStringLiteral("\r")
                                            + QStringLiteral("Não será possível lançar estes lotes."));
                GridLote->setFocus();
                return;
            }
            if (variosPedidos()
                && !TDevolucaoBO::getInstancia()->ValidarTotalLote(codProd(), lote,
                                                                   quantidadeLancaLote(texto(colQuantidade, r)))) {
                QString mensagem;
                TDevolucaoBO::getInstancia()->RetornaMensagem(mensagem);
                TMessageUtil::MostrarAlerta(mensagem);
                GridLote->setFocus();
                return;
            }
            // The column order matters: the lot check refreshes the QtdeDisponivel that the
            // quantity check reads, and the manufacturing date has to be complete before the
            // validity date is compared with it.
            for (int c = colLote; c <= colDtValidade; ++c) {
                const bool valido = saida() ? FValidaLoteSaida(c, r, true) : FValidaLoteEntrada(c, r, true);
                if (!valido) {
                    GridLote->setFocus();
                    return;
                }
            }
            totalLote_ += quantidadeLancaLote(texto(colQuantidade, r));
        }
        SubTotal->setText(formatarMascara(FMascara, totalLote_));
        // Quantities are typed to the decimals of the item's mask: the totals
        // are compared at that scale, not as exact floats.
        const double meiaUnidade = 0.5 * std::pow(10.0, -casasMascara());
        // For the mask 0.00 the limit is 0.005: 9.99 against 10.00 is refused, while float noise
        // far below that passes. A mask without decimals gives 0.5.
        if (std::fabs(totalLote_ - quantidadeLancaLote(TotalLancar->text())) >= meiaUnidade) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("A quantidade lançada em lotes está diferente da quantidade lançada no produto."));
            Selecionar(colLote, 0);
            GridLote->setFocus();
            return;
        }
        // Reached only after the rows and the total have passed. An exception here is reported and
        // keeps the dialog open, so accept runs only after a completed write.
        PGravaLotesItem();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QString::fromStdString(e.what()));
        return;
    }
    accept();
}

void TFLancaLote::PGravaLotesItem()
{
    // Every row is converted before the table is touched: a failure leaves
    // the entry form's lots as they were.
    const bool converte = nota_.AtualEst() == QLatin1String("S") && nota_.ParaFatControleLote() == QLatin1String("S")
                          && nota_.ProdutoControleLote() == QLatin1String("S")
                          && nota_.ProdutoTipoProd() != QLatin1String("S");
    QList<QVariantList> linhas;
    for (int r = 0; r < GridLote->rowCount(); ++r) {
        const double quantidade = quantidadeLancaLote(texto(colQuantidade, r));
        if (quantidade == 0)
            continue;
        const QString fornecedor = nota_.CodFornecCliente().trimmed();
        // Values go in by position, so their order must follow the fields of the lot table. An
        // entry is recorded with type 06, whatever TipoPedido says, and a blank CodFornecCliente
        // becomes six zeros.
        linhas << QVariantList{nota_.CodEmpresa(),
                               saida() ? nota_.TipoPedido() : QStringLiteral("06"),
                               nota_.CodPedido().trimmed(),
                               codProd(),
                               texto(colLote, r).trimmed(),
                               converte ? FConverteParaEstoque(quantidade) : quantidade,
                               dataDoTextoLote(texto(colDtFabricacao, r)),
                               dataDoTextoLote(texto(colDtValidade, r)),
                               nota_.CodPedido(),
                               fornecedor.isEmpty() ? QStringLiteral("000000") : fornecedor,
                               QVariant(),
                               QVariant()};
    }
    TClientDataSet* tabela = nota_.MvLotesTmp();
    CriarTabelaLotesNota(*tabela, false);
    for (const QVariantList& linha : std::as_const(linhas))
        tabela->AppendRecord(linha);
}

// --- Keys ----------------------------------------------------------------

bool TFLancaLote::TeclaF2(int& Tecla)
{
    // Setting Tecla to 0 and returning true uses the key up even when the button is not available.
    // While the search is open the grid is hidden, so it must not be cleared.
    Tecla = 0;
    if (BtLimpar->isEnabled() && !PesquisaAberta())
        BtLimpar->click();
    return true;
}

bool TFLancaLote::TeclaF12(int& Tecla)
{
    Tecla = 0;
    // An open search has to be settled first, since its pick would still change a row.
    if (BtOk->isEnabled() && !PesquisaAberta())
        BtOk->click();
    return true;
}

bool TFLancaLote::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // Esc steps back one level: it closes the search first and leaves the dialog only on the next
    // press.
    if (PesquisaAberta()) {
        FecharPesquisa();
        return true;
    }
    if (BtSair->isEnabled())
        BtSair->click();
    return true;
}

bool TFLancaLote::FormKeyDown(QKeyEvent* Evento)
{
    QWidget* foco = focusWidget();
    const int tecla = Evento->key();
    // Enter means pick in this list but confirm in the lot grid, so the focus decides which one
    // runs.
    if (foco && (foco == GridPesq || GridPesq->isAncestorOf(foco))
        && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
        EscolherPesquisa();
        return true;
    }
    // The focus may be on the cell editor, a descendant of the grid, hence the ancestor test.
    if (foco && (foco == GridLote || GridLote->isAncestorOf(foco))) {
        UltimaTecla = CodigoTecla(Evento);
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // An open editor has to hand its text to the cell before GridLoteEnter reads it.
            PConfirmaEdicaoGrade(GridLote);
            try {
                GridLoteEnter();
            } catch (const std::exception& e) {
                // A quantity that does not read as a number ends the key.
                TMessageUtil::MostrarErro(QString::fromStdString(e.what()));
            }
            return true;
        }
        if (tecla == Qt::Key_Insert) {
            InserirLinha();
            return true;
        }
        // Deletes a row only with the focus on the grid itself; inside an editor, Delete removes a
        // character.
        if (tecla == Qt::Key_Delete && foco == GridLote) {
            PExcluiLinha();
            return true;
        }
    }
    return TFrmBasico::FormKeyDown(Evento);
}
