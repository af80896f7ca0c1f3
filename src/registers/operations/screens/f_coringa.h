#pragma once

#include "core/screens/frm_basico.h"

class QPushButton;
class QTimer;

// "Uso de coringas.": the help window of the accounting history register
// that names the wildcards a description may hold (each replaced, when the
// entries are posted, by a value the operation type's formulas give). It
// opens 10 pixels tall and unrolls 5 pixels every 5 ms until it is taller
// than 260; Esc or its button closes it.
class TFCoringa : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFCoringa(QWidget* Pai = nullptr);

    static constexpr int kAlturaInicial = 10;
    static constexpr int kAlturaFinal = 260;

    QPushButton* BtFechar;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void cresce();

    QTimer* timer_;
};
