/*
 * Builds and sends the SOAP calls of the maker's reports. lerParaLogin copies the proxy settings
 * out of the database into a plain struct, so proxyDe and postar need no connection and can run on
 * another thread. envelope writes the body that postar then sends, through the proxy proxyDe
 * answered.
 */
#include "rotinas/fabricante/cliente_soap.h"

#include "core/seguranca/criptografia.h"
#include "params/gerais/paralogin.h"
#include "params/parametros_bo.h"

#include <QXmlStreamWriter>

namespace clienteSoap {

namespace {
const QString kEnvelope = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kCodificacao = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// Only a capital S counts: " S " is true, while "s" and an empty flag are false.
bool sim(const QString& Flag)
{
    return Flag.trimmed() == QLatin1String("S");
}
}  // namespace

TProxyParaLogin lerParaLogin(TSQLConnection* Conexao)
{
    const auto paralogin = TParametrosBO::NovaInstancia(Conexao)->BuscaParalogin();
    TProxyParaLogin p;
    p.UtilizaProxy = sim(paralogin->GetUtilizaproxy());
    p.Proxy = paralogin->GetProxy().trimmed();
    p.PortaProxy = paralogin->GetPortaproxy().trimmed();
    p.AutenticacaoProxy = sim(paralogin->GetAutenticacaoproxy());
    p.UsuarioProxy = paralogin->GetUsuarioproxy().trimmed();
    p.SenhaProxy = paralogin->GetSenhaproxy().trimmed();
    return p;
}

std::optional<TProxyHttp> proxyDe(const TProxyParaLogin& Parametros)
{
    if (!Parametros.UtilizaProxy)
        return std::nullopt;
    TProxyHttp proxy;
    proxy.Servidor = Parametros.Proxy;
    // Text that is not a number gives port 0, because toUInt answers 0 when it fails.
    proxy.Porta = static_cast<quint16>(Parametros.PortaProxy.toUInt());
    if (Parametros.AutenticacaoProxy) {
        proxy.Usuario = Parametros.UsuarioProxy;
        proxy.Senha = FDescriptografa(Parametros.SenhaProxy);
    }
    return proxy;
}

QByteArray envelope(const QString& Namespace, const QString& Metodo, const QList<QPair<QString, QString>>& Parametros)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    // Namespaces written while no start tag is open go onto the next element started, so these
    // four land on Envelope.
    w.writeNamespace(kEnvelope, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(kXsd, QStringLiteral("xsd"));
    w.writeNamespace(kXsi, QStringLiteral("xsi"));
    w.writeNamespace(kCodificacao, QStringLiteral("SOAP-ENC"));
    w.writeStartElement(kEnvelope, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelope, QStringLiteral("Body"));
    w.writeAttribute(kEnvelope, QStringLiteral("encodingStyle"), kCodificacao);
    // Body's start tag is still open here, so NS1 is declared on Body and the method element below
    // takes that prefix.
    w.writeNamespace(Namespace, QStringLiteral("NS1"));
    w.writeStartElement(Namespace, Metodo);
    for (const auto& [nome, valor] : Parametros) {
        w.writeStartElement(nome);
        w.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("xsd:string"));
        // writeCharacters escapes what XML reserves, so a value may hold an ampersand or an angle
        // bracket.
        w.writeCharacters(valor);
        w.writeEndElement();
    }
    // Closes the method element, Body and Envelope, which are all still open at this point.
    w.writeEndDocument();
    return xml;
}

TRespostaHttp postar(const QString& Endereco, const QString& Acao, const QByteArray& Envelope,
                     const std::optional<TProxyHttp>& Proxy)
{
    TRequisicaoHttp r;
    r.Metodo = "POST";
    r.Url = Endereco;
    r.Cabecalhos.push_back({"Content-Type", "text/xml; charset=utf-8"});
    // SOAP 1.1 wants the action between double quotes.
    if (!Acao.isEmpty())
        r.Cabecalhos.push_back({"SOAPAction", '"' + Acao.toUtf8() + '"'});
    r.Corpo = Envelope;
    r.Proxy = Proxy;
    return clienteHttp::enviar(r, clienteHttp::tempoEsperaServicos());
}

}  // namespace clienteSoap
