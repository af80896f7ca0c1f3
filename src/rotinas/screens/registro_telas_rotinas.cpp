/*
 * Forwards to formularioEmail::registrar, the one screen registration made here.
 */
#include "rotinas/screens/registro_telas_rotinas.h"

#include "rotinas/screens/formulario_email_registro.h"

void registrarTelasRotinas()
{
    formularioEmail::registrar();
}
