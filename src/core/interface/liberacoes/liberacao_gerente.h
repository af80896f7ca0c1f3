#pragma once

#include "core/funcoes/registro.h"

#include <QString>

class QWidget;

// The manager release ("Senha Alçada"): one attempt to identify an active
// user by user name and password, or by fingerprint, optionally requiring a
// manager. The access subsystem registers its dialog at start-up; screens
// and business objects that need a manager's consent (or want to know who
// the person at the keyboard is) ask through here. Without one registered,
// SolicitaRegistrada raises "Rotina não implementada!".
struct TResultadoLiberacaoGerente {
    bool Liberado = false;
    QString UsuarioLiberacao;  // trimmed; empty when not released
};

class ILiberacaoGerente {
public:
    virtual ~ILiberacaoGerente() = default;
    virtual TResultadoLiberacaoGerente Solicita(bool SomenteGerente, QWidget* Dono = nullptr) = 0;

    // Asks the registered release; raises "Rotina não implementada!" when
    // none is registered.
    static TResultadoLiberacaoGerente SolicitaRegistrada(bool SomenteGerente, QWidget* Dono = nullptr);
};
