/*
 * Sends one HTTP request with Qt's network classes and turns its outcome into a plain record, with
 * failures as text in Erro. Both entry points end in enviarNestaThread, which checks the address,
 * sets proxy, headers and TLS, then runs a local event loop until the reply finishes or is
 * aborted. They differ in the thread: enviar moves a call from the main thread to a helper thread
 * and blocks, while transferir stays on the caller's thread and reports progress. Flags set just
 * before an abort tell afterwards why the reply ended.
 */
#include "core/rede/cliente_http.h"

#include "core/rede/transferencia_http.h"

#include "core/instalacao/configuracao_instalacao.h"
#include "core/rede/tarefas_segundo_plano.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace clienteHttp {

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// A file that can't be opened gives empty bytes, which the callers then meet as an empty
// certificate list or a null key and refuse by file name.
QByteArray lerArquivoTls(const QString& Caminho)
{
    QFile f(Caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The TLS settings of a request; an empty text when they hold, else why
// not (the files named, never a pass phrase).
QString configurarTls(const TTlsHttp& Tls, QNetworkRequest& Pedido)
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!Tls.ArquivoAutoridades.isEmpty()) {
        const QList<QSslCertificate> autoridades =
            QSslCertificate::fromData(lerArquivoTls(Tls.ArquivoAutoridades), QSsl::Pem);
        if (autoridades.isEmpty())
            return QStringLiteral("Autoridades certificadoras inválidas: ") + Tls.ArquivoAutoridades;
        // Added to the default authorities, not put in their place, so publicly signed services
        // still verify.
        conf.addCaCertificates(autoridades);
    }
    // A PKCS#12 file takes precedence: when one is named, the separate PEM certificate and key are
    // not looked at.
    if (!Tls.ArquivoPfx.isEmpty()) {
        QFile pfx(Tls.ArquivoPfx);
        QSslKey chave;
        QSslCertificate certificado;
        QList<QSslCertificate> cadeia;
        if (!pfx.open(QIODevice::ReadOnly) ||
            !QSslCertificate::importPkcs12(&pfx, &chave, &certificado, &cadeia, Tls.SenhaPfx.toUtf8()))
            return QStringLiteral("Certificado digital inválido: ") + Tls.ArquivoPfx;
        conf.setPrivateKey(chave);
        // The client's own certificate has to come first, followed by the intermediates from the
        // file.
        conf.setLocalCertificateChain(QList<QSslCertificate>{certificado} + cadeia);
    } else if (!Tls.ArquivoCertificado.isEmpty()) {
        const QList<QSslCertificate> cadeia = QSslCertificate::fromData(lerArquivoTls(Tls.ArquivoCertificado), QSsl::Pem);
        const QByteArray pem = lerArquivoTls(Tls.ArquivoChavePrivada);
        QSslKey chave(pem, QSsl::Rsa);
        // The key's algorithm must be named when it is loaded, so RSA is tried first and elliptic
        // curve second; a key of another kind stays null and is refused below.
        if (chave.isNull())
            chave = QSslKey(pem, QSsl::Ec);
        if (cadeia.isEmpty() || chave.isNull())
            return QStringLiteral("Certificado digital inválido: ") + Tls.ArquivoCertificado;
        conf.setPrivateKey(chave);
        conf.setLocalCertificateChain(cadeia);
    }
    Pedido.setSslConfiguration(conf);
    return {};
}

// What a screen's transfer asks beyond a plain request.
struct OpcoesEnvio {
    bool seguirRedirecionamentos = true;
    TProgressoHttp progresso;
    QByteArray* motivo = nullptr;  // receives the status line's reason
};

