// The insurer's token and DAV search services over a fake HTTP server on
// 127.0.0.1: the envelopes sent, the description read for the address, the
// answer read into its structures, and the failures raised.
#include "core/funcoes/excecao.h"
#include "invoicing/dialogs/imports/dav_porto_seguro.h"
#include "support/servidor_http_falso.h"

#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_imports_dav_porto_seguro_test {

namespace {

// The tests queue answers on a local HTTP server, call the token or search service and then
// inspect both sides: the request the server recorded and the structure or exception the caller
// got. Queued answers are used in order, one per request, so a test must queue them in the order
// the service will ask. This helper puts a body into the SOAP envelope that most of those answers
// share. The last test needs no server, since it covers two text conversions.
QByteArray envelopeResposta(const QByteArray& Conteudo)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
           + Conteudo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// A full answer with the shapes the reader must handle. The lists repeat their tag, so a produto
// holds produto items and a cartao holds cartao items, while the cash amount sits one level down
// in dinheiro/valor. It also has an empty CNPJ and a nested veiculo.
const QByteArray kRespostaDav = envelopeResposta(
    "<ECFPrBuscarDAV.ExecuteResponse xmlns=\"PortoCAPS\"><Buscardav>"
    "<DAV>1234</DAV><DAVSts>3</DAVSts><OS>77</OS><emp>5</emp>"
    "<cliente><CNPJ></CNPJ><CPF>12345678909</CPF><xNome>José da Silva</xNome><cMun>3550308</cMun>"
    "<UF>SP</UF><IE> isento </IE></cliente>"
    "<produto><produto><cProd>P1</cProd><clas>P</clas><qCom>2.5</qCom><vUnVen>10.25</vUnVen><xStatus>2</xStatus>"
    "<veiculo><placa>ABC1234</placa></veiculo></produto>"
    "<produto><cProd>S1</cProd><clas>S</clas><codServico>14.01</codServico><ISS>5</ISS></produto></produto>"
    "<formpag><dinheiro><valor>10</valor></dinheiro><cartao><cartao><valor>15.5</valor><xAdmin>VISA</xAdmin>"
    "<parc>3</parc><tipo>V</tipo></cartao></cartao><vDesc>1.5</vDesc><totalPed>25.5</totalPed></formpag>"
    "</Buscardav></ECFPrBuscarDAV.ExecuteResponse>");

class DavPortoSeguro : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so queued answers and recorded requests do
    // not pass from one test to another.
    ServidorHttpFalso servidor;

    // Points both services at the fake server under different paths, which lets a test tell which
    // one was called. By default the description is ignored and the request goes straight to the
    // configured address. With false, a GET for the description comes first and needs its own
    // queued answer.
    TServicosDavPortoSeguro servicos(bool IgnorarWSDL = true) const
    {
        TEnderecosDavPortoSeguro e;
        e.EnderecoToken = servidor.endereco() + QStringLiteral("/token");
        e.EnderecoDav = servidor.endereco() + QStringLiteral("/dav");
        e.IgnorarWSDL = IgnorarWSDL;
        e.Usuario = QStringLiteral("oficina");
        e.Senha = QStringLiteral("s3nha");
        return TServicosDavPortoSeguro(e);
    }
};

TEST_F(DavPortoSeguro, TokenRequestCarriesTheBranchIdentityActionAndCredentials)
{
    servidor.responder(200, envelopeResposta("<DavToken.ExecuteResponse xmlns=\"Caps\"><Token>abc</Token>"
                                             "<Erro></Erro></DavToken.ExecuteResponse>"),
                       "text/xml");
    // The three arguments must reach the body as Client_id, Empresacodigo and Emissaofiscalcodigo,
    // in that order.
    const TTokenDavPortoSeguro t = servicos().GerarToken(QStringLiteral("CLI-9"), 321, 7);
    EXPECT_EQ(t.Token, QStringLiteral("abc"));
    EXPECT_TRUE(t.Erro.isEmpty());

    const auto pedidos = servidor.requisicoes();
    // An assertion that stops the test, because first() on an empty list is not allowed.
    ASSERT_EQ(pedidos.size(), 1);
    const auto& p = pedidos.first();
    EXPECT_EQ(p.metodo, "POST");
    EXPECT_EQ(p.alvo, "/token");
    // The inner quotes are part of the header's value, as SOAP 1.1 expects.
    EXPECT_EQ(p.cabecalho("SOAPAction"), "\"Capsaction/ADAVTOKEN.Execute\"");
    EXPECT_EQ(p.cabecalho("Authorization"), "Basic " + QByteArray("oficina:s3nha").toBase64());
    // The fragment stops before the closing tag of the request, so elements that follow these
    // three do not break the check.
    EXPECT_TRUE(p.corpo.contains("<DavToken.Execute xmlns=\"Caps\"><Client_id>CLI-9</Client_id>"
                                 "<Empresacodigo>321</Empresacodigo><Emissaofiscalcodigo>7</Emissaofiscalcodigo>"))
        << p.corpo.toStdString();
}

