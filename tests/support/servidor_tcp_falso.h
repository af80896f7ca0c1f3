#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// A TCP server on 127.0.0.1 for one test, on a port the system picks. It
// answers from a script: when the text a client sent holds a trigger, the
// steps queued for it run in order (send a text, or close the connection),
// each after its own delay. Every byte received is recorded. It runs in the
// test's thread, so the client under test must wait with an event loop (as
// the program's clients do).
//
//   ServidorTcpFalso servidor;
//   servidor.aoReceber("[STATUS]", {ServidorTcpFalso::enviar("[STATUS]:0|")});
//   ... client connects to 127.0.0.1:servidor.porta() ...
//   EXPECT_TRUE(servidor.recebido().contains("[BUSCAR]"));
class ServidorTcpFalso : public QObject {
    Q_OBJECT
public:
    struct Passo {
        QByteArray dados;
        int atrasoMs = 0;
        bool fechar = false;
    };
    static Passo enviar(const QString& texto, int atrasoMs = 0) { return {texto.toUtf8(), atrasoMs, false}; }
    static Passo fechar(int atrasoMs = 0) { return {{}, atrasoMs, true}; }

    ServidorTcpFalso();
    ~ServidorTcpFalso() override;

    quint16 porta() const;

    // Steps run once, the first time a client's text holds the trigger (texts
    // received before the trigger are not looked at again).
    void aoReceber(const QString& gatilho, QList<Passo> passos);
    // Steps run when the n-th connection (from 1) is accepted.
    void aoConectar(int conexao, QList<Passo> passos);
    // Stops listening and drops every connection.
    void encerrar();

    QByteArray recebido() const { return recebido_; }
    int conexoes() const { return conexoes_; }

private:
    struct Regra {
        QByteArray gatilho;
        QList<Passo> passos;
        bool usada = false;
    };
    void aceitar();
    void ler(QTcpSocket* socket);
    void executar(QTcpSocket* socket, QList<Passo> passos);

    QTcpServer* servidor_;
    QList<Regra> regras_;
    QList<QPair<int, QList<Passo>>> aoConectar_;
    QByteArray recebido_;
    QByteArray pendente_;
    int conexoes_ = 0;
};
