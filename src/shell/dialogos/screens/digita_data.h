#pragma once

#include "core/screens/frm_basico.h"

#include <QPointer>
#include <QString>

class QLineEdit;
class QPushButton;

// The period the user confirmed in the period dialog ("dd/mm/yyyy"), held by
// the caller that asks for it; both emptied when the dialog is created and
// when it is cancelled.
struct TPeriodoDigitado {
    QString DataIni;
    QString DataFim;
};

// "Digite um período": asks for a start and an end date. An empty start
// means 01/01/1950, an empty end 31/12/2099. Modal; frees itself when closed.
class TFDigitaData : public TFrmBasico {
    Q_OBJECT
public:
    // Periodo: where the answer goes (not owned; must outlive the dialog).
    explicit TFDigitaData(TPeriodoDigitado& Periodo, QWidget* Pai = nullptr);
    ~TFDigitaData() override;

    // The dialog held while open (empty otherwise).
    static QPointer<TFDigitaData>& Instancia();
    // Creates the dialog when none is open and shows it modally; the answer
    // is in Periodo.
    static void Executa(TPeriodoDigitado& Periodo, QWidget* Pai = nullptr);

    bool ValidaDataIni();
    // The start checked first, then the end and the order of the two.
    bool ValidaDataFim();
    void Ok();
    void Cancelar();

    QLineEdit* edtDataIni;
    QLineEdit* edtDataFim;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

    // Closing lets go of the dialog held: the next period asked makes a new
    // one.
    void done(int Resultado) override;

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;

private:
    TPeriodoDigitado* periodo_;
};
