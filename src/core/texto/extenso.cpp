/*
 * Keeps an amount and its wording in Portuguese in step. A setter that sees a change stores it and
 * has the text rebuilt, and the associated label receives the result. The amount is first reduced
 * to whole cents, so that the integer part and the cents come from one rounding, then cut into
 * groups of three digits that are worded one by one and joined.
 */
#include "core/texto/extenso.h"

#include "core/funcoes/excecao.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

// Named rather than anonymous: the library is built in unity batches.
namespace vlrExtenso {

// Indexed by the number itself, 0 to 19.
const char* const kUnidades[] = {"",       "UM",       "DOIS",      "TRES",      "QUATRO",
                                 "CINCO",  "SEIS",     "SETE",      "OITO",      "NOVE",
                                 "DEZ",    "ONZE",     "DOZE",      "TREZE",     "QUATORZE",
                                 "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE"};
const char* const kDezenas[] = {"",         "DEZ",      "VINTE",   "TRINTA",  "QUARENTA",
                                "CINQUENTA", "SESSENTA", "SETENTA", "OITENTA", "NOVENTA"};
// Entry 1 serves 101 to 199; exactly 100 is "CEM" and is answered before this table is read.
const char* const kCentenas[] = {"",           "CENTO",      "DUZENTOS",  "TREZENTOS", "QUATROCENTOS",
                                 "QUINHENTOS", "SEISCENTOS", "SETECENTOS", "OITOCENTOS", "NOVECENTOS"};

// Amounts from one trillion on have no words for their first group.
constexpr double kLimite = 1e12;
// The same limit in cents, tested after rounding: 999999999999.996 is below kLimite but rounds up
// to it.
constexpr std::uint64_t kLimiteCentavos = 100000000000000ull;

// The amount in cents as "#,##0.00" shows it: the value to 18 significant
// digits, then rounded half up at the second decimal place.
std::uint64_t emCentavos(double valor)
{
    // Expects a finite amount of zero or more, since a sign or "inf" would be taken for digits.
    // 1234.5 prints as "1.23450000000000000e+03".
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17e", valor);
    int digitos[18];
    int n = 0;
    const char* p = buf;
    digitos[n++] = *p++ - '0';
    // Skipped without looking, so a locale that prints a comma here works too.
    ++p;  // the point
    while (*p >= '0' && *p <= '9' && n < 18)
        digitos[n++] = *p++ - '0';
    while (*p && *p != 'e')
        ++p;
    const int expoente = *p ? std::atoi(p + 1) : 0;

    // Digit k is worth 10^(expoente - k); the cents digit is 10^-2.
    const int ultimo = expoente + 2;
    // 1234.5 has exponent 3, so digits 0 to 5 are gathered: 123450. Amounts below kLimite give at
    // most 14 digits, which fit in 64 bits.
    std::uint64_t centavos = 0;
    for (int k = 0; k <= ultimo && k < n; ++k)
        centavos = centavos * 10 + static_cast<std::uint64_t>(digitos[k]);
    for (int k = n; k <= ultimo; ++k)
        centavos *= 10;
    // The first dropped digit decides: 0.125 keeps 12 and drops a 5, giving 13 cents. For 0.005 no
    // digit is kept and digit 0 itself decides, giving 1 cent; for smaller exponents the index is
    // negative and the result stays 0.
    const int seguinte = ultimo + 1;
    if (seguinte >= 0 && seguinte < n && digitos[seguinte] >= 5)
        ++centavos;
    return centavos;
}

}  // namespace vlrExtenso

TVlrExtenso::TVlrExtenso(QObject* parent) : QObject(parent)
{
    // Setting the initial amount 0 again returns early, so the text for zero has to be made here.
    texto_ = CalcularExtenso();
}

void TVlrExtenso::setValor(double valor)
{
    if (valor == valor_)
        return;
    if (valor < 0)
        throw Exception(QStringLiteral("o Valor Deve ser maior ou igual a 0.00"));
    // Written as a negated "less than" so that NaN is refused too. It also keeps infinity away
    // from emCentavos, which runs only when the first test passes.
    if (!(valor < vlrExtenso::kLimite) || vlrExtenso::emCentavos(valor) >= vlrExtenso::kLimiteCentavos)
        throw Exception(QStringLiteral("o Valor Deve ser menor que 1000000000000.00"));
    // Stored only after both checks, so an exception leaves amount, text and label as they were.
    valor_ = valor;
    atualizar();
}

void TVlrExtenso::setMoedaNoSingular(const QString& moeda)
{
    // A change of case alone is ignored: the finished text is put in one case anyway, but the
    // getter keeps the earlier spelling.
    if (moeda.compare(moedaNoSingular_, Qt::CaseInsensitive) == 0)
        return;
    moedaNoSingular_ = moeda;
    atualizar();
}

void TVlrExtenso::setMoedaNoPlural(const QString& moeda)
{
    if (moeda.compare(moedaNoPlural_, Qt::CaseInsensitive) == 0)
        return;
    moedaNoPlural_ = moeda;
    atualizar();
}

void TVlrExtenso::setLabelAssociado(QObject* label)
{
    if (label == label_)
        return;
    // The new label gets the current text at once; the previous one keeps the last text it
    // received.
    label_ = label;
    if (label_)
        label_->setProperty("text", texto_);
}

