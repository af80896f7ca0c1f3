/*
 * Lists the transfers held by the rules object bo_, one check box per row, with the items of the
 * current row below. The marks live in bo_: a toggle or a menu choice changes them there, and
 * mostraLista then redraws rows, totals and items from it. The constructor already loads the list,
 * so ImportaTransferencia can tell an empty one before a window opens. Once the dialog is
 * accepted, bo_ is asked which transfer counts, and its document and items are copied into the
 * result.
 */
#include "invoicing/entrydialogs/imports/screens/f_importar_estoque_transito.h"

#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/formato_br.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace transitoTelaDetalhe {

// The number of titles fixes the number of columns; the grid starts without rows and the callers
// set the row count when they fill it.
QTableWidget* grade(QWidget* Dono, const QStringList& Titulos)
{
    auto* g = new QTableWidget(0, static_cast<int>(Titulos.size()), Dono);
    g->setHorizontalHeaderLabels(Titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QString inteiro(int Valor) { return formatoBR::numero(Valor, 0); }

}  // namespace transitoTelaDetalhe

using namespace transitoTelaDetalhe;

TFImportarEstoqueTransito::TFImportarEstoqueTransito(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                     QWidget* Dono)
    : QDialog(Dono), bo_(Conexao, CodEmpresa)
{
    setObjectName(u"FImportarEstoqueTransito"_s);
    setWindowTitle(u"Importa Transferência com Estoque em Trânsito"_s);
    resize(720, 480);
    auto* layout = new QVBoxLayout(this);
    GridEstoqueTransferencia =
        grade(this, {u""_s, u"Documento"_s, u"Data Transferência"_s, u"Empresa Origem"_s, u"Empresa Destino"_s});
    GridEstoqueTransferencia->setObjectName(u"GridEstoqueTransferencia"_s);
    GridEstoqueTransferencia->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sees Space before the grid does, which would otherwise handle the key itself.
    GridEstoqueTransferencia->installEventFilter(this);
    layout->addWidget(GridEstoqueTransferencia, 2);
    auto* totais = new QHBoxLayout;
    totais->addWidget(new QLabel(u"Total registros..:"_s, this));
    LblTotalReg = new QLabel(this);
    totais->addWidget(LblTotalReg);
    totais->addWidget(new QLabel(u"Total marcado....:"_s, this));
    LblTotalMarcado = new QLabel(this);
    totais->addWidget(LblTotalMarcado);
    totais->addStretch();
    layout->addLayout(totais);
    GridItens = grade(this, {u"Produto"_s, u"Descrição"_s, u"Quantidade"_s});
    GridItens->setObjectName(u"GridItens"_s);
    layout->addWidget(GridItens, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtExportar = new QPushButton(u"&Exportar"_s, this);
    BtExportar->setToolTip(u"Exportar os itens dos  documentos marcardos (Alt + E)"_s);
    BtSair = new QPushButton(u"&Sair"_s, this);
    BtSair->setToolTip(u"Fechar (Alt+S)"_s);
    botoes->addWidget(BtExportar);
    botoes->addWidget(BtSair);
    layout->addLayout(botoes);

    connect(BtExportar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    // The row sent by the signal is not needed: the double click has already made its cell the
    // current one, and AlternaAtual reads that.
    connect(GridEstoqueTransferencia, &QTableWidget::cellDoubleClicked, this, [this] { AlternaAtual(); });
    connect(GridEstoqueTransferencia, &QTableWidget::currentCellChanged, this, [this] { mostraItens(); });
    connect(GridEstoqueTransferencia, &QWidget::customContextMenuRequested, this,
            &TFImportarEstoqueTransito::menuLista);
    // Loading comes last because mostraLista writes into both grids, the labels and the button,
    // which must exist by then.
    bo_.Carrega();
    mostraLista();
}

void TFImportarEstoqueTransito::mostraLista()
{
    const auto& lista = bo_.Transferencias();
    // Setting the current cell below would emit currentCellChanged and fill the items grid once
    // more; with the signals blocked, mostraItens runs once, at the end.
    const QSignalBlocker bloqueio(GridEstoqueTransferencia);
    GridEstoqueTransferencia->setRowCount(static_cast<int>(lista.size()));
    for (int i = 0; i < lista.size(); ++i) {
        const auto& t = lista[i];
        const QStringList valores = {t.Marcado ? u"S"_s : u"N"_s, t.Documento, t.DataTransferencia.toString(u"dd/MM/yyyy"_s),
                                     t.EmpOrigem, t.EmpDestino};
        for (int c = 0; c < valores.size(); ++c) {
            // Cells are created on the first draw and reused afterwards, so a redraw after a
            // toggle keeps the current row.
            auto* celula = GridEstoqueTransferencia->item(i, c);
            if (!celula) {
                celula = new QTableWidgetItem;
                GridEstoqueTransferencia->setItem(i, c, celula);
            }
            // Column 0 shows a check box without text. The "S" or "N" in valores just keeps the
            // list positions equal to the column numbers.
            celula->setText(c == 0 ? QString() : valores[c]);
            if (c == 0)
                celula->setCheckState(t.Marcado ? Qt::Checked : Qt::Unchecked);
        }
    }
    // Row 0 becomes current when no row is yet, so the items grid has a transfer to show from the
    // start.
    if (!lista.isEmpty() && GridEstoqueTransferencia->currentRow() < 0)
        GridEstoqueTransferencia->setCurrentCell(0, 1);
    atualizaTotais();
    mostraItens();
}

void TFImportarEstoqueTransito::mostraItens()
{
    const int linha = GridEstoqueTransferencia->currentRow();
    const auto& lista = bo_.Transferencias();
    // Grid row and list position are the same number, as this grid is not sorted. Without a
    // current row (-1) the empty list clears the items grid.
    const QList<TImportaEstoqueTransitoBO::TItem> itens =
        linha >= 0 && linha < lista.size() ? bo_.Itens(lista[linha].Documento) : QList<TImportaEstoqueTransitoBO::TItem>{};
    GridItens->setRowCount(static_cast<int>(itens.size()));
    for (int i = 0; i < itens.size(); ++i) {
        // setItem deletes the cell it replaces, so new cells on each change of row do not pile up.
        GridItens->setItem(i, 0, new QTableWidgetItem(itens[i].CodProd));
        GridItens->setItem(i, 1, new QTableWidgetItem(itens[i].Descricao));
        GridItens->setItem(i, 2, new QTableWidgetItem(formatoBR::numero(itens[i].Quantidade, 2)));
    }
}

void TFImportarEstoqueTransito::atualizaTotais()
{
    LblTotalReg->setText(inteiro(static_cast<int>(bo_.Transferencias().size())));
    LblTotalMarcado->setText(inteiro(bo_.TotalMarcado()));
    // Exporting needs at least one mark; the button follows the count after each redraw.
    BtExportar->setEnabled(bo_.TotalMarcado() > 0);
}

void TFImportarEstoqueTransito::AlternaAtual()
{
    // The row is -1 when nothing is current; the redraw depends on AlternaMarcador reporting a
    // change.
    if (bo_.AlternaMarcador(GridEstoqueTransferencia->currentRow()))
        mostraLista();
}

void TFImportarEstoqueTransito::menuLista(const QPoint& Ponto)
{
    QMenu menu(this);
    const int total = static_cast<int>(bo_.Transferencias().size());
    QAction* marcar = menu.addAction(u"Marcar todos"_s);
    QAction* desmarcar = menu.addAction(u"Desmarcar todos"_s);
    marcar->setEnabled(total > 0 && bo_.TotalMarcado() < total);
    desmarcar->setEnabled(total > 0 && bo_.TotalMarcado() > 0);
    // The point comes in viewport coordinates, hence the mapping through the viewport. Leaving the
    // menu without a choice gives null, which matches neither action.
    QAction* escolha = menu.exec(GridEstoqueTransferencia->viewport()->mapToGlobal(Ponto));
    if (escolha == marcar)
        bo_.MarcarTodos();
    else if (escolha == desmarcar)
        bo_.DesmarcarTodos();
    mostraLista();
}

bool TFImportarEstoqueTransito::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == GridEstoqueTransferencia && Evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Space) {
        AlternaAtual();
        // Returning true ends the key here, so the grid does not act on it a second time.
        return true;
    }
    return QDialog::eventFilter(Objeto, Evento);
}

std::optional<IDialogosDigEmNf::TTransferenciaImportada>
TFImportarEstoqueTransito::ImportaTransferencia(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    TFImportarEstoqueTransito tela(Conexao, CodEmpresa);
    if (tela.bo_.Transferencias().isEmpty()) {
        TMessageUtil::MostrarInformacao(u"Para os filtros indicados não foram encontrados registros na base de dados."_s);
        return std::nullopt;
    }
    if (dialogoModal::executar(tela) != QDialog::Accepted)
        return std::nullopt;
    // The answer is a position in Transferencias(), not a document number; a negative one ends the
    // import without a result.
    const int escolhida = tela.bo_.Escolhida(tela.GridEstoqueTransferencia->currentRow());
    if (escolhida < 0)
        return std::nullopt;
    IDialogosDigEmNf::TTransferenciaImportada r;
    r.Documento = tela.bo_.Transferencias()[escolhida].Documento;
    // This is the branch the caller passed, not the origin or destination shown in the grid.
    r.CodEmpresa = CodEmpresa;
    for (const auto& i : tela.bo_.Itens(r.Documento))
        r.Itens.append({i.CodProd, i.Descricao, i.Quantidade});
    return r;
}
