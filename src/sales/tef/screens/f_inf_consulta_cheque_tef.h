#pragma once

#include "core/screens/frm_basico.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

// "Consulta de Cheques - TEF Dedicado": the data of a typed cheque for the
// card library's consultation. Each field is filled with zeros on the left
// to its width when it is left. Results: 1 OK, 2 cancel, 4 back.
class TFInfConsultaChequeTEF : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFInfConsultaChequeTEF(QWidget* Pai = nullptr);

    // Shows the form modally; answers its modal result and, with OK, the
    // cheque in Resposta ("0:" and the fields written together).
    int FExecuta(const QString& Titulo, QString& Resposta);

protected:
    bool TeclaEsc(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    QLabel* LbTitulo;
    QList<QLineEdit*> campos_;  // in tab order, as consultaChequeTef::Campos
    QPushButton* BtOk;
    QPushButton* BtCanc;
    QPushButton* BtVoltar;
};
