/*
 * Keeps one picker pointer for the whole program; a later registration replaces the earlier one.
 */
#include "model/estoque/screens/seletor_seriais.h"

namespace seletorSeriais {

namespace {
ISeletorSeriais* seletor = nullptr;
}

void Registrar(ISeletorSeriais* Seletor)
{
    seletor = Seletor;
}

ISeletorSeriais* Atual()
{
    return seletor;
}

}  // namespace seletorSeriais
