#include "access/login/aviso_codigo_beneficio.h"

namespace avisoCodigoBeneficio {

bool exibir()
{
    const auto& exibidor = Registro<Exibidor>::atual();
    if (!exibidor)
        return false;
    exibidor();
    return true;
}

}  // namespace avisoCodigoBeneficio
