/*
 * Posts a document through TRecepcaoNFAPI to a local fake HTTP server and checks both directions.
 * One test compares the request the server recorded, from method and path to the exact bytes of
 * the JSON body. The other feeds back answers other than 201 and compares the text of the
 * exception that EnviarNota throws for them.
 */
#include "nfe/sync/recepcao_nf_api.h"
#include "support/servidor_http_falso.h"

#include <gtest/gtest.h>

// The document posted to the invoice reception service and its answers.

namespace teste_nfe_sync_recepcao_nf_api_test {

namespace {

// Returns the message of the exception, or an empty string when the send succeeded, which no
// expected text in the table equals.
QString falhaEnvio(TRecepcaoNFAPI& Api, const recepcaoNF::TDadosNF& Dados)
{
    try {
        Api.EnviarNota(Dados);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

TEST(RecepcaoNFAPI, DocumentGoesAsItsJsonBody)
{
    ServidorHttpFalso loja;
    loja.responder(201, R"({"novo":true})");
    recepcaoNF::TDadosNF d;
    d.cnpj = QStringLiteral("12345678000195");
    d.tipoNFe = QStringLiteral("tpNFe");
    d.codEmpresa = QStringLiteral("01");
    d.numNF = QStringLiteral("00000123");
    d.serie = QStringLiteral("1");
    // The value holds the characters that JSON treats specially. In the body quotes and
    // backslashes are escaped, the slash becomes \/ and the CR LF pair arrives as a single \n.
    d.xml = QStringLiteral("<a b=\"1\">x/y\\z\r\n</a>");
    TRecepcaoNFAPI api(loja.endereco());
    EXPECT_TRUE(api.EnviarNota(d));
    ASSERT_EQ(loja.requisicoes().size(), 1);
    const auto r = loja.requisicoes().first();
    EXPECT_EQ(r.metodo, QByteArray("POST"));
    EXPECT_EQ(r.alvo, QByteArray("/v1/nota"));
    EXPECT_EQ(r.cabecalho("content-type"), QByteArray("application/json"));
    // The comparison is on the whole text, so member order, tabs and line ends count too. Members
    // left unset, such as chave, are sent as null instead of being left out.
    EXPECT_EQ(QString::fromUtf8(r.corpo),
              QStringLiteral("{\r\n\t\"chave\":null,\r\n\t\"cnpj\":\"12345678000195\",\r\n\t\"codEmpresa\":\"01\",\r\n"
                             "\t\"dataEmissao\":null,\r\n\t\"numeroNFSe\":null,\r\n\t\"numNF\":\"00000123\",\r\n"
                             "\t\"serie\":\"1\",\r\n\t\"tipoAmbiente\":null,\r\n\t\"tipoNFe\":\"tpNFe\",\r\n"
                             "\t\"tipoSincNFe\":null,\r\n\t\"xml\":\"<a b=\\\"1\\\">x\\/y\\\\z\\n<\\/a>\",\r\n"
                             "\t\"xmlCancelamento\":null\r\n}"));
}

TEST(RecepcaoNFAPI, AnswersOtherThanCreatedFail)
{
    const struct {
        int status;
        QByteArray corpo;
        const char* texto;
    } casos[] = {
        {204, {}, "Código HTTP: 204 - No Content"},
        {400, R"({"timestamp":"x","mensagem":"Chave inválida"})", "Código: 400 - Chave inválida"},
        {400, "fora do ar", "Código: 400 - fora do ar"},
        {200, "ok", "Falha ao enviar NFe - Resposta Falsa do Servidor."},
    };
    // A 400 whose body is JSON yields its mensagem, and one with plain text yields the body
    // itself. A 200 fails as well, although HTTP counts it as success.
    for (const auto& c : casos) {
        ServidorHttpFalso loja;
        loja.responder(c.status, c.corpo);
        TRecepcaoNFAPI api(loja.endereco());
        EXPECT_EQ(falhaEnvio(api, {}),
                  QStringLiteral("Não foi possível cadastrar o cliente:\r") + QString::fromUtf8(c.texto))
            << c.status;
    }
}

}  // namespace

}  // namespace teste_nfe_sync_recepcao_nf_api_test
