#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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
    int TempoLeituraMs = 120000;  // the longest silence of the server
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
// text, or the missing attachment's path). FalhaConexao, when given, tells
// whether the failure came before the message could be handed over: the
// server not reached, TLS refused or the login denied.
QString enviar(const TContaSmtp& Conta, const TMensagemSmtp& Mensagem, bool* FalhaConexao = nullptr);

}  // namespace clienteSmtp
