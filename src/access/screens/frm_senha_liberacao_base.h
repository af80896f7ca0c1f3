#pragma once

#include "core/screens/frm_basico.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The common body of the release dialogs in which a second person types his
// user name and password: the two boxes, "&Ok" and "&Cancelar", the reader
// panel under the buttons (hidden while no fingerprint reader is in use),
// and the keys they share: Enter moves on, Up moves back, Esc clears the
// boxes when either holds text and otherwise closes. The dialog belongs to
// its caller, who reads the outcome after the modal show.
class TFrmSenhaLiberacaoBase : public TFrmBasico {
    Q_OBJECT
public:
    ~TFrmSenhaLiberacaoBase() override;

    QLineEdit* EdUsuario;
    QLineEdit* EdSenha;
    QPushButton* BtOk;
    QPushButton* BtCancelar;
    // Absent in the dialogs without a fingerprint path.
    QWidget* PanelBiometria = nullptr;
    QLabel* lbMensagemSenhaBiometrica = nullptr;
    QLabel* LbAguardaLeitor = nullptr;
    QPushButton* BtReativarLeitor = nullptr;

    // The OK button.
    virtual void BtOkClick() = 0;

protected:
    TFrmSenhaLiberacaoBase(QWidget* Pai, const QString& Nome, const QString& Titulo, bool ComLeitor);

    bool TeclaEsc(int& Tecla) override;
    // Esc on empty boxes: the dialog ends without release.
    virtual void EscSemTexto();
    // Clears both boxes and puts the cursor in the user box.
    void LimpaCampos();
    // The reader's reactivation (F2 or its button): "Aguarde..." while it
    // runs, the focus back on the user box afterwards. OcultaStatus hides the
    // status text meanwhile.
    void ReativaLeitor(bool OcultaStatus);
    // F2 reactivates the reader while its panel is shown.
    bool TeclaF2(int& Tecla) override;
    virtual void PReativaLeitor() = 0;

    // The installation's reader model (PARACAD.ModeloLeitorDigital, trimmed;
    // empty: no reader), read when the dialog is made.
    QString ModeloLeitor;
};
