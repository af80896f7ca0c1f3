#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// The one way the program talks HTTP to outside services (the maker's REST
// and SOAP services): one request, sent and answered before the call returns,
// never longer than the given wait. A call made on the application's main
// thread is carried out on a helper thread, so no event of the screens runs
// while it waits.

// An HTTP proxy to go through; user and password only when it asks for a login.
struct TProxyHttp {
    QString Servidor;
    quint16 Porta = 0;
    QString Usuario;
    QString Senha;  // never logged
};

// The client side of a mutual TLS connection: the certificate the service
// asks for (PEM certificate and key files, or one PKCS#12 file with its
// pass phrase) and authorities trusted besides the machine's. The service's
// own certificate is verified whether or not this is given.
struct TTlsHttp {
    QString ArquivoCertificado;
    QString ArquivoChavePrivada;
    QString ArquivoPfx;
    QString SenhaPfx;  // never logged
    QString ArquivoAutoridades;  // empty: the machine's authorities only
};

struct TRequisicaoHttp {
    QByteArray Metodo = "GET";
    QString Url;
    QList<QPair<QByteArray, QByteArray>> Cabecalhos;
    QByteArray Corpo;
    std::optional<TProxyHttp> Proxy;  // none: straight to the service, whatever the machine's settings
    std::optional<TTlsHttp> Tls;
    // Bytes the answer's body may hold; 0: the installation's
    // TamanhoMaximoResposta. A larger answer is cut off as soon as it shows
    // (its announced length or the bytes received) and counts as no answer.
    qint64 TamanhoMaximo = 0;
};

struct TRespostaHttp {
    // The HTTP status; 0 when no answer came (no server, refused, timed out,
    // invalid address).
    int Status = 0;
    QByteArray TipoConteudo;  // the Content-Type of the answer
    QByteArray Corpo;
    QString Erro;  // why no answer came (empty when one did)
    // The answer was cut off for passing the request's TamanhoMaximo.
    bool GrandeDemais = false;
};

namespace clienteHttp {

// Sends the request and waits at most TempoEsperaMs for the whole answer.
// Never raises.
TRespostaHttp enviar(const TRequisicaoHttp& Requisicao, int TempoEsperaMs);

// The wait of one request to the maker's services: setting
// TempoEsperaServicos of the installation, in milliseconds.
int tempoEsperaServicos();
// The bytes a file downloaded from the maker may hold: setting
// TamanhoMaximoDownload of the installation.
qint64 tamanhoMaximoDownload();

}  // namespace clienteHttp
