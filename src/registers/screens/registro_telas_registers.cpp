#include "registers/screens/registro_telas_registers.h"

void registrarTelasRegisters()
{
}
