#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// "Alerta": the city hall refused a service invoice because the ISS rate of
// its activity differs from the rate the municipality allows. The caller
// sets Modo ("DT", "DF" or empty) before showing it; the mode is emptied by
// each showing.
class TFAlertaAliq : public QDialog {
    Q_OBJECT
public:
    explicit TFAlertaAliq(QWidget* Dono = nullptr);

    // Shows the alert of that mode modally.
    static void Mostrar(const QString& Modo);

    QString Modo;
    QLabel* Label1;
    QLineEdit* Edit1;  // the rate table's address; a click opens it
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* Evento) override;
};
