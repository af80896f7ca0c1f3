/*
 * Builds a throwaway certificate chain on disk by running the openssl command-line tool. The
 * constructor writes the extension files, then makes a self-signed authority, a server and a
 * client certificate signed by it, and a PKCS#12 bundle of the client's key and certificate. Each
 * step reads files left by earlier ones, so the order matters; the first failure skips the rest
 * and leaves valido_ false.
 */
#include "support/certificados_teste.h"

#include <QDir>
#include <QFile>
#include <QProcess>

CertificadosTeste::CertificadosTeste(const QString& Pasta) : pasta_(QDir(Pasta).absolutePath() + QLatin1Char('/'))
{
    QDir().mkpath(pasta_);
    {
        // The block's end destroys the QFile, which flushes and closes it before openssl reads it
        // through -extfile.
        QFile ext(pasta_ + QStringLiteral("servidor.ext"));
        ext.open(QIODevice::WriteOnly);
        ext.write("subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n");
    }
    {
        QFile ext(pasta_ + QStringLiteral("cliente.ext"));
        ext.open(QIODevice::WriteOnly);
        ext.write("extendedKeyUsage=clientAuth\n");
    }
    // Needs ca.key, the authority's certificate and <nome>.ext already in the folder. The cn text
    // goes unescaped into -subj, so a slash in it starts another subject field: "LOJA
    // TESTE/serialNumber=..." gives a CN and a serialNumber.
    const auto assinado = [&](const QString& nome, const QString& cn) {
        return openssl({QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                        QStringLiteral("-nodes"), QStringLiteral("-keyout"), pasta_ + nome + QStringLiteral(".key"),
                        QStringLiteral("-out"), pasta_ + nome + QStringLiteral(".csr"), QStringLiteral("-subj"),
                        QStringLiteral("/CN=") + cn}) &&
               openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                        pasta_ + nome + QStringLiteral(".csr"), QStringLiteral("-CA"), autoridade(),
                        QStringLiteral("-CAkey"), pasta_ + QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                        QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                        pasta_ + nome + QStringLiteral(".ext"), QStringLiteral("-out"),
                        pasta_ + nome + QStringLiteral(".crt")});
    };
    valido_ = openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                       pasta_ + QStringLiteral("ca.key"), QStringLiteral("-out"), autoridade(), QStringLiteral("-days"),
                       QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=AUTORIDADE TESTE")}) &&
              assinado(QStringLiteral("servidor"), QStringLiteral("127.0.0.1")) &&
              assinado(QStringLiteral("cliente"), QStringLiteral("LOJA TESTE/serialNumber=") + cnpjCliente()) &&
              openssl({QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-inkey"), clienteChave(),
                       QStringLiteral("-in"), clienteCertificado(), QStringLiteral("-out"), clientePfx(),
                       QStringLiteral("-passout"), QStringLiteral("pass:") + senhaPfx()});
}

bool CertificadosTeste::openssl(const QStringList& Argumentos)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), Argumentos);
    // waitForFinished also returns false when openssl cannot be started or runs beyond 60 seconds,
    // so both count as failure.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
