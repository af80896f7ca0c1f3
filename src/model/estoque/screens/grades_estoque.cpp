/*
 * Keeps a lot grid and its data set on the same row in both directions, and gives the stock
 * dialogs' list grids and button rows a common setup. The lot helpers need the grid's model to be
 * set first, since they use its selection model, columns or indexes. Grid rows count from zero and
 * RecNo from one, so the code shifts by one between them.
 */
#include "model/estoque/screens/grades_estoque.h"

#include "core/interface/pesquisa/client_data_set.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>
#include <memory>

void LigarGradeLotes(QTableView* Grade, TClientDataSet* DataSet, QObject* Dono, std::function<int()> Coluna,
                     std::function<void(int)> ColunaEscolhida)
{
    // While the grid follows the cursor, its own cell change is no choice
    // of the clerk's.
    auto seguindo = std::make_shared<bool>(false);
    // Row 4 of the grid is RecNo 5. Moving to another column of the same row leaves the cursor
    // alone but still reports the column. The connection belongs to the current selection model,
    // so giving the grid another model later would drop it.
    QObject::connect(Grade->selectionModel(), &QItemSelectionModel::currentChanged, Dono,
                     [DataSet, seguindo, ColunaEscolhida](const QModelIndex& Atual) {
                         if (!Atual.isValid() || *seguindo)
                             return;
                         if (DataSet->Active() && DataSet->RecNo() != Atual.row() + 1)
                             DataSet->SetRecNo(Atual.row() + 1);
                         ColunaEscolhida(Atual.column());
                     });
    // Linha is a grid row, counted from zero. When the move began with a click, the grid is
    // already on that row and the test below ends the round trip.
    QObject::connect(DataSet, &TClientDataSet::cursorMovido, Dono, [Grade, seguindo, Coluna](int Linha) {
        if (Linha < 0 || Grade->currentIndex().row() == Linha)
            return;
        *seguindo = true;
        Grade->setCurrentIndex(Grade->model()->index(Linha, std::max(0, Coluna())));
        *seguindo = false;
    });
}

void PrepararGradeLotes(QTableView* Grade, int PrimeiraOculta)
{
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    Grade->setTabKeyNavigation(false);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Reads the column count now, so columns added to the model later stay visible.
    for (int c = PrimeiraOculta; c < Grade->model()->columnCount(); ++c)
        Grade->setColumnHidden(c, true);
}

void PosicionarGradeLotes(QTableView* Grade, TClientDataSet* DataSet, int Coluna)
{
    const int linha = std::max(0, DataSet->RecNo() - 1);
    if (Grade->currentIndex().row() != linha || Grade->currentIndex().column() != Coluna)
        Grade->setCurrentIndex(Grade->model()->index(linha, Coluna));
}

void FormatarDatasLotes(TClientDataSet* DataSet)
{
    for (const char* nome : {"Dt_Fabricacao", "Dt_Validade"}) {
        // Changes the displayed text alone; the field keeps its date value.
        DataSet->FieldByName(QLatin1String(nome)).OnGetText = [](TCampoMemoria& Campo, QString& Texto, bool) {
            const QDateTime d = Campo.Value().toDateTime();
            Texto = d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        };
    }
}

QHBoxLayout* LinhaBotoesDialogo(QPushButton* Acao, QPushButton* Ok, QPushButton* Cancelar)
{
    // Returned without a parent: the caller has to add it to its own layout, which then owns it.
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {Acao, Ok, Cancelar})
        b->setAutoDefault(false);
    botoes->addWidget(Acao);
    botoes->addStretch();
    botoes->addWidget(Ok);
    botoes->addWidget(Cancelar);
    return botoes;
}

void PrepararGradeLista(QTableWidget* Grade)
{
    QFont fonte = Grade->horizontalHeader()->font();
    fonte.setBold(true);
    Grade->horizontalHeader()->setFont(fonte);
    Grade->verticalHeader()->hide();
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
}

QString TextoCelula(const QTableWidget* Grade, int Linha, int Coluna)
{
    const QTableWidgetItem* item = Grade->item(Linha, Coluna);
    return item ? item->text() : QString();
}

void DefinirTextoCelula(QTableWidget* Grade, int Linha, int Coluna, const QString& Texto, Qt::Alignment Alinhamento)
{
    // An existing item is reused, so its alignment and flags survive a new text.
    if (QTableWidgetItem* item = Grade->item(Linha, Coluna)) {
        item->setText(Texto);
        return;
    }
    auto* item = new QTableWidgetItem(Texto);
    if (Alinhamento)
        item->setTextAlignment(Alinhamento);
    Grade->setItem(Linha, Coluna, item);
}

