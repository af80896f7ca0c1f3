#include "core/rede/web_service_integrador.h"

#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/rede/cliente_http.h"
#include "core/rede/xml_externo.h"

#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kEnvelopeSoap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// Where the service's port is, as its description says.
struct EnderecoServico {
    QString endereco;
    QString alvo;  // the service's target namespace
};

EnderecoServico lerDescricao(const QString& Local)
{
    const auto falha = [](const QString& motivo) {
        return Exception(QStringLiteral("Erro ao obter a descrição do serviço integrador: ") + motivo);
    };
    TRequisicaoHttp pedido;
    pedido.Url = Local;
    const TRespostaHttp r = clienteHttp::enviar(pedido, clienteHttp::tempoEsperaServicos());
    if (r.Status == 0)
        throw falha(r.Erro);
    if (r.Status < 200 || r.Status > 299)
        throw falha(QStringLiteral("código %1.").arg(r.Status));

    if (const QString recusa = xmlExterno::recusa(r.Corpo); !recusa.isEmpty())
        throw falha(recusa);
    EnderecoServico s;
    QXmlStreamReader xml(r.Corpo);
    bool noServico = false;
    bool naPorta = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView nome = xml.name();
            const QString atributoNome = xml.attributes().value(QStringLiteral("name")).toString();
            if (nome == QLatin1String("definitions"))
                s.alvo = xml.attributes().value(QStringLiteral("targetNamespace")).toString();
            else if (nome == QLatin1String("service"))
                noServico = atributoNome == QLatin1String("WebServiceIntegradorService");
            else if (nome == QLatin1String("port") && noServico)
                naPorta = atributoNome == QLatin1String("WebServiceIntegrador");
            else if (nome == QLatin1String("address") && naPorta && s.endereco.isEmpty())
                s.endereco = xml.attributes().value(QStringLiteral("location")).toString();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("service"))
                noServico = false;
            else if (xml.name() == QLatin1String("port"))
                naPorta = false;
        }
    }
    if (xml.hasError())
        throw falha(xml.errorString());
    if (s.endereco.isEmpty())
        throw falha(QStringLiteral("porta WebServiceIntegrador não encontrada."));
    if (s.alvo.isEmpty())
        s.alvo = NamespaceWebServiceIntegrador;
    return s;
}

class ClienteIntegrador : public WebServiceIntegrador {
public:
    explicit ClienteIntegrador(EnderecoServico s) : servico_(std::move(s)) {}

    ArquivoItem retornaVersao(int grupo, const QString& complemento) override
    {
        TRequisicaoHttp pedido;
        pedido.Metodo = "POST";
        pedido.Url = servico_.endereco;
        pedido.Cabecalhos.push_back({"Content-Type", "text/xml; charset=UTF-8"});
        pedido.Corpo = envelope(grupo, complemento);
        const TRespostaHttp r = clienteHttp::enviar(pedido, clienteHttp::tempoEsperaServicos());
        if (r.Status == 0)
            throw falha(r.Erro);
        const QHash<QString, QString> valores = lerResposta(r.Corpo);
        if (valores.contains(QStringLiteral("faultstring")))
            throw falha(valores.value(QStringLiteral("faultstring")));
        if (r.Status < 200 || r.Status > 299)
            throw falha(QStringLiteral("código %1.").arg(r.Status));
        return item(valores);
    }

private:
    static Exception falha(const QString& motivo)
    {
        return Exception(QStringLiteral("Erro ao consultar o serviço integrador: ") + motivo);
    }

    QByteArray envelope(int grupo, const QString& complemento) const
    {
        QByteArray xml;
        QXmlStreamWriter w(&xml);
        w.writeStartDocument();
        w.writeNamespace(kEnvelopeSoap, QStringLiteral("soapenv"));
        w.writeNamespace(servico_.alvo, QStringLiteral("ns"));
        w.writeStartElement(kEnvelopeSoap, QStringLiteral("Envelope"));
        w.writeStartElement(kEnvelopeSoap, QStringLiteral("Body"));
        w.writeStartElement(servico_.alvo, QStringLiteral("retornaVersao"));
        w.writeTextElement(QStringLiteral("grupo"), QString::number(grupo));
        w.writeTextElement(QStringLiteral("complemento"), complemento);
        w.writeEndDocument();
        return xml;
    }

