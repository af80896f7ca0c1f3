#pragma once

#include <QString>

// The release of a billing that the customer's credit would stop: the
// installation's release password, or a manager's authorisation through
// the access layer.
class TLiberaSenhaBO {
public:
    enum class TResultado { Vazia, Liberada, Invalida };

    // The typed text against the release password, read afresh and
    // compared exactly; an invalid one is told ("Senha de Liberação
    // Inválida."), an empty one is ignored.
    static TResultado ConfereSenha(const QString& Digitada);
    // True when a manager authorised.
    static bool LiberaGerente();
};
