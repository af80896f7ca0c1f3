/*
 * Carries out REST requests over the HTTP client and fills in the answer. Requisitar() passes to
 * the shared instance, which builds the address, headers and body, sends them, translates the
 * reply and logs a failure. Each call works on local variables and the caller's objects, with no
 * members shared between calls.
 */
#include "core/rede/rest_bo.h"

#include "core/log/log_arquivo.h"
#include "core/rede/cliente_http.h"

#include <QCryptographicHash>
#include <QUrl>

namespace {

// The full address of a request: base, route and query.
QString montarUrl(const TRESTRequestDTO& r)
{
    QString base = r.URLBase;
    // The route brings its own "/", so all trailing ones go: base "host/api//" with route
    // "/v1/nota" gives "host/api/v1/nota".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QString url = base + r.Rota;
    if (!r.Parametros.isEmpty())
        url += QLatin1Char('?') + r.Parametros;
    return url;
}

// What the log may show of a text that could carry the token.
QString semSegredo(QString Texto, const QString& Token)
{
    // Replacing an empty text would insert the asterisks between all characters.
    if (!Token.isEmpty())
        Texto.replace(Token, QStringLiteral("***"));
    return Texto;
}

}  // namespace

TRESTBO* TRESTBO::getInstancia()
{
    static TRESTBO instancia;
    return &instancia;
}

void TRESTBO::Requisitar(const TRESTRequestDTO& Requisicao, TRESTResponseDTO& Resposta)
{
    getInstancia()->requisitar(Requisicao, Resposta);
}

void TRESTBO::requisitar(const TRESTRequestDTO& Requisicao, TRESTResponseDTO& Resposta)
{
    TRequisicaoHttp http;
    // Any method other than 2 goes out as GET.
    http.Metodo = Requisicao.Metodo == 2 ? QByteArray("POST") : QByteArray("GET");
    http.Url = montarUrl(Requisicao);
    http.Cabecalhos.push_back({"User-Agent", Requisicao.Cliente.toUtf8()});
    http.Cabecalhos.push_back({"Accept", "application/json"});
    if (!Requisicao.Token.isEmpty())
        http.Cabecalhos.push_back({"Authorization", "Bearer " + Requisicao.Token.toUtf8()});
    if (Requisicao.TipoCorpo == 2) {
        http.Cabecalhos.push_back({"Content-Type", "application/json; charset=utf-8"});
        http.Corpo = Requisicao.Corpo.toUtf8();
    }

    const TRespostaHttp r = clienteHttp::enviar(http, clienteHttp::tempoEsperaServicos());
    // Starts from a blank answer, so a repeated request keeps nothing of the previous one.
    Resposta = TRESTResponseDTO();
    Resposta.Codigo = r.Status;
    // Lower-cased first because content types may come in any case; "application/problem+json"
    // counts as JSON too.
    Resposta.TipoCorpo = r.TipoConteudo.toLower().contains("json") ? 2 : 0;
    Resposta.Corpo = QString::fromUtf8(r.Corpo);

    if (r.Status >= 200 && r.Status <= 399)
        return;
    // The query may carry keys of the service: the log shows the route only.
    const QString endereco = QUrl(http.Url).adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString();
    QString linha = QStringLiteral("Requisição REST %1 %2 falhou: ").arg(QString::fromLatin1(http.Metodo), endereco);
    // Status 0 means there is no answer to quote, so the client's own error text is logged
    // instead.
    if (r.Status == 0)
        linha += r.Erro;
    else
        linha += QStringLiteral("código %1. Resposta: %2").arg(r.Status).arg(Resposta.Corpo.left(500));
    // Masked over the whole line, since a service may echo the token in its answer.
    GetLogArquivo()->Erro(this, semSegredo(linha, Requisicao.Token));
}

void TRESTBO::GerarSHA256(const QString& Texto, QString& Hash)
{
    // Hashes UTF-8 bytes, so "é" counts as two bytes; the other side must encode the text the same
    // way.
    Hash = QString::fromLatin1(QCryptographicHash::hash(Texto.toUtf8(), QCryptographicHash::Sha256).toHex());
}
