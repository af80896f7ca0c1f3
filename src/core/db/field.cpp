/*
 * Reads a column from the current row of a query and converts it to the type the caller asks for.
 * A TField holds the query, the column's index and its description but no value, so each call to
 * Value asks the query again and follows it from row to row. The As methods hand that value to the
 * conversions in db, which take a plain QVariant and so work without a field.
 */
#include "core/db/field.h"

#include "core/datas/datas.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/formato_br.h"

TField::TField(const TSQLQuery* query, int indice, db::Coluna coluna)
    : query_(query), indice_(indice), coluna_(std::move(coluna))
{
}

const QVariant& TField::Value() const
{
    return query_->ValorAtual(indice_);
}

namespace db {

QString comoTexto(const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
        // Fifteen significant digits keep binary rounding noise out of the text. The group
        // separators are removed, so in the Brazilian format 1234.5 reads 1234,5 and not 1.234,5.
        return formatoBR::locale().toString(v.toDouble(), 'g', 15).remove(formatoBR::locale().groupSeparator());
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        // Midnight counts as no time of day: only the date is shown.
        return d.time() == QTime(0, 0) ? formatoBR::data(d.date()) : formatoBR::dataHora(d);
    }
    case QMetaType::QDate:
        return formatoBR::data(v.toDate());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return QString::fromLatin1(v.toByteArray());
    default:
        return v.toString();
    }
}

// Text must be a whole number once trimmed, so "12,5" and blank text throw, while a real 2.5 is
// rounded to 3.
qint64 comoInteiro(const QVariant& v)
{
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (!ok)
            throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(v.toString()));
        return n;
    }
    if (v.typeId() == QMetaType::Double)
        return qRound64(v.toDouble());
    return v.toLongLong();
}

double comoReal(const QVariant& v)
{
    if (v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::QString) {
        const QString texto = v.toString().trimmed();
        bool ok = false;
        // The form with a dot is tried first, so "1.5" is read here; only text refused here, such
        // as "1,5", goes to the Brazilian reader.
        double n = texto.toDouble(&ok);
        if (!ok) {
            const auto br = formatoBR::lerNumero(texto);
            if (!br)
                throw Exception(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(texto));
            n = *br;
        }
        return n;
    }
    return v.toDouble();
}

// Text is true when it begins with T, S or Y in either case or is exactly "1"; "10" and blank text
// are false.
bool comoLogico(const QVariant& v)
{
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed().toUpper();
        return t.startsWith(QLatin1Char('T')) || t.startsWith(QLatin1Char('S')) || t.startsWith(QLatin1Char('Y'))
            || t == QLatin1String("1");
    }
    return v.toBool();
}

QDateTime comoDataHora(const QVariant& v)
{
    if (v.isNull())
        return datas::dataZero();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    return v.toDateTime();
}

// Text is encoded as Latin-1, the encoding comoTexto uses to turn bytes into text.
QByteArray comoBytes(const QVariant& v)
{
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toLatin1();
}

}  // namespace db

QString TField::AsString() const
{
    return db::comoTexto(Value());
}

int TField::AsInteger() const
{
    return static_cast<int>(AsLargeInt());
}

qint64 TField::AsLargeInt() const
{
    return db::comoInteiro(Value());
}

double TField::AsFloat() const
{
    return db::comoReal(Value());
}

bool TField::AsBoolean() const
{
    return db::comoLogico(Value());
}

QDateTime TField::AsDateTime() const
{
    return db::comoDataHora(Value());
}

QByteArray TField::AsBytes() const
{
    return db::comoBytes(Value());
}
