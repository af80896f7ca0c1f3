#pragma once

#include "core/screens/frm_basico.h"

#include <QPointer>

class QPushButton;
class TFAgenda;
class TPainelCalendario;

// "Agenda ": the month calendar of the user's agenda, from today. A
// double-click (or Enter) on a day opens that day's notes (TFAgenda), one
// window reused while open; closing the calendar closes it too.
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
    bool TeclaF6(int& Tecla) override;

protected:
    void closeEvent(QCloseEvent* Evento) override;

private:
    void imprimir();

    TPainelCalendario* painel_;
    QPushButton* BtImprimir;
    QPushButton* BtSair;
    QPointer<TFAgenda> agenda_;
};
