/*
 * Writes numbers through patterns and reads them from typed text, with a comma for decimals.
 * formatarMascara does the layout: secoesMascara splits the pattern, lerSecao turns the chosen
 * section into digit counts and literal texts, and decimalExato rounds the value to that many
 * decimals. The two width routines pad or cut what it returns.
 */
#include "core/texto/rotinas_numero.h"

#include "core/texto/conversao_texto.h"
#include "core/texto/decimal_exato.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"

#include <QStringList>
#include <cmath>

namespace {

// A semicolon between quotes does not split. The quotes stay in the section because lerSecao
// interprets them again. The result has at least one element, even for an empty pattern, which the
// fallback to section 0 relies on.
QStringList secoesMascara(const QString& mascara)
{
    QStringList secoes;
    QString atual;
    QChar aspa;
    for (QChar c : mascara) {
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            aspa = c;
        } else if (c == QLatin1Char(';')) {
            secoes << atual;
            atual.clear();
            continue;
        }
        atual += c;
    }
    secoes << atual;
    return secoes;
}

// What lerSecao finds in one section: "#,##0.0#" gives minimoInteiros 1, casas 2, casasFixas 1 and
// milhares true.
struct SecaoMascara {
    QString antes;         // text before the first digit
    QString depois;        // text after the last digit
    int minimoInteiros = 0;
    int casas = 0;         // digits after the decimal comma
    int casasFixas = 0;    // of which always written
    bool milhares = false;
};

SecaoMascara lerSecao(const QString& secao)
{
    SecaoMascara s;
    bool viuDigito = false;
    bool viuPonto = false;
    bool viuZeroInteiro = false;
    QString literalPendente;
    QChar aspa;
    for (QChar c : secao) {
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
            else
                literalPendente += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            aspa = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!viuDigito)
                s.antes = literalPendente;
            // Literals found between two digits are dropped here; only those after the last digit
            // survive to become depois.
            literalPendente.clear();
            viuDigito = true;
            if (viuPonto) {
                ++s.casas;
                // A "0" also fixes the "#" decimals before it: "0.#0" always writes two decimals.
                if (c == QLatin1Char('0'))
                    s.casasFixas = s.casas;
            } else if (c == QLatin1Char('0') || viuZeroInteiro) {
                viuZeroInteiro = true;
                ++s.minimoInteiros;
            }
        } else if (c == QLatin1Char('.') && !viuPonto) {
            viuPonto = true;
        } else if (c == QLatin1Char(',')) {
            s.milhares = true;
        } else {
            literalPendente += c;
        }
    }
    if (viuDigito)
        s.depois = literalPendente;
    else
        s.antes = literalPendente;
    return s;
}

}  // namespace

QString formatarMascara(const QString& Mascara, double Valor)
{
    const QStringList secoes = secoesMascara(Mascara);
    // A missing or empty section falls back to the first one.
    auto secao = [&](int i) {
        return i < secoes.size() && !secoes[i].isEmpty() ? secoes[i] : secoes[0];
    };
    int indice = 0;
    if (Valor < 0 && secoes.size() > 1)
        indice = 1;
    else if (Valor == 0 && secoes.size() > 2)
        indice = 2;
    SecaoMascara s = lerSecao(secao(indice));
    decimalExato::Fixo f = decimalExato::fixo(Valor, s.casas);
    // The section was chosen on the unrounded value. One that rounds to zero, such as -0.004 with
    // two decimals, moves to the zero section when the pattern has three, and is converted again
    // because that section may have other decimals.
    if (f.zero() && indice != 2 && secoes.size() > 2) {
        indice = 2;
        s = lerSecao(secao(indice));
        f = decimalExato::fixo(0.0, s.casas);
    }
    // The negative section writes its own sign, if any.
    const bool sinal = f.negativo && indice == 0;

    QString inteiro = QString::fromLatin1(f.inteiro);
    // The lone zero goes so that the pattern decides: "0" puts it back, while "#.00" writes 0.5 as
    // ",50".
    if (inteiro == QLatin1String("0"))
        inteiro.clear();
    if (inteiro.size() < s.minimoInteiros)
        inteiro.prepend(QString(s.minimoInteiros - inteiro.size(), QLatin1Char('0')));
    // Going from right to left keeps the positions still to come valid: 1234567 gets dots at 4 and
    // then 1, giving "1.234.567".
    if (s.milhares)
        for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
            inteiro.insert(i, QLatin1Char('.'));
    QString fracao = QString::fromLatin1(f.fracao);
    // Decimals are rounded to casas first, then optional zeros go: 1.5 with "0.0##" shrinks from
    // "500" to "5".
    while (fracao.size() > s.casasFixas && fracao.endsWith(QLatin1Char('0')))
        fracao.chop(1);

    QString r = s.antes + inteiro;
    if (!fracao.isEmpty())
        r += QLatin1Char(',') + fracao;
    r += s.depois;
    if (sinal)
        r.prepend(QLatin1Char('-'));
    return r;
}

QString FFormataMascara(const QString& Mascara, double Valor)
{
    // FPreenche never cuts, so a number wider than its mask is kept whole: 1234.5 with "0.00"
    // gives "1234,50".
    return FPreenche(formatarMascara(Mascara, Valor), QStringLiteral(" "), int(Mascara.size()), true);
}

QString FFormataNumero(int Tamanho, int Decimais, double Valor)
{
    const QString mascara = Decimais <= 0
                                ? QStringLiteral("#")
                                : QStringLiteral("#.") + QString(Decimais, QLatin1Char('0'));
    return FDireita(FReplica(QStringLiteral("0"), Tamanho) + formatarMascara(mascara, Valor), Tamanho);
}

double FValorTexto(const QString& Texto)
{
    if (Texto.isEmpty())
        return 0.0;
    QString semMilhares = Texto;
    // Each dot is taken as a thousands mark, so "1.234,56" becomes "1234,56" and "1.5" is read as
    // 15.
    semMilhares.remove(QLatin1Char('.'));
    try {
        return conversaoTexto::converterReal(semMilhares);
    } catch (const EConvertError&) {
        // Raised anew so that the message shows the text as typed, dots included.
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(Texto));
    }
}

double FDivide(double Dividendo, double Divisor)
{
    if (Divisor == 0)
        return 0.0;
    const double r = Dividendo / Divisor;
    // A quotient too large for a double, or one with a NaN operand, is not finite and also gives
    // 0.
    return std::isfinite(r) ? r : 0.0;
}

bool FEhInteiro(const QString& Texto)
{
    return conversaoTexto::lerInteiro(Texto).has_value();
}
