#include "platform/pasta_programa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plataforma {

QString caminhoExecutavel()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

QString pastaPrograma()
{
    QString pasta = qEnvironmentVariable("MOVANTA_HOME").trimmed();
    if (pasta.isEmpty())
        pasta = QFileInfo(caminhoExecutavel()).absolutePath();
    pasta = QDir::cleanPath(QDir(pasta).absolutePath());
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta;
}

QString nomeModulo()
{
    return QFileInfo(caminhoExecutavel()).completeBaseName();
}

QString arquivoNaPasta(const QString& nome)
{
    return pastaPrograma() + nome;
}

QString arquivoNaPasta(std::initializer_list<QString> grafias)
{
    const QString pasta = pastaPrograma();
    for (const QString& nome : grafias) {
        if (QFile::exists(pasta + nome))
            return pasta + nome;
    }
    return grafias.size() ? pasta + *grafias.begin() : pasta;
}

}  // namespace plataforma
