/*
 * Pads, cuts, repeats and centres texts for fixed-width layouts. FPreenche only ever adds
 * characters, so the routines that must also shorten a text cut it before calling it.
 * FCompletaEsquerda and FCentraliza build their results without it.
 */
#include "core/texto/preenchimento.h"

#include "core/texto/rotinas_texto.h"

QString FStrZero(const QString& Texto, int Tamanho)
{
    QString t = Aparar(Texto);
    if (Tamanho > 0 && t.size() > Tamanho)
        t = FDireitaPreenchida(t, Tamanho);
    return FPreenche(t, QStringLiteral("0"), Tamanho, true);
}

QString FPreenche(const QString& Texto, const QString& Caractere, int Tamanho, bool Esquerda)
{
    // Counts repetitions, not characters: "ab" filled with "xy" to 4 gets two of them and ends 6
    // long.
    const qsizetype vezes = Tamanho - Texto.size();
    if (vezes <= 0)
        return Texto;
    const QString enchimento = Caractere.repeated(vezes);
    return Esquerda ? enchimento + Texto : Texto + enchimento;
}

QString FAlinhaDireita(int Tamanho, const QString& Texto)
{
    return FPreenche(Texto, QStringLiteral(" "), Tamanho, true);
}

QString FEspacos(int N)
{
    return N <= 0 ? QString() : QString(N, QLatin1Char(' '));
}

QString FReplica(const QString& Texto, int N)
{
    return N <= 0 ? QString() : Texto.repeated(N);
}

QString FLetrasParcela(int Numero)
{
    // Letters as digits of a base-26 numbering without a zero: after Z
    // comes AA, after AZ comes BA, after YZ comes ZA.
    QString r;
    // Taking 1 off first makes Z remainder 25: for 52, 51 % 26 gives "Z" and 51 / 26 leaves 1,
    // "A", so "AZ".
    for (qint64 n = Numero; n > 0; n = (n - 1) / 26)
        r.prepend(QChar(char16_t('A' + (n - 1) % 26)));
    return r;
}

QString FCompletaEsquerda(const QString& Texto, int Tamanho, QChar Caractere)
{
    if (Texto.size() > Tamanho)
        return Tamanho <= 0 ? QString() : Texto.right(Tamanho);
    return QString(Tamanho - Texto.size(), Caractere) + Texto;
}

QString FAlinhaEsquerda(const QString& Texto, int Tamanho)
{
    if (Tamanho <= 0)
        return QString();
    // Cut before trimming, so leading blanks use up width: "  abc" in 4 gives "ab" and two blanks.
    return FPreenche(Aparar(Texto.left(Tamanho)), QStringLiteral(" "), Tamanho, false);
}

QString FDireitaPreenchida(const QString& Texto, int Tamanho)
{
    if (Tamanho <= 0)
        return QString();
    return FAlinhaDireita(Tamanho, Texto.right(Tamanho));
}

QString FCentraliza(const QString& Texto, int Tamanho)
{
    QString t = Texto;
    // An odd gap leaves the extra blank in front: "abc" in 6 grows to 7, then loses its last
    // blank.
    while (t.size() < Tamanho)
        t = QLatin1Char(' ') + t + QLatin1Char(' ');
    return Tamanho <= 0 ? QString() : t.left(Tamanho);
}