// The description is fetched from the configured /token, and the soap:address inside it then
// replaces that address: the POST goes to /real.
TEST_F(DavPortoSeguro, DescriptionGivesTheAddressWhenItIsNotIgnored)
{
    servidor.responder(200,
                       "<definitions xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\"><service><port>"
                       "<soap:address location=\""
                           + servidor.endereco().toUtf8() + "/real\"/></port></service></definitions>",
                       "text/xml");
    // The wrapper here is a bare R without a namespace, yet Token and Erro are found, so the
    // reader does not depend on the wrapper's name. A refusal sent with status 200 comes back in
    // Erro and raises nothing.
    servidor.responder(200, envelopeResposta("<R><Token></Token><Erro>Cliente inválido</Erro></R>"), "text/xml");
    const TTokenDavPortoSeguro t = servicos(false).GerarToken(QStringLiteral("X"), 1, 1);
    EXPECT_TRUE(t.Token.isEmpty());
    EXPECT_EQ(t.Erro, QStringLiteral("Cliente inválido"));
    const auto pedidos = servidor.requisicoes();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos.at(0).metodo, "GET");
    EXPECT_EQ(pedidos.at(0).alvo, "/token");
    EXPECT_EQ(pedidos.at(1).alvo, "/real");
}

TEST_F(DavPortoSeguro, SearchSendsTheRequestAndReadsTheAnswer)
{
    servidor.responder(200, kRespostaDav, "text/xml");
    PortoCAPS::ECFPrBuscarDAV_Execute r;
    // 2147483648 is one more than a signed 32-bit integer holds. NumeroDav turns it into 0, and
    // the body below is expected to carry Dav 0.
    r.Dav = TServicosDavPortoSeguro::NumeroDav(QStringLiteral("2147483648"));
    r.Emp = 321;
    r.Empresaemissao = 7;
    r.Tokendav = "tk";
    const PortoCAPS::buscarDAV d = servicos().BuscarDAV(r);

    const auto p = servidor.requisicoes().first();
    EXPECT_EQ(p.cabecalho("SOAPAction"), "\"PortoCAPSaction/AECFPRBUSCARDAV.Execute\"");
    EXPECT_TRUE(p.corpo.contains("<ECFPrBuscarDAV.Execute xmlns=\"PortoCAPS\"><Dav>0</Dav><Emp>321</Emp>"
                                 "<Empresaemissao>7</Empresaemissao><Tokendav>tk</Tokendav>"))
        << p.corpo.toStdString();

    EXPECT_EQ(d.DAV, QStringLiteral("1234"));
    EXPECT_EQ(d.DAVSts, 3);
    ASSERT_TRUE(d.cliente.has_value());
    EXPECT_EQ(d.cliente->CPF, QStringLiteral("12345678909"));
    EXPECT_EQ(d.cliente->xNome, QStringLiteral("José da Silva"));
    EXPECT_EQ(d.cliente->cMun, 3550308);
    // The blanks around the text survive the reading, so whoever uses IE has to trim it.
    EXPECT_EQ(d.cliente->IE, QStringLiteral(" isento "));
    ASSERT_TRUE(d.produto.has_value());
    // Stops the test before at(0) and at(1) if the nested list was read with another size.
    ASSERT_EQ(d.produto->size(), 2);
    EXPECT_EQ(d.produto->at(0).cProd, QStringLiteral("P1"));
    EXPECT_DOUBLE_EQ(d.produto->at(0).qCom, 2.5);
    EXPECT_DOUBLE_EQ(d.produto->at(0).vUnVen, 10.25);
    EXPECT_EQ(d.produto->at(0).xStatus, 2);
    EXPECT_EQ(d.produto->at(1).codServico, QStringLiteral("14.01"));
    ASSERT_TRUE(d.formpag.has_value());
    // The inner valor of dinheiro is read straight into a number, with no structure of its own.
    EXPECT_DOUBLE_EQ(d.formpag->dinheiro, 10);
    ASSERT_EQ(d.formpag->cartoes.size(), 1);
    EXPECT_EQ(d.formpag->cartoes.first().xAdmin, QStringLiteral("VISA"));
    EXPECT_EQ(d.formpag->cartoes.first().parc, 3);
    EXPECT_DOUBLE_EQ(d.formpag->totalPed, 25.5);
    EXPECT_FALSE(d.erro.has_value());
}