    // The texts of the answer by their path below the returned item
    // ("nome", "arquivoCabecalho/descricao"), and "faultstring" for a fault.
    static QHash<QString, QString> lerResposta(const QByteArray& corpo)
    {
        if (const QString recusa = xmlExterno::recusa(corpo); !recusa.isEmpty())
            throw falha(recusa);
        QHash<QString, QString> valores;
        QXmlStreamReader xml(corpo);
        QStringList caminho;
        int inicioItem = -1;  // depth of the returned item's element
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                caminho.append(xml.name().toString());
                if (inicioItem < 0 && caminho.size() >= 2
                    && caminho.at(caminho.size() - 2) == QLatin1String("retornaVersaoResponse"))
                    inicioItem = static_cast<int>(caminho.size());
            } else if (xml.isCharacters() && !xml.isWhitespace() && !caminho.isEmpty()) {
                if (caminho.last() == QLatin1String("faultstring"))
                    valores.insert(QStringLiteral("faultstring"), xml.text().toString());
                else if (inicioItem > 0 && caminho.size() > inicioItem)
                    valores[caminho.mid(inicioItem).join(QLatin1Char('/'))] += xml.text().toString();
            } else if (xml.isEndElement()) {
                if (static_cast<int>(caminho.size()) == inicioItem)
                    inicioItem = -2;  // only the first item counts
                caminho.removeLast();
            }
        }
        if (xml.hasError() && valores.isEmpty())
            throw falha(xml.errorString());
        return valores;
    }

    static ArquivoItem item(const QHash<QString, QString>& v)
    {
        ArquivoItem a;
        a.arquivoCabecalho.descricao = v.value(QStringLiteral("arquivoCabecalho/descricao"));
        a.arquivoCabecalho.id_arquivo_cabecalho = v.value(QStringLiteral("arquivoCabecalho/id_arquivo_cabecalho")).toInt();
        a.arquivoCabecalho.observacao = v.value(QStringLiteral("arquivoCabecalho/observacao"));
        a.complemento = v.value(QStringLiteral("complemento"));
        a.data_alteracao = QDateTime::fromString(v.value(QStringLiteral("data_alteracao")), Qt::ISODateWithMs);
        a.extensao = v.value(QStringLiteral("extensao"));
        a.id_arquivo_item = v.value(QStringLiteral("id_arquivo_item")).toInt();
        a.local_arquivo = v.value(QStringLiteral("local_arquivo"));
        a.nome = v.value(QStringLiteral("nome"));
        a.usuario.funcionario = v.value(QStringLiteral("usuario/funcionario"));
        a.usuario.id = v.value(QStringLiteral("usuario/id")).toInt();
        a.usuario.login = v.value(QStringLiteral("usuario/login"));
        a.usuario.nivelPermissao = v.value(QStringLiteral("usuario/nivelPermissao")).toInt();
        a.usuario.password = v.value(QStringLiteral("usuario/password"));
        a.usuario.setor = v.value(QStringLiteral("usuario/setor"));
        a.versao = v.value(QStringLiteral("versao"));
        return a;
    }

    EnderecoServico servico_;
};

}  // namespace

std::unique_ptr<WebServiceIntegrador> GetWebServiceIntegrador(bool UsarWSDL, const QString& Endereco)
{
    QString endereco = Endereco.trimmed();
    if (endereco.isEmpty()) {
        endereco = instalacao::EnderecoIntegrador();
        if (endereco.isEmpty())
            throw Exception(QStringLiteral("Serviço integrador não configurado."));
        if (UsarWSDL && !endereco.endsWith(QLatin1String("?wsdl"), Qt::CaseInsensitive))
            endereco += QStringLiteral("?wsdl");
    }
    if (UsarWSDL)
        return std::make_unique<ClienteIntegrador>(lerDescricao(endereco));
    return std::make_unique<ClienteIntegrador>(EnderecoServico{endereco, NamespaceWebServiceIntegrador});
}
