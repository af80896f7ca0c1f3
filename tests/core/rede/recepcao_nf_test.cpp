// The invoice store's client: the query it sends, the pages it reads and the
// answers it refuses.
#include "core/rede/recepcao_nf_service.h"
#include "support/falha.h"
#include "support/pasta_temporaria.h"
#include "support/servidor_http_falso.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace teste_core_rede_recepcao_nf_test {

namespace {

// Queries the invoice store's client against a local fake server and checks both the request that
// went out and the objects built from the answer. SetUp writes the server's address into the
// installation file, and consultar then asks the shared service instance with every filter filled
// and only the page left to choose. Failures arrive as exceptions, whose text mensagemDe captures.
// Two tests need no server: one calls the query builder directly, and the other parses a large
// page from a string and times it.
class RecepcaoNF : public ::testing::Test {
protected:
    void SetUp() override
    {
        pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                       QStringLiteral("[Instalacao]\nTempoEsperaServicos=5\nEnderecoRecepcaoNF=")
                           + servidor.endereco() + QStringLiteral("/RecepcaoNF\n"));
    }

    std::unique_ptr<TJSONColNota> consultar(const QString& pagina = QStringLiteral("0"))
    {
        return TRecepcaoNFService::getInstancia()->ConsultarNotas(
            QStringLiteral("12345678000195"), QStringLiteral("PRODUCAO"), QStringLiteral("NF_E"),
            QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"), QStringLiteral("00000001"),
            QStringLiteral("99999999"), QStringLiteral("01"), QStringLiteral("99"), pagina);
    }

    PastaProgramaTemporaria pasta;
    ServidorHttpFalso servidor;
};


}  // namespace

TEST(RecepcaoNFParametros, SoFiltrosPreenchidosEntramNaConsulta)
{
    // Blanks rather than an empty string: a filter holding only spaces must count as not filled.
    const QString b = QStringLiteral("  ");
    // The page number is trimmed, so " 3 " becomes page=3. Size and sort are present even when no
    // filter is.
    EXPECT_EQ(TRecepcaoNFService::MontarParametros(b, b, b, b, b, b, b, b, b, QStringLiteral(" 3 ")),
              QStringLiteral("page=3&size=10&sort=numNF"));
    // A blank page drops its parameter altogether; no page number is put in its place.
    EXPECT_EQ(TRecepcaoNFService::MontarParametros(b, b, b, b, b, b, b, b, b, b), QStringLiteral("size=10&sort=numNF"));
    // Dates go in as day/month/year and come out as year-month-day, so 01/03/2024 is sent as
    // 2024-03-01.
    EXPECT_EQ(TRecepcaoNFService::MontarParametros(b, b, QStringLiteral("NFC_E"), QStringLiteral("01/03/2024"), b, b,
                                                   b, b, b, b),
              QStringLiteral("tipoNFe=NFC_E&dataEmissaoInicial=2024-03-01&size=10&sort=numNF"));
    // February has no 31st day: an impossible date must raise an error rather than be sent or
    // silently left out.
    EXPECT_EQ(mensagemDe([&] {
                  TRecepcaoNFService::MontarParametros(b, b, b, QStringLiteral("31/02/2024"), b, b, b, b, b, b);
              }),
              "'31/02/2024' não é uma data válida");
}

TEST_F(RecepcaoNF, PaginaDeNotasELidaComTotaisENotasNaOrdem)
{
    // The page is uneven on purpose: its page total is not a number, and the second note has no
    // "cancelada" field. Neither may cost the caller the notes themselves.
    servidor.responder(200, R"({"content": [
        {"id": 7, "tipoNFe": "NF_E", "numNF": "00000012", "serie": "01", "xml": "<NFe>São</NFe>",
         "xmlCancelamento": "", "cancelada": false},
        {"id": 8, "tipoNFe": "NF_E", "numNF": "00000013", "serie": "01", "xml": "<NFe/>",
         "xmlCancelamento": "<canc/>"}],
        "totalPages": "x", "totalElements": 25})");
    const auto notas = consultar(QStringLiteral("2"));
    ASSERT_EQ(notas->Quantidade(), 2);
    // The unreadable total "x" becomes 0, while the good total beside it is kept as 25.
    EXPECT_EQ(notas->TotalPaginas, 0);
    EXPECT_EQ(notas->TotalElementos, 25);
    // Values are held as text whatever their JSON type, so the number 7 becomes "7" and the false
    // further down becomes "false".
    EXPECT_EQ(notas->Item(0)->Id, QStringLiteral("7"));
    EXPECT_EQ(notas->Item(0)->NumNF, QStringLiteral("00000012"));
    // Accents are taken off while the page is read, inside the XML as well: "São" is held as
    // "Sao".
    EXPECT_EQ(notas->Item(0)->Xml, QStringLiteral("<NFe>Sao</NFe>"));
    EXPECT_EQ(notas->Item(0)->Cancelada, QStringLiteral("false"));
    EXPECT_EQ(notas->Item(1)->XmlCancelamento, QStringLiteral("<canc/>"));

    const auto pedidos = servidor.requisicoes();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].metodo, "GET");
    // The configured address ends in /RecepcaoNF and the client adds /v1/nota to it. The whole
    // target is compared, so the order of the parameters counts too.
    EXPECT_EQ(pedidos[0].alvo,
              "/RecepcaoNF/v1/nota?cnpj=12345678000195&tipoAmbiente=PRODUCAO&tipoNFe=NF_E"
              "&dataEmissaoInicial=2024-03-01&dataEmissaoFinal=2024-03-31&numNfInicial=00000001"
              "&numNfFinal=99999999&serieInicial=01&serieFinal=99&page=2&size=10&sort=numNF");
}

