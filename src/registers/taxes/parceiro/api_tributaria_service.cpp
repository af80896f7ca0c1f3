/*
 * Queries a tax partner over REST and returns its answers as parsed objects. Both queries take the
 * same path: choose the request kind, build the token and its minute, serialise the body, then
 * send it through EnviarRequisicao. These steps hand data on through the shared members
 * TipoRequisicao, Token and Corpo, so one request has to finish before the next is prepared. A
 * failed exchange is logged and then raised as an Exception.
 */
#include "registers/taxes/parceiro/api_tributaria_service.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/log/log_arquivo.h"
#include "core/rede/rest_builder.h"
#include "core/rede/rest_executor.h"
#include "core/rede/rest_functions.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "registers/taxes/parceiro/json_envio_parceiro.h"
#include "registers/taxes/parceiro/json_retorno_parceiro.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {

const QString kPrefixoBearer = QStringLiteral("Bearer ");
const QString kErro = QStringLiteral("Erro ao consultar o Parceiro:");
const QString kCorpoInesperado = QStringLiteral("O corpo da resposta não foi retornado como esperado.");

// The holder is returned by reference so that getInstancia can fill and destruirInstancia can
// empty the same slot.
std::unique_ptr<TAPITributariaService>& instanciaServico()
{
    static std::unique_ptr<TAPITributariaService> s;
    return s;
}

// An object or a list of JSON.
bool ehJson(const QString& Corpo)
{
    QJsonParseError erro;
    // An empty body does not parse, so it counts as not JSON.
    const QJsonDocument d = QJsonDocument::fromJson(Corpo.toUtf8(), &erro);
    return erro.error == QJsonParseError::NoError && (d.isObject() || d.isArray());
}

}  // namespace

// Defined here because the header only forward-declares TLogArquivo, and unique_ptr needs the
// complete type to delete it.
TAPITributariaService::TAPITributariaService() = default;
TAPITributariaService::~TAPITributariaService() = default;

TAPITributariaService* TAPITributariaService::getInstancia(TSQLConnection* Conexao)
{
    auto& s = instanciaServico();
    if (!s) {
        // make_unique cannot reach the private constructor, hence the plain new.
        s.reset(new TAPITributariaService);
        s->log_ = std::make_unique<TLogArquivo>(QStringLiteral("ParceiroTributario"), false);
    }
    s->conexao_ = Conexao ? Conexao : TConexao::getInstancia()->GetConexao();
    return s.get();
}

void TAPITributariaService::destruirInstancia()
{
    // Pointers obtained earlier from getInstancia dangle after this; the next getInstancia call
    // builds a new service.
    instanciaServico().reset();
}

QString TAPITributariaService::GetRota() const
{
    return TipoRequisicao == Pesquisa ? QStringLiteral("/pesquisa") : QStringLiteral("/perfilimposto");
}

QString TAPITributariaService::GerarToken()
{
    return GerarToken(relogio::agora());
}

QString TAPITributariaService::GerarToken(const QDateTime& Momento)
{
    // One reading of the clock gives both the token and the dataHora sent
    // with it, so the receiver recomputes the digest for the same minute.
    const QString dataHora = Momento.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QString digest;
    // The digest covers the key followed directly by the minute. Seconds are dropped, so 14:07:05
    // and 14:07:59 give the same token.
    TRESTFunctions::GerarSHA256((instalacao::ChaveAPITributaria() + dataHora).trimmed(), digest);
    Token = kPrefixoBearer + digest;
    return dataHora;
}

QString TAPITributariaService::EnviarRequisicao()
{
    const QString rota = GetRota();
    log_->Info(this, QStringLiteral("Consultando Parceiro Tributário na rota ") + rota
                         + QStringLiteral(", corpo da requisição: ") + Corpo);
    const QString url =
        TParametrosBO::getInstancia()->RetornaParaDiv(QStringLiteral("APITRIBUTARIA_URL"))->GetCampoString().trimmed();
    TRESTBuilder builder;
    // Token is stored with its prefix, while the builder receives the digest alone: mid(7) skips
    // the seven characters of "Bearer ". GerarToken must therefore have run before.
    builder.Metodo(2).URLBase(url).Rota(rota).Token(Token.mid(kPrefixoBearer.size())).CorpoJSON(Corpo);
    const auto executor = builder.Construir();
    executor->Executar();
    const QString corpo = executor->CorpoResposta();
    if (executor->PossuiErro()) {
        QString motivo = corpo;
        // A JSON error body is reduced to its message and detail; any other text becomes the
        // reason unchanged.
        if (ehJson(corpo)) {
            const TJSONRetornoErro erro(corpo);
            motivo = erro.mensagem + QStringLiteral("\rDetalhes:") + erro.detalhe;
        }
        log_->Alerta(this, kErro + QLatin1Char(' ') + motivo);
        throw Exception(kErro + QLatin1Char('\r') + motivo);
    }
    // An exchange without error can still bring an HTML page or nothing at all; stopping here
    // keeps such a body from the answer parsers.
    if (!ehJson(corpo)) {
        log_->Alerta(this, kErro + QLatin1Char(' ') + kCorpoInesperado);
        throw Exception(kErro + QLatin1Char('\r') + kCorpoInesperado);
    }
    log_->Info(this, QStringLiteral("Consulta finalizada com sucesso."));
    return corpo;
}

std::unique_ptr<TJSONRetorno> TAPITributariaService::ConsultarPerfilImposto(TJSONEnvioPerfilImposto& Requisicao)
{
    TipoRequisicao = PerfilImposto;
    // This must precede GerarJSON, or the body would carry a different minute from the one in the
    // digest.
    Requisicao.dataHora = GerarToken();
    Corpo = Requisicao.GerarJSON();
    const QString resposta = EnviarRequisicao();
    log_->Info(this, QStringLiteral("Retorno perfil imposto: ") + resposta);
    return std::make_unique<TJSONRetorno>(resposta);
}

std::unique_ptr<TJSONRetornoPesquisa> TAPITributariaService::PesquisarProdutos(TJSONEnvioPesquisa& Requisicao)
{
    TipoRequisicao = Pesquisa;
    Requisicao.dataHora = GerarToken();
    Corpo = Requisicao.GerarJSON();
    return std::make_unique<TJSONRetornoPesquisa>(EnviarRequisicao());
}
