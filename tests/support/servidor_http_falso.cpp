#include "support/servidor_http_falso.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

namespace {

QByteArray frase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

QByteArray lerArquivoServidor(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hands out TLS sockets that start their server handshake at once.
class ServidorTlsFalso : public QTcpServer {
public:
    explicit ServidorTlsFalso(QSslConfiguration c) : conf_(std::move(c)) {}

protected:
    void incomingConnection(qintptr descritor) override
    {
        auto* s = new QSslSocket(this);
        if (!s->setSocketDescriptor(descritor)) {
            delete s;
            return;
        }
        s->setSslConfiguration(conf_);
        s->startServerEncryption();
        addPendingConnection(s);
    }

private:
    QSslConfiguration conf_;
};

}  // namespace

ServidorHttpFalso::ServidorHttpFalso() : ServidorHttpFalso(std::nullopt) {}

ServidorHttpFalso::ServidorHttpFalso(std::optional<Tls> tls) : tls_(std::move(tls))
{
    thread_ = std::thread([this] { servir(); });
    std::unique_lock<std::mutex> l(trava_);
    sinal_.wait(l, [this] { return pronto_; });
}

ServidorHttpFalso::~ServidorHttpFalso()
{
    {
        std::lock_guard<std::mutex> l(trava_);
        parar_ = true;
    }
    thread_.join();
}

QString ServidorHttpFalso::endereco() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(tls_ ? QStringLiteral("https") : QStringLiteral("http")).arg(porta_);
}

void ServidorHttpFalso::responder(const Resposta& r)
{
    std::lock_guard<std::mutex> l(trava_);
    fila_.push_back(r);
}

void ServidorHttpFalso::responder(int status, const QByteArray& corpo, const QByteArray& tipo)
{
    Resposta r;
    r.status = status;
    r.corpo = corpo;
    if (!corpo.isEmpty())
        r.cabecalhos.append({QByteArray("Content-Type"), tipo});
    responder(r);
}

void ServidorHttpFalso::definirPadrao(const Resposta& r)
{
    std::lock_guard<std::mutex> l(trava_);
    padrao_ = r;
}

QList<ServidorHttpFalso::Requisicao> ServidorHttpFalso::requisicoes() const
{
    std::lock_guard<std::mutex> l(trava_);
    return recebidas_;
}

bool ServidorHttpFalso::aguardarRequisicoes(int n, int ms) const
{
    std::unique_lock<std::mutex> l(trava_);
    return sinal_.wait_for(l, std::chrono::milliseconds(ms), [&] { return recebidas_.size() >= n; });
}

void ServidorHttpFalso::definirTratador(std::function<Resposta(const Requisicao&)> Tratador)
{
    std::lock_guard<std::mutex> l(trava_);
    tratador_ = std::move(Tratador);
}

ServidorHttpFalso::Resposta ServidorHttpFalso::proximaResposta(const Requisicao& Req)
{
    std::function<Resposta(const Requisicao&)> tratador;
    {
        std::lock_guard<std::mutex> l(trava_);
        if (!fila_.empty()) {
            Resposta r = fila_.front();
            fila_.pop_front();
            return r;
        }
        if (!tratador_)
            return padrao_;
        tratador = tratador_;
    }
    return tratador(Req);
}

void ServidorHttpFalso::servir()
{
    std::unique_ptr<QTcpServer> dono;
    if (tls_) {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificateChain(QSslCertificate::fromData(lerArquivoServidor(tls_->certificado), QSsl::Pem));
        conf.setPrivateKey(QSslKey(lerArquivoServidor(tls_->chave), QSsl::Rsa));
        conf.setCaCertificates(QSslCertificate::fromData(lerArquivoServidor(tls_->autoridadesClientes), QSsl::Pem));
        conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
        dono = std::make_unique<ServidorTlsFalso>(conf);
    } else {
        dono = std::make_unique<QTcpServer>();
    }
    QTcpServer& servidor = *dono;
    servidor.listen(QHostAddress::LocalHost, 0);
    {
        std::lock_guard<std::mutex> l(trava_);
        porta_ = servidor.serverPort();
        pronto_ = true;
    }
    sinal_.notify_all();

    const auto parado = [this] {
        std::lock_guard<std::mutex> l(trava_);
        return parar_;
    };

    while (!parado()) {
        // Connections that arrived together wait in the pending list: the
        // listening socket has nothing new to say about them.
        if (!servidor.hasPendingConnections() && !servidor.waitForNewConnection(50))
            continue;
        std::unique_ptr<QTcpSocket> s(servidor.nextPendingConnection());
        if (!s)
            continue;
        QString certificadoCliente, documentoCliente;
        if (auto* ssl = qobject_cast<QSslSocket*>(s.get())) {
            if (!ssl->isEncrypted() && !ssl->waitForEncrypted(10000))
                continue;
            certificadoCliente = ssl->peerCertificate().subjectInfo(QSslCertificate::CommonName).value(0);
            documentoCliente = ssl->peerCertificate().subjectInfo(QSslCertificate::SerialNumber).value(0);
        }

        // The request: headers, then as many body bytes as Content-Length says.
        QByteArray dados;
        Requisicao req;
        req.certificadoCliente = certificadoCliente;
        req.documentoCliente = documentoCliente;
        qsizetype fimCabecalho = -1;
        qsizetype tamanho = 0;
        QElapsedTimer relogio;
        relogio.start();
        bool completa = false;
        while (!parado() && relogio.elapsed() < 10000 && s->state() == QAbstractSocket::ConnectedState) {
            if (s->bytesAvailable() == 0)
                s->waitForReadyRead(50);
            dados += s->readAll();
            if (fimCabecalho < 0 && (fimCabecalho = dados.indexOf("\r\n\r\n")) >= 0) {
                const QList<QByteArray> linhas = dados.left(fimCabecalho).split('\n');
                const QList<QByteArray> partes = linhas.value(0).trimmed().split(' ');
                req.metodo = partes.value(0);
                req.alvo = partes.value(1);
                for (qsizetype i = 1; i < linhas.size(); ++i) {
                    const qsizetype p = linhas[i].indexOf(':');
                    if (p > 0)
                        req.cabecalhos.insert(linhas[i].left(p).trimmed().toLower(), linhas[i].mid(p + 1).trimmed());
                }
                tamanho = req.cabecalhos.value("content-length").toLongLong();
            }
            if (fimCabecalho >= 0 && dados.size() >= fimCabecalho + 4 + tamanho) {
                req.corpo = dados.mid(fimCabecalho + 4, tamanho);
                completa = true;
                break;
            }
        }
        if (!completa)
            continue;
        {
            std::lock_guard<std::mutex> l(trava_);
            recebidas_.append(req);
        }
        sinal_.notify_all();

        const Resposta r = proximaResposta(req);
        if (r.semResposta) {
            while (!parado() && s->state() == QAbstractSocket::ConnectedState) {
                s->waitForReadyRead(50);
                s->readAll();
            }
            continue;
        }
        QByteArray saida = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + frase(r.status) + "\r\n";
        for (const auto& [nome, valor] : r.cabecalhos)
            saida += nome + ": " + valor + "\r\n";
        if (!r.semTamanho)
            saida += "Content-Length: " + QByteArray::number(r.corpo.size()) + "\r\n";
        saida += "Connection: close\r\n\r\n" + r.corpo;
        s->write(saida);
        s->flush();
        while (s->bytesToWrite() > 0 && s->waitForBytesWritten(1000)) {
        }
        s->disconnectFromHost();
        if (s->state() != QAbstractSocket::UnconnectedState)
            s->waitForDisconnected(500);
    }
}
