/*
 * Computes the digits of a slip's bar code, the line a payer can type and the pattern of bars to
 * draw. CampoLivre builds the bank's own 25 digits, MontaCodigoBarras joins them to bank, due date
 * and value and inserts the check digit, and LinhaDigitavel rearranges the resulting 44 digits. No
 * state is kept between calls.
 */
#include "model/pagamentos/boleto/codigo_barras_boleto.h"

#include <cmath>

namespace codigoBarrasBoleto {

namespace {

// QChar::isDigit also accepts the digits of other scripts, hence the second test. An empty text
// passes, so callers check the length themselves.
bool soDigitosBoleto(const QString& Texto)
{
    for (const QChar c : Texto)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    return true;
}

// Only the digits of a code, zero-filled (or cut from the left) to Tamanho.
QString digitosNaLargura(const QString& Texto, int Tamanho)
{
    QString digitos;
    for (const QChar c : Texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    // The rightmost digits are kept: 1234-5 at width 4 gives 2345, while 12 gives 0012.
    if (digitos.size() > Tamanho)
        return digitos.right(Tamanho);
    return QString(Tamanho - digitos.size(), QLatin1Char('0')) + digitos;
}

// Indexed by the value of the digit; each entry has five elements, two of them wide.
const char* const kPadroesI2de5[10] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                       "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};

}  // namespace

// For 85 the products are 5 x 2 = 10, counted as 1 + 0, and 8 x 1 = 8; the sum 9 gives check digit
// 1. The outer remainder turns 10 into 0 when the sum is a multiple of ten.
int Modulo10(const QString& Digitos)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = Digitos.size() - 1; i >= 0; --i) {
        int produto = Digitos.at(i).digitValue() * peso;
        soma += produto / 10 + produto % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

int SomaPonderada(const QString& Digitos, int PesoMaior)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = Digitos.size() - 1; i >= 0; --i) {
        soma += Digitos.at(i).digitValue() * peso;
        peso = peso >= PesoMaior ? 2 : peso + 1;
    }
    return soma;
}

int DigitoGeralCodigoBarras(const QString& Digitos43)
{
    // The remainder lies between 0 and 10, so the difference lies between 1 and 11: remainder 4
    // gives 7, while 0 and 1 give 11 and 10 and so become 1.
    const int digito = 11 - SomaPonderada(Digitos43, 9) % 11;
    return (digito == 0 || digito == 10 || digito == 11) ? 1 : digito;
}

QString FatorVencimento(const QDate& Vencimento)
{
    if (!Vencimento.isValid())
        return QStringLiteral("0000");
    qint64 dias = QDate(1997, 10, 7).daysTo(Vencimento);
    // A due date fewer than 1000 days after the base is written like a missing one.
    if (dias < 1000)
        return QStringLiteral("0000");
    // Keeps the factor at four digits: day 9999 stays as it is, day 10000 becomes 1000 and day
    // 10001 becomes 1001.
    if (dias > 9999)
        dias = (dias - 1000) % 9000 + 1000;
    return QString::number(dias).rightJustified(4, QLatin1Char('0'));
}

QString CampoLivre(const QString& Banco3, const QString& Agencia, const QString& Conta, const QString& Carteira,
                   const QString& NossoNumero)
{
    // Both forms must add up to 25 digits, 4 + 2 + 11 + 7 + 1 here and 11 + 4 + 10 below, or
    // MontaCodigoBarras rejects them.
    if (Banco3 == QLatin1String("237"))
        return digitosNaLargura(Agencia, 4) + digitosNaLargura(Carteira, 2) + digitosNaLargura(NossoNumero, 11) +
               digitosNaLargura(Conta, 7) + QLatin1Char('0');
    return digitosNaLargura(NossoNumero, 11) + digitosNaLargura(Agencia, 4) + digitosNaLargura(Conta, 10);
}

QString MontaCodigoBarras(const QString& Banco3, const QDate& Vencimento, double Valor, const QString& CampoLivre25)
{
    if (Banco3.size() != 3 || !soDigitosBoleto(Banco3) || CampoLivre25.size() != 25 || !soDigitosBoleto(CampoLivre25))
        return {};
    // Rounded, because 0.29 * 100 is slightly below 29 in binary and cutting it would lose a cent.
    // The limit that follows keeps the value within its ten digits.
    const qint64 centavos = std::llround(Valor * 100.0);
    if (centavos < 0 || centavos > 9999999999LL)
        return {};
    // These are 43 digits, 3 + 1 + 4 + 10 + 25; the check digit is computed over them and then
    // inserted as the fifth.
    const QString semDigito = Banco3 + QLatin1Char('9') + FatorVencimento(Vencimento) +
                              QString::number(centavos).rightJustified(10, QLatin1Char('0')) + CampoLivre25;
    const int dv = DigitoGeralCodigoBarras(semDigito);
    return semDigito.left(4) + QString::number(dv) + semDigito.mid(4);
}

QString LinhaDigitavel(const QString& CodigoBarras44)
{
    if (CodigoBarras44.size() != 44 || !soDigitosBoleto(CodigoBarras44))
        return {};
    // Skips the check digit, due-date factor and value at positions 4 to 18, which go to the end
    // of the line without a check digit of their own.
    const QString campo1 = CodigoBarras44.left(4) + CodigoBarras44.mid(19, 5);
    const QString campo2 = CodigoBarras44.mid(24, 10);
    const QString campo3 = CodigoBarras44.mid(34, 10);
    const QString c1 = campo1 + QString::number(Modulo10(campo1));
    const QString c2 = campo2 + QString::number(Modulo10(campo2));
    const QString c3 = campo3 + QString::number(Modulo10(campo3));
    return c1.left(5) + QLatin1Char('.') + c1.mid(5) + QLatin1Char(' ') + c2.left(5) + QLatin1Char('.') + c2.mid(5) +
           QLatin1Char(' ') + c3.left(5) + QLatin1Char('.') + c3.mid(5) + QLatin1Char(' ') + CodigoBarras44.at(4) +
           QLatin1Char(' ') + CodigoBarras44.mid(5, 14);
}

QString ElementosInterleaved2de5(const QString& Digitos)
{
    if (Digitos.size() % 2 != 0 || !soDigitosBoleto(Digitos))
        return {};
    QString elementos = QStringLiteral("nnnn");
    // Digits go in pairs, the first drawn in the bars and the second in the spaces between them. A
    // code of 44 digits gives 4 + 22 x 10 + 3 = 227 elements.
    for (qsizetype i = 0; i < Digitos.size(); i += 2) {
        const char* barras = kPadroesI2de5[Digitos.at(i).digitValue()];
        const char* espacos = kPadroesI2de5[Digitos.at(i + 1).digitValue()];
        for (int k = 0; k < 5; ++k) {
            elementos += QLatin1Char(barras[k]);
            elementos += QLatin1Char(espacos[k]);
        }
    }
    return elementos + QStringLiteral("wnn");
}

}  // namespace codigoBarrasBoleto
