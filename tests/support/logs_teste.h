#pragma once

#include "core/log/log_arquivo.h"

#include <QDir>
#include <QFile>
#include <QString>

// Everything the program's log files hold so far, once the pending lines are
// written.
inline QString textoDosLogs()
{
    AguardarGravacaoLog();
    QString texto;
    const QDir dir(PastaLog());
    for (const QString& nome : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(nome));
        if (f.open(QIODevice::ReadOnly))
            texto += QString::fromUtf8(f.readAll());
    }
    return texto;
}
