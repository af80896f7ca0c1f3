#include "access/aviso_codigo_beneficio.h"

namespace avisoCodigoBeneficio {

namespace {
Exibidor& exibidor()
{
    static Exibidor funcao;
    return funcao;
}
}  // namespace

void definirExibidor(Exibidor Funcao)
{
    exibidor() = std::move(Funcao);
}

bool exibir()
{
    if (!exibidor())
        return false;
    exibidor()();
    return true;
}

}  // namespace avisoCodigoBeneficio
