#pragma once

#include <QFrame>
#include <QString>

class QPushButton;

// A one-button frame that opens the training video registered for a form
// (VIDEOS_TREINAMENTO by the form's name), with the hint the form gives.
class TFrameUnivTreinamento : public QFrame {
    Q_OBJECT
public:
    explicit TFrameUnivTreinamento(QWidget* Dono = nullptr);
    ~TFrameUnivTreinamento() override;

    // The form whose video the button opens and the button's hint.
    virtual void Configura(const QString& NomeForm, const QString& Dica);
    // The video's address opened on the desktop; a missing or failing one
    // is told.
    void btnUnivTreinamentoClick();

    QPushButton* btnUnivTreinamento;

private:
    QString nomeForm_;
};
