#include "core/interface/consulta_cep.h"

#include <stdexcept>

TJSONConsultaCEP IConsultaCEP::ConsultaRegistrada(const QString& Cep)
{
    IConsultaCEP* consulta = Registro<IConsultaCEP>::atual();
    if (!consulta)
        throw std::runtime_error("Rotina não implementada!");
    return consulta->ConsultaCEP(Cep);
}
