// The client of a distributor's B2B service against a local stand-in of the
// service: each operation's SOAP action and document-literal body, the
// reading of its typed answer, and the failures (a fault, an HTTP error, no
// answer) raised without the call's secrets.
#include "registers/partners/distribuidor_b2b.h"
#include "registers/partners/service_soap.h"
#include "support/banco_teste.h"
#include "support/servidor_http_falso.h"

#include <QHostAddress>
#include <QTcpServer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_service_soap_test {

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The sent body is compared byte for byte with this opening, the operation's element and
// kEnvelopeFecha. A change in the client's declaration, prefix or spacing therefore fails the
// tests even where the XML would mean the same.
const QByteArray kEnvelopeAbre =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>";
const QByteArray kEnvelopeFecha = "</soap:Body></soap:Envelope>\n";

// Wraps Corpo in an answer's envelope. Corpo is pasted in as it is, so it must already be escaped
// XML: a literal ampersand has to come as &amp;. The layout differs slightly from the one the
// client sends (utf-8 in lower case, no line break after the declaration), so the reading can't
// lean on the client's own format.
QByteArray respostaSoap(const QByteArray& Corpo)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           + Corpo + "</soap:Body></soap:Envelope>";
}

class ServiceSoapB2B : public TesteComBanco {
protected:
    // Builds the settings anew on each call from the running server's address. The namespace ends
    // in a slash because the SOAP action is the namespace followed directly by the operation:
    // "urn:distribuidor:b2b/" and "logarUsuario" give "urn:distribuidor:b2b/logarUsuario".
    b2b::TConfiguracaoServiceSoap configuracao() const
    {
        b2b::TConfiguracaoServiceSoap c;
        c.Endereco = servidor.endereco() + QStringLiteral("/b2b/Service.asmx");
        c.Namespace = QStringLiteral("urn:distribuidor:b2b/");
        c.TempoEsperaMs = 3000;
        return c;
    }
    // Sets the answer the server gives from now on, so it has to run before the operation it is
    // meant for. A test with several operations calls it again between them.
    void responder(int Status, const QByteArray& Corpo)
    {
        servidor.responder({Status, Corpo, {{"Content-Type", "text/xml; charset=utf-8"}}});
    }
    // The failure's message of a call that should fail.
    template <class F>
    QString falha(F&& Chamada)
    {
        // Catches just the client's own exception type. Anything else leaves the helper and fails
        // the test, so a wrong exception type is noticed too.
        try {
            Chamada();
        } catch (const b2b::ESoapB2B& e) {
            return e.Message();
        }
        // ADD_FAILURE is used because this function returns a value, while FAIL and the ASSERT
        // macros need a void function. The test goes on with an empty message, which then fails
        // the caller's comparison as well.
        ADD_FAILURE() << "the call did not fail";
        return {};
    }

    ServidorHttpFalso servidor;
};

}  // namespace

