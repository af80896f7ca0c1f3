#pragma once

#include "access/liberacao/screens/frm_senha_liberacao_base.h"
#include "core/interface/liberacoes/liberacao_gerente.h"

#include <QString>

// "Senha Alçada", the short form: one attempt to identify an active user by
// name and password, optionally a manager. Every refusal is told and closes
// the dialog; the caller decides whether to offer it again. A release also
// clears the pending customer fingerprint check.
class TFSenhaLiberacao : public TFrmSenhaLiberacaoBase {
    Q_OBJECT
public:
    explicit TFSenhaLiberacao(QWidget* Pai = nullptr);
    ~TFSenhaLiberacao() override;

    bool SomenteGerente = false;
    bool Liberado = false;
    QString UsuarioLiberacao;

    bool FValidaUsuario();
    void PConfirma();
    void BtOkClick() override;

    // The release that the rest of the program asks through
    // ILiberacaoGerente: a fresh dialog per request.
    static ILiberacaoGerente* Liberacao();

protected:
    void showEvent(QShowEvent* Evento) override;
    bool ValidaModo() override { return FValidaUsuario(); }
    void PConfirmaLiberacao() override { PConfirma(); }
    bool SomenteGerentesNaBiometria() const override { return SomenteGerente; }
};
