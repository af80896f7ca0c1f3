#pragma once

#include "core/screens/frm_basico.h"

#include <QString>
#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;

// A message with up to four buttons whose captions the caller chooses. The
// answer is the place in the caller's list of the button pressed (0 to 3),
// 4 when the window closed without one.
class TfrmModalMensagemGenerica : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmModalMensagemGenerica(QWidget* Pai = nullptr);
    ~TfrmModalMensagemGenerica() override;

    // Shows Mensagem with the first four captions of Botoes (an empty or
    // missing one hides its button), then focuses Controle when given and
    // able to take the focus; the answer as above.
    static int Exibir(const QString& Mensagem, const QStringList& Botoes, QWidget* Controle = nullptr);
    // Makes this window the exchange screens' generic message.
    static void Registrar();

    // Fills the message and the buttons, centred, without showing them.
    void Preparar(const QString& Mensagem, const QStringList& Botoes);
    int Resposta = 4;

    void FormCreate();
    void FormShow();
    void btnPersonalizado1Click();
    void btnPersonalizado2Click();
    void btnPersonalizado3Click();
    void btnPersonalizado4Click();

    QFrame* pnlMensagem;
    QLabel* lblMensagem;
    QFrame* pnlBotoes;
    QPushButton* btnPersonalizado1;
    QPushButton* btnPersonalizado2;
    QPushButton* btnPersonalizado3;
    QPushButton* btnPersonalizado4;

    bool TeclaEsc(int& Tecla) override;

private:
    void responde(int Indice);
};
