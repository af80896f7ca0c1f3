#pragma once

#include "core/db/comando.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

class TSQLQuery;

namespace db {

// A query value as the program reads it: nulls as empty text, 0, False or
// the zero date; texts holding numbers read as numbers (with the Brazilian
// decimal comma too); numbers and dates as the text a field shows.
QString comoTexto(const QVariant& v);
qint64 comoInteiro(const QVariant& v);
double comoReal(const QVariant& v);
bool comoLogico(const QVariant& v);
QDateTime comoDataHora(const QVariant& v);
QByteArray comoBytes(const QVariant& v);

}  // namespace db

// A column of an open query, read from its current row. Nulls read as empty
// text, 0, False or the zero date, as the data-aware code expects.
class TField {
public:
    TField(const TSQLQuery* query, int indice, db::Coluna coluna);

    const QString& FieldName() const { return coluna_.nome; }
    // Name of the column in its table, when the value comes from one.
    const QString& Origin() const { return coluna_.campo; }
    db::TipoCampo Tipo() const { return coluna_.tipo; }
    const db::Coluna& Coluna() const { return coluna_; }
    int Index() const { return indice_; }

    const QVariant& Value() const;
    bool IsNull() const { return Value().isNull(); }
    QVariant AsVariant() const { return Value(); }
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const;

private:
    const TSQLQuery* query_;
    int indice_;
    db::Coluna coluna_;
};
