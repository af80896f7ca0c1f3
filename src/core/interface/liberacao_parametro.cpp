/*
 * Holds two independent registrations, the release that guards saves and the caption search, as
 * plain pointers that are never deleted here. Pesquisar picks the direction and forwards to the
 * registered search.
 */
#include "core/interface/liberacao_parametro.h"

#include "core/interface/message_util.h"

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

void IPesquisaParametro::Pesquisar(QWidget* Tela, const QString& Texto, bool Proximo)
{
    // A missing search only shows an alert, so the calling screen carries on without an exception.
    if (!pesquisaRegistrada)
        TMessageUtil::MostrarAlerta(QStringLiteral("Rotina não implementada!"));
    else if (Proximo)
        pesquisaRegistrada->PesquisaProximo(Tela, Texto);
    else
        pesquisaRegistrada->PesquisaAnterior(Tela, Texto);
}