// An absent element leaves its optional without a value, which differs from an element present but
// empty. An error the insurer reports inside a normal answer is returned as data, and the caller
// has to look at erro.
TEST_F(DavPortoSeguro, MissingPartsStayAbsentAndTheInsurersErrorIsRead)
{
    servidor.responder(200, envelopeResposta("<Resp><Buscardav><DAV>9</DAV><erro><cErro>12</cErro>"
                                             "<xErro>Token expirado</xErro></erro></Buscardav></Resp>"),
                       "text/xml");
    const PortoCAPS::buscarDAV d = servicos().BuscarDAV({});
    EXPECT_FALSE(d.cliente.has_value());
    EXPECT_FALSE(d.produto.has_value());
    EXPECT_FALSE(d.formpag.has_value());
    ASSERT_TRUE(d.erro.has_value());
    EXPECT_EQ(d.erro->cErro, 12);
    EXPECT_EQ(d.erro->xErro, QStringLiteral("Token expirado"));
}

// Four answers are queued and mensagem() is called four times, so the order of the checks must
// match the order of the queue. A SOAP fault gives its faultstring even with status 500, a body
// that is no envelope gives the HTTP status, and unreadable XML gives the parsing message.
TEST_F(DavPortoSeguro, FailuresRaiseTheirReason)
{
    servidor.responder(500, envelopeResposta("<SOAP-ENV:Fault><faultcode>x</faultcode>"
                                             "<faultstring>Falha interna</faultstring></SOAP-ENV:Fault>"),
                       "text/xml");
    servidor.responder(503, "indisponível", "text/plain");
    servidor.responder(200, "<nao-xml", "text/xml");
    // A DTD's entities would make a small answer huge: it is refused unread.
    servidor.responder(200,
                       envelopeResposta("<Resp><Buscardav><DAV>&b;</DAV></Buscardav></Resp>")
                           .replace("?><SOAP-ENV:Envelope", "?><!DOCTYPE e [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                                                            "\"&a;&a;&a;&a;&a;&a;&a;&a;\">]><SOAP-ENV:Envelope"),
                       "text/xml");
    // Runs one search and returns the text of its exception. If nothing is raised it returns an
    // empty text, which fails any of the comparisons below.
    const auto mensagem = [&]() -> QString {
        try {
            servicos().BuscarDAV({});
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    };
    EXPECT_EQ(mensagem(), QStringLiteral("Falha interna"));
    EXPECT_EQ(mensagem(), QStringLiteral("Erro HTTP 503."));
    // Only the start is compared, because the XML parser's own wording follows it.
    EXPECT_TRUE(mensagem().startsWith(QStringLiteral("Resposta inválida do web service: ")));
    EXPECT_EQ(mensagem(), QStringLiteral("Resposta inválida do web service: Documento com DOCTYPE recusado."));
}

// Covers both sides of the 32-bit limit and a number with leading zeros, which is read as decimal.
// The prefix is removed in any letter case and also when doubled, so Xsd:xsd:short becomes short,
// while the tag xsdx stays because no colon follows.
TEST(DavPortoSeguroTexto, OrderNumberAndRewrite)
{
    EXPECT_EQ(TServicosDavPortoSeguro::NumeroDav(QStringLiteral("2147483647")), 2147483647);
    EXPECT_EQ(TServicosDavPortoSeguro::NumeroDav(QStringLiteral("2147483648")), 0);
    EXPECT_EQ(TServicosDavPortoSeguro::NumeroDav(QStringLiteral("0000001234")), 1234);
    EXPECT_EQ(TServicosDavPortoSeguro::RetirarPrefixoXsd(
                  "<a xsi:type=\"xsd:int\">1</a><b t=\"XSD:string\"/><c t=\"Xsd:xsd:short\"/><xsdx/>"),
              QByteArray("<a xsi:type=\"int\">1</a><b t=\"string\"/><c t=\"short\"/><xsdx/>"));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_imports_dav_porto_seguro_test