TEST_F(ServiceSoapB2B, LogarUsuarioAcaoCorpoERetornoTipado)
{
    // The answer mixes the kinds of value the reading has to convert: integers, an amount, a date
    // with time, a boolean, escaped text, a nested structure and a list with two items.
    responder(200, respostaSoap(
                       "<logarUsuarioResponse xmlns=\"urn:distribuidor:b2b/\"><logarUsuarioResult>"
                       "<StatusToken>1</StatusToken><MensagemToken>ok</MensagemToken><ChaveAcesso>CH-9</ChaveAcesso>"
                       "<Status>0</Status><Mensagem>Bem-vindo &amp; boas compras</Mensagem>"
                       "<Login><ValorComprasMes>1234.50</ValorComprasMes>"
                       "<Endereco><Cep>01001000</Cep><Cidade>São Paulo</Cidade><Estado>SP</Estado></Endereco>"
                       "<PrevisaoEntrega>2026-03-12T08:30:00</PrevisaoEntrega><PedidoEmAberto>true</PedidoEmAberto>"
                       "<RegiaoDistribuicao>4</RegiaoDistribuicao><FilialExpedicao>12</FilialExpedicao>"
                       "<FilialFaturamento>13</FilialFaturamento><CondicoesPagamento>"
                       "<CondPgto><Codigo>30</Codigo><Descricao>30 DIAS</Descricao></CondPgto>"
                       "<CondPgto><Codigo>60</Codigo><Descricao>30/60</Descricao></CondPgto>"
                       "</CondicoesPagamento></Login></logarUsuarioResult></logarUsuarioResponse>"));
    const auto servico = b2b::GetServiceSoap(configuracao());
    // The first and last arguments carry XML markup on purpose. They must leave as PAC&lt;1&gt;
    // and TK&amp;1; unescaped, they would break the request's XML.
    const b2b::Retorno r = servico->logarUsuario(QStringLiteral("PAC<1>"), QStringLiteral("11222333000181"),
                                                 QStringLiteral("compras@loja.exemplo"), QStringLiteral("TK&1"));

    // An ASSERT, because at(0) below is not valid on an empty list.
    ASSERT_EQ(servidor.requisicoes().size(), 1);
    const auto req = servidor.requisicoes().at(0);
    EXPECT_EQ(req.metodo, "POST");
    EXPECT_EQ(req.alvo, "/b2b/Service.asmx");
    // The quotes are part of the header's value: SOAP 1.1 sends the action as a quoted string.
    EXPECT_EQ(req.cabecalho("SOAPAction"), "\"urn:distribuidor:b2b/logarUsuario\"");
    EXPECT_EQ(req.cabecalho("Content-Type"), "text/xml; charset=utf-8");
    // Fixes the order of the parameters as well as their values. The default namespace is declared
    // once on the operation's element and its children inherit it, so they carry neither prefix
    // nor declaration.
    EXPECT_EQ(req.corpo, kEnvelopeAbre
                             + "<logarUsuario xmlns=\"urn:distribuidor:b2b/\"><chpac>PAC&lt;1&gt;</chpac>"
                               "<cnpj>11222333000181</cnpj><email>compras@loja.exemplo</email>"
                               "<token>TK&amp;1</token></logarUsuario>"
                             + kEnvelopeFecha);

    EXPECT_EQ(r.StatusToken, 1);
    EXPECT_EQ(r.ChaveAcesso, QStringLiteral("CH-9"));
    EXPECT_EQ(r.Mensagem, QStringLiteral("Bem-vindo & boas compras"));
    // Login is an optional part of the answer, so its presence is asserted before it is
    // dereferenced; Endereco inside it gets the same treatment.
    ASSERT_TRUE(r.Login.has_value());
    // The amount's text is kept as received. "1234.50" keeps its final zero, which a conversion to
    // double and back would lose.
    EXPECT_EQ(r.Login->ValorComprasMes.Texto, QStringLiteral("1234.50"));
    ASSERT_TRUE(r.Login->Endereco.has_value());
    EXPECT_EQ(r.Login->Endereco->Cidade, QStringLiteral("São Paulo"));
    // The received text has no time zone, and the expected value is a plain local date and time:
    // 08:30 must stay 08:30.
    EXPECT_EQ(r.Login->PrevisaoEntrega, QDateTime(QDate(2026, 3, 12), QTime(8, 30)));
    EXPECT_TRUE(r.Login->PedidoEmAberto);
    EXPECT_EQ(r.Login->FilialFaturamento, 13);
    ASSERT_EQ(r.Login->CondicoesPagamento.size(), 2);
    EXPECT_EQ(r.Login->CondicoesPagamento.at(1).Codigo, 60);
    EXPECT_EQ(r.Login->CondicoesPagamento.at(1).Descricao, QStringLiteral("30/60"));
    // Parts missing from the answer are no error: an optional one stays without a value and a list
    // stays empty.
    EXPECT_FALSE(r.Pedido.has_value());
    EXPECT_TRUE(r.Mercadorias.isEmpty());
}

