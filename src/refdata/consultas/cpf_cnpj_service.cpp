/*
 * Queries a taxpayer service for people and companies, logging in when the service turns a query
 * away. Both queries go through consultaCpfCnpj, which sends the request with the stored token,
 * lets RealizarLogin renew it at most once, and returns the JSON body or raises the reason. The
 * public methods then copy that body into plain records. The token is the only state kept between
 * calls, and it is shared by both kinds of query.
 */
#include "refdata/consultas/cpf_cnpj_service.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/rede/rest_builder.h"
#include "core/rede/rest_executor.h"
#include "core/rede/rest_functions.h"
#include "core/texto/json_parser.h"
#include "refdata/consultas/json_servicos.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <functional>
#include <memory>

namespace {

const QString kSemResposta = QStringLiteral("O serviço de consulta de CPF/CNPJ não respondeu.");
const QString kCorpoInesperado = QStringLiteral("O corpo da resposta não foi retornado como esperado.");

// A JSON string literal of the text.
QString literalJson(const QString& Texto)
{
    // QJsonDocument takes only an array or object at its top level, so the text is wrapped in a
    // one-element array and the brackets are cut off again. The text a"b becomes ["a\"b"] and then
    // "a\"b", with quotes and control characters escaped by Qt.
    const QByteArray a = QJsonDocument(QJsonArray{Texto}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

TJSONConsultaCPFCNPJErro lerErroCpfCnpj(const QString& Corpo)
{
    const TJSONParser o(Corpo);
    TJSONConsultaCPFCNPJErro e;
    e.timestamp = o.GetValor(QStringLiteral("timestamp"));
    e.gravidade = o.GetValor(QStringLiteral("gravidade"));
    e.tipo = o.GetValor(QStringLiteral("tipo"));
    e.mensagem = o.GetValor(QStringLiteral("mensagem"));
    e.caminho = o.GetValor(QStringLiteral("caminho"));
    e.status = o.GetValor(QStringLiteral("status"));
    const auto detalhes = o.GetLeitor(QStringLiteral("detalhes"));
    // A refusal without a "detalhes" list gives 0 and an empty collection, so the callers need
    // test only its Count.
    const int quantidade = jsonServicos::quantidadeItens(*detalhes);
    for (int i = 0; i < quantidade; ++i)
        e.detalhes.Adicionar({detalhes->GetItem(i)->GetValor(QStringLiteral("mensagem"))});
    return e;
}

TJSONCNPJEntidadeGenerica lerEntidade(const TJSONParser& o)
{
    return {o.GetValor(QStringLiteral("codigo")), o.GetValor(QStringLiteral("descricao"))};
}

TJSONConsultaCNPJ lerCnpj(const QString& Corpo)
{
    const TJSONParser o(Corpo);
    TJSONConsultaCNPJ r;
    r.cnpj = o.GetValor(QStringLiteral("cnpj"));
    r.razaoSocial = o.GetValor(QStringLiteral("razaoSocial"));
    r.nomeFantasia = o.GetValor(QStringLiteral("nomeFantasia"));
    r.dataAbertura = o.GetValor(QStringLiteral("dataAbertura"));
    r.tipo = o.GetValor(QStringLiteral("tipo"));
    r.atividadePrincipal = lerEntidade(*o.GetLeitor(QStringLiteral("atividadePrincipal")));
    r.naturezaJuridica = lerEntidade(*o.GetLeitor(QStringLiteral("naturezaJuridica")));
    const auto e = o.GetLeitor(QStringLiteral("endereco"));
    // Filled by position: these values must keep the order in which TJSONEndereco declares its
    // members, as all of them are QString and a swap would still compile.
    r.endereco = {e->GetValor(QStringLiteral("tipoLogradouro")), e->GetValor(QStringLiteral("logradouro")),
                  e->GetValor(QStringLiteral("numero")),         e->GetValor(QStringLiteral("complemento")),
                  e->GetValor(QStringLiteral("cep")),            e->GetValor(QStringLiteral("bairro")),
                  e->GetValor(QStringLiteral("municipio")),      e->GetValor(QStringLiteral("uf"))};
    r.email = o.GetValor(QStringLiteral("email"));
    const auto telefones = o.GetLeitor(QStringLiteral("telefones"));
    const int quantidadeTelefones = jsonServicos::quantidadeItens(*telefones);
    for (int i = 0; i < quantidadeTelefones; ++i) {
        const auto t = telefones->GetItem(i);
        r.telefones.Adicionar({t->GetValor(QStringLiteral("ddd")), t->GetValor(QStringLiteral("numero"))});
    }
    r.situacao = o.GetValor(QStringLiteral("situacao"));
    return r;
}

std::unique_ptr<TRESTExecutor> executarCpfCnpj(quint8 Metodo, const QString& Rota, const QString& Token,
                                               const QString& Corpo = {})
{
    TRESTBuilder builder;
    builder.Metodo(Metodo).URLBase(instalacao::EnderecoServicoCPFCNPJ()).Rota(Rota).Token(Token);
    // An empty Corpo means a request without a body, as the queries send; the login passes its
    // JSON here.
    if (Corpo.isEmpty())
        builder.SemCorpo();
    else
        builder.CorpoJSON(Corpo);
    auto executor = builder.Construir();
    // Failures of the exchange are left for the caller to read from the executor, where status 0
    // stands for no answer.
    executor->Executar();
    return executor;
}

}  // namespace

TCPFCNPJService* TCPFCNPJService::getInstancia()
{
    static TCPFCNPJService instancia;
    return &instancia;
}

QString TCPFCNPJService::TrataMensagem(const QString& Texto)
{
    // The replacements are case-sensitive and run in this order. "CNPJ Nao esta invalido" becomes
    // "CNPJ não esta invalido" and then "CNPJ não está inválido". The spaces around " nao " keep
    // it from matching inside a longer word.
    QString r = Texto;
    r.replace(QStringLiteral("CNPJ Nao "), QStringLiteral("CNPJ não "));
    r.replace(QStringLiteral(" nao "), QStringLiteral(" não "));
    r.replace(QStringLiteral("esta invalido"), QStringLiteral("está inválido"));
    return r;
}

QString TCPFCNPJService::CorpoLogin(const QString& Usuario, const QString& Chave, const QDateTime& Momento)
{
    // The milliseconds and the -03:00 offset are fixed text and Momento is not converted, so it
    // has to be given in that zone's time already.
    const QString dataHora = Momento.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + QStringLiteral(".000-03:00");
    QString senha;
    // The hash covers the time only to the minute, while dataHora carries the seconds; both must
    // come from the same Momento. At 14:07:09 the body says 14:07:09 and the hashed text has 14:07
    // between key and user name. Trimming acts on the joined text, so it touches only blanks
    // before the key or after the user name.
    TRESTFunctions::GerarSHA256(
        (Chave + Momento.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral("/") + Usuario).trimmed(), senha);
    // The three-argument form of arg fills all places in one pass, so a "%2" inside the user name
    // is left as it is. The values already bring their own quotes from literalJson.
    return QStringLiteral("{\"login\":%1,\"dataHora\":%2,\"senhaCalculada\":%3}")
        .arg(literalJson(Usuario), literalJson(dataHora), literalJson(senha));
}

void TCPFCNPJService::RealizarLogin()
{
    const QString prefixo = QStringLiteral("Erro ao realizar login na API de CPF/CNPJ:\r");
    const auto r = executarCpfCnpj(
        2, QStringLiteral("/auth/login"), {},
        CorpoLogin(instalacao::UsuarioServicoCPFCNPJ(), instalacao::ChaveServicoCPFCNPJ(), relogio::agora()));
    const bool json = r->TipoCorpoResposta() == 2;
    // The reason is the service's message when the body is JSON, the raw body when it is not, and
    // a fixed text when nothing came back.
    if (r->PossuiErro()) {
        QString motivo;
        if (r->CodigoResposta() == 0)
            motivo = kSemResposta;
        else
            motivo = json ? lerErroCpfCnpj(r->CorpoResposta()).mensagem : r->CorpoResposta();
        throw Exception(prefixo + TrataMensagem(motivo));
    }
    if (!json)
        throw Exception(prefixo + kCorpoInesperado);
    // Reached only after a successful JSON answer; a login that raises leaves the previous token
    // in place.
    Token = TJSONParser(r->CorpoResposta()).GetValor(QStringLiteral("accessToken"));
}

namespace {

// One query of the service: sent with the token; when the service refuses it
// for want of a valid token (Refazer answers true for its status), a login
// and one resend. The body of a successful JSON answer; otherwise raises
// Prefixo and the reason (Texto400: a 400 with a JSON body raises that text
// alone).
QString consultaCpfCnpj(const QString& Rota, const QString& Prefixo, const std::function<bool(int)>& Refazer,
                        const QString& Texto400, QString& Token, const std::function<void()>& Login)
{
    // Token is a reference to the service's member, the same one Login writes. Passed by value,
    // the resend below would go out with the old token.
    auto r = executarCpfCnpj(1, Rota, Token);
    if (Refazer(r->CodigoResposta())) {
        // A failed login raises from here with its own prefix, and the query is not resent. The
        // second answer is not put to Refazer again, so a service that keeps refusing cannot cause
        // a loop.
        Login();
        r = executarCpfCnpj(1, Rota, Token);
    }
    const bool json = r->TipoCorpoResposta() == 2;
    if (!r->PossuiErro()) {
        if (!json)
            throw Exception(Prefixo + kCorpoInesperado);
        return r->CorpoResposta();
    }
    QString motivo;
    // Status 0 is tested first because there is no body to show or parse then.
    if (r->CodigoResposta() == 0) {
        motivo = kSemResposta;
    } else if (!json) {
        motivo = r->CorpoResposta();
    } else {
        // Texto400 replaces both the prefix and the service's message; when it is empty, a 400 is
        // reported like other JSON refusals.
        if (r->CodigoResposta() == 400 && !Texto400.isEmpty())
            throw Exception(Texto400);
        const TJSONConsultaCPFCNPJErro erro = lerErroCpfCnpj(r->CorpoResposta());
        motivo = erro.mensagem;
        if (erro.detalhes.Count() > 0) {
            motivo += QStringLiteral("\rDetalhes:");
            for (int i = 0; i < erro.detalhes.Count(); ++i)
                motivo += QStringLiteral("\r") + erro.detalhes.GetItem(i).mensagem;
        }
    }
    // Only the reason has its accents restored; the prefix already has them.
    throw Exception(Prefixo + TCPFCNPJService::TrataMensagem(motivo));
}

}  // namespace

TJSONConsultaCPF TCPFCNPJService::ConsultaCPF(const QString& Cpf, const QString& DataNascimento)
{
    // Number and birth date are separate route segments, each encoded by itself, so a "/" in a
    // typed date such as 01/02 travels as %2F and does not split the route. Only a 401 leads to a
    // new login.
    const QString corpo = consultaCpfCnpj(
        QStringLiteral("/v1/person/cpf/") + jsonServicos::segmentoRota(Cpf) + QStringLiteral("/")
            + jsonServicos::segmentoRota(DataNascimento),
        QStringLiteral("Erro ao obter os dados do CPF:\r"), [](int Status) { return Status == 401; },
        QStringLiteral("Não foi possível localizar os dados para o CPF informado."), Token, [this] { RealizarLogin(); });
    const TJSONParser o(corpo);
    return {o.GetValor(QStringLiteral("cpf")), o.GetValor(QStringLiteral("nome")), o.GetValor(QStringLiteral("dataNascimento")),
            o.GetValor(QStringLiteral("situacaoCadastral"))};
}

TJSONConsultaCNPJ TCPFCNPJService::ConsultaCNPJ(const QString& Cnpj)
{
    // The range includes 400 and 404, so a CNPJ the service refuses costs a login and a second
    // request, and the error shown comes from that second answer.
    return lerCnpj(consultaCpfCnpj(
        QStringLiteral("/v1/person/cnpj/") + jsonServicos::segmentoRota(Cnpj), QStringLiteral("Erro ao obter os dados do CNPJ:\r"),
        [](int Status) { return Status >= 400 && Status <= 499; }, {}, Token, [this] { RealizarLogin(); }));
}
