#pragma once

#include "access/liberacao/screens/frm_senha_liberacao_base.h"
#include "core/interface/liberacoes/liberacao_parametro.h"

// "Senha de Alçada": before a settings screen saves, an active manager types
// his name and password; when the caller asks, the release is recorded in
// MOVLOG. Whether recording callers ask at all is the installation's choice
// (PARACAD.SolicitaSenhaAlcadaParametros "S"). Refusals keep the dialog open
// for another try. There is no fingerprint path.
class TFSenhaLParam : public TFrmSenhaLiberacaoBase {
    Q_OBJECT
public:
    explicit TFSenhaLParam(QWidget* Pai = nullptr);
    ~TFSenhaLParam() override;

    // With Registrar, true at once when the installation does not ask;
    // otherwise the dialog is shown and the answer is whether it was
    // released (recorded with Registrar).
    bool FLiberaParametro(const QString& Descricao, bool Registrar);
    // The administrator alone: "ADMIN" fixed in the user box; the
    // installation's choice is not consulted.
    bool FLiberaAdministrador(const QString& Descricao, bool Registrar);
    bool FSolicitaSenhaParametros();
    bool FValidaGerente();
    void PRegistraLiberacao(const QString& Descricao);
    void BtOkClick() override;

    // The release the settings screens ask through ILiberacaoParametro: a
    // fresh dialog per request.
    static ILiberacaoParametro* Liberacao();
    // The administrator's release (FLiberaAdministrador) the same way.
    static ILiberacaoAdministrador* LiberacaoAdministrador();

private:
    bool mostraERegistra(const QString& Descricao, bool Registrar);
};
