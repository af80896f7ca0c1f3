#pragma once

#include "core/screens/frm_basico.h"

#include <QDate>
#include <QMap>

class QLineEdit;
class QPushButton;
class QTableWidget;

// "Agenda - Cadastro de Compromissos": the logged user's notes of one day,
// one per hour from 06:00 to 20:00, and the day's reminder. The day is the
// one chosen on the agenda calendar; its notes are read whenever the window
// is activated for another day. Ok saves and closes; Sair and Esc close
// without saving.
class TFAgenda : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFAgenda(QWidget* Pai = nullptr);
    ~TFAgenda() override;

    void DefineDia(const QDate& Data);
    QDate Dia() const { return dia_; }
    // Reads the day's notes when they are not yet the loaded ones, and
    // writes the title.
    void FormActivate();
    void BtOkClick();

    QTableWidget* Grade() const { return grdAgenda; }

protected:
    bool event(QEvent* Evento) override;

private:
    QTableWidget* grdAgenda;
    QLineEdit* EdLembrete;
    QPushButton* BtOk;
    QPushButton* BtSair;
    QDate dia_;
    QDate carregado_;
    QMap<int, QString> gravadas_;
};