TEST_F(ServiceSoapB2B, ConsultarPrecoLevaOsProdutosETrazAsMercadorias)
{
    // The two items are uneven on purpose: the first has prices and no message, the second a
    // message and no prices. Each must be read without the elements it lacks.
    responder(200, respostaSoap("<consultarPrecoResponse xmlns=\"urn:distribuidor:b2b/\"><consultarPrecoResult>"
                                "<Status>1</Status><Mercadorias><Mercadoria><Estoque>true</Estoque>"
                                "<CodigoMercadoria>501</CodigoMercadoria><PrecoNormal>10.1234</PrecoNormal>"
                                "<PrecoDeCaixa>9.90</PrecoDeCaixa></Mercadoria><Mercadoria><Estoque>false</Estoque>"
                                "<CodigoMercadoria>502</CodigoMercadoria><Mensagem>Sem saldo</Mensagem>"
                                "</Mercadoria></Mercadorias></consultarPrecoResult></consultarPrecoResponse>"));
    const auto servico = b2b::GetServiceSoap(configuracao());
    // Each pair in the last argument is a product code and its quantity, so {501, 2} becomes one
    // MercadoriaGet with code 501 and quantity 2.
    const b2b::Retorno r =
        servico->consultarPreco(QStringLiteral("PAC"), QStringLiteral("11222333000181"), QStringLiteral("e@x"), 30,
                                12, 13, QStringLiteral("TK"), {{501, 2}, {502, 10}});
    const auto req = servidor.requisicoes().at(0);
    EXPECT_EQ(req.cabecalho("SOAPAction"), "\"urn:distribuidor:b2b/consultarPreco\"");
    // The token goes after the payment term and the two branches, and the products come last.
    // Element names mix lower case and capitals, and XML names are case-sensitive, so they have to
    // match exactly.
    EXPECT_EQ(req.corpo, kEnvelopeAbre
                             + "<consultarPreco xmlns=\"urn:distribuidor:b2b/\"><chpac>PAC</chpac>"
                               "<cnpj>11222333000181</cnpj><email>e@x</email>"
                               "<CondicaoPagamento>30</CondicaoPagamento><FilialExpedicao>12</FilialExpedicao>"
                               "<FilialFaturamento>13</FilialFaturamento><token>TK</token><produtos>"
                               "<MercadoriaGet><CodigoMercadoria>501</CodigoMercadoria><Quantidade>2</Quantidade>"
                               "</MercadoriaGet><MercadoriaGet><CodigoMercadoria>502</CodigoMercadoria>"
                               "<Quantidade>10</Quantidade></MercadoriaGet></produtos></consultarPreco>"
                             + kEnvelopeFecha);
    ASSERT_EQ(r.Mercadorias.size(), 2);
    EXPECT_TRUE(r.Mercadorias.at(0).Estoque);
    // Four decimals survive in the text, so a price is not rounded to cents on reading.
    EXPECT_EQ(r.Mercadorias.at(0).PrecoNormal.Texto, QStringLiteral("10.1234"));
    // Valor() gives the number behind the text; EXPECT_DOUBLE_EQ allows for the last bits of a
    // binary fraction, as 9.90 has no exact double.
    EXPECT_DOUBLE_EQ(r.Mercadorias.at(0).PrecoDeCaixa.Valor(), 9.90);
    EXPECT_FALSE(r.Mercadorias.at(1).Estoque);
    EXPECT_EQ(r.Mercadorias.at(1).Mensagem, QStringLiteral("Sem saldo"));
}

