#pragma once

// Registers the e-mail form as the program's way for screens to configure
// and send one message (IFormularioEmail).
namespace formularioEmail {
void registrar();
}
