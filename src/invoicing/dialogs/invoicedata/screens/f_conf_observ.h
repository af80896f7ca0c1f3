#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "Configurar campos de observação da NF.": the default observation and
// additional data of new invoices, written on OK.
class TFConfObserv : public QDialog {
    Q_OBJECT
public:
    explicit TFConfObserv(QWidget* Dono = nullptr);

    static void Executar();

    QPlainTextEdit* Observacao;
    QPlainTextEdit* DadosAdic;
    QPushButton* btOk;
    QPushButton* btCancel;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void confirma();
};
