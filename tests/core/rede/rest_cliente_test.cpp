// The REST layer: assembling a request, what goes over the wire, and how a
// silent, absent or failing service is handled.
#include "core/log/log_arquivo.h"
#include "core/rede/rest_builder.h"
#include "core/rede/rest_executor.h"
#include "core/rede/rest_functions.h"
#include "support/falha.h"
#include "support/logs_teste.h"
#include "support/pasta_temporaria.h"
#include "support/servidor_http_falso.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QThread>
#include <gtest/gtest.h>

namespace teste_core_rede_rest_cliente_test {

namespace {

// Builds requests with the fluent builder, runs them through the executor it returns and checks
// the outcome on both sides: what the fake server received and what the executor reports. The
// order is fixed: Construir refuses an incomplete request, Executar sends it, and only then may
// the answer be read. A service that cannot be reached or stays silent gives code 0 instead of an
// exception. The installation file sets the wait to 1 s, so the tests of silent and absent
// services end quickly.
class RestCliente : public ::testing::Test {
protected:
    void SetUp() override
    {
        LiberarLogArquivo();
        pasta.escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nTempoEsperaServicos=1\n"));
    }
    // The log is shared by the whole process, not held by the fixture. TearDown runs before the
    // members are destroyed, so the temporary folder still exists at this point.
    void TearDown() override { LiberarLogArquivo(); }


