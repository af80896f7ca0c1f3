#pragma once

#include <QString>
#include <QStringList>

namespace db {

// A statement text with its named parameters (":PCodProd", ":CODPROD")
// replaced by the positional markers the server takes. `nomes` holds, for
// each marker in order, the name it came from (upper-cased; empty for a
// marker that was already "?"), so one name may feed several markers.
struct SqlPosicional {
    QString sql;
    QStringList nomes;
};

// Text inside single- and double-quoted literals, quoted identifiers and
// comments is left alone. Data-definition statements (procedure and trigger
// bodies use ":variavel" for their own variables) are returned unchanged, and
// in EXECUTE BLOCK only the input list before AS is scanned.
SqlPosicional converterParametros(const QString& sql);

// The distinct names of `nomes`, in order of first appearance.
QStringList nomesDistintos(const QStringList& nomes);

}  // namespace db
