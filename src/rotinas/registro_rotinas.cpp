#include "rotinas/registro_rotinas.h"

#include "rotinas/registro_relatorios_fabricante.h"

void registrarRotinas()
{
    RegistrarRelatoriosFabricante();
}
