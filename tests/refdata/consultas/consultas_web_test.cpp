/*
 * Tests the look-ups of postal codes and of taxpayer data against a local HTTP server that gives
 * scripted answers and records what it was asked. The fixture writes the server's address to the
 * settings file, which the services read when they are called. A test queues the answers in the
 * order the requests will come, makes the call, and compares the returned record, or the error
 * text caught by falha, along with the requests received. The taxpayer service keeps its access
 * token in a shared instance, so the token is forgotten around each test; otherwise the number and
 * order of requests would depend on which test ran before.
 */
#include "core/funcoes/relogio.h"
#include "core/rede/rest_functions.h"
#include "platform/ini_file.h"
#include "refdata/consultas/cep_service.h"
#include "refdata/consultas/cpf_cnpj_service.h"
#include "support/falha.h"
#include "support/pasta_temporaria.h"
#include "support/servidor_http_falso.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace teste_refdata_consultas_consultas_web_test {

namespace {

// The web look-ups of the registers against a local stand-in of each
// service, with their addresses in the installation settings.
class ConsultasWeb : public ::testing::Test {
protected:
    void SetUp() override
    {
        TIniFile ini(pasta.arquivo(QStringLiteral("MovantaInstalacao.ini")));
        ini.WriteString(QStringLiteral("Instalacao"), QStringLiteral("EnderecoServicoCEP"), servidor.endereco());
        ini.WriteString(QStringLiteral("Instalacao"), QStringLiteral("EnderecoServicoCPFCNPJ"),
                        servidor.endereco() + QStringLiteral("/CpfCnpjAPI"));
        ini.WriteString(QStringLiteral("Instalacao"), QStringLiteral("UsuarioServicoCPFCNPJ"), QStringLiteral("loja01"));
        ini.WriteString(QStringLiteral("Instalacao"), QStringLiteral("ChaveServicoCPFCNPJ"),
                        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        // Keeps the cases in which the server never answers short.
        ini.WriteString(QStringLiteral("Instalacao"), QStringLiteral("TempoEsperaServicos"), QStringLiteral("1"));
        // Without a token the first request goes out unauthorised, which the scripted sequences of
        // answers count on.
        TCPFCNPJService::getInstancia()->EsquecerToken();
    }
    void TearDown() override
    {
        TCPFCNPJService::getInstancia()->EsquecerToken();
        // Releases a clock that the test may have fixed, so the next one sees the real time.
        relogio::fixar({});
    }
    // value() gives an empty request when the index is out of range, so a request that was never
    // made fails the comparison instead of crashing.
    QByteArray alvo(int i) const { return servidor.requisicoes().value(i).alvo; }

    PastaProgramaTemporaria pasta;
    ServidorHttpFalso servidor;
};

// ---- postal code ---------------------------------------------------------------

TEST_F(ConsultasWeb, CepEncontradoChegaSemAcentosPelaConsultaRegistrada)
{
    // Converted to UTF-8 because the body has accented letters, which the look-up must decode
    // before it can drop them.
    servidor.responder(200, QStringLiteral(R"({"cep":"01001000","state":"SP","city":"São Paulo",)"
                                           R"("neighborhood":"Sé","street":"Praça da Sé"})")
                                .toUtf8());
    // The registers reach the service through IConsultaCEP, so the test takes the same way in.
    TCEPService::Registrar();
    const TJSONConsultaCEP r = IConsultaCEP::ConsultaRegistrada(QStringLiteral("01001-000"));
    // Taken out before the checks, so that a failed ASSERT cannot leave the service registered for
    // other tests.
    Registro<IConsultaCEP>::registrar(nullptr);
    EXPECT_EQ(r.Cep, QStringLiteral("01001000"));
    EXPECT_EQ(r.Estado, QStringLiteral("SP"));
    // The accents are removed from the values: São Paulo arrives as Sao Paulo.
    EXPECT_EQ(r.Cidade, QStringLiteral("Sao Paulo"));
    EXPECT_EQ(r.Bairro, QStringLiteral("Se"));
    EXPECT_EQ(r.Rua, QStringLiteral("Praca da Se"));
    ASSERT_EQ(servidor.requisicoes().size(), 1);
    EXPECT_EQ(servidor.requisicoes()[0].metodo, QByteArray("GET"));
    EXPECT_EQ(alvo(0), QByteArray("/cep/v1/01001-000"));  // the hyphen goes as typed
}

TEST_F(ConsultasWeb, CepRecusadoOuIlegivel)
{
    // Two services failed, and each entry has to become its own line of details with the service's
    // name and message.
    const QByteArray naoEncontrado =
        R"({"name":"CepPromiseError","message":"Todos os servicos de CEP retornaram erro.","type":"service_error",)"
        R"("errors":[{"name":"ServiceError","message":"CEP NAO encontrado na base dos Correios.","service":"correios"},)"
        R"({"name":"ServiceError","message":"CEP invalido.","service":"viacep"}]})";
    const QString corpoInesperado =
        QStringLiteral("Erro ao obter os dados do CEP:\rO corpo da resposta não foi retornado como esperado.");
    const QString respostaInvalida =
        QStringLiteral("Erro ao obter os dados do CEP:\rO serviço de CEP respondeu de forma inválida.");
    struct Caso {
        const char* nome;
        ServidorHttpFalso::Resposta resposta;
        QString mensagem;
    };
    // Bodies not marked as JSON give the "not as expected" text, whatever the status. JSON without
    // a usable address gives the "invalid" one, even when it is cut short or is a list. Error
    // answers 400 and 404 with a message show that message, but the 500 does not, although it
    // carries both a message and a postal code. The last field of an answer, set to true, makes
    // the server keep silent.
    const Caso casos[] = {
        {"404 com os detalhes de cada serviço",
         {404, naoEncontrado, {{"Content-Type", "application/json"}}},
         QStringLiteral("Todos os servicos de CEP retornaram erro.\rDetalhes:\rServiço: correios - CEP NAO encontrado "
                        "na base dos Correios.\rServiço: viacep - CEP invalido.")},
        {"400 sem detalhes", {400, R"({"message":"CEP deve conter 8 digitos."})", {{"Content-Type", "application/json"}}},
         QStringLiteral("CEP deve conter 8 digitos.")},
        {"404 em HTML", {404, "<html>not found</html>", {{"Content-Type", "text/html"}}}, corpoInesperado},
        {"404 sem corpo", {404, {}, {}}, corpoInesperado},
        {"200 que não é JSON", {200, "ok", {{"Content-Type", "text/plain"}}}, corpoInesperado},
        {"sem resposta no tempo de espera", {200, {}, {}, true},
         QStringLiteral("Erro ao obter os dados do CEP:\rO serviço de consulta de CEP não respondeu.")},
        // What is no address never reaches the registers' fields.
        {"200 com objeto vazio", {200, "{}", {{"Content-Type", "application/json"}}}, respostaInvalida},
        {"200 sem o CEP", {200, R"({"state":"SP","street":""})", {{"Content-Type", "application/json"}}},
         respostaInvalida},
        {"200 com JSON truncado", {200, R"({"cep":"01001000","state":)", {{"Content-Type", "application/json"}}},
         respostaInvalida},
        {"200 com uma lista", {200, R"([{"cep":"01001000"}])", {{"Content-Type", "application/json"}}},
         respostaInvalida},
        {"500 com JSON", {500, R"({"cep":"01001000","message":"falha interna"})", {{"Content-Type", "application/json"}}},
         respostaInvalida},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        servidor.responder(c.resposta);
        // The code asked for does not matter here, since the answer is scripted.
        EXPECT_EQ(falha([] { TCEPService::getInstancia()->ConsultaCEP(QStringLiteral("99999999")); }),
                  c.mensagem);
    }
}

TEST_F(ConsultasWeb, CepNaoMudaARotaNemConsultaSemEndereco)
{
    // An answer with nothing but the postal code is enough to count as an address.
    servidor.responder(200, R"({"cep":"1"})");
    TCEPService::getInstancia()->ConsultaCEP(QStringLiteral("01001/../../admin?x=1"));
    // The slashes and the question mark are percent-encoded, so the typed text stays one segment
    // of the path and can neither climb to another route nor add a query.
    EXPECT_EQ(alvo(0), QByteArray("/cep/v1/01001%2F..%2F..%2Fadmin%3Fx%3D1"));

    // an installation without the service's address asks nobody
    TIniFile(pasta.arquivo(QStringLiteral("MovantaInstalacao.ini")))
        .WriteString(QStringLiteral("Instalacao"), QStringLiteral("EnderecoServicoCEP"), QString());
    // The same shared instance served the call above, so this also shows that the address is read
    // anew for each look-up. An empty one stops the call before any request, and the count stays
    // at one.
    EXPECT_EQ(falha([] { TCEPService::getInstancia()->ConsultaCEP(QStringLiteral("01001000")); }),
              QStringLiteral("URL base da requisição não foi informada."));
    EXPECT_EQ(servidor.requisicoes().size(), 1);
}

// ---- taxpayer data ----------------------------------------------------------------

QByteArray erroCpfCnpj(const char* mensagem, const char* detalhe = nullptr)
{
    // Builds the error body of the taxpayer service. The texts are inserted without escaping, so
    // they must not contain quotes or backslashes. Without a detail the "detalhes" list is left
    // out altogether.
    QByteArray j = QByteArray(R"({"gravidade":"ERRO","tipo":"NEGOCIO","mensagem":")") + mensagem + "\"";
    if (detalhe)
        j += QByteArray(R"(,"detalhes":[{"mensagem":")") + detalhe + "\"}]";
    return j + "}";
}

TEST_F(ConsultasWeb, CnpjEntraNaPrimeiraRecusaEUsaOTokenDepois)
{
    // The login body contains the time and a hash made from it, so the clock must stand still for
    // an exact comparison.
    relogio::fixar(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    const QByteArray empresa =
        R"({"cnpj":"11222333000181","razaoSocial":"Padaria São João Ltda","nomeFantasia":"Pão & Cia",)"
        R"("endereco":{"tipoLogradouro":"RUA","logradouro":"DAS FLORES","numero":"10","cep":"32210-161",)"
        R"("municipio":"Contagem","uf":"MG"},"telefones":[{"ddd":"31","numero":"3333-4444"},)"
        R"({"ddd":"31","numero":"99999-8888"}],"atividadePrincipal":{"codigo":"1091-1/02","descricao":"Padaria"},)"
        R"("situacao":"INAPTA"})";
    // Four answers for two look-ups: the refusal, the login and the repeated request serve the
    // first, and the second needs just the last one.
    servidor.responder(401, erroCpfCnpj("Token invalido"));
    servidor.responder(200, R"({"login":"loja01","accessToken":"TK-1","accessExpiresIn":"3600"})");
    servidor.responder(200, empresa);
    servidor.responder(200, empresa);
    TCPFCNPJService* s = TCPFCNPJService::getInstancia();
    const TJSONConsultaCNPJ r = s->ConsultaCNPJ(QStringLiteral("11222333000181"));
    s->ConsultaCNPJ(QStringLiteral("11222333000181"));

    EXPECT_EQ(r.razaoSocial, QStringLiteral("Padaria Sao Joao Ltda"));
    EXPECT_EQ(r.nomeFantasia, QStringLiteral("Pao  Cia"));  // the ampersand is one of the deleted signs
    EXPECT_EQ(r.endereco.municipio, QStringLiteral("Contagem"));
    EXPECT_EQ(r.endereco.cep, QStringLiteral("32210-161"));
    // An ASSERT, because the second telephone is read right after.
    ASSERT_EQ(r.telefones.Count(), 2);
    EXPECT_EQ(r.telefones.GetItem(1).numero, QStringLiteral("99999-8888"));
    EXPECT_EQ(r.atividadePrincipal.descricao, QStringLiteral("Padaria"));
    EXPECT_EQ(r.situacao, QStringLiteral("INAPTA"));

    const auto reqs = servidor.requisicoes();
    ASSERT_EQ(reqs.size(), 4);
    EXPECT_EQ(reqs[0].alvo, QByteArray("/CpfCnpjAPI/v1/person/cnpj/11222333000181"));
    // No token is known yet, so none is sent, and it is the refusal that starts the login.
    EXPECT_TRUE(reqs[0].cabecalho("Authorization").isEmpty());
    EXPECT_EQ(reqs[1].metodo, QByteArray("POST"));
    EXPECT_EQ(reqs[1].alvo, QByteArray("/CpfCnpjAPI/auth/login"));
    QString senha;
    // The expected hash covers the key, the date and time down to the minute, a slash and the user
    // name. The nine seconds appear in dataHora but not in the hashed text.
    TRESTFunctions::GerarSHA256(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ2024-03-05 14:07/loja01"), senha);
    // The body is compared as a whole, so the order of the fields and the milliseconds count as
    // well.
    EXPECT_EQ(reqs[1].corpo, QStringLiteral(R"({"login":"loja01","dataHora":"2024-03-05T14:07:09.000-03:00",)"
                                            R"("senhaCalculada":"%1"})")
                                 .arg(senha)
                                 .toUtf8());
    EXPECT_EQ(reqs[2].cabecalho("Authorization"), QByteArray("Bearer TK-1"));
    // The second look-up sends the stored token straight away, without another login.
    EXPECT_EQ(reqs[3].cabecalho("Authorization"), QByteArray("Bearer TK-1"));
}

TEST_F(ConsultasWeb, CnpjDesconhecidoEntraUmaVezAntesDoErro)
{
    // Without a token a 404 also leads to a login and one more try. The second 404 is final, which
    // makes three requests and no endless round.
    servidor.responder(404, erroCpfCnpj("CNPJ Nao encontrado na base", "O CNPJ esta invalido para a consulta"));
    // The token alone is enough for a login to succeed.
    servidor.responder(200, R"({"accessToken":"TK-2"})");
    servidor.responder(404, erroCpfCnpj("CNPJ Nao encontrado na base", "O CNPJ esta invalido para a consulta"));
    // The service writes without accents and the user sees them restored: "Nao" becomes "não" and
    // "esta invalido" becomes "está inválido".
    EXPECT_EQ(falha([] { TCPFCNPJService::getInstancia()->ConsultaCNPJ(QStringLiteral("00000000000000")); }),
              QStringLiteral("Erro ao obter os dados do CNPJ:\rCNPJ não encontrado na base\rDetalhes:\r"
                             "O CNPJ está inválido para a consulta"));
    EXPECT_EQ(servidor.requisicoes().size(), 3);
}

TEST_F(ConsultasWeb, CpfRecusas)
{
    struct Caso {
        const char* nome;
        QList<ServidorHttpFalso::Resposta> respostas;
        QString mensagem;
        int requisicoes;
    };
    const QList<QPair<QByteArray, QByteArray>> json{{"Content-Type", "application/json"}};
    const QString semLocalizar = QStringLiteral("Não foi possível localizar os dados para o CPF informado.");
    // A 400 in JSON hides the service's own text behind a fixed notice, while a 400 in plain text
    // shows it. Neither leads to a login, hence one request. After a 401 a failed login ends the
    // matter at two requests: the look-up is not repeated, and the error names the login.
    // "Servico" and "Usuario" keep their spelling, as the correction covers certain words and not
    // accents in general.
    const Caso casos[] = {
        {"400 em JSON: só o aviso", {{400, erroCpfCnpj("Data invalida"), json}}, semLocalizar, 1},
        {"400 sem JSON: o corpo",
         {{400, "falhou", {}}},
         QStringLiteral("Erro ao obter os dados do CPF:\rfalhou"),
         1},
        {"401 e login recusado: a mensagem do login",
         {{401, {}, {}}, {403, erroCpfCnpj("Usuario nao autorizado"), json}},
         QStringLiteral("Erro ao realizar login na API de CPF/CNPJ:\rUsuario não autorizado"),
         2},
        {"401 e login que não é JSON",
         {{401, {}, {}}, {200, "ok", {}}},
         QStringLiteral("Erro ao realizar login na API de CPF/CNPJ:\rO corpo da resposta não foi retornado como "
                        "esperado."),
         2},
        {"500 em JSON",
         {{500, erroCpfCnpj("Servico indisponivel"), json}},
         QStringLiteral("Erro ao obter os dados do CPF:\rServico indisponivel"),
         1},
        {"sem resposta",
         {{200, {}, {}, true}},
         QStringLiteral("Erro ao obter os dados do CPF:\rO serviço de consulta de CPF/CNPJ não respondeu."),
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new server for each case starts its request count at zero and has no unused answers
        // from the case before.
        ServidorHttpFalso local;
        // The new server has another address, so the setting has to follow it before the call.
        TIniFile(pasta.arquivo(QStringLiteral("MovantaInstalacao.ini")))
            .WriteString(QStringLiteral("Instalacao"), QStringLiteral("EnderecoServicoCPFCNPJ"), local.endereco());
        for (const auto& r : c.respostas)
            local.responder(r);
        EXPECT_EQ(falha([] {
                      TCPFCNPJService::getInstancia()->ConsultaCPF(QStringLiteral("12345678909"),
                                                                   QStringLiteral("1980-01-31"));
                  }),
                  c.mensagem);
        EXPECT_EQ(local.requisicoes().size(), c.requisicoes);
    }
}

TEST_F(ConsultasWeb, CpfEncontrado)
{
    // Answered with 200 at the first request, so no login takes place even though there is no
    // token.
    servidor.responder(200, R"({"cpf":"12345678909","nome":"José da Silva","dataNascimento":"1980-01-31"})");
    const TJSONConsultaCPF r =
        TCPFCNPJService::getInstancia()->ConsultaCPF(QStringLiteral("12345678909"), QStringLiteral("1980-01-31"));
    EXPECT_EQ(r.nome, QStringLiteral("Jose da Silva"));
    EXPECT_EQ(r.dataNascimento, QStringLiteral("1980-01-31"));
    // The date of birth is part of the path, after the number.
    EXPECT_EQ(alvo(0), QByteArray("/CpfCnpjAPI/v1/person/cpf/12345678909/1980-01-31"));
}

TEST(CpfCnpjLogin, SenhaMudaComOMinuto)
{
    // CorpoLogin receives the user, key and time as arguments, so neither the settings nor a fixed
    // clock is needed. The lambda returns just the hash, because dataHora would differ with the
    // seconds anyway.
    const auto senha = [](const QTime& hora) {
        const QString corpo = TCPFCNPJService::CorpoLogin(QStringLiteral("u"), QStringLiteral("k"),
                                                          QDateTime(QDate(2024, 3, 5), hora));
        return QJsonDocument::fromJson(corpo.toUtf8()).object().value(QStringLiteral("senhaCalculada")).toString();
    };
    // 14:07:59 and 14:08:00 are one second apart but in different minutes, so the hashes differ.
    // 14:07:00 and 14:07:59 share a minute and give the same one.
    EXPECT_NE(senha(QTime(14, 7, 59)), senha(QTime(14, 8, 0)));
    EXPECT_EQ(senha(QTime(14, 7, 0)), senha(QTime(14, 7, 59)));
    // Both "Nao" and "nao" become "não" in small letters, and the rest of the sentence is left
    // alone.
    EXPECT_EQ(TCPFCNPJService::TrataMensagem(QStringLiteral("CNPJ Nao ativo, cadastro nao existe e esta invalido")),
              QStringLiteral("CNPJ não ativo, cadastro não existe e está inválido"));
}

}  // namespace

}  // namespace teste_refdata_consultas_consultas_web_test
