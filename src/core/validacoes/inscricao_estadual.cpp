/*
 * Validates the registration numbers that Brazilian states give to taxpayers, and sorts states
 * into regions. FValidaInscricaoEstadual strips the punctuation and looks up the state's rule in a
 * table. A rule tests length, digits and sometimes a prefix, recomputes the check digits from
 * weighted sums and compares them with those written. The length and digit tests must come first,
 * because digits are then read by position without a check. The region methods only compare the
 * state's letters with fixed lists.
 */
#include "core/validacoes/inscricao_estadual.h"

#include <QStringList>
#include <initializer_list>

namespace inscricao_estadual_interno {

// True for the empty text, so the rules test the length as well.
bool todosDigitos(const QString& texto)
{
    for (QChar c : texto) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Digit n of the number, counted from 1 on the left.
int d(const QString& ie, int n)
{
    return FValorDigito(ie[n - 1]);
}

// Sum of weight x digit, the weights applied from the digit "primeiro" on.
int somaPesos(const QString& ie, std::initializer_list<int> pesos, int primeiro = 1)
{
    int soma = 0;
    // The number of weights decides how many digits are summed; leaving the check digit out is a
    // matter of giving one weight fewer. The text must reach the last weighted digit.
    int n = primeiro;
    for (int peso : pesos)
        soma += peso * d(ie, n++);
    return soma;
}

// 0 when the remainder modulo 11 is 0 or 1, else 11 minus it.
int digitoPadrao(int soma)
{
    // A sum of 25 leaves 3 and gives 8. A remainder of 1 would give 10, which is no single digit,
    // hence the 0.
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

bool confere(const QString& ie, int posicao, int digito)
{
    return d(ie, posicao) == digito;
}

// Weights 9..2 over digits 1..8, the standard ninth digit.
bool regraNoveDigitos(const QString& ie)
{
    // For 123456789 the sum is 9+16+21+24+25+24+21+16 = 156, which leaves 2, so the digit is 9 and
    // the number passes.
    return ie.size() == 9 && todosDigitos(ie) && confere(ie, 9, digitoPadrao(somaPesos(ie, {9, 8, 7, 6, 5, 4, 3, 2})));
}

bool validaAC(const QString& ie)
{
    if (ie.size() != 13 || !todosDigitos(ie))
        return false;
    // The second digit's twelve weights also cover the first check digit, so it depends on digit
    // 12 as written.
    return confere(ie, 12, digitoPadrao(somaPesos(ie, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})))
           && confere(ie, 13, digitoPadrao(somaPesos(ie, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool validaAL(const QString& ie)
{
    if (ie.size() != 9 || !todosDigitos(ie) || !ie.startsWith(QStringLiteral("24")))
        return false;
    // Multiplying by 10 gives 11 minus the remainder directly: a sum that leaves 3 gives 30 % 11 =
    // 8. Only a remainder of 1 yields 10, which becomes 0.
    int digito = (10 * somaPesos(ie, {9, 8, 7, 6, 5, 4, 3, 2})) % 11;
    if (digito == 10)
        digito = 0;
    return confere(ie, 9, digito);
}

bool validaAP(const QString& ie)
{
    if (ie.size() != 9 || !todosDigitos(ie))
        return false;
    const int numero = ie.left(8).toInt();
    // The first eight digits select a range that sets p, added to the sum, and dd, the digit used
    // when the remainder is 0. Outside both ranges they stay 0.
    int p = 0;
    int dd = 0;
    if (numero >= 3000001 && numero <= 3017000) {
        p = 5;
        dd = 0;
    } else if (numero >= 3017001 && numero <= 3019022) {
        p = 9;
        dd = 1;
    }
    const int r = (p + somaPesos(ie, {9, 8, 7, 6, 5, 4, 3, 2})) % 11;
    const int digito = r == 1 ? 0 : r == 0 ? dd : 11 - r;
    return confere(ie, 9, digito);
}

bool validaAM(const QString& ie)
{
    if (ie.size() != 9 || !todosDigitos(ie))
        return false;
    const int s = somaPesos(ie, {9, 8, 7, 6, 5, 4, 3, 2});
    // Small sums skip the modulo. A sum of 0 or 1 gives 11 or 10, which no digit equals, so nine
    // zeros are refused here although digitoPadrao would accept them.
    return confere(ie, 9, s <= 10 ? 11 - s : digitoPadrao(s));
}

bool validaBA(const QString& ie)
{
    const int n = ie.size();
    if ((n != 8 && n != 9) || !todosDigitos(ie))
        return false;
    // One digit selects the modulus: the first of eight or the second of nine. 6, 7 and 9 mean
    // modulo 11, the others modulo 10.
    const int teste = d(ie, n == 8 ? 1 : 2);
    const int m = (teste <= 5 || teste == 8) ? 10 : 11;
    const auto digito = [m](int soma) {
        const int r = soma % m;
        // Modulo 10 can use a remainder of 1, which gives 9; modulo 11 would give 10 there, so it
        // becomes 0.
        const bool zero = m == 10 ? r == 0 : r <= 1;
        return zero ? 0 : m - r;
    };
    if (n == 8) {
        // The last digit is computed first, because the one before it includes it with weight 2.
        // For 12345663 the modulus is 10: the sum 77 gives 3, then 98 + 2 x 3 = 104 gives 6.
        const int d8 = digito(somaPesos(ie, {7, 6, 5, 4, 3, 2}));
        if (!confere(ie, 8, d8))
            return false;
        return confere(ie, 7, digito(somaPesos(ie, {8, 7, 6, 5, 4, 3}) + 2 * d8));
    }
    const int d9 = digito(somaPesos(ie, {8, 7, 6, 5, 4, 3, 2}));
    if (!confere(ie, 9, d9))
        return false;
    return confere(ie, 8, digito(somaPesos(ie, {9, 8, 7, 6, 5, 4, 3}) + 2 * d9));
}

bool validaCE(const QString& ie)
{
    if (ie.size() > 9)
        return false;
    // Zeros in front restore a shortened number to nine digits. Longer texts were refused above
    // because rightJustified would not cut them.
    return regraNoveDigitos(ie.rightJustified(9, u'0'));
}

bool validaGO(const QString& ie)
{
    if (ie.size() != 9 || !todosDigitos(ie))
        return false;
    const int inicio = ie.left(2).toInt();
    if (!(inicio == 10 || inicio == 11 || inicio == 15 || (inicio >= 20 && inicio <= 29)))
        return false;
    const int numero = ie.left(8).toInt();
    // For this one number either 0 or 1 is accepted as check digit.
    if (numero == 11094402)
        return d(ie, 9) == 0 || d(ie, 9) == 1;
    const int r = somaPesos(ie, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    int digito;
    if (r == 0)
        digito = 0;
    else if (r == 1)
        digito = (numero >= 10103105 && numero <= 10119997) ? 1 : 0;
    else
        digito = 11 - r;
    return confere(ie, 9, digito);
}

bool validaMA(const QString& ie)
{
    return ie.startsWith(QStringLiteral("12")) && regraNoveDigitos(ie);
}

bool validaMG(const QString& ie)
{
    if (ie.size() != 13 || !todosDigitos(ie))
        return false;
    // First digit: the municipality code, a "0", the rest; alternately x2 and
    // x1 from the right, products of two digits counted as product - 9.
    const QString doze = ie.left(3) + u'0' + ie.mid(3, 8);
    int soma = 0;
    // The weight flips between 2 and 1 because 3 - 2 is 1 and 3 - 1 is 2. A product of 16 counts
    // as 7, the sum of its own digits.
    for (int i = 11, peso = 2; i >= 0; --i, peso = 3 - peso) {
        int produto = FValorDigito(doze[i]) * peso;
        if (produto >= 10)
            produto -= 9;
        soma += produto;
    }
    // What is missing up to the next ten: a sum of 37 gives 3.
    const int d12 = soma % 10 == 0 ? 0 : 10 - soma % 10;
    if (!confere(ie, 12, d12))
        return false;
    // Second digit: weights 2..11 then 2, 3 from digit 12 leftwards.
    static const int pesos[12] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3};
    soma = 0;
    // Entry i weighs digit 12 - i, so the first check digit gets 2 and digit 1 gets the final 3.
    for (int i = 0; i < 12; ++i)
        soma += pesos[i] * d(ie, 12 - i);
    return confere(ie, 13, digitoPadrao(soma));
}

bool validaMT(const QString& ie)
{
    if (ie.size() < 9 || ie.size() > 11)
        return false;
    // The added zeros contribute nothing to the sum but bring the other digits under their proper
    // weights.
    const QString onze = ie.rightJustified(11, u'0');
    if (!todosDigitos(onze))
        return false;
    return confere(onze, 11, digitoPadrao(somaPesos(onze, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool validaMS(const QString& ie)
{
    if (ie.size() != 9 || !todosDigitos(ie) || !ie.startsWith(QStringLiteral("28")))
        return false;
    const int r = somaPesos(ie, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    // A remainder of 1 gives 10 here and becomes 0 below, so the result equals that of
    // digitoPadrao.
    int digito = r == 0 ? 0 : 11 - r;
    if (digito > 9)
        digito = 0;
    return confere(ie, 9, digito);
}

bool validaPA(const QString& ie)
{
    return (ie.startsWith(QStringLiteral("15")) || ie.startsWith(QStringLiteral("75"))) && regraNoveDigitos(ie);
}

bool validaPR(const QString& ie)
{
    if (ie.size() != 10 || !todosDigitos(ie))
        return false;
    // Digit 9 covers the first eight digits; digit 10 then covers nine, the first check digit
    // included.
    return confere(ie, 9, digitoPadrao(somaPesos(ie, {3, 2, 7, 6, 5, 4, 3, 2})))
           && confere(ie, 10, digitoPadrao(somaPesos(ie, {4, 3, 2, 7, 6, 5, 4, 3, 2})));
}

bool validaPE(const QString& ie)
{
    if (!todosDigitos(ie))
        return false;
    // The length tells the two layouts apart: nine digits carry two check digits, fourteen carry
    // one at the end.
    if (ie.size() == 9) {
        return confere(ie, 8, digitoPadrao(somaPesos(ie, {8, 7, 6, 5, 4, 3, 2})))
               && confere(ie, 9, digitoPadrao(somaPesos(ie, {9, 8, 7, 6, 5, 4, 3, 2})));
    }
    if (ie.size() == 14) {
        const int r = somaPesos(ie, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        // Differs from digitoPadrao when the remainder is 0, which gives 1 here; a remainder of 1
        // gives 0.
        const int digito = r <= 1 ? 11 - r - 10 : 11 - r;
        return confere(ie, 14, digito);
    }
    return false;
}

bool validaRJ(const QString& ie)
{
    if (ie.size() != 8 || !todosDigitos(ie))
        return false;
    return confere(ie, 8, digitoPadrao(somaPesos(ie, {2, 7, 6, 5, 4, 3, 2})));
}

bool validaRN(const QString& ie)
{
    const int n = ie.size();
    if ((n != 9 && n != 10) || !todosDigitos(ie))
        return false;
    int soma = 0;
    // The first weight equals the length and the last is 2, so one loop serves both lengths: 9
    // down to 2, or 10 down to 2.
    for (int i = 1, peso = n; i < n; ++i, --peso)
        soma += peso * d(ie, i);
    int digito = (10 * soma) % 11;
    if (digito == 10)
        digito = 0;
    return confere(ie, n, digito);
}

bool validaRS(const QString& ie)
{
    // The first three digits may not be 000.
    if (ie.size() != 10 || !todosDigitos(ie) || ie.left(3).toInt() <= 0)
        return false;
    return confere(ie, 10, digitoPadrao(somaPesos(ie, {2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool validaRO(const QString& ie)
{
    QString numero = ie;
    // A nine-digit number loses its first three digits and is filled with zeros to fourteen:
    // 123456789 is checked as 00000000456789.
    if (numero.size() == 9)
        numero = numero.mid(3).rightJustified(14, u'0');
    if (numero.size() != 14 || !todosDigitos(numero))
        return false;
    const int r = somaPesos(numero, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    const int digito = r <= 1 ? 11 - r - 10 : 11 - r;
    return confere(numero, 14, digito);
}

bool validaRR(const QString& ie)
{
    if (ie.size() != 9 || !todosDigitos(ie) || !ie.startsWith(QStringLiteral("24")))
        return false;
    // The remainder itself is the digit; modulo 9 it cannot exceed 8, so no special case is
    // needed.
    return confere(ie, 9, somaPesos(ie, {1, 2, 3, 4, 5, 6, 7, 8}) % 9);
}

bool validaSP(const QString& ie)
{
    const auto modulo11 = [](int soma) {
        // Here the remainder is used as it is, not taken from 11, and 10 becomes 0.
        const int r = soma % 11;
        return r == 10 ? 0 : r;
    };
    if (!ie.isEmpty() && (ie[0] == u'P' || ie[0] == u'p')) {
        // Rural producer: P, eight digits and their check digit; the rest of
        // the text is not looked at.
        const QString e = ie.mid(1, 9);
        if (e.size() != 9 || !todosDigitos(e))
            return false;
        // Position 9 of e is the tenth character of the text, since the P was left out.
        return confere(e, 9, modulo11(somaPesos(e, {1, 3, 4, 5, 6, 7, 8, 10})));
    }
    if (ie.size() <= 11 || !todosDigitos(ie))
        return false;
    // Digit 9 is a check digit in the middle of the number, and the sum for digit 12 includes it.
    return confere(ie, 9, modulo11(somaPesos(ie, {1, 3, 4, 5, 6, 7, 8, 10})))
           && confere(ie, 12, modulo11(somaPesos(ie, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool validaTO(const QString& ie)
{
    if (ie.size() == 9)
        return regraNoveDigitos(ie);
    if (ie.size() != 11 || !todosDigitos(ie))
        return false;
    // Digits 3 and 4 must be one of four codes and do not enter the sum.
    const QString tipo = ie.mid(2, 2);
    if (!QStringList{"01", "02", "03", "99"}.contains(tipo))
        return false;
    const QString semTipo = ie.left(2) + ie.mid(4);  // d1, d2, d5..d11
    // The eight weights fall on semTipo without its last digit, but the comparison reads position
    // 11 of the full number.
    return confere(ie, 11, digitoPadrao(somaPesos(semTipo, {9, 8, 7, 6, 5, 4, 3, 2})));
}

using Regra = bool (*)(const QString&);

// Pairs a state's two letters, in capitals, with the rule for its numbers.
struct RegraEstado {
    const char* uf;
    Regra regra;
};

// DF shares the rule of AC, and five states use the plain nine-digit rule directly. A state listed
// twice would use only its first entry, as the search stops there.
const RegraEstado regras[] = {
    {"AC", validaAC}, {"AL", validaAL}, {"AP", validaAP}, {"AM", validaAM}, {"BA", validaBA},
    {"CE", validaCE}, {"DF", validaAC}, {"ES", regraNoveDigitos}, {"GO", validaGO}, {"MA", validaMA},
    {"MG", validaMG}, {"MT", validaMT}, {"MS", validaMS}, {"PA", validaPA}, {"PB", regraNoveDigitos},
    {"PR", validaPR}, {"PE", validaPE}, {"PI", regraNoveDigitos}, {"RJ", validaRJ}, {"RN", validaRN},
    {"RS", validaRS}, {"RO", validaRO}, {"RR", validaRR}, {"SC", regraNoveDigitos}, {"SP", validaSP},
    {"SE", regraNoveDigitos}, {"TO", validaTO},
};

bool pertence(const QString& uf, std::initializer_list<const char*> estados)
{
    for (const char* e : estados) {
        // Case is ignored here, whereas the registration lookup compares the state exactly.
        if (uf.compare(QLatin1String(e), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

}  // namespace inscricao_estadual_interno


bool FValidaInscricaoEstadual(const QString& IE, const QString& UF)
{
    QString ie = IE;
    // So "12.345.678-9" reaches the rule as "123456789".
    ie.remove(u'.').remove(u'-').remove(u'/').remove(u',');
    // Exempt taxpayers pass in whatever state, but only with the word in capitals.
    if (ie == QStringLiteral("ISENTO"))
        return true;
    if (ie.isEmpty())
        return false;
    for (const inscricao_estadual_interno::RegraEstado& r : inscricao_estadual_interno::regras) {
        if (UF == QLatin1String(r.uf))
            return r.regra(ie);
    }
    // A state outside the table has no rule to fail, so any number left after the cleaning is
    // accepted.
    return true;
}

int FValorDigito(QChar Caractere)
{
    // Meaningful only for "0" to "9"; nothing is checked, and "A" would give 17.
    return Caractere.unicode() - 48;
}

QChar FCaractereDigito(int Valor)
{
    // The inverse of FValorDigito for values 0 to 9.
    return QChar(static_cast<char16_t>(Valor + 48));
}

int TRegioesUtil::RetornaRegiao(const QString& UF)
{
    // The lists share no state, so the order of the tests does not affect the result.
    if (EhSul(UF))
        return 0;
    if (EhSudeste(UF))
        return 1;
    if (EhNorte(UF))
        return 2;
    if (EhNordeste(UF))
        return 3;
    if (EhCentroOeste(UF))
        return 4;
    // An unknown state gets 0 like the southern ones, so 0 alone does not prove that the state was
    // recognised.
    return 0;
}

bool TRegioesUtil::EhSul(const QString& UF)
{
    return inscricao_estadual_interno::pertence(UF, {"PR", "SC", "RS"});
}

bool TRegioesUtil::EhSudeste(const QString& UF)
{
    return inscricao_estadual_interno::pertence(UF, {"MG", "SP", "RJ", "ES"});
}

bool TRegioesUtil::EhNorte(const QString& UF)
{
    return inscricao_estadual_interno::pertence(UF, {"RR", "RO", "AP", "AM", "PA", "AC", "TO"});
}

bool TRegioesUtil::EhNordeste(const QString& UF)
{
    return inscricao_estadual_interno::pertence(UF, {"MA", "RN", "CE", "PI", "BA", "PB", "PE", "AL", "SE"});
}

bool TRegioesUtil::EhCentroOeste(const QString& UF)
{
    return inscricao_estadual_interno::pertence(UF, {"MT", "MS", "GO", "DF"});
}
