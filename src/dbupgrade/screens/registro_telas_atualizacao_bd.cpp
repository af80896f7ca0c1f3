/*
 * Hooks the upgrade screen into the program by delegating to TFrmAtualizaBD.
 */
#include "dbupgrade/screens/registro_telas_atualizacao_bd.h"

#include "dbupgrade/screens/frm_atualiza_bd.h"

void registrarTelasAtualizacaoBD()
{
    TFrmAtualizaBD::Registrar();
}
