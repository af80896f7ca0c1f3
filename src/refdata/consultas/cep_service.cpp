/*
 * Asks the postal-code service for one address and turns its JSON answer into a record, or raises
 * an exception with a text for the user. ConsultaCEP sends the request, then sorts the outcome by
 * status and body type before it trusts any field. Refusals go through TJSONConsultaCEPErro,
 * addresses through lerEnderecoCep. Registrar must run before the registers can reach the shared
 * instance through IConsultaCEP.
 */
#include "refdata/consultas/cep_service.h"

#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/rede/rest_builder.h"
#include "core/rede/rest_executor.h"
#include "core/texto/json_parser.h"
#include "refdata/consultas/json_servicos.h"

namespace cep {

TJSONConsultaCEPErro TJSONConsultaCEPErro::Ler(const QString& Texto)
{
    const TJSONParser o(Texto);
    TJSONConsultaCEPErro erro;
    erro.Nome = o.GetValor(QStringLiteral("name"));
    erro.Mensagem = o.GetValor(QStringLiteral("message"));
    erro.Tipo = o.GetValor(QStringLiteral("type"));
    const auto erros = o.GetLeitor(QStringLiteral("errors"));
    // An answer without "errors", or with something other than a list there, counts 0 and leaves
    // Detalhes empty.
    const int quantidade = jsonServicos::quantidadeItens(*erros);
    for (int i = 0; i < quantidade; ++i) {
        const auto d = erros->GetItem(i);
        erro.Detalhes.Adicionar({d->GetValor(QStringLiteral("name")), d->GetValor(QStringLiteral("message")),
                                 d->GetValor(QStringLiteral("service"))});
    }
    return erro;
}

}  // namespace cep

namespace {

// Opens the texts composed here; a refusal explained by the service is raised without it.
const QString kErroCep = QStringLiteral("Erro ao obter os dados do CEP:\r");

TJSONConsultaCEP lerEnderecoCep(const QString& Texto)
{
    const TJSONParser o(Texto);
    TJSONConsultaCEP r;
    r.Cep = o.GetValor(QStringLiteral("cep"));
    r.Estado = o.GetValor(QStringLiteral("state"));
    r.Cidade = o.GetValor(QStringLiteral("city"));
    r.Bairro = o.GetValor(QStringLiteral("neighborhood"));
    r.Rua = o.GetValor(QStringLiteral("street"));
    return r;
}

}  // namespace

TCEPService* TCEPService::getInstancia()
{
    // Built at the first call and kept until the program ends, so the pointer given to the
    // registry stays valid.
    static TCEPService instancia;
    return &instancia;
}

void TCEPService::Registrar()
{
    Registro<IConsultaCEP>::registrar(getInstancia());
}

TJSONConsultaCEP TCEPService::ConsultaCEP(const QString& Cep)
{
    TRESTBuilder builder;
    builder.Metodo(1).URLBase(instalacao::EnderecoServicoCEP()).Rota(QStringLiteral("/cep/v1/") + jsonServicos::segmentoRota(Cep)).SemCorpo();
    const auto executor = builder.Construir();
    executor->Executar();
    const int status = executor->CodigoResposta();
    const bool json = executor->TipoCorpoResposta() == 2;
    // No answer at all (service down, refused, timed out) is told apart
    // from an answer the look-up cannot read.
    if (status == 0)
        throw Exception(kErroCep + QStringLiteral("O serviço de consulta de CEP não respondeu."));
    // Only a JSON refusal can be taken apart; a 404 with an HTML page falls to the body check
    // below. Message "X" with one entry of service "a" and message "b" gives
    // "X\rDetalhes:\rServiço: a - b".
    if ((status == 404 || status == 400) && json) {
        const cep::TJSONConsultaCEPErro erro = cep::TJSONConsultaCEPErro::Ler(executor->CorpoResposta());
        QString texto = erro.Mensagem;
        if (erro.Detalhes.Count() > 0) {
            texto += QStringLiteral("\rDetalhes:");
            for (int i = 0; i < erro.Detalhes.Count(); ++i) {
                const cep::TJSONConsultaErroDetalhe& d = erro.Detalhes.GetItem(i);
                texto += QStringLiteral("\rServiço: ") + d.Servico + QStringLiteral(" - ") + d.Mensagem;
            }
        }
        throw Exception(texto);
    }
    // Must come before the body is parsed, since the parser expects JSON.
    if (!json)
        throw Exception(kErroCep + QStringLiteral("O corpo da resposta não foi retornado como esperado."));
    // An error status, or a body that is not an address with its postal
    // code, is no address: the registers keep what the user typed.
    const TJSONConsultaCEP endereco = lerEnderecoCep(executor->CorpoResposta());
    // A 500 with a JSON body gets this far and is stopped by its status; a 200 whose "cep" is
    // missing or blank is stopped by the last test.
    if (status < 200 || status > 299 || endereco.Cep.trimmed().isEmpty())
        throw Exception(kErroCep + QStringLiteral("O serviço de CEP respondeu de forma inválida."));
    return endereco;
}
