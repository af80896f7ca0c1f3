#pragma once

#include "core/screens/frm_basico.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TCadusua;
class TColecaoUsuarioBiometrico;
class TSenhaBiometrica;

// The common body of the release dialogs in which a second person types his
// user name and password: the two boxes, "&Ok" and "&Cancelar", and the keys
// they share: Enter moves on, Up moves back, Esc clears the boxes when either
// holds text and otherwise closes. The dialog belongs to its caller, who
// reads the outcome after the modal show.
//
// The dialogs with a fingerprint path add the reader panel under the
// buttons: shown only while the session's reader works, it asks the reader
// for a reading and identifies the finger among the users whose three
// templates are filled. An identified user goes through the same checks as
// a typed one, except the password: the stored form is a one-way hash, and
// the finger stands for it.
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

    // The reader panel: started when the dialog is shown; reactivated with
    // F2 (or its button) while it is shown; PIdentificaDigital runs after
    // each reading.
    void PAtivaLeitor();
    void PReativaLeitor();
    void PIdentificaDigital(const QString& Mensagem);

    void done(int Resultado) override;

protected:
    TFrmSenhaLiberacaoBase(QWidget* Pai, const QString& Nome, const QString& Titulo, bool ComLeitor);

    bool TeclaEsc(int& Tecla) override;
    bool TeclaF2(int& Tecla) override;
    // Clears both boxes and puts the cursor in the user box.
    void LimpaCampos();
    // The user named in the user box; null after the failure's message (an
    // unknown user also clears the box). Foco: where the message leaves the
    // cursor (none: nullptr).
    std::unique_ptr<TCadusua> BuscaUsuarioInformado(QWidget* Foco);
    // Whether the password typed (or the finger read) identifies the user;
    // a wrong password is cleared after "Senha inválida!".
    bool ConfereSenha(const TCadusua& Usuario, QWidget* Foco);

    // What differs between the dialogs with a reader: the validation in
    // force and the release; whether only managers are fingerprint
    // candidates; whether the reactivation hides the status text; whether
    // closing also ends the reader's pending operation.
    virtual bool ValidaModo() { return false; }
    virtual void PConfirmaLiberacao() {}
    virtual bool SomenteGerentesNaBiometria() const { return false; }
    bool OcultaStatusAoReativar = false;
    bool LimpaOperacaoAoFechar = false;

    // Set while a finger identified the user: the validations then leave
    // the password alone.
    bool IdentificadoPelaDigital = false;

    // The installation's reader model (PARACAD.ModeloLeitorDigital, trimmed;
    // empty: no reader), read when the dialog is made.
    QString ModeloLeitor;

private:
    void iniciaLeitor(TSenhaBiometrica& Leitor);
    void desligaLeitor();

    std::unique_ptr<TColecaoUsuarioBiometrico> candidatos_;
    bool leitorLigado_ = false;
};
