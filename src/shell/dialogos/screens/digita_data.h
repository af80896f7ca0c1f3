#pragma once

#include "core/screens/frm_basico.h"

#include <QPointer>
#include <QString>

class QLineEdit;
class QPushButton;

// The period the user confirmed in the period dialog ("dd/mm/yyyy"); both
// emptied when the dialog is created and when it is cancelled.
QString& DataIniPeriodo();
QString& DataFimPeriodo();

// "Digite um período": asks for a start and an end date. An empty start
// means 01/01/1950, an empty end 31/12/2099. Modal; frees itself when closed.
class TFDigitaData : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFDigitaData(QWidget* Pai = nullptr);
    ~TFDigitaData() override;

    // The dialog held while open (empty otherwise).
    static QPointer<TFDigitaData>& Instancia();
    // Creates the dialog when none is open and shows it modally; the answer
    // is in DataIniPeriodo() and DataFimPeriodo().
    static void Executa(QWidget* Pai = nullptr);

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
};
