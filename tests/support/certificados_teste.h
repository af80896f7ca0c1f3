#pragma once

#include <QString>

// Certificates made for one test with the machine's openssl, in a folder of
// their own: an authority, a server certificate for 127.0.0.1 and a client
// certificate (common name "LOJA TESTE", the CNPJ of cnpjCliente() as the
// subject's serial number, as an e-CNPJ carries it) signed by it, the
// client's also as a PKCS#12 file. Nothing is kept after the object goes.
class CertificadosTeste {
public:
    explicit CertificadosTeste(const QString& Pasta);

    bool valido() const { return valido_; }
    QString autoridade() const { return pasta_ + QStringLiteral("ca.crt"); }
    QString servidorCertificado() const { return pasta_ + QStringLiteral("servidor.crt"); }
    QString servidorChave() const { return pasta_ + QStringLiteral("servidor.key"); }
    QString clienteCertificado() const { return pasta_ + QStringLiteral("cliente.crt"); }
    QString clienteChave() const { return pasta_ + QStringLiteral("cliente.key"); }
    QString clientePfx() const { return pasta_ + QStringLiteral("cliente.pfx"); }
    static QString senhaPfx() { return QStringLiteral("senha-do-pfx"); }
    static QString cnpjCliente() { return QStringLiteral("12345678000195"); }

private:
    bool openssl(const QStringList& Argumentos);
    QString pasta_;
    bool valido_ = false;
};
