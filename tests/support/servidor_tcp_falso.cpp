#include "support/servidor_tcp_falso.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

ServidorTcpFalso::ServidorTcpFalso() : servidor_(new QTcpServer(this))
{
    servidor_->listen(QHostAddress::LocalHost, 0);
    connect(servidor_, &QTcpServer::newConnection, this, &ServidorTcpFalso::aceitar);
}

ServidorTcpFalso::~ServidorTcpFalso()
{
    encerrar();
}

quint16 ServidorTcpFalso::porta() const
{
    return servidor_->serverPort();
}

void ServidorTcpFalso::aoReceber(const QString& gatilho, QList<Passo> passos)
{
    regras_.append({gatilho.toUtf8(), std::move(passos), false});
}

void ServidorTcpFalso::aoConectar(int conexao, QList<Passo> passos)
{
    aoConectar_.append({conexao, std::move(passos)});
}

void ServidorTcpFalso::encerrar()
{
    servidor_->close();
    const auto sockets = findChildren<QTcpSocket*>();
    for (QTcpSocket* s : sockets)
        s->abort();
}

void ServidorTcpFalso::aceitar()
{
    while (QTcpSocket* socket = servidor_->nextPendingConnection()) {
        socket->setParent(this);
        ++conexoes_;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { ler(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        for (const auto& [n, passos] : aoConectar_) {
            if (n == conexoes_)
                executar(socket, passos);
        }
    }
}

void ServidorTcpFalso::ler(QTcpSocket* socket)
{
    const QByteArray dados = socket->readAll();
    recebido_ += dados;
    pendente_ += dados;
    bool achou = true;
    while (achou) {
        achou = false;
        for (Regra& regra : regras_) {
            if (regra.usada)
                continue;
            const qsizetype pos = pendente_.indexOf(regra.gatilho);
            if (pos < 0)
                continue;
            regra.usada = true;
            pendente_.remove(0, pos + regra.gatilho.size());
            executar(socket, regra.passos);
            achou = true;
            break;
        }
    }
}

void ServidorTcpFalso::executar(QTcpSocket* socket, QList<Passo> passos)
{
    // Each step waits for the one before it: the delays add up.
    int atraso = 0;
    QPointer<QTcpSocket> alvo(socket);
    for (const Passo& passo : passos) {
        atraso += passo.atrasoMs;
        QTimer::singleShot(atraso, this, [alvo, passo] {
            if (!alvo)
                return;
            if (passo.fechar) {
                alvo->disconnectFromHost();
                return;
            }
            alvo->write(passo.dados);
            alvo->flush();
        });
    }
}
