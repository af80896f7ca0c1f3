#pragma once

// What the tax-profile register asks of its window beyond the controls:
// the dialogs and registers it opens, and closing. The form implements it
// over the real dialogs; tests drive the form, whose dialogs go through the
// program's dialog runner.
class IPortaPerfilImposto {
public:
    virtual ~IPortaPerfilImposto() = default;

    // The profile search, modal: the chosen code, 0 when none.
    virtual int PesquisarPerfil() = 0;
    // The selection settings dialog, modal.
    virtual void ConfigurarPerfil() = 0;
    // The listing of the profile of that code.
    virtual void ListarPerfil(int Codigo) = 0;
    // The products linked to the profile, in the shared list window.
    virtual void MostrarProdutosVinculados(int Codigo) = 0;
    // The manager's release ("Senha Alçada"), modal; true when released.
    virtual bool LiberarSenhaAlcada() = 0;
    // The fiscal classification and market segment registers, non-modal.
    virtual void AbrirClassificacoesFiscais() = 0;
    virtual void AbrirSegmentos() = 0;
    // Whether the window is the active one (focus moves only then).
    virtual bool Ativa() const = 0;
    virtual void FecharJanela() = 0;
};
