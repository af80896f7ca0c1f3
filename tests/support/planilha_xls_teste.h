#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>

// A small Excel 97-2003 workbook (.xls) made for a test: one worksheet whose
// rows hold the values given from A1 on, texts (Latin-1) as shared strings
// and numbers (QVariant of double) as numbers. Enough for a reader of the
// format; not for Excel's own checks.
QByteArray planilhaXlsTeste(const QList<QVariantList>& Linhas);
