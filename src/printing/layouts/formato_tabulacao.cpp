/*
 * Cuts, pads and wraps text for fixed-width printing. In CortaTamanho and AjustaTamanho the sign
 * of the width picks the side, and zero leaves the text alone. The three wrapping functions differ
 * in how they treat words and in how many lines they return.
 */
#include "printing/layouts/formato_tabulacao.h"

#include <QRegularExpression>

namespace formatoTabulacao {

// "ABCDE" gives "ABC" for 3 and "CDE" for -3; shorter text is not padded.
QString CortaTamanho(const QString& Texto, int Tamanho)
{
    if (Tamanho > 0)
        return Texto.left(Tamanho);
    if (Tamanho < 0)
        return Texto.right(-Tamanho);
    return Texto;
}

QString MascaraDecimais(int Decimais)
{
    // 2 gives "###,###,##0.00"; zero or less leaves the mask ending in the point.
    return QStringLiteral("###,###,##0.") + QString(qMax(0, Decimais), QLatin1Char('0'));
}

QStringList LinhasExtenso(const QString& Texto, int Largura)
{
    QStringList linhas;
    qsizetype s = 0;
    // Always yields three lines, possibly empty. "UM MIL REAIS" at width 5 gives "UM", "MIL",
    // "REAIS". The third line is cut at the width without looking for a space, and text beyond it
    // is dropped.
    for (int n = 0; n < 3; ++n) {
        QString linha = Texto.mid(s, Largura);
        qsizetype proximo = s + linha.size();
        if (n < 2 && Texto.size() - s >= Largura) {
            if (s + Largura < Texto.size() && Texto.at(s + Largura) == QLatin1Char(' ')) {
                proximo = s + Largura + 1;
            } else if (linha.endsWith(QLatin1Char(' '))) {
                proximo = s + Largura;
            } else if (const qsizetype b = linha.lastIndexOf(QLatin1Char(' ')); b >= 0) {
                linha = linha.left(b);
                proximo = s + b + 1;
            }
        }
        if (linha.endsWith(QLatin1Char(' ')))
            linha.chop(1);
        linhas << linha;
        s = proximo;
    }
    return linhas;
}

QStringList QuebraLinhas(const QStringList& Linhas, int Largura)
{
    if (Largura <= 0)
        return Linhas;
    QStringList r;
    for (const QString& linha : Linhas) {
        if (linha.size() <= Largura) {
            r << linha;
            continue;
        }
        // Cuts at the exact width, even inside a word, and trims each piece.
        for (QString resto = linha; !resto.isEmpty(); resto.remove(0, Largura))
            r << resto.left(Largura).trimmed();
    }
    return r;
}

QStringList QuebraTexto(const QString& Texto, int Largura)
{
    QStringList linhas;
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    for (const QString& paragrafo : Texto.split(quebra)) {
        QString resto = paragrafo;
        while (Largura > 0 && resto.size() > Largura) {
            int corte = -1;
            // Starts at Largura itself, so a blank just past a full line still counts. A hyphen
            // stays on its line: "AB-CDE" at width 4 gives "AB-" and "CDE".
            for (int i = Largura; i > 0; --i) {
                const QChar c = resto.at(i < resto.size() ? i : resto.size() - 1);
                if (i < resto.size() && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
                    corte = i;
                    break;
                }
                if (resto.at(i - 1) == QLatin1Char('-')) {
                    corte = i;
                    break;
                }
            }
            // A word longer than the line is cut at the width, which also guarantees that the loop
            // advances.
            if (corte <= 0)
                corte = Largura;
            linhas << resto.left(corte);
            resto = resto.mid(corte);
            if (!resto.isEmpty() && (resto.at(0) == QLatin1Char(' ') || resto.at(0) == QLatin1Char('\t')))
                resto.remove(0, 1);
        }
        linhas << resto;
    }
    return linhas;
}

QString AjustaTamanho(const QString& Texto, int Largura)
{
    if (Largura > 0)
        return Texto.leftJustified(Largura, QLatin1Char(' '), true);
    // Pads on the left, then keeps the right end: "ABCDE" gives two blanks and the text for -7,
    // and "CDE" for -3.
    if (Largura < 0)
        return Texto.rightJustified(-Largura, QLatin1Char(' ')).right(-Largura);
    return Texto;
}

}  // namespace formatoTabulacao
