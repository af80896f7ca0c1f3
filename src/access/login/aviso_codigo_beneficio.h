#pragma once

#include "core/funcoes/registro.h"

// The one-time notice on benefit codes shown after a login in a branch of a
// listed state: the HTML notice "CODIGOBENEFICIO", modal, with its
// acknowledgement box and a supervisor release; acknowledging it writes the
// MOVLOG row "NT2019001" that stops it. The notice view registers itself
// here at start-up; without one nothing is shown.
namespace avisoCodigoBeneficio {

struct Exibidor : FuncaoRegistrada<void()> {};

// Shows the notice through the registered view. True when one was there.
bool exibir();

}  // namespace avisoCodigoBeneficio
