/*
 * Sends one fiscal document to the reception service as hand-built JSON and judges the answer in
 * steps: no response, error status, other unexpected status, then the form of the body. Each step
 * throws on its own, and the handler at the end of EnviarNota puts one common prefix before the
 * reason. A caller thus gets true or an exception.
 */
#include "nfe/sync/recepcao_nf_api.h"

#include "core/funcoes/excecao.h"
#include "core/log/log.h"
#include "core/rede/cliente_http.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// EnviarNota asks for a phrase only for statuses below 400 that it doesn't accept. A 204 reads
// "Código HTTP: 204 - No Content"; a status not listed, such as 307, ends after the dash.
QString fraseStatusRecepcao(int Status)
{
    switch (Status) {
    case 200: return QStringLiteral("OK");
    case 201: return QStringLiteral("Created");
    case 202: return QStringLiteral("Accepted");
    case 204: return QStringLiteral("No Content");
    case 301: return QStringLiteral("Moved Permanently");
    case 302: return QStringLiteral("Found");
    case 304: return QStringLiteral("Not Modified");
    default: return QString();
    }
}

}  // namespace

namespace funcoesJson {

QString FormatarValorJson(const QString& Valor)
{
    // Only a text without characters becomes null; a single space is sent as a quoted string.
    if (Valor.isEmpty())
        return QStringLiteral("null");
    QString t = QStringLiteral("\"");
    for (qsizetype i = 0; i < Valor.size(); ++i) {
        const QChar c = Valor[i];
        switch (c.unicode()) {
        case '"': t += QStringLiteral("\\\""); break;
        case '\\': t += QStringLiteral("\\\\"); break;
        case '/': t += QStringLiteral("\\/"); break;
        case '\r':
            // A CR LF pair is sent as one \n, and the extra step of i keeps the LF from being
            // written twice. A CR on its own stays \r.
            if (i + 1 < Valor.size() && Valor[i + 1] == QLatin1Char('\n')) {
                t += QStringLiteral("\\n");
                ++i;
            } else {
                t += QStringLiteral("\\r");
            }
            break;
        case '\n': t += QStringLiteral("\\n"); break;
        case '\t': t += QStringLiteral("\\t"); break;
        case '\b': t += QStringLiteral("\\b"); break;
        case '\f': t += QStringLiteral("\\f"); break;
        default:
            if (c.unicode() < 0x20)
                t += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                t += c;
        }
    }
    return t + QLatin1Char('"');
}

QString ObjetoParaJson(const recepcaoNF::TDadosNF& D, const QString& Indentacao)
{
    const QString recuo = Indentacao + QLatin1Char('\t');
    // Holds pointers into D, so the long XML texts aren't copied; they are used only within this
    // call. A new member of TDadosNF is sent only if it gets an entry here.
    const std::pair<const char*, const QString*> campos[] = {
        {"chave", &D.chave},         {"cnpj", &D.cnpj},
        {"codEmpresa", &D.codEmpresa}, {"dataEmissao", &D.dataEmissao},
        {"numeroNFSe", &D.numeroNFSe}, {"numNF", &D.numNF},
        {"serie", &D.serie},         {"tipoAmbiente", &D.tipoAmbiente},
        {"tipoNFe", &D.tipoNFe},     {"tipoSincNFe", &D.tipoSincNFe},
        {"xml", &D.xml},             {"xmlCancelamento", &D.xmlCancelamento},
    };
    QStringList entradas;
    for (const auto& [chave, valor] : campos)
        entradas << QLatin1Char('"') + QLatin1String(chave) + QStringLiteral("\":") + FormatarValorJson(*valor);
    // The separator carries the indentation of the lines after it, so the first entry needs its
    // own recuo. The closing brace uses the outer Indentacao, which lets the object sit inside
    // another one.
    return QStringLiteral("{\r\n") + recuo + entradas.join(QStringLiteral(",\r\n") + recuo) + QStringLiteral("\r\n") +
           Indentacao + QLatin1Char('}');
}

}  // namespace funcoesJson

QString TRecepcaoNFAPI::MensagemErro(const QByteArray& Corpo)
{
    QJsonParseError erro;
    const QJsonDocument d = QJsonDocument::fromJson(Corpo, &erro);
    // Anything but an object with a mensagem key returns the raw body, so an HTML error page still
    // reaches the user as text. The log line is also written for valid JSON without that key, and
    // then the parser has no error to report.
    if (erro.error != QJsonParseError::NoError || !d.isObject() || !d.object().contains(QStringLiteral("mensagem"))) {
        GetLog()->Gravar("TRecepcaoNFAPI", 0, QStringLiteral("Trata ERRO: ") + erro.errorString());
        return QString::fromUtf8(Corpo);
    }
    // toString gives an empty text when mensagem is not a JSON string, for example a number.
    return d.object().value(QStringLiteral("mensagem")).toString();
}

bool TRecepcaoNFAPI::EnviarNota(const recepcaoNF::TDadosNF& Dados)
{
    try {
        const QString endereco = base_ + QStringLiteral("/v1/nota");
        GetLog()->Gravar("TRecepcaoNFAPI", 0, QStringLiteral("Executando POST em: ") + endereco);
        TRequisicaoHttp r;
        r.Metodo = "POST";
        r.Url = endereco;
        r.Cabecalhos = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
        const QString json = funcoesJson::ObjetoParaJson(Dados);
        // The request carries no credential: the body is logged as sent.
        GetLog()->Gravar("TRecepcaoNFAPI", 0, QStringLiteral("Executando: [REQUEST]") + json);
        r.Corpo = json.toUtf8();
        const TRespostaHttp resposta = clienteHttp::enviar(r, clienteHttp::tempoEsperaServicos());
        // Status 0 is handled first, as there is no HTTP status to report then and the reason
        // comes from the client's Erro.
        if (resposta.Status == 0) {
            GetLog()->Erro("TRecepcaoNFAPI", QStringLiteral("Exception : ") + resposta.Erro);
            throw Exception(resposta.Erro);
        }
        // The log keeps the whole body, while the exception carries only what MensagemErro
        // extracts from it.
        if (resposta.Status >= 400) {
            GetLog()->Erro("TRecepcaoNFAPI", QStringLiteral("Código: %1 - %2")
                                                 .arg(resposta.Status)
                                                 .arg(QString::fromUtf8(resposta.Corpo)));
            throw Exception(QStringLiteral("Código: %1 - %2").arg(resposta.Status).arg(MensagemErro(resposta.Corpo)));
        }
        // Reached with statuses below 400: a redirect, a 202 or a 204 also counts as not
        // delivered.
        if (resposta.Status != 200 && resposta.Status != 201)
            throw Exception(
                QStringLiteral("Código HTTP: %1 - %2").arg(resposta.Status).arg(fraseStatusRecepcao(resposta.Status)));
        GetLog()->Gravar("TRecepcaoNFAPI", 0, QStringLiteral("Executando [RESPONSE]: ") + QString::fromUtf8(resposta.Corpo));
        const QJsonDocument d = QJsonDocument::fromJson(resposta.Corpo);
        // Success needs a JSON object as the body, whatever its content; an empty body, an array
        // or an HTML page sent with status 200 is refused.
        if (!d.isObject())
            throw Exception(QStringLiteral("Falha ao enviar NFe - Resposta Falsa do Servidor."));
        return true;
    } catch (const std::exception& e) {
        // The exceptions thrown above pass through here as well, so a 404 reads as the prefix, a
        // carriage return and then "Código: 404 - ...".
        throw Exception(QStringLiteral("Não foi possível cadastrar o cliente:\r") + MensagemDe(e));
    }
}
