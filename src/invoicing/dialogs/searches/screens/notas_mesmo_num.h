#pragma once

#include "invoicing/documents/notas_mesmo_num_bo.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

// "Relação de notas fiscais de mesmo número": the entry invoices that share
// the supplier number typed, one per row; OK, a double click or Enter in the
// grid takes the current row, "Cancelar" or Escape takes none.
class TNotasMesmoNum : public QDialog {
    Q_OBJECT
public:
    explicit TNotasMesmoNum(const QList<TNotaMesmoNumero>& Notas, QWidget* Dono = nullptr);

    // Registers the window as the choice the invoice lookups open.
    static void Registrar();
    // Shows it modally: the index of the chosen row, none when cancelled.
    static std::optional<int> Executar(const QList<TNotaMesmoNumero>& Notas);

    QTableWidget* DbGridNotas;
    QPushButton* BtOK;
    QPushButton* BtCancelar;

    // The chosen row (-1 before a choice).
    int Escolhida() const { return escolhida_; }

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void BtOKClick();

    int escolhida_ = -1;
};
