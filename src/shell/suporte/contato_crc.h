#pragma once

#include <QString>

// A contact of the user with the maker's customer-relationship centre: the
// checks of what the user typed, the HTML body of its e-mail and its
// sending, through the program's e-mail form, to the address of PARADIV
// EMAILCRC.
class TContatoCRC {
public:
    // The field a refusal is about.
    enum class Campo { Nenhum, Nome, EmailOuTelefone, Email, Telefone, Tipo, Mensagem };
    struct TRecusa {
        Campo Em = Campo::Nenhum;
        QString Texto;
        explicit operator bool() const { return Em != Campo::Nenhum; }
    };

    QString Nome;
    QString Email;
    QString Telefone;
    int Tipo = -1;      // the kind of contact chosen, -1 when none
    QString TextoTipo;  // its caption
    QString Mensagem;

    // A name of three characters or more (trimmed).
    static TRecusa ConfereNome(const QString& Nome);
    // An e-mail, when given, of a valid form.
    static TRecusa ConfereEmail(const QString& Email);
    // A phone, when given, of 8 digits or more.
    static TRecusa ConfereTelefone(const QString& Telefone);
    // Everything sending needs, in order: the name, an e-mail or a phone
    // (each checked when given), the kind and the message.
    TRecusa Confere() const;

    // The HTML body: the system's customer code and the branch, the
    // contact's fields and the message line by line.
    QString CorpoHtml() const;
    // Sends it (asking for the e-mail settings first when sending by SMTP
    // has no server); failures are raised.
    void Envia() const;
};
