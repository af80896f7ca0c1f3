#pragma once

#include "core/screens/frm_basico.h"

class QPushButton;
class QTextEdit;

// "Consulta CDC": a text of the card library too long for a message box,
// read in a fixed-width font and closed with OK (F4).
class TFInfConsultaCDC : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFInfConsultaCDC(QWidget* Pai = nullptr);

    void PExecuta(const QString& Texto);

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;

private:
    QTextEdit* Mensagem;
    QPushButton* BtOk;
};
