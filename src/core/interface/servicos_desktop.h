#pragma once

#include <QString>
#include <functional>

// The desktop actions that screens ask for and tests must see without
// performing them: ending the program and opening an address or a document
// with the desktop's default handler. Each goes through one replaceable
// handler; tests install their own and restore the default afterwards.
namespace servicosDesktop {

using Encerrador = std::function<void(int Codigo)>;
using AbridorUrl = std::function<bool(const QString& Endereco)>;

// Ends the program: the event loop leaves with the code given. The caller
// returns right after; nothing else of its routine runs.
void encerrarPrograma(int Codigo = 0);
bool encerramentoPedido();

// Opens a web or mail address (http, https, mailto; text without a scheme
// reads as http) with the desktop's handler, without a shell. Any other
// address (a file, another scheme) is refused with a line in the log. True
// when the handler was started.
bool abrirUrl(const QString& Endereco);

// Installs a handler; an empty function restores the default.
void definirEncerrador(Encerrador Funcao);
void definirAbridorUrl(AbridorUrl Funcao);

}  // namespace servicosDesktop
