#include "nfe/registro_nfe.h"

void registrarNfe()
{
}
