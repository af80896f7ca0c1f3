#pragma once

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"

#include <exception>

// What a button of a dialog runs: a failure (of the database, as a rule) is
// shown to the clerk and the dialog stays open as the failed step left it.
template <class F>
void guardaDialogo(F&& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}
