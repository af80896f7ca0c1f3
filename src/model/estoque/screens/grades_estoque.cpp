#include "model/estoque/screens/grades_estoque.h"

#include "core/interface/client_data_set.h"

#include <QHeaderView>
#include <QItemSelectionModel>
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
    QObject::connect(Grade->selectionModel(), &QItemSelectionModel::currentChanged, Dono,
                     [DataSet, seguindo, ColunaEscolhida](const QModelIndex& Atual) {
                         if (!Atual.isValid() || *seguindo)
                             return;
                         if (DataSet->Active() && DataSet->RecNo() != Atual.row() + 1)
                             DataSet->SetRecNo(Atual.row() + 1);
                         ColunaEscolhida(Atual.column());
                     });
    QObject::connect(DataSet, &TClientDataSet::cursorMovido, Dono, [Grade, seguindo, Coluna](int Linha) {
        if (Linha < 0 || Grade->currentIndex().row() == Linha)
            return;
        *seguindo = true;
        Grade->setCurrentIndex(Grade->model()->index(Linha, std::max(0, Coluna())));
        *seguindo = false;
    });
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