TEST_F(ServiceSoapB2B, ListasDeNumerosETextosERetornosSimples)
{
    // One client serves the four calls while the server's answer is changed between them. The
    // count of four requests at the end also shows that creating the client sends nothing.
    const auto servico = b2b::GetServiceSoap(configuracao());
    responder(200, respostaSoap("<recuperaTokenResponse xmlns=\"urn:distribuidor:b2b/\">"
                                "<recuperaTokenResult>NOVO-TOKEN</recuperaTokenResult></recuperaTokenResponse>"));
    // This operation returns the text of its result element directly instead of a Retorno.
    EXPECT_EQ(servico->recuperaToken(QStringLiteral("1"), QStringLiteral("e"), QStringLiteral("t")),
              QStringLiteral("NOVO-TOKEN"));
    // The list and its item have the same element name, one inside the other. The reading has to
    // tell them apart by depth and give one entry, not two.
    responder(200, respostaSoap("<consultarDANFENotaFiscalResponse xmlns=\"urn:distribuidor:b2b/\">"
                                "<consultarDANFENotaFiscalResult><DANFENotaFiscal><DANFENotaFiscal>"
                                "<NUMNOTFSC>123</NUMNOTFSC></DANFENotaFiscal></DANFENotaFiscal>"
                                "</consultarDANFENotaFiscalResult></consultarDANFENotaFiscalResponse>"));
    // 9000000001 is beyond the range of a 32-bit integer, so it shows that the numbers stay 64-bit
    // from the argument to the sent text.
    const b2b::Retorno danfe = servico->consultarDANFENotaFiscal(QStringLiteral("P"), QStringLiteral("C"),
                                                                 QStringLiteral("T"), {9000000001LL, 7});
    ASSERT_EQ(danfe.DANFENotaFiscal.size(), 1);
    EXPECT_EQ(danfe.DANFENotaFiscal.at(0).NUMNOTFSC, QStringLiteral("123"));
    responder(200, respostaSoap("<trankingPedidoResponse xmlns=\"urn:distribuidor:b2b/\"><trankingPedidoResult>"
                                "<PedidoStatus>ENTREGUE</PedidoStatus><trackingData><trackingData>"
                                "<DataEntrega>12/03/2026</DataEntrega></trackingData></trackingData>"
                                "</trankingPedidoResult></trankingPedidoResponse>"));
    // Returns its own type, with the same nesting of equal names in trackingData. DataEntrega
    // stays text, day first, and is not turned into a date as PrevisaoEntrega is.
    const b2b::RetornoTraking t =
        servico->trankingPedido(QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("E"), 77, QStringLiteral("T"));
    EXPECT_EQ(t.PedidoStatus, QStringLiteral("ENTREGUE"));
    ASSERT_EQ(t.trackingData.size(), 1);
    EXPECT_EQ(t.trackingData.at(0).DataEntrega, QStringLiteral("12/03/2026"));
    // The response element is empty, with no result inside, and this answer sets no Content-Type.
    // The call must still return normally, since an exception here would fail the test.
    servidor.responder({200, respostaSoap("<consultarInfoMercadoriasPorEANResponse xmlns=\"urn:distribuidor:b2b/\"/>"),
                        {}});
    servico->consultarInfoMercadoriasPorEAN(QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("T"),
                                            {QStringLiteral("7891000100103")});

    // The requests are kept in the order of the calls: the indexes 0 to 3 follow the four
    // operations above.
    const auto reqs = servidor.requisicoes();
    ASSERT_EQ(reqs.size(), 4);
    EXPECT_EQ(reqs.at(0).cabecalho("SOAPAction"), "\"urn:distribuidor:b2b/recuperaToken\"");
    // Items of a list of numbers are named after their type, long, and those of a list of texts
    // string, as the last check shows.
    EXPECT_THAT(reqs.at(1).corpo.toStdString(),
                HasSubstr("<Pedidos><long>9000000001</long><long>7</long></Pedidos>"));
    EXPECT_THAT(reqs.at(2).corpo.toStdString(), HasSubstr("<pedidoId>77</pedidoId>"));
    EXPECT_THAT(reqs.at(3).corpo.toStdString(),
                HasSubstr("<Mercadorias><string>7891000100103</string></Mercadorias>"));
}

