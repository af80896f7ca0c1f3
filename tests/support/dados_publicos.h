#pragma once

#include <QDir>
#include <QString>

// The public test data (published schemas and the like) beside the
// checkout: MOVANTA_TESTDATA when set, else the first "shared/testdata"
// found going up from the tests' folder; read in place, never copied in.
// Subpasta is a folder under it ("nfe/schemas/PL_009_V4"); empty when the
// data is nowhere to be found.
inline QString pastaDadosPublicos(const QString& Subpasta, const QString& PastaTestes)
{
    if (const QString env = qEnvironmentVariable("MOVANTA_TESTDATA"); !env.isEmpty())
        return QDir(env).filePath(Subpasta);
    QDir pasta(PastaTestes);
    do {
        const QString candidata = pasta.filePath(QStringLiteral("shared/testdata/") + Subpasta);
        if (QDir(candidata).exists())
            return candidata;
    } while (pasta.cdUp());
    return QString();
}
