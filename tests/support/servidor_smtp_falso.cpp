#include "support/servidor_smtp_falso.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

namespace {

// Splits a header block (lines, folded lines joined) into name/value pairs.
QList<QPair<QByteArray, QByteArray>> cabecalhosSmtp(const QByteArray& bloco)
{
    QList<QPair<QByteArray, QByteArray>> r;
    for (const QByteArray& linha : bloco.split('\n')) {
        const QByteArray l = linha.endsWith('\r') ? linha.chopped(1) : linha;
        if ((l.startsWith(' ') || l.startsWith('\t')) && !r.isEmpty()) {
            r.last().second += ' ' + l.trimmed();
            continue;
        }
        const qsizetype p = l.indexOf(':');
        if (p > 0)
            r.append({l.left(p).trimmed().toLower(), l.mid(p + 1).trimmed()});
    }
    return r;
}

QByteArray valorCabecalho(const QList<QPair<QByteArray, QByteArray>>& cabs, const QByteArray& nome)
{
    for (const auto& [n, v] : cabs)
        if (n == nome.toLower())
            return v;
    return {};
}

QByteArray parametro(const QByteArray& valor, const QByteArray& nome)
{
    const QRegularExpression re(QStringLiteral("%1=\"?([^\";]+)\"?").arg(QString::fromLatin1(nome)),
                                QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QString::fromLatin1(valor));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

QByteArray decodificarQP(const QByteArray& texto)
{
    QByteArray r;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == '=' && i + 1 < texto.size() && (texto[i + 1] == '\r' || texto[i + 1] == '\n')) {
            i += texto[i + 1] == '\r' ? 2 : 1;  // soft line break
            continue;
        }
        if (texto[i] == '=' && i + 2 < texto.size()) {
            r += static_cast<char>(texto.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
            continue;
        }
        r += texto[i];
    }
    return r;
}

void separarBlocos(const QByteArray& bloco, QByteArray& cabecalhos, QByteArray& corpo)
{
    qsizetype p = bloco.indexOf("\r\n\r\n");
    qsizetype salto = 4;
    if (p < 0) {
        p = bloco.indexOf("\n\n");
        salto = 2;
    }
    cabecalhos = p < 0 ? bloco : bloco.left(p);
    corpo = p < 0 ? QByteArray() : bloco.mid(p + salto);
}

void partesDe(const QByteArray& entidade, QList<ServidorSmtpFalso::Parte>& saida)
{
    QByteArray bloco;
    QByteArray corpo;
    separarBlocos(entidade, bloco, corpo);
    const auto cabs = cabecalhosSmtp(bloco);
    const QByteArray tipo = valorCabecalho(cabs, "content-type");
    if (tipo.toLower().startsWith("multipart/")) {
        const QByteArray fronteira = "--" + parametro(tipo, "boundary");
        const QList<QByteArray> pedacos = corpo.split('\n');
        QByteArray atual;
        bool dentro = false;
        for (const QByteArray& linha : pedacos) {
            const QByteArray l = linha.endsWith('\r') ? linha.chopped(1) : linha;
            if (l.startsWith(fronteira)) {
                if (dentro)
                    partesDe(atual.endsWith("\r\n") ? atual.chopped(2) : atual, saida);
                atual.clear();
                dentro = !l.endsWith("--");
                continue;
            }
            if (dentro)
                atual += linha + '\n';
        }
        return;
    }
    ServidorSmtpFalso::Parte parte;
    parte.tipo = tipo;
    const QByteArray disposicao = valorCabecalho(cabs, "content-disposition");
    parte.nomeArquivo = QString::fromUtf8(parametro(disposicao, "filename"));
    const QByteArray codificacao = valorCabecalho(cabs, "content-transfer-encoding").toLower();
    if (codificacao == "base64")
        parte.conteudo = QByteArray::fromBase64(corpo);
    else if (codificacao == "quoted-printable")
        parte.conteudo = decodificarQP(corpo);
    else
        parte.conteudo = corpo;
    saida.append(parte);
}

}  // namespace

QByteArray ServidorSmtpFalso::Mensagem::cabecalho(const QByteArray& nome) const
{
    QByteArray bloco;
    QByteArray corpo;
    separarBlocos(dados, bloco, corpo);
    return valorCabecalho(cabecalhosSmtp(bloco), nome);
}

QString ServidorSmtpFalso::Mensagem::assunto() const
{
    const QByteArray valor = cabecalho("subject");
    static const QRegularExpression palavra(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?="),
                                            QRegularExpression::CaseInsensitiveOption);
    QString r = QString::fromLatin1(valor);
    auto m = palavra.match(r);
    while (m.hasMatch()) {
        r.replace(m.capturedStart(), m.capturedLength(),
                  QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1())));
        m = palavra.match(r);
    }
    return r;
}

QList<ServidorSmtpFalso::Parte> ServidorSmtpFalso::Mensagem::partes() const
{
    QList<Parte> r;
    partesDe(dados, r);
    return r;
}

ServidorSmtpFalso::ServidorSmtpFalso()
{
    thread_ = std::thread([this] { servir(); });
    std::unique_lock<std::mutex> l(trava_);
    sinal_.wait(l, [this] { return pronto_; });
}

ServidorSmtpFalso::~ServidorSmtpFalso()
{
    {
        std::lock_guard<std::mutex> l(trava_);
        parar_ = true;
    }
    thread_.join();
}

void ServidorSmtpFalso::recusarMensagens(bool recusar)
{
    std::lock_guard<std::mutex> l(trava_);
    recusar_ = recusar;
}

