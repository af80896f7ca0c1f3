// The integrator file service client: the document-style call, reading its
// answer and its faults, the service description, and the service off.
#include "core/rede/web_service_integrador.h"
#include "support/pasta_temporaria.h"
#include "support/servidor_http_falso.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace teste_core_rede_rest_integrador_test {

namespace {

// Calls the integrator service through its client and checks the SOAP document that goes out and
// the item read from the answer. This sample answer serves the successful tests. The client takes
// its endpoint from the address passed by the caller, from the installation file when none is
// passed, or from the service description when that is asked for. Faults from the service and a
// missing address both arrive as exceptions with a fixed opening text.
const QByteArray kResposta = R"(<?xml version="1.0" encoding="UTF-8"?>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/">
 <soapenv:Body>
  <ns:retornaVersaoResponse xmlns:ns="http://services.integradorweb" xmlns:ax="http://model.integradorweb/xsd">
   <ns:return>
    <ax:arquivoCabecalho><ax:descricao>cadeias</ax:descricao><ax:id_arquivo_cabecalho>3</ax:id_arquivo_cabecalho><ax:observacao>ok</ax:observacao></ax:arquivoCabecalho>
    <ax:complemento>SP</ax:complemento>
    <ax:data_alteracao>2025-03-10T14:30:00.000-03:00</ax:data_alteracao>
    <ax:extensao>zip</ax:extensao>
    <ax:id_arquivo_item>42</ax:id_arquivo_item>
    <ax:local_arquivo>/docs</ax:local_arquivo>
    <ax:nome>cadeia_sp.zip</ax:nome>
    <ax:usuario><ax:funcionario>Ana</ax:funcionario><ax:id>7</ax:id><ax:login>ana</ax:login><ax:nivelPermissao>2</ax:nivelPermissao><ax:setor>TI</ax:setor></ax:usuario>
    <ax:versao>CadeiaCertificadoSP0000000005</ax:versao>
   </ns:return>
  </ns:retornaVersaoResponse>
 </soapenv:Body>
</soapenv:Envelope>)";

class Integrador : public ::testing::Test {
protected:
    // The tests start with an empty address, so each must pass one to the client or call
    // configurar first.
    void SetUp() override { configurar(QString()); }
    // Rewrites the whole file, so it can also be called in the middle of a test; a client obtained
    // afterwards must see the new address.
    void configurar(const QString& endereco)
    {
        pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                       QStringLiteral("[Instalacao]\nTempoEsperaServicos=2\nEnderecoIntegrador=%1\n").arg(endereco));
    }
    QString enderecoServico() const
    {
        return servidor.endereco() + QStringLiteral("/integradorweb/services/WebServiceIntegrador");
    }

    PastaProgramaTemporaria pasta;
    ServidorHttpFalso servidor;
};

// The call's element and its children, as "ns#name" and name=text.
QStringList partesDaChamada(const QByteArray& corpo)
{
    QStringList partes;
    QXmlStreamReader xml(corpo);
    // Depth 1 is the envelope, 2 the body, 3 the call itself and 4 its parameters. Going by depth
    // keeps the prefixes chosen by the client out of the comparison.
    int profundidade = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++profundidade;
            if (profundidade == 3)
                partes << xml.namespaceUri().toString() + QLatin1Char('#') + xml.name().toString();
            if (profundidade == 4)
                partes << xml.name().toString() + QLatin1Char('=') + xml.readElementText();
            // readElementText has already consumed the parameter's end tag, so the loop will not
            // see it and the depth is lowered here. Without this the second parameter would count
            // as depth 5 and be missed.
            if (profundidade == 4)
                --profundidade;
        } else if (xml.isEndElement()) {
            --profundidade;
        }
    }
    return partes;
}

}  // namespace

TEST_F(Integrador, RetornaVersaoEnviaODocumentoELeOItem)
{
    servidor.responder(200, kResposta, "text/xml; charset=UTF-8");
    // With false the given address is used as it stands and no description is fetched, hence the
    // single request checked below.
    const ArquivoItem a = GetWebServiceIntegrador(false, enderecoServico())->retornaVersao(17, QStringLiteral("SP"));

    ASSERT_EQ(servidor.requisicoes().size(), 1);
    const auto r = servidor.requisicoes().first();
    EXPECT_EQ(r.metodo, "POST");
    EXPECT_EQ(r.alvo, "/integradorweb/services/WebServiceIntegrador");
    EXPECT_FALSE(r.cabecalhos.contains("soapaction"));
    EXPECT_TRUE(r.cabecalho("Content-Type").contains("UTF-8"));
    // Compares the namespace and name of the call first, then the parameters in the order they
    // were sent.
    EXPECT_EQ(partesDaChamada(r.corpo),
              (QStringList{NamespaceWebServiceIntegrador + QStringLiteral("#retornaVersao"), QStringLiteral("grupo=17"),
                           QStringLiteral("complemento=SP")}));

    EXPECT_EQ(a.versao, QStringLiteral("CadeiaCertificadoSP0000000005"));
    EXPECT_EQ(a.nome, QStringLiteral("cadeia_sp.zip"));
    EXPECT_EQ(a.arquivoCabecalho.descricao, QStringLiteral("cadeias"));
    // Read from the header block nested inside the item, and turned from text into a number.
    EXPECT_EQ(a.arquivoCabecalho.id_arquivo_cabecalho, 3);
    EXPECT_EQ(a.id_arquivo_item, 42);
    EXPECT_EQ(a.extensao, QStringLiteral("zip"));
    EXPECT_EQ(a.usuario.login, QStringLiteral("ana"));
    EXPECT_EQ(a.usuario.nivelPermissao, 2);
    // The answer says 14:30 at three hours behind UTC, which is 17:30 UTC. Comparing in UTC keeps
    // the result independent of the test machine's time zone.
    EXPECT_EQ(a.data_alteracao.toUTC(), QDateTime(QDate(2025, 3, 10), QTime(17, 30), Qt::UTC));
}

