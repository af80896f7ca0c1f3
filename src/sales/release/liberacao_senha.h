#pragma once

#include <QString>

class ILiberacaoPedido;

// What "Informa a senha" decides, without its window: the release by the
// release password of the register parameters (PARACAD.SenhaLib), or by a
// request that a manager approves at another station. The requests are
// written and looked up through the screen that asked for the release
// (Liberacao, not owned); without one only the password releases. The
// release flag of that screen is lowered when the dialog starts and raised
// when it grants the release.
class TLiberacaoSenha {
public:
    TLiberacaoSenha(const QString& CodSenha, ILiberacaoPedido* Liberacao);

    // The reason code of the release ("05", "08", "10", ...).
    const QString& CodSenha() const { return codSenha_; }
    // "S" once this dialog has written a request.
    const QString& SolicitouLiberacao() const { return solicitouLiberacao_; }
    // The text under the password: the number of the request written.
    const QString& LbSenha() const { return lbSenha_; }
    // Whether the release was granted.
    bool Liberado() const { return liberado_; }

    // "&Ok" with the password typed: an approval of the request releases,
    // else the password; a wrong one shows "Senha inválida.". True when the
    // dialog is to close.
    bool BtOkClick(const QString& Digitada);
    // "Soli&cita liberação": writes the request (once per dialog) and looks
    // for its approval at once. True when that released and the dialog is to
    // close. A failure to write raises with the request's error text.
    bool BtLiberacaoClick(const QString& Digitada);

private:
    void PValidaSenha();
    bool ChecaLibRemota(const QString& Digitada);
    bool senhaConfere(const QString& Digitada) const;
    void liberar();

    QString codSenha_;
    ILiberacaoPedido* liberacao_;
    QString solicitouLiberacao_;
    QString lbSenha_;
    bool liberadoRemoto_ = false;
    bool liberado_ = false;
};
