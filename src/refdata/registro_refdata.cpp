#include "refdata/registro_refdata.h"

#include "refdata/cep_service.h"
#include "refdata/cst_cfop_dao.h"

void registrarRefdata()
{
    RegistrarVinculosCSTCFOP();
    TCEPService::Registrar();
}
