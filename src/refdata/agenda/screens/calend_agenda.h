#pragma once

#include "core/screens/frm_basico.h"

#include <QList>
#include <QPointer>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TFAgenda;
class TPainelCalendario;

// "Agenda ": the month calendar of the user's agenda, from today. A
// double-click (or Enter) on a day opens that day's notes (TFAgenda), one
// window reused while open; closing the calendar closes it too. " &Imprimir
// Agenda- F6" puts the print panel in the calendar's place: a period, the
// hours to print and whether each day takes a page of its own.
class TFCalendAgenda : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFCalendAgenda(QWidget* Pai = nullptr);
    ~TFCalendAgenda() override;

    // Opens the day window on the day chosen.
    void AbreDia();
    TFAgenda* Dia() const;
    TPainelCalendario* Painel() const { return painel_; }

    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;
    bool TeclaF6(int& Tecla) override;

    // " &Imprimir Agenda- F6": the print panel in the calendar's place.
    void BtImprimirClick();
    // The panel's Imprimir and Cancelar.
    void btnImprimirAgendaClick();
    void btnCancelarImpressaoClick();
    // Leaving a date of the period with Enter.
    bool DataExit(QLineEdit* Data);

protected:
    void closeEvent(QCloseEvent* Evento) override;

private:
    QList<int> horasMarcadas() const;

    TPainelCalendario* painel_;
    QPushButton* BtImprimir;
    QPushButton* BtSair;
    QGroupBox* PnlImpressao;
    QLineEdit* edtDataIni;
    QLineEdit* edtDataFim;
    QList<QCheckBox*> horas_;
    QCheckBox* chkMarcarTodos;
    QCheckBox* chkUmDiaPorPagina;
    QPushButton* btnImprimirAgenda;
    QPushButton* btnCancelarImpressao;
    QPointer<TFAgenda> agenda_;
};
