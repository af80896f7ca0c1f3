#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Agendar atualização de versão": the user who refused an offered update
// picks the date and time at which the update server runs it by itself.
class TfrmAgendarAtualizacao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAgendarAtualizacao(QWidget* parent = nullptr);
    ~TfrmAgendarAtualizacao() override;

    // Creates the form, shows it modally and frees it.
    static void Executar(QWidget* parent);

    bool FValidaDataAgendamento();
    bool FValidaHoraAgendamento();
    // "Agendar": both checks, the write, the confirmation, and the close.
    void btnAgendarClick();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QLineEdit* edtDataAgendamento;
    QLineEdit* edtHoraAgendamento;
    QPushButton* btnAgendar;
    QPushButton* btnCancelar;
};
