#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// A stand-in for an outside HTTP service: listens on 127.0.0.1 on a port of
// its own, answers each request with the next scripted answer (or the
// default one) and keeps every request it received. It serves from a thread
// of its own, so the code under test may block while it waits for an answer.
// One connection at a time; each answer closes its connection.
class ServidorHttpFalso {
public:
    struct Resposta {
        int status = 200;
        QByteArray corpo;
        QList<QPair<QByteArray, QByteArray>> cabecalhos;
        // Keep the connection open and never answer (until the client gives
        // up or the server stops).
        bool semResposta = false;
        // No Content-Length: the body ends when the connection closes.
        bool semTamanho = false;
    };

    struct Requisicao {
        QByteArray metodo;
        QByteArray alvo;  // as on the request line: a path, or a full address through a proxy
        QMap<QByteArray, QByteArray> cabecalhos;  // names in lower case
        QByteArray corpo;
        QString certificadoCliente;  // over TLS: the common name of the client's certificate
        QString documentoCliente;    // over TLS: its subject's serial number (an e-CNPJ's CNPJ)
        QByteArray cabecalho(const QByteArray& nome) const { return cabecalhos.value(nome.toLower()); }
    };

    // Serving over TLS: the server's certificate and key (PEM files), and
    // the authorities a client's certificate must come from (a client
    // without one is refused in the handshake).
    struct Tls {
        QString certificado;
        QString chave;
        QString autoridadesClientes;
    };

    ServidorHttpFalso();
    explicit ServidorHttpFalso(std::optional<Tls> tls);
    ~ServidorHttpFalso();

    ServidorHttpFalso(const ServidorHttpFalso&) = delete;
    ServidorHttpFalso& operator=(const ServidorHttpFalso&) = delete;

    quint16 porta() const { return porta_; }
    // "http://127.0.0.1:<port>" ("https://" over TLS)
    QString endereco() const;

    // Queues the answer to the next request that has none yet.
    void responder(const Resposta& r);
    void responder(int status, const QByteArray& corpo = {}, const QByteArray& tipo = "application/json");
    // The answer when nothing is queued (200 with no body unless changed).
    void definirPadrao(const Resposta& r);
    // Answers every request that has no queued answer by the function, run
    // on the server's thread (in place of the default answer).
    void definirTratador(std::function<Resposta(const Requisicao&)> Tratador);

    QList<Requisicao> requisicoes() const;
    // Waits up to ms for at least n requests; true when they came.
    bool aguardarRequisicoes(int n, int ms) const;

private:
    void servir();
    Resposta proximaResposta(const Requisicao& Req);

    std::optional<Tls> tls_;
    std::thread thread_;
    quint16 porta_ = 0;
    mutable std::mutex trava_;
    mutable std::condition_variable sinal_;
    bool parar_ = false;
    bool pronto_ = false;
    std::deque<Resposta> fila_;
    Resposta padrao_;
    std::function<Resposta(const Requisicao&)> tratador_;
    QList<Requisicao> recebidas_;
};
