/*
 * Runs the tax-data client against a local HTTP server and checks both ends of the exchange: the
 * request that reaches the server, and the parsed answer, failure text or log lines that come
 * back. Tests that go through the service first give the server its answer, then call the
 * singleton, then read the recorded request or the log. One test skips the network and feeds the
 * sample body straight to the answer class. Failures are compared as text, so the exact wording
 * and its line breaks are part of what is fixed here.
 */
#include "core/rede/rest_functions.h"
#include "registers/taxes/parceiro/json_envio_parceiro.h"
#include "registers/taxes/parceiro/json_retorno_parceiro.h"
#include "support/falha.h"
#include "support/logs_teste.h"
#include "registers/taxes/parceiro/parceiro_tributario_teste.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace teste_registers_taxes_parceiro_api_tributaria_service_test {

namespace {

// Shared by the request test and the parsing test. Its irregular values are deliberate: prodRet is
// a quoted number, the MG row has no baseIcms and the profile's description carries accents. The
// bytes are UTF-8, so a reader has to decode them as such.
const QByteArray kRespostaPerfil = R"({"perfis":[{"codigo":"P1","descricao":"Perfil Ração","uf":"SP",
 "produtos":[{"codInterno":"S","codProduto":"000001"}],
 "tributacoes":{"aliqIpi":"5.5","cstIpi":"50","aliqPis":"1.65","aliqCofins":"7.6","cstCofins":"01",
                "ncm":"12345678","cest":"01.001.00","nri":"101"},
 "tributacoesUF":[{"uf":"SP","cst":"00","csosn":"102","cfop":"5102","aliqIcms":"18.0","baseIcms":"100"},
                  {"uf":"MG","cst":"040","csosn":"0400","cfop":"6102","aliqIcms":"12"}]}],
 "produtosSemRetorno":[{"codInterno":"N","codProduto":"7891000100103"}],
 "cabecalho":{"amb":"1","mensagem":"ok","prodEnv":"2","prodRet":"1","prodNaoRet":"1"}})";

class ServicoParceiro : public TesteParceiroTributario {
protected:
    // Builds the smallest query used here, with one product. Descricao can be replaced to try text
    // that JSON must escape.
    TJSONEnvioPerfilImposto envio(const QString& Descricao = QStringLiteral("PARAFUSO"))
    {
        TJSONEnvioPerfilImposto e;
        e.parceiro = QStringLiteral("imendes");
        e.cnpj = QStringLiteral("11222333000181");
        // The query holds a pointer to the fixture's member, not a copy, so it must not be used
        // after the fixture is gone.
        e.destinatario = &destinatario;
        TJSONProdutos p;
        p.codigo = QStringLiteral("000001");
        p.interno = true;
        p.descricao = Descricao;
        p.ncm = QStringLiteral("12345678");
        e.produtos.Add(p);
        return e;
    }
    // Takes the query by value, so the dataHora that the service writes stays in the copy. A test
    // that needs that value calls the service directly.
    QString consultar(TJSONEnvioPerfilImposto e)
    {
        return falha([&] { TAPITributariaService::getInstancia()->ConsultarPerfilImposto(e); });
    }
    TJSONDestinatario destinatario;
};

}  // namespace

