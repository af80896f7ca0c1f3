/*
 * Runs the two registrations in turn; an exception from the first skips the second.
 */
#include "refdata/registro_refdata.h"

#include "refdata/consultas/cep_service.h"
#include "refdata/fiscal/cst_cfop_dao.h"

void registrarRefdata()
{
    RegistrarVinculosCSTCFOP();
    TCEPService::Registrar();
}
