#pragma once

#include <QString>
#include <QStringList>

// Names for the files a run writes and hands on (a slip's PDF that is
// e-mailed, a report's spool and page files): a name built from the time
// alone is shared by two runs in the same minute, and one run's file would
// go out as the other's.
namespace arquivoExclusivo {

// Takes a name no other run holds: Nome, or Nome + "_2", "_3" ... the first
// for which a file of each of Extensoes (".pdf", ".txt" ...) can be created
// new in Pasta. Each is created empty, so the name is taken from that moment
// on, for this program and any other. Answers Pasta + the name chosen,
// without extension; empty when Pasta cannot take the files.
QString reservar(const QString& Pasta, const QString& Nome, const QStringList& Extensoes);

}  // namespace arquivoExclusivo