    PastaProgramaTemporaria pasta;
    ServidorHttpFalso servidor;
};


}  // namespace

TEST_F(RestCliente, PedidoIncompletoERespostaAntesDeExecutarSaoRecusados)
{
    EXPECT_EQ(mensagemDe([] { TRESTBuilder().Metodo(1).Construir(); }), "URL base da requisição não foi informada.");
    // The route has to be cleared explicitly, because a new builder starts with "/". That default
    // is also why the next case, which sets no route, gets as far as the missing method.
    EXPECT_EQ(mensagemDe([] { TRESTBuilder().Metodo(1).URLBase(QStringLiteral("http://x")).Rota(QString()).Construir(); }),
              "Rota da requisição não foi informado.");
    EXPECT_EQ(mensagemDe([] { TRESTBuilder().URLBase(QStringLiteral("http://x")).Construir(); }),
              "Tipo da requisição não foi informado.");

    // Building does not send anything, so the host need not exist. All three readers must raise an
    // error instead of giving a code or text that looks like an answer.
    auto executor = TRESTBuilder().Metodo(1).URLBase(QStringLiteral("http://x")).Construir();
    EXPECT_EQ(mensagemDe([&] { executor->CodigoResposta(); }),
              "Erro ao requisitar código da resposta REST: a requisição não foi executada.");
    EXPECT_EQ(mensagemDe([&] { executor->CorpoResposta(); }),
              "Erro ao requisitar corpo da resposta REST: a requisição não foi executada.");
    EXPECT_EQ(mensagemDe([&] { executor->TipoCorpoResposta(); }),
              "Erro ao requisitar tipo do corpo da resposta REST: a requisição não foi executada.");
}

TEST_F(RestCliente, CorpoJSONEhAparadoESemCorpoOLimpa)
{
    TRESTBuilder b;
    b.CorpoJSON(QStringLiteral("  {}  "));
    EXPECT_EQ(b.Requisicao().Corpo, QStringLiteral("{}"));
    EXPECT_EQ(b.Requisicao().TipoCorpo, 2);
    b.SemCorpo();
    // Removing the body must reset its type as well, or an empty body would still be announced as
    // JSON.
    EXPECT_TRUE(b.Requisicao().Corpo.isEmpty());
    EXPECT_EQ(b.Requisicao().TipoCorpo, 0);
    // Neither the route nor the client was set in this test: these are the builder's defaults.
    EXPECT_EQ(b.Requisicao().Rota, QStringLiteral("/"));
    EXPECT_EQ(b.Requisicao().Cliente, QStringLiteral("curl"));
}

TEST_F(RestCliente, PossuiErroForaDaFaixa200a399)
{
    const struct {
        int status;
        // The four codes sit on both edges of the range: 200 and 399 are the first and last
        // without error, 199 and 400 their nearest neighbours outside.
        bool erro;
    } casos[] = {{200, false}, {399, false}, {199, true}, {400, true}};
    for (const auto& c : casos) {
        servidor.responder(c.status);
        auto e = TRESTBuilder().Metodo(1).URLBase(servidor.endereco()).Rota(QStringLiteral("/ping")).Construir();
        e->Executar();
        EXPECT_EQ(e->CodigoResposta(), c.status);
        EXPECT_EQ(e->PossuiErro(), c.erro) << c.status;
    }
}

TEST_F(RestCliente, PostJSONLevaTokenClienteEParametros)
{
    servidor.responder(201, R"({"ok":true})");
    auto e = TRESTBuilder()
                 .Metodo(2)
                 .URLBase(servidor.endereco() + QStringLiteral("/api/"))
                 .Rota(QStringLiteral(" /rotina "))
                 .Parametros(QStringLiteral("a=1&b=dois"))
                 .Token(QStringLiteral(" tk-123 "))
                 .CorpoJSON(QStringLiteral(R"({"tela":"Pedidos – ação"})"))
                 .Construir();
    e->Executar();

    ASSERT_EQ(servidor.requisicoes().size(), 1);
    const auto r = servidor.requisicoes().first();
    EXPECT_EQ(r.metodo, "POST");
    // The base ends in a slash and the route is " /rotina ". The blanks are trimmed and the two
    // slashes become one, giving /api/rotina.
    EXPECT_EQ(r.alvo, "/api/rotina?a=1&b=dois");
    // The token was given with blanks around it. They must go, or they would become part of the
    // credential.
    EXPECT_EQ(r.cabecalho("Authorization"), "Bearer tk-123");
    EXPECT_EQ(r.cabecalho("User-Agent"), "curl");
    EXPECT_TRUE(r.cabecalho("Content-Type").startsWith("application/json"));
    // Compared after parsing, so the check does not depend on how the JSON was escaped; the dash
    // and the accents must survive the encoding.
    EXPECT_EQ(QJsonDocument::fromJson(r.corpo).object().value(QStringLiteral("tela")).toString(),
              QStringLiteral("Pedidos – ação"));

    EXPECT_EQ(e->CodigoResposta(), 201);
    // 2 is the type that CorpoJSON gives to a request's body as well. The plain text answer in the
    // next test gives 0.
    EXPECT_EQ(e->TipoCorpoResposta(), 2);
    EXPECT_EQ(e->CorpoResposta(), QStringLiteral(R"({"ok":true})"));

    // Sent again at each call.
    e->Executar();
    EXPECT_EQ(servidor.requisicoes().size(), 2);
}

TEST_F(RestCliente, GetSemTokenNaoLevaAutorizacaoNemCorpo)
{
    servidor.responder(200, "texto", "text/plain");
    auto e = TRESTBuilder().Metodo(1).URLBase(servidor.endereco()).Rota(QStringLiteral("/cep")).Construir();
    e->Executar();
    const auto r = servidor.requisicoes().value(0);
    EXPECT_EQ(r.metodo, "GET");
    EXPECT_FALSE(r.cabecalhos.contains("authorization"));
    EXPECT_TRUE(r.corpo.isEmpty());
    EXPECT_EQ(e->TipoCorpoResposta(), 0);
}

TEST_F(RestCliente, ServicoMudoNaoPassaDoTempoDeEspera)
{
    ServidorHttpFalso::Resposta muda;
    muda.semResposta = true;
    servidor.responder(muda);
    auto e = TRESTBuilder().Metodo(1).URLBase(servidor.endereco()).Rota(QStringLiteral("/lento")).Construir();

    QElapsedTimer t;
    t.start();
    e->Executar();
    EXPECT_LT(t.elapsed(), 2500);
    // The lower bound shows that the client really waited out its 1 s, rather than failing at once
    // for another reason.
    EXPECT_GE(t.elapsed(), 900);
    // After Executar the code can be read even though no answer came. As 0 lies outside 200 to
    // 399, it counts as an error.
    EXPECT_EQ(e->CodigoResposta(), 0);
    EXPECT_TRUE(e->PossuiErro());
}

TEST_F(RestCliente, SemServidorRespondeCodigoZeroSemLevantar)
{
    // Listening on port 0 makes the system pick a free port, and leaving the block destroys the
    // server and closes it. The address is then valid, but nobody answers there.
    quint16 portaFechada = 0;
    {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        portaFechada = s.serverPort();
    }
    auto e = TRESTBuilder()
                 .Metodo(1)
                 .URLBase(QStringLiteral("http://127.0.0.1:%1").arg(portaFechada))
                 .Rota(QStringLiteral("/x"))
                 .Construir();
    QElapsedTimer t;
    t.start();
    EXPECT_NO_THROW(e->Executar());
    EXPECT_LT(t.elapsed(), 2500);
    EXPECT_EQ(e->CodigoResposta(), 0);
}

TEST_F(RestCliente, RespostaDeErroVaiAoLogSemOToken)
{
    // The same secret travels in three places: the query string, the authorization header and the
    // body of the refusal. Masking just one of them would still leave it in the log.
    const QString token = QStringLiteral("segredo-do-servico-987");
    servidor.responder(401, "{\"erro\":\"token segredo-do-servico-987 recusado\"}");
    auto e = TRESTBuilder()
                 .Metodo(2)
                 .URLBase(servidor.endereco())
                 .Rota(QStringLiteral("/rotina"))
                 .Parametros(QStringLiteral("chave=") + token)
                 .Token(token)
                 .CorpoJSON(QStringLiteral("{}"))
                 .Construir();
    e->Executar();
    EXPECT_EQ(e->CodigoResposta(), 401);

    const QString log = textoDosLogs();
    // The route and the status must be there, otherwise an empty log would pass the check on the
    // token.
    EXPECT_TRUE(log.contains(QStringLiteral("/rotina"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("401")));
    EXPECT_FALSE(log.contains(token)) << log.toStdString();
}

TEST_F(RestCliente, ChamadaDeUmaThreadDeTrabalhoTambemEspera)
{
    servidor.responder(200, "{}");
    int codigo = -1;
    // A thread made this way runs the function without starting an event loop, so Executar has to
    // do its own waiting for the answer.
    std::unique_ptr<QThread> t(QThread::create([&] {
        auto e = TRESTBuilder().Metodo(1).URLBase(servidor.endereco()).Rota(QStringLiteral("/t")).Construir();
        e->Executar();
        codigo = e->CodigoResposta();
    }));
    t->start();
    // The wait must come before codigo is read, since the other thread writes it. The initial -1
    // tells a call that never finished from one that got code 0.
    ASSERT_TRUE(t->wait(5000));
    EXPECT_EQ(codigo, 200);
}

TEST_F(RestCliente, SHA256DoTextoEmHexadecimal)
{
    QString hash;
    TRESTFunctions::GerarSHA256(QStringLiteral("abc"), hash);
    // The digest is expected as 64 lower-case digits, two for each of its 32 bytes.
    EXPECT_EQ(hash, QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

}  // namespace teste_core_rede_rest_cliente_test
