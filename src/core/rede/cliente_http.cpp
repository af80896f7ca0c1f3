#include "core/rede/cliente_http.h"

#include "core/instalacao/configuracao_instalacao.h"
#include "core/rede/tarefas_segundo_plano.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace clienteHttp {

namespace {

TRespostaHttp enviarNestaThread(const TRequisicaoHttp& r, int tempoEsperaMs)
{
    TRespostaHttp resposta;
    const QUrl url(r.Url);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        resposta.Erro = QStringLiteral("Endereço inválido.");
        return resposta;
    }

    QNetworkAccessManager gerente;
    if (r.Proxy) {
        gerente.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, r.Proxy->Servidor, r.Proxy->Porta, r.Proxy->Usuario,
                                       r.Proxy->Senha));
    } else {
        gerente.setProxy(QNetworkProxy::NoProxy);
    }

    QNetworkRequest pedido(url);
    for (const auto& [nome, valor] : r.Cabecalhos)
        pedido.setRawHeader(nome, valor);

    std::unique_ptr<QNetworkReply> resp(
        gerente.sendCustomRequest(pedido, r.Metodo, r.Corpo.isEmpty() && r.Metodo == "GET" ? QByteArray() : r.Corpo));

    QEventLoop laco;
    bool esgotado = false;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &laco, [&] {
        esgotado = true;
        resp->abort();
    });
    // The end of the program cuts a long wait short.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &laco, [&] {
        if (segundoPlano::encerrando())
            resp->abort();
    });
    QObject::connect(resp.get(), &QNetworkReply::finished, &laco, &QEventLoop::quit);
    if (!resp->isFinished()) {
        limite.start(tempoEsperaMs > 0 ? tempoEsperaMs : 1);
        vigia.start(100);
        laco.exec();
    }

    const QVariant status = resp->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && !esgotado) {
        resposta.Status = status.toInt();
        resposta.TipoConteudo = resp->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        resposta.Corpo = resp->readAll();
    } else {
        resposta.Erro = esgotado ? QStringLiteral("Tempo de espera esgotado.") : resp->errorString();
    }
    return resposta;
}

}  // namespace

TRespostaHttp enviar(const TRequisicaoHttp& Requisicao, int TempoEsperaMs)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return enviarNestaThread(Requisicao, TempoEsperaMs);

    TRespostaHttp resposta;
    std::unique_ptr<QThread> ajudante(
        QThread::create([&] { resposta = enviarNestaThread(Requisicao, TempoEsperaMs); }));
    ajudante->start();
    ajudante->wait();
    return resposta;
}

int tempoEsperaServicos()
{
    return instalacao::TempoEsperaServicos() * 1000;
}

}  // namespace clienteHttp