TEST_F(ServiceSoapB2B, FalhasSemOsSegredosDaChamada)
{
    const auto servico = b2b::GetServiceSoap(configuracao());
    const QString token = QStringLiteral("SEGREDO-TOKEN");
    // The credentials are easily recognised values, so a leak into a message would show. The
    // lambda reads the client and the token by reference and is run once per case.
    auto chamar = [&] {
        servico->logarUsuario(QStringLiteral("CHPAC-SECRETA"), QStringLiteral("1"), QStringLiteral("e"), token);
    };
    struct Caso {
        const char* nome;
        int status;
        QByteArray corpo;
        const char* mensagem;
    };
    // The cases separate the sources of the message. A fault gives its own text although the
    // status is 500; a 404 without an envelope gives the status; a 200 that is no envelope, or one
    // that brings a DOCTYPE, counts as an invalid answer.
    const Caso casos[] = {
        {"fault",
         500,
         respostaSoap("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Token expirado</faultstring>"
                      "</soap:Fault>"),
         "O serviço B2B recusou logarUsuario: Token expirado"},
        {"HTTP sem envelope", 404, "Not found", "O serviço B2B respondeu 404 a logarUsuario."},
        {"200 que não é a resposta", 200, "<html/>", "Resposta inválida do serviço B2B em logarUsuario."},
        {"DOCTYPE recusado",
         200,
         "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e \"y\">]><soap:Envelope "
         "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body/></soap:Envelope>",
         "Resposta inválida do serviço B2B em logarUsuario."},
    };
    for (const Caso& c : casos) {
        // Adds the case's name to a failure inside the loop, which would otherwise not tell which
        // case broke.
        SCOPED_TRACE(c.nome);
        responder(c.status, c.corpo);
        const QString msg = falha(chamar);
        // The whole message is compared, so the key passed as CHPAC-SECRETA can't be in it either,
        // although the next check looks just for the token.
        EXPECT_EQ(msg, QString::fromUtf8(c.mensagem));
        EXPECT_THAT(msg.toStdString(), Not(HasSubstr("SEGREDO")));
    }

    // Nobody listening at the address.
    quint16 porta = 0;
    {
        // Listening without a port makes the system pick a free one. The server is closed at the
        // end of this block, which leaves a port number where a connection finds nobody.
        QTcpServer livre;
        livre.listen(QHostAddress::LocalHost);
        porta = livre.serverPort();
    }
    auto c = configuracao();
    c.Endereco = QStringLiteral("http://127.0.0.1:%1/b2b").arg(porta);
    const auto semServico = b2b::GetServiceSoap(c);
    const QString msg = falha([&] { semServico->consultaParceiros(token); });
    // The fixed part of the message is checked and the rest is left open.
    EXPECT_THAT(msg.toStdString(), HasSubstr("Sem resposta do serviço B2B em consultaParceiros"));
    EXPECT_THAT(msg.toStdString(), Not(HasSubstr("SEGREDO")));
}

TEST_F(ServiceSoapB2B, ConfiguracaoDaLigacaoDoFornecedor)
{
    TDistribuidorb2b d;
    // The spaces around the address are intended: the settings must come out trimmed.
    d.SetUrlwebservice(QStringLiteral(" https://b2b.exemplo/Service.asmx "));
    const auto c = b2b::TConfiguracaoServiceSoap::DoDistribuidor(d);
    EXPECT_EQ(c.Endereco, QStringLiteral("https://b2b.exemplo/Service.asmx"));
    // The supplier's record was given no namespace here, so a default must fill it. The test
    // doesn't fix its text and uses whatever it is in the next check.
    EXPECT_FALSE(c.Namespace.isEmpty());
    // AcaoSoap gives the action without the quotes that the sent header has.
    EXPECT_EQ(b2b::TChamadorSoapDocumento(c).AcaoSoap(QStringLiteral("consultaParceiros")),
              c.Namespace + QStringLiteral("consultaParceiros"));
}

}  // namespace teste_registers_partners_service_soap_test
