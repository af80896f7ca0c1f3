#include "core/interface/consulta_cep.h"

#include <stdexcept>

namespace {
IConsultaCEP* consultaCepRegistrada = nullptr;
}  // namespace

IConsultaCEP* IConsultaCEP::Atual()
{
    return consultaCepRegistrada;
}

void IConsultaCEP::Registrar(IConsultaCEP* Servico)
{
    consultaCepRegistrada = Servico;
}

TJSONConsultaCEP IConsultaCEP::ConsultaRegistrada(const QString& Cep)
{
    if (!consultaCepRegistrada)
        throw std::runtime_error("Rotina não implementada!");
    return consultaCepRegistrada->ConsultaCEP(Cep);
}
