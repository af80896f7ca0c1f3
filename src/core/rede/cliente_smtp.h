#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>

// The one way the program sends e-mail: SMTP through libcurl, with TLS and
// authentication when the account asks for them and the attachments as MIME
// parts. No screen, no log: the caller reports the answer. The password is
// handed to the library only and never appears in an answer.

struct TContaSmtp {
    QString Servidor;  // host name
    quint16 Porta = 587;
    bool Autenticar = true;
    QString Usuario;
    QString Senha;  // never logged
    // TLS required: port 465 starts in TLS, any other port switches to TLS
    // with STARTTLS. Without it the message goes in the clear.
    bool Tls = true;
    int TempoConexaoMs = 10000;
    // The longest the server may take over each of its answers (and stay
    // silent while the message goes).
    int TempoLeituraMs = 120000;
    // The longest the whole send may take, from connecting to the last answer.
    int TempoTotalMs = 300000;
};

struct TParteSmtp {
    QByteArray TipoConteudo;  // "text/html", "text/plain"
    QString Texto;
};

struct TMensagemSmtp {
    QString RemetenteNome;
    QString RemetenteEmail;
    QString DestinatarioNome;  // shown with each recipient when not empty
    QStringList Destinatarios;
    QString Assunto;
    // The character set the texts are written in: "utf-8" or "ISO-8859-1".
    QByteArray CharSet = "utf-8";
    QList<TParteSmtp> Partes;  // the body parts, in order
    QStringList Anexos;        // paths of the files attached, in order
};

namespace clienteSmtp {

// Sends the message; empty on success, otherwise the reason (the library's
// text, the missing attachment's path, or "E-mail inválido: " and the
// address or header that holds a line break, refused before anything is
// sent). FalhaConexao, when given, tells whether the failure came before the
// message could be handed over: the server not reached, TLS refused or the
// login denied. Cancelado, when given, stops the send as soon as it turns
// true ("Envio de e-mail cancelado.").
QString enviar(const TContaSmtp& Conta, const TMensagemSmtp& Mensagem, bool* FalhaConexao = nullptr,
               const std::atomic<bool>* Cancelado = nullptr);

// The reason a message would be refused before sending (see enviar), or empty.
QString validar(const TContaSmtp& Conta, const TMensagemSmtp& Mensagem);

}  // namespace clienteSmtp
