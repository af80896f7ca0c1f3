#pragma once

#include "core/funcoes/registro.h"

#include <QString>

// What the shared routines need to know of the login session: the logged
// branch, the logged user, the user's access levels and the machine. The
// session of the access layer implements it and registers itself when it is
// created; the shared routines ask through the functions below and never see
// the session's own classes.
class ISessaoAtual {
public:
    virtual ~ISessaoAtual() = default;

    // The logged branch's code (two characters), CNPJ (digits) and company
    // name. Raise "Filial Logada não definida." when no branch is logged.
    virtual QString CodigoFilial() = 0;
    virtual QString CnpjFilial() = 0;
    virtual QString NomeFilial() = 0;
    // The logged user's name. Raises "Usuário logado não definido." when none.
    virtual QString NomeUsuario() = 0;
    // The user's level (0 to 3; 4 on the customer register) on the menu
    // option whose form is NomeForm, compared without case; 0 for an option
    // without an entry. Raises "Níveis de acesso do usuário não definidos."
    // before the login set them.
    virtual int NivelAcesso(const QString& NomeForm) = 0;
    // The computer's name, read once per run.
    virtual QString NomeComputador() = 0;
};

namespace sessaoAtual {

// The session of the process is Registro<ISessaoAtual> (nullptr: none).

// The questions of ISessaoAtual to the registered session. With none, nothing
// is logged in: they raise the session's texts, and the computer's name is
// asked of the machine.
QString codigoFilial();
QString cnpjFilial();
QString nomeFilial();
QString nomeUsuario();
int nivelAcesso(const QString& NomeForm);
QString nomeComputador();

// The session's failure texts.
inline const char16_t* const TextoFilialNaoDefinida = u"Filial Logada não definida.";
inline const char16_t* const TextoUsuarioNaoDefinido = u"Usuário logado não definido.";
inline const char16_t* const TextoNiveisNaoDefinidos = u"Níveis de acesso do usuário não definidos.";

}  // namespace sessaoAtual
