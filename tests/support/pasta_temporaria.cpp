/*
 * Gives a test its own program folder by creating a uniquely named one and swapping MOVANTA_HOME
 * for the object's lifetime.
 */
#include "support/pasta_temporaria.h"

#include "platform/win1252.h"

#include <QDir>
#include <QFile>

QString raizTemporariaTestes()
{
    const QString raiz = qEnvironmentVariable("MOVANTA_TEST_TMP", QDir::tempPath() + QStringLiteral("/movanta-tests"));
    QDir().mkpath(raiz);
    return raiz;
}

PastaProgramaTemporaria::PastaProgramaTemporaria()
    : dir_(raizTemporariaTestes() + QStringLiteral("/pasta-XXXXXX")),
      homeAnterior_(qgetenv("MOVANTA_HOME")),
      tinhaHome_(qEnvironmentVariableIsSet("MOVANTA_HOME"))
{
    qputenv("MOVANTA_HOME", dir_.path().toLocal8Bit());
}

PastaProgramaTemporaria::~PastaProgramaTemporaria()
{
    // qgetenv answers empty both for an unset and for an empty variable, so the separate flag
    // decides between restoring and unsetting.
    if (tinhaHome_)
        qputenv("MOVANTA_HOME", homeAnterior_);
    else
        qunsetenv("MOVANTA_HOME");
}

QString PastaProgramaTemporaria::caminho() const
{
    return dir_.path() + QLatin1Char('/');
}

void PastaProgramaTemporaria::escrever(const QString& nome, const QString& texto) const
{
    QFile f(arquivo(nome));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QString t = texto;
    // CRLF is first reduced to LF, so "a\r\nb\n" becomes "a\r\nb\r\n" without a doubled CR.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    f.write(plataforma::win1252::codificarComPerda(t));
}
