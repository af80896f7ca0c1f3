/*
 * Holds one validated request and its latest answer. The constructor rejects an incomplete
 * request, Executar() sends it through TRESTBO, and the getters then read the stored answer;
 * calling them earlier raises.
 */
#include "core/rede/rest_executor.h"

#include "core/funcoes/excecao.h"
#include "core/rede/rest_bo.h"

TRESTExecutor::TRESTExecutor(const TRESTRequestDTO& Requisicao)
{
    // The first missing part is the one reported: base address, then route, then method.
    if (Requisicao.URLBase.isEmpty())
        throw Exception(QStringLiteral("URL base da requisição não foi informada."));
    if (Requisicao.Rota.isEmpty())
        throw Exception(QStringLiteral("Rota da requisição não foi informado."));
    if (Requisicao.Metodo == 0)
        throw Exception(QStringLiteral("Tipo da requisição não foi informado."));
    requisicao_ = Requisicao;
}

void TRESTExecutor::Executar()
{
    TRESTBO::Requisitar(requisicao_, resposta_);
    // Set only after the call returns, so an exception on the first run leaves the getters
    // raising.
    executado_ = true;
}

int TRESTExecutor::CodigoResposta() const
{
    if (!executado_)
        throw Exception(QStringLiteral("Erro ao requisitar código da resposta REST: a requisição não foi executada."));
    return resposta_.Codigo;
}

QString TRESTExecutor::CorpoResposta() const
{
    if (!executado_)
        throw Exception(QStringLiteral("Erro ao requisitar corpo da resposta REST: a requisição não foi executada."));
    return resposta_.Corpo;
}

int TRESTExecutor::TipoCorpoResposta() const
{
    if (!executado_)
        throw Exception(
            QStringLiteral("Erro ao requisitar tipo do corpo da resposta REST: a requisição não foi executada."));
    return resposta_.TipoCorpo;
}

bool TRESTExecutor::PossuiErro() const
{
    // Read through the getter so that it raises before execution. 304 gives false; 404 and 0 give
    // true.
    const int codigo = CodigoResposta();
    return codigo < 200 || codigo > 399;
}