// An answer that carries a reason passes it on after the prefix; a timeout, an oversized body or a
// refused connection leaves the prefix alone.
TEST_F(ServicoParceiro, FalhasDoParceiroChegamComoErroDaConsulta)
{
    const QString prefixo = QStringLiteral("Erro ao consultar o Parceiro:\r");
    const QString inesperado = prefixo + QStringLiteral("O corpo da resposta não foi retornado como esperado.");
    struct Caso {
        const char* nome;
        ServidorHttpFalso::Resposta resposta;
        QString mensagem;
    };
    // In the JSON error, mensagem and detalhe are joined by "\rDetalhes:", while a plain-text
    // error is passed on whole. The oversized body is valid JSON of 1,126,402 bytes, above 1 MiB
    // (1,048,576), so its size is what makes it fail. The silent case lasts as long as the wait
    // set in the fixture.
    const Caso casos[] = {
        {"erro em JSON com mensagem e detalhe",
         {400,
          R"({"codigo":"E1","mensagem":"CNPJ sem contrato","detalhe":"Procure o parceiro"})",
          {{"Content-Type", "application/json"}}},
         prefixo + QStringLiteral("CNPJ sem contrato\rDetalhes:Procure o parceiro")},
        {"erro em texto",
         {503, "Servico em manutencao", {{"Content-Type", "text/plain"}}},
         prefixo + QStringLiteral("Servico em manutencao")},
        {"200 que não é JSON", {200, "<html>ok</html>", {{"Content-Type", "text/html"}}}, inesperado},
        {"silêncio além da espera", {200, {}, {}, true}, prefixo},
        {"resposta maior que o limite",
         {200,
          QByteArray("[") + QByteArray(1100 * 1024, ' ') + QByteArray("]"),
          {{"Content-Type", "application/json"}}},
         prefixo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        servidor.responder(c.resposta);
        EXPECT_EQ(consultar(envio()), c.mensagem);
    }
    // The log has a space where the exception text has "\r" after the prefix; the break before
    // "Detalhes" is the same in both. The entry comes from the first case.
    EXPECT_TRUE(logParceiro().contains(
        QStringLiteral("Erro ao consultar o Parceiro: CNPJ sem contrato\rDetalhes:Procure o parceiro")));

    // Nobody listening on the parameter's address.
    quint16 porta = 0;
    {
        // Listening without a port number lets the system choose a free one. The inner block
        // closes the socket before the query, so the connection is refused instead of being
        // accepted and left waiting.
        QTcpServer livre;
        livre.listen(QHostAddress::LocalHost);
        porta = livre.serverPort();
    }
    banco.executar(QStringLiteral("UPDATE PARADIV SET CAMPOSTRING = 'http://127.0.0.1:%1' "
                                  "WHERE ID_DESCRICAO = 'APITRIBUTARIA_URL'")
                       .arg(porta));
    EXPECT_EQ(consultar(envio()), prefixo);
}

TEST_F(ServicoParceiro, CorpoTokenEDataHoraDeUmMesmoMinuto)
{
    // The last moment of a minute: token and dataHora still tell the same one.
    relogio::fixar(QDateTime(QDate(2027, 1, 1), QTime(10, 59, 59, 999)));
    servidor.responder(200, kRespostaPerfil);
    // The quote and the backslash would break the body if they were written without escaping.
    auto e = envio(QStringLiteral("PARAFUSO 1/2\" \\ INOX"));
    TAPITributariaService::getInstancia()->ConsultarPerfilImposto(e);
    // Seconds are cut off, not rounded: 10:59:59.999 gives 10:59, not 11:00.
    EXPECT_EQ(e.dataHora, QStringLiteral("2027-01-01 10:59"));

    // Stops the test here on a mismatch, since the next line reads the first element.
    ASSERT_EQ(servidor.requisicoes().size(), 1);
    const auto r = servidor.requisicoes().at(0);
    EXPECT_EQ(r.metodo, QByteArray("POST"));
    EXPECT_EQ(r.alvo, QByteArray("/perfilimposto"));
    QString digest;
    // The expected token is recomputed as the SHA-256 of the key followed directly by dataHora. If
    // the service read the clock separately for the two, a change of minute between the reads
    // would make them disagree.
    TRESTFunctions::GerarSHA256(kChaveParceiroTeste + QStringLiteral("2027-01-01 10:59"), digest);
    EXPECT_EQ(r.cabecalho("Authorization"), ("Bearer " + digest).toUtf8());

    // A valid document, members in their order, one per line.
    QJsonParseError erro;
    const QJsonObject corpo = QJsonDocument::fromJson(r.corpo, &erro).object();
    ASSERT_EQ(erro.error, QJsonParseError::NoError) << r.corpo.constData();
    // Order and line breaks are checked on the raw bytes, because QJsonObject sorts its keys and
    // loses the order that was sent.
    EXPECT_TRUE(r.corpo.startsWith("{\r\n\"parceiro\": \"imendes\",\r\n\"cnpj\": "));
    EXPECT_LT(r.corpo.indexOf("\"dataHora\""), r.corpo.indexOf("\"regimeTribut\""));
    EXPECT_LT(r.corpo.indexOf("\"destinatario\""), r.corpo.indexOf("\"produtos\""));
    EXPECT_EQ(corpo.value("dataHora").toString(), QStringLiteral("2027-01-01 10:59"));
    // Comparing with a QJsonValue checks the type too: the string "false" would fail.
    EXPECT_EQ(corpo.value("substIcms"), QJsonValue(false));
    const QJsonObject produto = corpo.value("produtos").toArray().at(0).toObject();
    EXPECT_EQ(produto.value("descricao").toString(), QStringLiteral("PARAFUSO 1/2\" \\ INOX"));
    EXPECT_EQ(produto.value("interno"), QJsonValue(true));
    EXPECT_EQ(corpo.value("destinatario").toObject().value("caracTrib"), QJsonValue(0));

    // The log tells the exchange, never the token nor its key.
    const QString log = logParceiro();
    EXPECT_TRUE(
        log.contains(QStringLiteral("Consultando Parceiro Tributário na rota /perfilimposto, corpo da requisição: ")));
    EXPECT_TRUE(log.contains(QStringLiteral("Consulta finalizada com sucesso.")));
    EXPECT_TRUE(log.contains(QStringLiteral("Retorno perfil imposto: ")));
    EXPECT_FALSE(log.contains(digest));
    EXPECT_FALSE(log.contains(kChaveParceiroTeste));
    // Looks for the token in the text of the logs in general, not just in the partner's own.
    EXPECT_FALSE(textoDosLogs().contains(digest));
}

TEST_F(ServicoParceiro, RespostaDoPerfilLidaEmSuasClasses)
{
    const TJSONRetorno r{QString::fromUtf8(kRespostaPerfil)};
    ASSERT_EQ(r.perfis.Count(), 1);
    const TJSONPerfilImposto& p = r.perfis.GetItem(0);
    EXPECT_EQ(p.descricao, QStringLiteral("Perfil Racao"));  // accents removed
    EXPECT_EQ(p.produtos.GetItem(0).codProduto, QStringLiteral("000001"));
    EXPECT_EQ(p.tributacoes.cest, QStringLiteral("01.001.00"));
    ASSERT_EQ(p.tributacoesUF.Count(), 2);
    EXPECT_EQ(p.tributacoesUF.GetItem(1).uf, QStringLiteral("MG"));
    // The MG row has no baseIcms, and that reads as an empty text, not as zero.
    EXPECT_EQ(p.tributacoesUF.GetItem(1).baseIcms, QString());
    EXPECT_EQ(r.produtosSemRetorno.Count(), 1);
    // Sent as the quoted "1" and still read as the integer 1.
    EXPECT_EQ(r.cabecalho.prodRet, 1);

    // Lists that are missing read as empty; a header without prodRet (or a
    // non-integer one) makes the answer unreadable.
    const TJSONRetorno vazio{QStringLiteral(R"({"cabecalho":{"amb":1,"prodEnv":0,"prodRet":0,"prodNaoRet":0}})")};
    EXPECT_EQ(vazio.perfis.Count(), 0);
    EXPECT_EQ(vazio.produtosSemRetorno.Count(), 0);
    EXPECT_FALSE(
        falha([] { TJSONRetorno(QStringLiteral(R"({"cabecalho":{"amb":1,"prodEnv":0,"prodNaoRet":0}})")); }).isEmpty());
    EXPECT_FALSE(falha([] {
                     TJSONRetorno(
                         QStringLiteral(R"({"cabecalho":{"amb":1,"prodEnv":0,"prodRet":"x","prodNaoRet":0}})"));
                 }).isEmpty());
}

TEST_F(ServicoParceiro, PesquisaDeProdutosPelaDescricao)
{
    servidor.responder(200, R"([{"codParceiro":"9","descricao":"Parafuso","ean":"0007891000100103","ncm":"73181500"},
                                {"codParceiro":"10","descricao":"Porca"}])");
    TJSONEnvioPesquisa e;
    // The outer spaces must be gone from the body that is sent, as checked below.
    e.descricao = QStringLiteral("  parafuso  ");
    const auto r = TAPITributariaService::getInstancia()->PesquisarProdutos(e);
    ASSERT_EQ(r->produtos.Count(), 2);
    // The code stays text, so its leading zeros survive.
    EXPECT_EQ(r->produtos.GetItem(0).ean, QStringLiteral("0007891000100103"));
    EXPECT_EQ(r->produtos.GetItem(1).codParceiro, QStringLiteral("10"));
    const auto req = servidor.requisicoes().at(0);
    EXPECT_EQ(req.alvo, QByteArray("/pesquisa"));
    const QJsonObject corpo = QJsonDocument::fromJson(req.corpo).object();
    EXPECT_EQ(corpo.value("descricao").toString(), QStringLiteral("parafuso"));
    // The clock is not fixed in this test, so the body is compared with the value the service
    // wrote into the query.
    EXPECT_EQ(corpo.value("dataHora").toString(), e.dataHora);
}

}  // namespace teste_registers_taxes_parceiro_api_tributaria_service_test
