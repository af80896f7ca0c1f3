#include "core/interface/cadastro_digitais.h"

namespace {
ICadastroDigitais* cadastroDigitaisRegistrado = nullptr;
}  // namespace

ICadastroDigitais* ICadastroDigitais::Atual()
{
    return cadastroDigitaisRegistrado;
}

void ICadastroDigitais::Registrar(ICadastroDigitais* Cadastro)
{
    cadastroDigitaisRegistrado = Cadastro;
}
