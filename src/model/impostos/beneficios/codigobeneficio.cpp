#include "model/impostos/beneficios/codigobeneficio.h"

int ValorTipoCodigoTributario(TTipoCodigoTributario Tipo)
{
    return Tipo == TTipoCodigoTributario::CSOSN ? 1 : 0;
}
