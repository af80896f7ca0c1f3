#pragma once

#include "access/liberacao/screens/frm_senha_liberacao_base.h"

#include <QString>

// "Senha Alçada": a second person, normally a manager, authorises an
// operation that the logged user may not finish alone. The caller sets the
// mode, shows the dialog and reads Liberado and UsuarioLiberacao; the dialog
// records nothing itself. Refusals keep it open for another try.
//
// Modes: with Permissao set (SolicitaPermissao), the authoriser must hold
// that right; with TipoLiberacao "V" (sale closing), a manager or a user who
// may release exchanges; with DevolucaoDiferenca (purchase return), a
// manager or a user allowed returns with a financial difference; otherwise
// a manager, unless DispensaGerente.
class TFSenhaAlcada : public TFrmSenhaLiberacaoBase {
    Q_OBJECT
public:
    explicit TFSenhaAlcada(QWidget* Pai = nullptr);
    ~TFSenhaAlcada() override;

    QString Permissao;
    QString TipoLiberacao;
    bool DevolucaoDiferenca = false;
    bool DispensaGerente = false;
    bool Liberado = false;
    QString UsuarioLiberacao;

    // Stores the right, captions the dialog "Senha de autorização" when it
    // names one, and shows the dialog modally.
    void SolicitaPermissao(const QString& Direito);
    // Shows the dialog modally in the mode set.
    void Mostrar();

    bool FValidaAlcada();
    bool FValidaPermissao();
    void PConfirma();
    void BtOkClick() override;

protected:
    void showEvent(QShowEvent* Evento) override;
    bool ValidaModo() override;
    void PConfirmaLiberacao() override { PConfirma(); }
    bool SomenteGerentesNaBiometria() const override { return DispensaGerente; }

private:
    // The authoriser's row, active flag (not in the right mode), password
    // and authority; false after the message and focus of the failure.
    bool confereUsuarioESenha(bool ModoDireito);

};
