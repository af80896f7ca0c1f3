#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TSQLConnection;

// Sends one e-mail without a screen, with the account of "ConfigMail.ini" or
// with the installation's default sending account. Failures go to the shared
// log (the sender as source) and make Enviar answer false; nothing is shown.
class TEmailSender {
public:
    static const char* NomeClasse() { return "TEmailSender"; }

    // The account of "ConfigMail.ini"; the SMTP port is PARACAD's
    // PortaComunicacao, read on Conexao. Without the file every value stays
    // empty and zero.
    static std::unique_ptr<TEmailSender> Create(TSQLConnection* Conexao);
    // The installation's default account: host and sender name are the
    // installation's settings ServidorEmailPadrao and RemetenteEmailPadrao;
    // address and user the PARADIV text EMAILPADRAOENVIO, the password the
    // PARADIV text SENHAEMAILPADRAOENVIO turned back by the stored-credential
    // scrambler; port 465, TLS.
    static std::unique_ptr<TEmailSender> CreatePadrao(TSQLConnection* Conexao);

    void DefinirAssunto(const QString& Texto) { assunto_ = Texto; }
    void DefinirCorpo(const QString& Texto) { corpo_ = Texto; }
    // Attaches the first path of Lista when it names an existing file (the
    // log gets "Anexo não encontrado: " and the path otherwise).
    void DefinirAnexos(const QStringList& Lista);

    // Mode 0 by SMTP, mode 1 through the desktop's mail program, any other
    // mode sends nothing. TextoSimples sends the body as plain UTF-8 text;
    // otherwise as HTML, which only a sender created from "ConfigMail.ini"
    // does (the default account answers false). True when the message went.
    bool Enviar(const QString& Destinatario, bool TextoSimples);

    int ModoEnvio() const { return modoEnvio_; }
    quint16 Porta() const { return porta_; }
    const QString& Servidor() const { return servidor_; }
    const QStringList& Anexos() const { return anexos_; }

private:
    TEmailSender() = default;
    // The user and password the server receives.
    QString usuarioEnvio() const;
    QString senhaEnvio() const;

    int modoEnvio_ = 0;
    quint16 porta_ = 0;
    QString usuario_;
    QString nomeRemetente_;
    QString senha_;  // never logged
    QString servidor_;
    QString remetente_;
    bool ssl_ = false;
    bool credenciaisCodificadas_ = false;
    bool autenticaServidorHH_ = false;
    bool doArquivo_ = false;  // created from "ConfigMail.ini"
    QString assunto_;
    QString corpo_;
    QStringList anexos_;
};
