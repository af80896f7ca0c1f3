#pragma once

#include <QDialog>

class QLineEdit;

// The box that asks how many copies of an order to print when neither the
// layout nor the caller gives a number: "No. Vias: " with "1" offered.
class TDlgViasPedido : public QDialog {
    Q_OBJECT
public:
    explicit TDlgViasPedido(QWidget* Pai = nullptr);

    QLineEdit* EdVias() const { return edVias_; }

    // Makes this box the order print's question for the number of copies.
    static void Registrar();

private:
    QLineEdit* edVias_;
};
