#pragma once

#include "core/screens/dialogo_teclas.h"

#include <QDate>

class QLineEdit;
class QPushButton;
class TNumEdit;

// "Créditamento ICMS OP": the reference month and the total ICMS of own
// operations an adjustment invoice credits.
class TFrmCreditamentoIcmsOp : public TDialogoTeclas {
    Q_OBJECT
public:
    explicit TFrmCreditamentoIcmsOp(QWidget* Dono = nullptr);

    // Offers Periodo (none when invalid) and TotalIcmsOp; after OK Periodo is
    // the first day of the month typed and TotalIcmsOp the total typed, and
    // the answer is true; otherwise both stay as they were.
    static bool InformarCreditamento(QDate& Periodo, double& TotalIcmsOp);

    QLineEdit* edtData;
    TNumEdit* edtTotalIcmsOp;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

    QDate Periodo() const { return periodo_; }

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    bool periodoEmBranco() const;
    bool verificaPeriodo();
    void btnOkClick();
    void btnCancelarClick();

    QDate periodo_;
};