TEST_F(RecepcaoNF, ErroDoServicoComCorpoJsonDaListaVaziaEHtmlELevantado)
{
    const QByteArray erro = R"({"timestamp": "2024-04-01T10:00:00", "gravidade": "ERRO", "tipo": "VALIDACAO",
        "mensagem": "CNPJ inválido", "caminho": "/v1/nota", "status": 500,
        "detalhes": [{"mensagem": "cnpj"}, {"mensagem": "tamanho"}]})";
    servidor.responder(500, erro);
    const auto notas = consultar();
    // An error body that is valid JSON does not raise: the caller gets an empty list with zero
    // totals, the same as for a query that found nothing.
    EXPECT_EQ(notas->Quantidade(), 0);
    EXPECT_EQ(notas->TotalPaginas, 0);
    EXPECT_EQ(notas->TotalElementos, 0);

    // The details of the error are read by giving the same body to this class. It follows the same
    // rules as the notes: accents are removed and the number 500 is held as text.
    const TJSONConsultaNotaErro objetoErro(QString::fromUtf8(erro));
    EXPECT_EQ(objetoErro.Mensagem, QStringLiteral("CNPJ invalido"));
    EXPECT_EQ(objetoErro.Status, QStringLiteral("500"));
    ASSERT_EQ(objetoErro.Detalhes->Quantidade(), 2);
    EXPECT_EQ(objetoErro.Detalhes->Item(1)->Mensagem, QStringLiteral("tamanho"));

    // The status does not matter here: a body that is not JSON is refused even with a 200, which a
    // proxy's or maintenance page may well carry.
    for (int status : {200, 404}) {
        servidor.responder(status, "<html>fora do ar</html>", "text/html");
        EXPECT_EQ(mensagemDe([&] { consultar(); }),
                  "Erro ao obter os dados da nota:\rO corpo da resposta não foi retornado como esperado.")
            << status;
    }
}

TEST_F(RecepcaoNF, SemEnderecoConfiguradoALojaNaoEConsultada)
{
    // Replaces the file written by SetUp with one that has no address. The service is a shared
    // instance, so it must go by the file as it stands now, not by an address from an earlier
    // test.
    pasta.escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\n"));
    EXPECT_EQ(mensagemDe([&] { consultar(); }), "URL base da requisição não foi informada.");
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
}

TEST(RecepcaoNFPagina, PaginaGrandeELidaNumaSoPassada)
{
    // A page whose notes carry large XML documents (about 24 MB of text):
    // cleaned and parsed once, not written out and read again per note.
    const QString xml = QStringLiteral("<NFe><infNFe>") + QStringLiteral("<det>Feijão & arroz</det>").repeated(20000)
                        + QStringLiteral("</infNFe></NFe>");
    QString texto = QStringLiteral("{\"totalPages\": 1, \"totalElements\": 25, \"content\": [");
    // Numbers are padded to eight digits, so the last round, with i at 24, gives 00000025. The
    // comma goes before every note but the first.
    for (int i = 0; i < 25; ++i)
        texto += QStringLiteral("%1{\"tipoNFe\": \"NF_E\", \"numNF\": \"%2\", \"serie\": \"01\", \"xml\": \"%3\"}")
                     .arg(i ? QStringLiteral(",") : QString())
                     .arg(i + 1, 8, 10, QLatin1Char('0'))
                     .arg(xml);
    texto += QStringLiteral("]}");

    // The yardstick: one plain parse of the same text.
    QElapsedTimer relogio;
    relogio.start();
    const QJsonDocument referencia = QJsonDocument::fromJson(texto.toUtf8());
    // The timer counts whole milliseconds, so a fast machine could measure 0 and leave no
    // allowance at all. With the floor of 10 the limit below is at least 120 ms.
    const qint64 msReferencia = qMax<qint64>(relogio.elapsed(), 10);
    ASSERT_TRUE(referencia.isObject());

    relogio.restart();
    const TJSONColNota pagina(texto);
    const qint64 ms = relogio.elapsed();
    ASSERT_EQ(pagina.Quantidade(), 25);
    EXPECT_EQ(pagina.TotalElementos, 25);
    EXPECT_EQ(pagina.Item(24)->NumNF, QStringLiteral("00000025"));
    EXPECT_EQ(pagina.Item(0)->Xml.size(), xml.size() - 20000);  // accents off, "&" dropped
    // Only the "&" goes and the blanks on both sides stay, hence the two spaces. That is one
    // character per item, taking each document from 500028 to 480028.
    EXPECT_TRUE(pagina.Item(0)->Xml.startsWith(QStringLiteral("<NFe><infNFe><det>Feijao  arroz</det>")));
    // The limit is relative to the plain parse, so it holds on slow machines as well: a reference
    // of 40 ms allows less than 480 ms.
    EXPECT_LT(ms, 12 * msReferencia) << ms << " ms; one plain parse: " << msReferencia << " ms";
}

}  // namespace teste_core_rede_recepcao_nf_test
