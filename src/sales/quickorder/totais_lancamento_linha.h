#pragma once

// What the parts of the day's totals listing share: a printed line with
// each piece at its column, the money masks and the dates of the period.

#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"

#include <QDateTime>
#include <QString>

namespace lancaTotaisDetalhe {


// One printed line: each piece at its column, blanks up to it.
struct TLinhaTotais {
    QString texto;
    TLinhaTotais& em(int Coluna, const QString& Texto)
    {
        if (Texto.isEmpty())
            return *this;
        if (texto.size() < Coluna)
            texto = texto.leftJustified(Coluna);
        texto += Texto;
        return *this;
    }
};

inline QString valor(const QString& Mascara, double Valor) { return FFormataMascara(Mascara, Valor); }

inline QDateTime dia(const QString& Data) { return QDateTime(formatoBR::lerData(Data), QTime(0, 0)); }

// The code as a number; -1 when it is none.
inline double numeroPedido(const QString& Codigo)
{
    bool ok = false;
    const qint64 n = Codigo.trimmed().toLongLong(&ok);
    return ok ? static_cast<double>(n) : -1;
}

inline const QString kV = QStringLiteral("###,##0.00");

// A line of the character given, the page's width long.
inline QString traco(int Largura, QChar Caractere = QLatin1Char('-')) { return QString(Largura, Caractere); }

}  // namespace lancaTotaisDetalhe
