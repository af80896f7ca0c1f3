#pragma once

#include <QDateTime>
#include <QDialog>

class QPushButton;
class QTableWidget;

// "Pedidos Não Faturados": read-only, the customer's orders of the period
// that wait for billing, with their values.
class TFPedidosNaoFat : public QDialog {
    Q_OBJECT
public:
    TFPedidosNaoFat(const QString& CodCliente, const QDateTime& DataIni, const QDateTime& DataFim,
                    QWidget* Dono = nullptr);

    // Shows it modally for the customer and period of the several-orders
    // screen.
    static void Executar(const QString& CodCliente, const QDateTime& DataIni, const QDateTime& DataFim);

    QTableWidget* GridPedidos;
    QPushButton* BtOk;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    QString codCliente_;
    QDateTime dataIni_, dataFim_;
};
