#pragma once

#include <QAbstractTableModel>

class TClientDataSet;

// Shows an in-memory data set in a grid: one column per field (titled with
// its DisplayLabel, else its name), one row per record in the data set's
// active order, cells showing the fields' display text. Follows the data
// set's changes.
class ModeloClientDataSet : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloClientDataSet(TClientDataSet* DataSet, QObject* Dono = nullptr);

    TClientDataSet* DataSet() const { return dataSet_; }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

private:
    TClientDataSet* dataSet_;
};
