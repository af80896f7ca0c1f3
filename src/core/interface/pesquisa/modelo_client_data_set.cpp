/*
 * Adapts an in-memory data set to Qt's table model. Nothing is cached: each request from the view
 * goes straight to the data set, and two of its signals tell the view when to ask again. The data
 * set is only pointed to, so it must outlive the model's use.
 */
#include "core/interface/pesquisa/modelo_client_data_set.h"

#include "core/interface/pesquisa/client_data_set.h"

ModeloClientDataSet::ModeloClientDataSet(TClientDataSet* DataSet, QObject* Dono)
    : QAbstractTableModel(Dono), dataSet_(DataSet)
{
    // The data has already been replaced when this signal arrives, so the empty reset just makes
    // views drop their old indexes and counts.
    connect(dataSet_, &TClientDataSet::dadosReiniciados, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(dataSet_, &TClientDataSet::linhaAlterada, this, [this](int linha) {
        emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
    });
}

int ModeloClientDataSet::rowCount(const QModelIndex& pai) const
{
    // A table has no child rows, so a valid parent gives 0.
    return pai.isValid() || !dataSet_->Active() ? 0 : dataSet_->RecordCount();
}

int ModeloClientDataSet::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : dataSet_->FieldCount();
}

QVariant ModeloClientDataSet::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || (papel != Qt::DisplayRole && papel != Qt::EditRole))
        return {};
    // Editing gets the raw value, display the formatted text.
    if (papel == Qt::EditRole)
        return dataSet_->ValorNaLinha(indice.row(), indice.column());
    return dataSet_->TextoNaLinha(indice.row(), indice.column());
}

QVariant ModeloClientDataSet::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < dataSet_->FieldCount())
        return dataSet_->Fields(secao).DisplayLabel.isEmpty() ? dataSet_->Fields(secao).FieldName()
                                                              : dataSet_->Fields(secao).DisplayLabel;
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}
