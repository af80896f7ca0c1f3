#pragma once

#include <QString>
#include <QStringList>

// One message handed to the mail program of the user's desktop, which sends
// it with the user's own account (the desktop's counterpart of handing a
// message to the installed mail client). The sender is the desktop
// program's account: the sender fields are kept for the caller's record.
class TMail {
public:
    QString RemetenteNome;
    QString RemetenteEmail;
    QString DestinatarioNome;
    QString Destinatarios;  // one address per line
    QString Assunto;
    QString Texto;
    QStringList Anexos;  // paths, not owned
    int Resultado = -1;  // of the last send: 0 handed over

    // Hands the message over; Resultado 0 when the mail program started,
    // 1 when it could not be started.
    void Enviar();
    bool Enviado() const { return Resultado == 0; }
};