void TVlrExtenso::setTipoDoTexto(TTipoTexto tipo)
{
    if (tipo == tipoDoTexto_)
        return;
    tipoDoTexto_ = tipo;
    atualizar();
}

void TVlrExtenso::atualizar()
{
    texto_ = CalcularExtenso();
    if (label_)
        label_->setProperty("text", texto_);
}

// Joins hundreds, tens and units with " E ": 345 gives "TREZENTOS E QUARENTA E CINCO".
QString TVlrExtenso::ExtensoGrupo(int n)
{
    if (n <= 0 || n > 999)
        return {};
    if (n == 100)
        return QStringLiteral("CEM");
    const int centena = n / 100;
    const int resto = n % 100;
    QString texto;
    if (centena > 0) {
        texto = QLatin1String(vlrExtenso::kCentenas[centena]);
        // Round hundreds stop here, before the " E " that would be left hanging.
        if (resto == 0)
            return texto;
        texto += QLatin1String(" E ");
    }
    // Numbers below 20 have words of their own; from 20 on, tens and units are worded apart.
    if (resto < 20) {
        texto += QLatin1String(vlrExtenso::kUnidades[resto]);
    } else {
        texto += QLatin1String(vlrExtenso::kDezenas[resto / 10]);
        if (resto % 10 != 0)
            texto += QLatin1String(" E ") + QLatin1String(vlrExtenso::kUnidades[resto % 10]);
    }
    return texto;
}

QString TVlrExtenso::CalcularExtenso() const
{
    // The integer part and the cents both come from the amount as it is
    // shown with two decimals, so 0.999 reads as one real, not as "UM".
    const std::uint64_t centavosTotais = vlrExtenso::emCentavos(valor_);
    // 123456 cents split into 1234 and 56.
    const std::uint64_t inteiro = centavosTotais / 100;
    const int centavos = static_cast<int>(centavosTotais % 100);

    QString texto;
    if (centavosTotais == 0) {
        texto = QStringLiteral("ZERO ") + moedaNoPlural_;
    } else {
        // 1234567 gives 567 units, 234 thousands and 1 million. The billions need no remainder,
        // because setValor keeps them at 999 or less, the range of ExtensoGrupo.
        const int unidades = static_cast<int>(inteiro % 1000);
        const int milhares = static_cast<int>(inteiro / 1000 % 1000);
        const int milhoes = static_cast<int>(inteiro / 1000000 % 1000);
        const int bilhoes = static_cast<int>(inteiro / 1000000000);
        // Groups of "#,##0.00": the integer ones and the cents.
        int grupos = 2;
        // 1234567 leaves 1234, then 1, then 0, so grupos ends at 4; five groups mean that the
        // billions are not zero.
        for (std::uint64_t resto = inteiro / 1000; resto > 0; resto /= 1000)
            ++grupos;

        if (grupos >= 5)
            texto += ExtensoGrupo(bilhoes) + (bilhoes == 1 ? QLatin1String(" BILHAO") : QLatin1String(" BILHOES"));
        if (grupos >= 4 && milhoes != 0) {
            if (!texto.isEmpty())
                texto += QLatin1String(", ");
            texto += ExtensoGrupo(milhoes) + (milhoes == 1 ? QLatin1String(" MILHAO") : QLatin1String(" MILHOES"));
        }
        if (grupos >= 3 && milhares != 0) {
            if (!texto.isEmpty())
                texto += QLatin1String(", ");
            texto += ExtensoGrupo(milhares) + QLatin1String(" MIL");
        }
        // The last group is joined by " E " instead of a comma: 2345 reads "DOIS MIL E TREZENTOS E
        // QUARENTA E CINCO".
        if (unidades > 0) {
            if (!texto.isEmpty())
                texto += QLatin1String(" E ");
            texto += ExtensoGrupo(unidades);
        }

        if (inteiro == 1)
            texto += QLatin1Char(' ') + moedaNoSingular_ + QLatin1Char(' ');
        else if (inteiro == 10000000 || inteiro == 100000000 || inteiro == 1000000000)
            texto += QLatin1String(" De ") + moedaNoPlural_ + QLatin1Char(' ');
        else if (inteiro != 0)
            texto += QLatin1Char(' ') + moedaNoPlural_ + QLatin1Char(' ');

        // The currency name above ended in a blank, so "E " needs none before it: 1.50 reads "UM
        // REAL E CINQUENTA CENTAVOS".
        if (centavos != 0) {
            if (inteiro > 0)
                texto += QLatin1String("E ");
            texto += ExtensoGrupo(centavos) + QLatin1Char(' ')
                     + (centavos == 1 ? QLatin1String("CENTAVO") : QLatin1String("CENTAVOS"));
            // Below one unit no currency has been written yet, so it follows the cents: "CINQUENTA
            // CENTAVOS DE REAL".
            if (inteiro == 0)
                texto += QLatin1String(" DE ") + moedaNoSingular_;
        }
    }
    // The case is applied last so that it covers the currency names as well as the table words.
    return tipoDoTexto_ == ttMaiuscula ? texto.toUpper() : texto.toLower();
}
