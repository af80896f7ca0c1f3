#include "core/interface/escolha_conta_contabil.h"

#include <stdexcept>

namespace {
IEscolhaContaContabil* escolhaContaRegistrada = nullptr;
}  // namespace

IEscolhaContaContabil* IEscolhaContaContabil::Atual()
{
    return escolhaContaRegistrada;
}

void IEscolhaContaContabil::Registrar(IEscolhaContaContabil* Escolha)
{
    escolhaContaRegistrada = Escolha;
}

void IEscolhaContaContabil::EscolheRegistrada(TEscolhaContaContabil& Escolha)
{
    if (!escolhaContaRegistrada)
        throw std::runtime_error("Rotina não implementada!");
    escolhaContaRegistrada->Escolhe(Escolha);
}
