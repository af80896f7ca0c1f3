#include "core/interface/liberacao_parametro.h"

namespace {
ILiberacaoParametro* liberacaoRegistrada = nullptr;
IPesquisaParametro* pesquisaRegistrada = nullptr;
}  // namespace

ILiberacaoParametro* ILiberacaoParametro::Atual()
{
    return liberacaoRegistrada;
}

void ILiberacaoParametro::Registrar(ILiberacaoParametro* Liberacao)
{
    liberacaoRegistrada = Liberacao;
}

IPesquisaParametro* IPesquisaParametro::Atual()
{
    return pesquisaRegistrada;
}

void IPesquisaParametro::Registrar(IPesquisaParametro* Pesquisa)
{
    pesquisaRegistrada = Pesquisa;
}
