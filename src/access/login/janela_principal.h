#pragma once

#include <QString>

class IItemMenuAcesso;

// What the login needs of the main window. The main window (shell) implements
// it; the login screen and its completion routines see only this, so that the
// access folder does not depend on the shell and the login runs in tests with
// a small window of the test's own.
class IJanelaPrincipal {
public:
    virtual ~IJanelaPrincipal() = default;

    // The main window's caption (the login puts the client code in front).
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& Valor) = 0;

    // The switch-user button ("Troca usuário/empresa").
    virtual void HabilitarTrocaUsuario(bool Valor) = 0;

    // The main window's activation work after a login: status bar and agenda.
    virtual void AoAtivarAposLogin() = 0;

    // The root of the main menu as the access walk sees it; null while the
    // window has no menu.
    virtual IItemMenuAcesso* MenuRaiz() = 0;

    // Ends the program: closes the main window, then terminates.
    virtual void EncerrarSistema() = 0;
};
