/*
 * Passes registration on to the maker's reports, its single step.
 */
#include "rotinas/registro_rotinas.h"

#include "rotinas/fabricante/registro_relatorios_fabricante.h"

void registrarRotinas()
{
    RegistrarRelatoriosFabricante();
}