void ServidorSmtpFalso::travarEm(const QByteArray& Comando, int IntervaloMs)
{
    std::lock_guard<std::mutex> l(trava_);
    trava_comando_ = Comando.toUpper();
    trava_intervalo_ = IntervaloMs;
}

int ServidorSmtpFalso::conexoes() const
{
    std::lock_guard<std::mutex> l(trava_);
    return conexoes_;
}

QList<ServidorSmtpFalso::Mensagem> ServidorSmtpFalso::mensagens() const
{
    std::lock_guard<std::mutex> l(trava_);
    return mensagens_;
}

void ServidorSmtpFalso::servir()
{
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    {
        std::lock_guard<std::mutex> l(trava_);
        porta_ = servidor.serverPort();
        pronto_ = true;
    }
    sinal_.notify_all();

    auto parando = [this] {
        std::lock_guard<std::mutex> l(trava_);
        return parar_;
    };
    while (!parando()) {
        if (!servidor.waitForNewConnection(50))
            continue;
        std::unique_ptr<QTcpSocket> s(servidor.nextPendingConnection());
        if (!s)
            continue;
        {
            std::lock_guard<std::mutex> l(trava_);
            ++conexoes_;
        }
        auto escrever = [&s](const QByteArray& linha) {
            s->write(linha + "\r\n");
            s->flush();
            s->waitForBytesWritten(1000);
        };
        // One text line from the client; empty with fim set when it went away.
        QByteArray pendente;
        bool fim = false;
        auto lerLinha = [&]() -> QByteArray {
            while (!pendente.contains('\n')) {
                if (s->bytesAvailable() > 0 || s->waitForReadyRead(50)) {
                    pendente += s->readAll();
                    continue;
                }
                if (parando() || s->state() != QAbstractSocket::ConnectedState) {
                    fim = true;
                    return {};
                }
            }
            const qsizetype p = pendente.indexOf('\n');
            QByteArray linha = pendente.left(p);
            pendente.remove(0, p + 1);
            return linha.endsWith('\r') ? linha.chopped(1) : linha;
        };

        Mensagem atual;
        escrever("220 127.0.0.1 ESMTP falso");
        while (!fim) {
            const QByteArray linha = lerLinha();
            if (fim)
                break;
            const QByteArray comando = linha.left(4).toUpper();
            QByteArray travaComando;
            int travaIntervalo = 0;
            {
                std::lock_guard<std::mutex> l(trava_);
                travaComando = trava_comando_;
                travaIntervalo = trava_intervalo_;
            }
            if (!travaComando.isEmpty() && comando == travaComando.left(4)) {
                // Stalled: the answer never ends, until the client leaves.
                const QByteArray gota = "250-aguarde\r\n";
                for (qsizetype i = 0; !parando() && s->state() == QAbstractSocket::ConnectedState; ++i) {
                    if (travaIntervalo > 0) {
                        s->write(gota.mid(i % gota.size(), 1));
                        s->flush();
                    }
                    s->waitForReadyRead(travaIntervalo > 0 ? travaIntervalo : 50);
                    s->readAll();
                }
                fim = true;
                break;
            }
            if (comando == "EHLO") {
                escrever("250-127.0.0.1");
                escrever("250-AUTH PLAIN LOGIN");
                escrever("250 8BITMIME");
            } else if (comando == "HELO") {
                escrever("250 127.0.0.1");
            } else if (linha.toUpper().startsWith("AUTH PLAIN")) {
                QByteArray dadosLogin = linha.mid(11).trimmed();
                if (dadosLogin.isEmpty()) {
                    escrever("334 ");
                    dadosLogin = lerLinha();
                }
                const QList<QByteArray> campos = QByteArray::fromBase64(dadosLogin).split('\0');
                atual.usuario = campos.value(1);
                atual.senha = campos.value(2);
                escrever("235 2.7.0 Authentication successful");
            } else if (linha.toUpper().startsWith("AUTH LOGIN")) {
                escrever("334 VXNlcm5hbWU6");
                atual.usuario = QByteArray::fromBase64(lerLinha());
                escrever("334 UGFzc3dvcmQ6");
                atual.senha = QByteArray::fromBase64(lerLinha());
                escrever("235 2.7.0 Authentication successful");
            } else if (comando == "MAIL") {
                atual.de = linha.mid(linha.indexOf(':') + 1).trimmed();
                escrever("250 OK");
            } else if (comando == "RCPT") {
                atual.para.append(linha.mid(linha.indexOf(':') + 1).trimmed());
                escrever("250 OK");
            } else if (comando == "DATA") {
                escrever("354 End data with <CR><LF>.<CR><LF>");
                QByteArray dados;
                while (!fim) {
                    const QByteArray l = lerLinha();
                    if (l == ".")
                        break;
                    dados += (l.startsWith("..") ? l.mid(1) : l) + "\r\n";
                }
                atual.dados = dados;
                bool recusar = false;
                {
                    std::lock_guard<std::mutex> l(trava_);
                    recusar = recusar_;
                    if (!recusar)
                        mensagens_.append(atual);
                }
                escrever(recusar ? "554 5.6.0 Mensagem recusada" : "250 OK queued");
                const QByteArray usuario = atual.usuario;
                const QByteArray senha = atual.senha;
                atual = Mensagem();
                atual.usuario = usuario;
                atual.senha = senha;
            } else if (comando == "RSET" || comando == "NOOP") {
                escrever("250 OK");
            } else if (comando == "QUIT") {
                escrever("221 Bye");
                break;
            } else {
                escrever("502 Command not implemented");
            }
        }
        s->disconnectFromHost();
    }
}