TEST_F(Integrador, DescricaoDoServicoDaOEnderecoEONamespace)
{
    // Two wrong addresses are mixed in: the right port name under another service, and another
    // port under the right service. Only a client that matches both names finds the last one.
    const QByteArray wsdl = QStringLiteral(R"(<?xml version="1.0"?>
<wsdl:definitions xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"
    targetNamespace="http://outro.ns/integrador">
 <wsdl:service name="OutroService"><wsdl:port name="WebServiceIntegrador"><soap:address location="http://127.0.0.1:1/errado"/></wsdl:port></wsdl:service>
 <wsdl:service name="WebServiceIntegradorService">
  <wsdl:port name="OutraPorta"><soap:address location="http://127.0.0.1:1/errado"/></wsdl:port>
  <wsdl:port name="WebServiceIntegrador"><soap:address location="%1/svc/Integrador"/></wsdl:port>
 </wsdl:service>
</wsdl:definitions>)")
                              .arg(servidor.endereco())
                              .toUtf8();
    // The answers are used in the order they are queued: the description for the first request,
    // the item for the second.
    servidor.responder(200, wsdl, "text/xml");
    servidor.responder(200, kResposta, "text/xml");
    configurar(enderecoServico());

    // With true and no address, the client asks the installation's address for the description,
    // adding ?wsdl, and sends the call to the endpoint found there.
    const ArquivoItem a = GetWebServiceIntegrador(true)->retornaVersao(17, QStringLiteral("RS"));
    ASSERT_EQ(servidor.requisicoes().size(), 2);
    EXPECT_EQ(servidor.requisicoes()[0].metodo, "GET");
    EXPECT_EQ(servidor.requisicoes()[0].alvo, "/integradorweb/services/WebServiceIntegrador?wsdl");
    EXPECT_EQ(servidor.requisicoes()[1].alvo, "/svc/Integrador");
    // The namespace comes from the description as well, replacing the constant expected when no
    // description is read.
    EXPECT_EQ(partesDaChamada(servidor.requisicoes()[1].corpo).value(0),
              QStringLiteral("http://outro.ns/integrador#retornaVersao"));
    EXPECT_EQ(a.nome, QStringLiteral("cadeia_sp.zip"));
}

TEST_F(Integrador, FalhaDoServicoLevantaComOMotivo)
{
    servidor.responder(500, R"(<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/"><soapenv:Body>
<soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring>grupo inexistente</faultstring></soapenv:Fault>
</soapenv:Body></soapenv:Envelope>)", "text/xml");
    // Obtaining the client sends nothing; the prepared fault is met only when the operation is
    // called.
    auto cliente = GetWebServiceIntegrador(false, enderecoServico());
    try {
        cliente->retornaVersao(99, QStringLiteral("SP"));
        // FAIL leaves the test by returning, not by throwing, so the catch below sees only what
        // the client raised.
        FAIL() << "sem exceção";
    } catch (const std::exception& e) {
        // The service's own fault text is passed on after a fixed opening, so the user learns what
        // was wrong with the request.
        EXPECT_STREQ(e.what(), "Erro ao consultar o serviço integrador: grupo inexistente");
    }
}

TEST_F(Integrador, SemEnderecoOServicoFicaDesligado)
{
    try {
        // Blanks count as no address, and the file written by SetUp has none to fall back on. The
        // error comes from obtaining the client, before any operation is called.
        GetWebServiceIntegrador(false, QStringLiteral("  "));
        FAIL() << "sem exceção";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Serviço integrador não configurado.");
    }
    // The installation's address stands in when the caller gives none.
    configurar(enderecoServico());
    servidor.responder(200, kResposta, "text/xml");
    EXPECT_EQ(GetWebServiceIntegrador()->retornaVersao(17, QStringLiteral("SP")).id_arquivo_item, 42);
    // The first request is already the call, without ?wsdl: by default the description is not
    // consulted.
    EXPECT_EQ(servidor.requisicoes().value(0).alvo, "/integradorweb/services/WebServiceIntegrador");
}

}  // namespace teste_core_rede_rest_integrador_test
