#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

// A stand-in mail server for one test: speaks plain SMTP on 127.0.0.1 on a
// port of its own, from a thread of its own, offers AUTH PLAIN and LOGIN,
// accepts every message (or refuses them all) and keeps what it received.
// Messages can be taken apart into their MIME parts, decoded.
class ServidorSmtpFalso {
public:
    struct Parte {
        QByteArray tipo;        // the Content-Type value as sent
        QString nomeArquivo;    // an attachment's file name
        QByteArray conteudo;    // decoded bytes
    };
    struct Mensagem {
        QByteArray de;                 // MAIL FROM
        QList<QByteArray> para;        // RCPT TO, in order
        QByteArray usuario;            // the login used ("" without one)
        QByteArray senha;
        QByteArray dados;              // the whole DATA, without the final dot
        QByteArray cabecalho(const QByteArray& nome) const;
        // The Subject header with encoded words decoded.
        QString assunto() const;
        // The leaf parts of the body (the body itself when it is not multipart).
        QList<Parte> partes() const;
    };

    ServidorSmtpFalso();
    ~ServidorSmtpFalso();
    ServidorSmtpFalso(const ServidorSmtpFalso&) = delete;
    ServidorSmtpFalso& operator=(const ServidorSmtpFalso&) = delete;

    quint16 porta() const { return porta_; }
    // Answer 554 to every DATA from now on.
    void recusarMensagens(bool recusar);
    // From now on the server stalls when it receives Comando ("EHLO",
    // "MAIL", "DATA"...): it keeps the connection open and never finishes
    // its answer. With IntervaloMs above 0 it trickles the answer instead,
    // one byte every IntervaloMs, as a server that is alive but never done.
    void travarEm(const QByteArray& Comando, int IntervaloMs = 0);
    // Connections the server took so far.
    int conexoes() const;
    QList<Mensagem> mensagens() const;

private:
    void servir();

    std::thread thread_;
    quint16 porta_ = 0;
    mutable std::mutex trava_;
    std::condition_variable sinal_;
    bool pronto_ = false;
    bool parar_ = false;
    bool recusar_ = false;
    QByteArray trava_comando_;
    int trava_intervalo_ = 0;
    int conexoes_ = 0;
    QList<Mensagem> mensagens_;
};