TRespostaHttp enviarNestaThread(const TRequisicaoHttp& r, int tempoEsperaMs, const OpcoesEnvio& opcoes = {})
{
    TRespostaHttp resposta;
    const QUrl url(r.Url);
    // A text such as "servidor/caminho" parses as a valid relative URL, hence the separate checks
    // for scheme and host.
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        resposta.Erro = QStringLiteral("Endereço inválido.");
        return resposta;
    }

    QNetworkAccessManager gerente;
    if (r.Proxy) {
        gerente.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, r.Proxy->Servidor, r.Proxy->Porta, r.Proxy->Usuario,
                                       r.Proxy->Senha));
    } else {
        // Set explicitly so that an application-wide proxy is not picked up.
        gerente.setProxy(QNetworkProxy::NoProxy);
    }

    QNetworkRequest pedido(url);
    if (!opcoes.seguirRedirecionamentos)
        pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [nome, valor] : r.Cabecalhos)
        pedido.setRawHeader(nome, valor);
    if (r.Tls) {
        // A TLS problem ends the call before anything is sent, leaving Status at 0.
        resposta.Erro = configurarTls(*r.Tls, pedido);
        if (!resposta.Erro.isEmpty())
            return resposta;
    }

    // Declared after the manager, so the reply is destroyed before the manager that created it.
    std::unique_ptr<QNetworkReply> resp(
        gerente.sendCustomRequest(pedido, r.Metodo, r.Corpo.isEmpty() && r.Metodo == "GET" ? QByteArray() : r.Corpo));

    QEventLoop laco;
    bool esgotado = false;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &laco, [&] {
        // Set before abort(), which emits finished and so ends the loop; the flag is what later
        // separates a time-out from other failures.
        esgotado = true;
        resp->abort();
    });
    // The end of the program cuts a long wait short.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &laco, [&] {
        if (segundoPlano::encerrando())
            resp->abort();
    });
    // An answer larger than the service may send is not read whole.
    const qint64 limiteTamanho =
        r.TamanhoMaximo > 0 ? r.TamanhoMaximo : qint64(instalacao::TamanhoMaximoResposta()) * kMiB;
    bool grandeDemais = false;
    auto conferirTamanho = [&](qint64 tamanho) {
        // The flag goes up before abort(), so signals emitted while aborting can't start a second
        // abort.
        if (tamanho > limiteTamanho && !grandeDemais) {
            grandeDemais = true;
            resp->abort();
        }
    };
    // An announced length over the limit ends the transfer as soon as the headers arrive, before
    // the body is collected.
    QObject::connect(resp.get(), &QNetworkReply::metaDataChanged, &laco, [&] {
        const QVariant tamanho = resp->header(QNetworkRequest::ContentLengthHeader);
        if (tamanho.isValid())
            conferirTamanho(tamanho.toLongLong());
    });
    QObject::connect(resp.get(), &QNetworkReply::downloadProgress, &laco,
                     [&](qint64 recebidos, qint64 total) {
                         // The total is -1 while the length is unknown, so the larger value is
                         // then the bytes received: 500 and -1 give 500.
                         conferirTamanho(qMax(recebidos, total));
                         if (opcoes.progresso && !grandeDemais)
                             opcoes.progresso(recebidos, total);
                     });
    QObject::connect(resp.get(), &QNetworkReply::finished, &laco, &QEventLoop::quit);
    // A reply that has already finished will not emit the signal again, and entering the loop
    // would then wait for the time limit.
    if (!resp->isFinished()) {
        // A wait of zero or less becomes 1 ms, so the request is never left without a limit.
        limite.start(tempoEsperaMs > 0 ? tempoEsperaMs : 1);
        vigia.start(100);
        laco.exec();
    }

    const QVariant status = resp->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The size check comes first because an oversized answer usually has a valid status too. Any
    // HTTP status counts as an answer, so a 404 comes back with its body and an empty Erro.
    if (grandeDemais) {
        resposta.GrandeDemais = true;
        resposta.Erro = QStringLiteral("A resposta do serviço passou do limite de %1 bytes.").arg(limiteTamanho);
    } else if (status.isValid() && !esgotado) {
        resposta.Status = status.toInt();
        resposta.TipoConteudo = resp->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        resposta.Corpo = resp->readAll();
        if (opcoes.motivo)
            *opcoes.motivo = resp->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    } else {
        resposta.Erro = esgotado ? QStringLiteral("Tempo de espera esgotado.") : resp->errorString();
    }
    return resposta;
}

}  // namespace

TRespostaHttp enviar(const TRequisicaoHttp& Requisicao, int TempoEsperaMs)
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application object, or on a worker thread, there is no screen to protect and the
    // request runs right here.
    if (!app || QThread::currentThread() != app->thread())
        return enviarNestaThread(Requisicao, TempoEsperaMs);

    TRespostaHttp resposta;
    // The lambda holds references to this call's locals; wait() below keeps them alive until the
    // thread ends and makes the answer ready to read.
    std::unique_ptr<QThread> ajudante(
        QThread::create([&] { resposta = enviarNestaThread(Requisicao, TempoEsperaMs); }));
    ajudante->start();
    ajudante->wait();
    return resposta;
}

TTransferenciaHttp transferir(const TRequisicaoHttp& Requisicao, int TempoEsperaMs, const TProgressoHttp& Progresso)
{
    // Sent from the caller's thread: its event loop runs while the answer
    // comes, so a screen keeps painting.
    TTransferenciaHttp transferencia;
    // Redirects are not followed here: a 302 reaches the caller as its own status. An answer over
    // the size limit shows only through Erro, with Status 0.
    const TRespostaHttp resposta =
        enviarNestaThread(Requisicao, TempoEsperaMs, OpcoesEnvio{false, Progresso, &transferencia.Motivo});
    transferencia.Status = resposta.Status;
    transferencia.Corpo = resposta.Corpo;
    transferencia.Erro = resposta.Erro;
    return transferencia;
}

int tempoEsperaServicos()
{
    // The setting is in seconds: 30 becomes 30000.
    return instalacao::TempoEsperaServicos() * 1000;
}

qint64 tamanhoMaximoDownload()
{
    // The setting is in MiB: 50 becomes 52428800 bytes.
    return qint64(instalacao::TamanhoMaximoDownload()) * kMiB;
}

}  // namespace clienteHttp

QString TTransferenciaHttp::LinhaStatus() const
{
    if (Status == 0)
        return {};
    // Trimming removes the blank left by an empty reason, so status 200 alone gives "HTTP/1.1
    // 200". The protocol version is fixed text, whatever the connection used.
    return QStringLiteral("HTTP/1.1 %1 %2").arg(Status).arg(QString::fromLatin1(Motivo)).trimmed();
}
