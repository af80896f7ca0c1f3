/*
 * Claims a base name by creating its files: NewOnly joins the test and the creation in one step,
 * so two runs cannot both get it.
 */
#include "core/funcoes/arquivo_exclusivo.h"

#include <QDir>
#include <QFile>

namespace arquivoExclusivo {

QString reservar(const QString& Pasta, const QString& Nome, const QStringList& Extensoes)
{
    const QDir pasta(Pasta);
    for (int n = 1; n < 10000; ++n) {
        const QString base = pasta.filePath(n == 1 ? Nome : Nome + QStringLiteral("_%1").arg(n));
        QStringList criados;
        bool tomado = false;
        for (const QString& extensao : Extensoes) {
            QFile arquivo(base + extensao);
            if (arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                criados << arquivo.fileName();
                continue;
            }
            // Asked before the next suffix is tried: an existing file means a taken name,
            // otherwise the search stops. Files already made for this base are removed first.
            tomado = arquivo.exists();
            for (const QString& criado : criados)
                QFile::remove(criado);
            criados.clear();
            break;
        }
        if (!criados.isEmpty() || Extensoes.isEmpty())
            return base;
        if (!tomado)
            return {};  // not a name taken: the folder refuses files
    }
    return {};
}

}  // namespace arquivoExclusivo
