#include "core/interface/escolha_conta_contabil.h"

#include <stdexcept>

void IEscolhaContaContabil::EscolheRegistrada(TEscolhaContaContabil& Escolha)
{
    IEscolhaContaContabil* escolha = Registro<IEscolhaContaContabil>::atual();
    if (!escolha)
        throw std::runtime_error("Rotina não implementada!");
    escolha->Escolhe(Escolha);
}
