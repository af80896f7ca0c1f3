#pragma once

#include "core/funcoes/registro.h"

#include <QString>

class QWidget;

// The manager release that guards the parameter screens' saves (the "Senha
// de Alçada" dialog and its record): the access subsystem registers it at
// start-up. Without one registered, a save that needs the release is
// refused with "Rotina não implementada!".
class ILiberacaoParametro {
public:
    virtual ~ILiberacaoParametro() = default;
    // Asks the manager's user and password; true when they released it.
    // With Registrar the release is recorded.
    virtual bool SolicitaLiberacao(const QString& Descricao, bool Registrar) = 0;
};

// The administrator's own release (the same dialog with the user fixed to
// "ADMIN", whatever the installation asks of the other saves): for the
// actions only the administrator may allow, such as a version downgrade.
// Registered at start-up next to ILiberacaoParametro.
class ILiberacaoAdministrador {
public:
    virtual ~ILiberacaoAdministrador() = default;
    // Asks the administrator's password; true when he released it. With
    // Registrar the release is recorded.
    virtual bool SolicitaLiberacao(const QString& Descricao, bool Registrar) = 0;
};

// The caption search of the parameter screens: finds the next or previous
// control of the screen whose caption matches the words, brings its tab to
// the front and focuses it. Registered at start-up by the subsystem that
// builds it.
class IPesquisaParametro {
public:
    virtual ~IPesquisaParametro() = default;
    virtual void PesquisaProximo(QWidget* Tela, const QString& Texto) = 0;
    virtual void PesquisaAnterior(QWidget* Tela, const QString& Texto) = 0;
    // The screen is closing: whatever was kept for it goes.
    virtual void Liberar(QWidget* Tela) = 0;

    // The registered search run on the screen, to the next hit (Proximo) or
    // the previous one; with none registered the user is told "Rotina não
    // implementada!".
    static void Pesquisar(QWidget* Tela, const QString& Texto, bool Proximo);
};
