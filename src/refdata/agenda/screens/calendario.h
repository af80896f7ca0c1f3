#pragma once

#include "core/screens/frm_basico.h"

class TPainelCalendario;

// "Calendário": a month calendar stepped by month and year; Esc closes.
class TFCalendario : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFCalendario(QWidget* Pai = nullptr);
    TPainelCalendario* Painel() const { return painel_; }

private:
    TPainelCalendario* painel_;
};
