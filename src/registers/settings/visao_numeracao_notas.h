#pragma once

#include "core/interface/visao_controles.h"

#include <QString>

// The billing parameters' screen as its invoice-number rules see it: the
// controls of controlesNumeracaoNotas::Nomes and the release password
// dialog.
class IVisaoNumeracaoNotas : public IVisaoControles {
public:
    // The password dialog with that caption and prompt, modal, its text
    // masked: true with the text typed; false when cancelled.
    virtual bool PedirSenha(const QString& Titulo, const QString& Rotulo, QString& Senha) = 0;
};
