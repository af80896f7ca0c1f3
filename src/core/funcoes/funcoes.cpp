/*
 * Rounds, pads, cleans and checks the values the program handles: decimal numbers, fixed-width
 * fields, accented text, document numbers, barcodes, e-mail addresses, dates and times. The
 * routines build on one another and on the helpers of funcoes_interno, whose lookup strings are
 * filled on first use and then only read. Arredondar and TruncarDecimais pass through a text of 15
 * significant digits, which removes binary noise before a digit is judged or cut. Bad input tends
 * to be answered with false, 0 or an empty text, while Arredondar and CompletarData can raise an
 * Exception.
 */
#include "core/funcoes/funcoes.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "platform/win1252.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTime>
#include <charconv>
#include <cmath>
#include <string>

// GS1 list of company-prefix ranges. Only Inicio and Fim decide; the rows keep
// the order of the list the table was taken from.
const TRangePrefixGTIN TFuncoes::PrefixosGTIN[127] = {
    {0, 19, 0, u"GS1 EUA e Canadá"},
    {20, 29, 1, u"Circulação restrita (uso interno)"},
    {30, 39, 0, u"GS1 EUA"},
    {40, 49, 1, u"Circulação restrita (uso interno)"},
    {50, 59, 1, u"Cupons GS1 EUA"},
    {60, 139, 0, u"GS1 EUA e Canadá"},
    {200, 299, 1, u"Circulação restrita (uso interno)"},
    {300, 379, 0, u"GS1 França"},
    {380, 380, 0, u"GS1 Bulgária"},
    {383, 383, 0, u"GS1 Eslovênia"},
    {385, 385, 0, u"GS1 Croácia"},
    {387, 387, 0, u"GS1 Bósnia e Herzegovina"},
    {389, 389, 0, u"GS1 Montenegro"},
    {400, 440, 0, u"GS1 Alemanha"},
    {450, 459, 0, u"GS1 Japão"},
    {490, 499, 0, u"GS1 Japão"},
    {460, 469, 0, u"GS1 Rússia"},
    {470, 470, 0, u"GS1 Quirguistão"},
    {471, 471, 0, u"GS1 Taiwan"},
    {474, 474, 0, u"GS1 Estônia"},
    {475, 475, 0, u"GS1 Letônia"},
    {476, 476, 0, u"GS1 Azerbaijão"},
    {477, 477, 0, u"GS1 Lituânia"},
    {478, 478, 0, u"GS1 Uzbequistão"},
    {479, 479, 0, u"GS1 Sri Lanka"},
    {480, 480, 0, u"GS1 Filipinas"},
    {481, 481, 0, u"GS1 Bielorrússia"},
    {482, 482, 0, u"GS1 Ucrânia"},
    {483, 483, 0, u"GS1 Turcomenistão"},
    {484, 484, 0, u"GS1 Moldávia"},
    {485, 485, 0, u"GS1 Armênia"},
    {486, 486, 0, u"GS1 Geórgia"},
    {487, 487, 0, u"GS1 Cazaquistão"},
    {488, 488, 0, u"GS1 Tajiquistão"},
    {489, 489, 0, u"GS1 Hong Kong"},
    {500, 509, 0, u"GS1 Reino Unido"},
    {520, 521, 0, u"GS1 Grécia"},
    {528, 528, 0, u"GS1 Líbano"},
    {529, 529, 0, u"GS1 Chipre"},
    {530, 530, 0, u"GS1 Albânia"},
    {531, 531, 0, u"GS1 Macedônia do Norte"},
    {535, 535, 0, u"GS1 Malta"},
    {539, 539, 0, u"GS1 Irlanda"},
    {540, 549, 0, u"GS1 Bélgica e Luxemburgo"},
    {560, 560, 0, u"GS1 Portugal"},
    {569, 569, 0, u"GS1 Islândia"},
    {570, 579, 0, u"GS1 Dinamarca"},
    {590, 590, 0, u"GS1 Polônia"},
    {594, 594, 0, u"GS1 Romênia"},
    {599, 599, 0, u"GS1 Hungria"},
    {600, 601, 0, u"GS1 África do Sul"},
    {603, 603, 0, u"GS1 Gana"},
    {604, 604, 0, u"GS1 Senegal"},
    {608, 608, 0, u"GS1 Bahrein"},
    {609, 609, 0, u"GS1 Maurício"},
    {611, 611, 0, u"GS1 Marrocos"},
    {613, 613, 0, u"GS1 Argélia"},
    {615, 615, 0, u"GS1 Nigéria"},
    {616, 616, 0, u"GS1 Quênia"},
    {618, 618, 0, u"GS1 Costa do Marfim"},
    {619, 619, 0, u"GS1 Tunísia"},
    {620, 620, 0, u"GS1 Tanzânia"},
    {621, 621, 0, u"GS1 Síria"},
    {622, 622, 0, u"GS1 Egito"},
    {623, 623, 0, u"GS1 Brunei"},
    {624, 624, 0, u"GS1 Líbia"},
    {625, 625, 0, u"GS1 Jordânia"},
    {626, 626, 0, u"GS1 Irã"},
    {627, 627, 0, u"GS1 Kuwait"},
    {628, 628, 0, u"GS1 Arábia Saudita"},
    {629, 629, 0, u"GS1 Emirados Árabes Unidos"},
    {640, 649, 0, u"GS1 Finlândia"},
    {690, 699, 0, u"GS1 China"},
    {700, 709, 0, u"GS1 Noruega"},
    {729, 729, 0, u"GS1 Israel"},
    {730, 739, 0, u"GS1 Suécia"},
    {740, 740, 0, u"GS1 Guatemala"},
    {741, 741, 0, u"GS1 El Salvador"},
    {742, 742, 0, u"GS1 Honduras"},
    {743, 743, 0, u"GS1 Nicarágua"},
    {744, 744, 0, u"GS1 Costa Rica"},
    {745, 745, 0, u"GS1 Panamá"},
    {746, 746, 0, u"GS1 República Dominicana"},
    {750, 750, 0, u"GS1 México"},
    {754, 755, 0, u"GS1 Canadá"},
    {759, 759, 0, u"GS1 Venezuela"},
    {760, 769, 0, u"GS1 Suíça"},
    {770, 771, 0, u"GS1 Colômbia"},
    {773, 773, 0, u"GS1 Uruguai"},
    {775, 775, 0, u"GS1 Peru"},
    {777, 777, 0, u"GS1 Bolívia"},
    {778, 779, 0, u"GS1 Argentina"},
    {780, 780, 0, u"GS1 Chile"},
    {784, 784, 0, u"GS1 Paraguai"},
    {786, 786, 0, u"GS1 Equador"},
    {789, 790, 0, u"GS1 Brasil"},
    {800, 839, 0, u"GS1 Itália"},
    {840, 849, 0, u"GS1 Espanha"},
    {850, 850, 0, u"GS1 Cuba"},
    {858, 858, 0, u"GS1 Eslováquia"},
    {859, 859, 0, u"GS1 República Tcheca"},
    {860, 860, 0, u"GS1 Sérvia"},
    {865, 865, 0, u"GS1 Mongólia"},
    {867, 867, 0, u"GS1 Coreia do Norte"},
    {868, 869, 0, u"GS1 Turquia"},
    {870, 879, 0, u"GS1 Países Baixos"},
    {880, 880, 0, u"GS1 Coreia do Sul"},
    {884, 884, 0, u"GS1 Camboja"},
    {885, 885, 0, u"GS1 Tailândia"},
    {888, 888, 0, u"GS1 Singapura"},
    {890, 890, 0, u"GS1 Índia"},
    {893, 893, 0, u"GS1 Vietnã"},
    {896, 896, 0, u"GS1 Paquistão"},
    {899, 899, 0, u"GS1 Indonésia"},
    {900, 919, 0, u"GS1 Áustria"},
    {930, 939, 0, u"GS1 Austrália"},
    {940, 949, 0, u"GS1 Nova Zelândia"},
    {950, 950, 1, u"GS1 Global Office"},
    {951, 951, 1, u"GS1 Global Office (EPC)"},
    {955, 955, 0, u"GS1 Malásia"},
    {958, 958, 0, u"GS1 Macau"},
    {960, 969, 1, u"GS1 Global Office (GTIN-8)"},
    {977, 977, 1, u"Publicações seriadas (ISSN)"},
    {978, 979, 1, u"Bookland (ISBN)"},
    {980, 980, 1, u"Recibos de devolução"},
    {981, 984, 1, u"Cupons em moeda comum"},
    {990, 999, 1, u"Cupons"},
};

namespace funcoes_interno {

// Blanks and control characters, as the text routines trim them.
bool ehBrancoOuControle(QChar c)
{
    return c.unicode() <= 0x20;
}

// Trims both ends and leaves inner blanks alone; a text of blanks only makes the two indexes meet
// and gives an empty string. Unlike QString::trimmed, it keeps a no-break space (code 160), since
// only codes up to 0x20 count as blank.
QString aparar(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && ehBrancoOuControle(texto[inicio]))
        ++inicio;
    while (fim > inicio && ehBrancoOuControle(texto[fim - 1]))
        --fim;
    return texto.mid(inicio, fim - inicio);
}

// ASCII digits only. QChar::isDigit would also accept the digits of other scripts, which the
// arithmetic on u'0' further down cannot handle.
bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// An empty text answers true, so a caller that needs at least one digit must test for that itself,
// as ConverterSerieNF does.
bool somenteDigitos(const QString& texto)
{
    for (QChar c : texto) {
        if (!ehDigito(c))
            return false;
    }
    return true;
}

// The character of a Windows-1252 code.
QChar caractere(int codigo)
{
    // Decoded once, on the first call. The lookup relies on one character per byte, and the mask
    // keeps any code within 0 to 255.
    static const QString tabela = [] {
        QByteArray bytes(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            bytes[i] = static_cast<char>(i);
        return plataforma::win1252::decodificar(bytes);
    }();
    return tabela[codigo & 0xFF];
}

long double potencia10(int expoente)
{
    // Multiplies first and inverts once at the end, so a negative exponent adds a single division:
    // -2 gives 1 / 100.
    long double p = 1.0L;
    for (int i = 0; i < std::abs(expoente); ++i)
        p *= 10.0L;
    return expoente < 0 ? 1.0L / p : p;
}

// A number written with 15 significant digits, the last one rounded half away
// from zero on the exact binary value, in plain decimal notation ("2.675",
// "-0.0001", "123000"). Plain notation, never an exponent, so that cutting
// decimals off the text always cuts decimals off the number.
std::string decimal15(long double valor)
{
    // Answering here also keeps a negative zero from being written as "-0".
    if (valor == 0)
        return "0";
    // Enough digits to hold the exact expansion of any value these routines
    // meet: the digit after the 15th then tells ties apart exactly.
    char buf[1200];
    // One digit, the point, 1000 decimals, a sign and the exponent fit in the 1200 characters. The
    // value must be finite: an infinity or NaN is written without an exponent, and the code below
    // needs one.
    const auto res = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, 1000);
    const std::string cientifico(buf, res.ptr);
    const bool negativo = cientifico[0] == '-';
    const size_t posE = cientifico.find('e');
    std::string digitos;
    for (size_t i = negativo ? 1 : 0; i < posE; ++i) {
        if (cientifico[i] >= '0' && cientifico[i] <= '9')
            digitos += cientifico[i];
    }
    int expoente = std::stoi(cientifico.substr(posE + 1));
    const bool sobe = digitos.size() > 15 && digitos[15] >= '5';
    digitos.resize(15, '0');
    // The carry runs left over the nines. 2.675 is stored as 2.67499999999999982..., so its first
    // 15 digits are 267499999999999 and the next is 9; rounding up gives 267500000000000, later
    // shortened to 2675. When all 15 digits are nines they become a 1 followed by zeros, one zero
    // is dropped to stay at 15 digits, and the exponent goes up by one.
    if (sobe) {
        int i = 14;
        while (i >= 0 && digitos[i] == '9')
            digitos[i--] = '0';
        if (i < 0) {
            digitos.insert(digitos.begin(), '1');
            digitos.pop_back();
            ++expoente;
        } else {
            ++digitos[i];
        }
    }
    while (digitos.size() > 1 && digitos.back() == '0')
        digitos.pop_back();

    // The exponent says where the point goes. Digits "1" with exponent -4 give "0." + "000" + "1";
    // "123" with exponent 5 gets three zeros and becomes "123000"; "2675" with exponent 0 is split
    // after the first digit into "2.675".
    std::string texto;
    if (expoente < 0) {
        texto = "0." + std::string(-expoente - 1, '0') + digitos;
    } else if (static_cast<size_t>(expoente) + 1 >= digitos.size()) {
        texto = digitos + std::string(expoente + 1 - digitos.size(), '0');
    } else {
        texto = digitos.substr(0, expoente + 1) + "." + digitos.substr(expoente + 1);
    }
    return negativo ? "-" + texto : texto;
}

// Reads the whole text or answers 0, so "12x" and an empty text both give 0. from_chars takes a
// point as the decimal separator whatever the locale, and refuses a leading plus sign, which is
// why it is skipped by hand.
double lerDecimal(const std::string& texto)
{
    double valor = 0;
    const char* inicio = texto.data();
    if (!texto.empty() && texto[0] == '+')
        ++inicio;
    const auto res = std::from_chars(inicio, texto.data() + texto.size(), valor);
    if (res.ec != std::errc() || res.ptr != texto.data() + texto.size())
        return 0;
    return valor;
}

// The accented letters and signs of RemoverAcentos, in one table each.
const QString& acentuadas()
{
    static const QString s = QStringLiteral(u"àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ€");
    return s;
}

const QString& semAcento()
{
    // Matches acentuadas() position by position: a letter added to one string needs its partner at
    // the same index in the other, because RemoverAcentos reads both with one index. The last pair
    // turns the euro sign into C.
    static const QString s = QStringLiteral(u"aaaaaaeeeeiiiiooooouuuucyynAAAAAAEEEEIIIIOOOOOUUUUCYYNC");
    return s;
}

const QString& sinais()
{
    static const QString s = QStringLiteral(u"&;ØøÐÞþðÆßæ¼½¡¾£") + caractere(169)
                             + QStringLiteral(u"¥®§ª¤²¦³«¹¬¯µº¶´·¨°±¸»¿×¢÷^;ºª`~");
    return s;
}

// Shifts a to z only; accented letters keep the case they came with, so lists compared with the
// result must allow for that.
QString maiusculasAZ(const QString& texto)
{
    QString r = texto;
    for (QChar& c : r) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return r;
}

}  // namespace funcoes_interno

namespace fi = funcoes_interno;

// ---------------------------------------------------------------- arithmetic

double TFuncoes::Arredondar(int Casas, double Valor)
{
    // Shifts the wanted decimals to the left of the point, cleans the product, rounds halves away
    // from zero and shifts back. With 2 places 1.005 becomes about 100.49999999999999, which
    // decimal15 reads as 100.5, so the result is 101 / 100 = 1.01. A negative Casas rounds to tens
    // or hundreds: -1 turns 15 into 20.
    const long double fator = fi::potencia10(Casas);
    const long double deslocado = static_cast<long double>(Valor) * fator;
    // Must come before decimal15, which needs a finite number. The test is made on the double, so
    // a product that fits only in a long double is refused as well.
    if (!std::isfinite(static_cast<double>(deslocado)))
        throw Exception(QStringLiteral("'%1' não é um valor numérico válido.")
                            .arg(std::isnan(deslocado) ? QStringLiteral("NAN")
                                 : deslocado < 0        ? QStringLiteral("-INF")
                                                        : QStringLiteral("INF")));
    const double limpo = fi::lerDecimal(fi::decimal15(deslocado));
    double inteiro = std::trunc(limpo);
    const double fracao = limpo - inteiro;
    if (fracao >= 0.5)
        inteiro += 1;
    else if (fracao <= -0.5)
        inteiro -= 1;
    return inteiro / static_cast<double>(fator);
}

// Expoente names the power of ten to round to, the reverse of a count of decimals: -2 rounds to
// hundredths, 2 to hundreds. Half a unit is added away from zero and the rest is cut, so with 2
// the value 1250 goes 12.5, 13, 1300, and -1250 gives -1300.
long double TFuncoes::ArredondarPotencia(int8_t Expoente, long double Valor)
{
    const long double fator = fi::potencia10(Expoente);
    if (Valor < 0)
        return truncl(Valor / fator - 0.5L) * fator;
    return truncl(Valor / fator + 0.5L) * fator;
}

// Rounds an exact half to the even digit and anything else to the nearest. It works on the
// absolute value and puts the sign back at the end, so positive and negative values round alike.
// The sign of Casas is ignored.
double TFuncoes::ArredondarABNT(int8_t Casas, double Valor, double Tolerancia)
{
    const int casas = std::abs(static_cast<int>(Casas));
    const long double escala = fi::potencia10(casas);
    const long double absoluto = fabsl(Valor);
    const long double decimo = absoluto / 10.0L;
    // Infinities, NaN and values whose tenth reaches 9.2e18 come back unchanged.
    if (!std::isfinite(decimo) || decimo >= 9.2e18L)
        return Valor;
    // The tens are set aside, so only a part below 10 is scaled; this leaves more digits of
    // precision for the decimals that decide the rounding. 12.345 splits into 1 ten and 2.345
    // units.
    const long double dezenas = truncl(decimo);
    const long double unidades = (decimo - dezenas) * 10.0L;

    const long double parte = ArredondarPotencia(-9, unidades * escala);
    // The part is clean at the ninth decimal: read it as a whole number of
    // billionths, so binary noise cannot move the digits the rule looks at.
    const long double bilionesimos = roundl(parte * 1e9L);
    const long double nonos = fmodl(bilionesimos, 1e9L);
    long double mantidos = (bilionesimos - nonos) / 1e9L;
    const long double seguintes = truncl(nonos / 1e7L);          // the next two digits
    const long double alem = fmodl(nonos * 10.0L, 1e9L) / 1e9L;  // Frac(part x 10)

    // With 2 places 12.345 gives parte 234.5: 234 is kept, the next two digits are 50 and nothing
    // follows, so the even 234 stays and the result is 12.34. 12.355 keeps the odd 235 and goes up
    // to 12.36. 12.34505 gives 234.505, where alem is 0.05, so it goes up when Tolerancia is
    // smaller than that. Next digits of 51 or more always go up.
    bool sobe = false;
    if (seguintes > 50)
        sobe = true;
    else if (seguintes == 50)
        sobe = fmodl(mantidos, 2.0L) == 1 || alem > Tolerancia;  // odd kept digit
    if (sobe)
        mantidos += 1;

    // A carry needs no special step: 9.999 with 2 places makes mantidos 1000, and 1000 / 100 adds
    // a full ten to the tens set aside.
    const double resultado = static_cast<double>(dezenas) * 10.0
                             + static_cast<double>(mantidos) / static_cast<double>(escala);
    return Valor < 0 ? -resultado : resultado;
}

// Cuts toward zero on the decimal text instead of scaling: 0.29 * 100 is 28.999999999999996 in
// binary and would lose a cent, while the text "0.29" is cut where it reads. 2.675 with 2 places
// gives 2.67; with 0 places it leaves "2.", whose point is then dropped. A negative Casas counts
// as 0.
double TFuncoes::TruncarDecimais(int Casas, double Valor)
{
    std::string texto = fi::decimal15(Valor);
    const size_t ponto = texto.find('.');
    if (ponto != std::string::npos)
        texto = texto.substr(0, ponto + 1 + static_cast<size_t>(std::max(Casas, 0)));
    if (!texto.empty() && texto.back() == '.')
        texto.pop_back();
    return fi::lerDecimal(texto);
}

// The result is cut to cents, not rounded: 10 percent of 19.99 is 1.999 and answers 1.99.
double TFuncoes::CalcularPercentual(double Valor, double Percentual)
{
    return TruncarDecimais(2, Percentual / 100 * Valor);
}

// A zero divisor, an overflow and a NaN all answer 0, so the caller cannot tell them from a true
// zero quotient.
double TFuncoes::Dividir(double Dividendo, double Divisor)
{
    if (Divisor == 0)
        return 0;
    const double r = Dividendo / Divisor;
    return std::isfinite(r) ? r : 0;
}

// Tipo 0 asks for equal, 1 for A greater, 2 for A smaller; another value answers false. The
// tolerance comes first: with the default 0.001, 10.0005 and 10 are equal and therefore neither
// greater nor smaller. An Epsilon of 0 selects that default, not an exact comparison.
bool TFuncoes::CompararValores(int Tipo, double A, double B, double Epsilon)
{
    const double e = Epsilon == 0 ? 0.001 : Epsilon;
    const bool iguais = std::fabs(A - B) <= e;
    switch (Tipo) {
    case 0:
        return iguais;
    case 1:
        return !iguais && A > B;
    case 2:
        return !iguais && A < B;
    default:
        return false;
    }
}

// Both values are worked out before the call, unlike with the ?: operator, so neither may depend
// on the condition to be valid.
QVariant TFuncoes::IIf(bool Condicao, const QVariant& ValorVerdadeiro, const QVariant& ValorFalso)
{
    return Condicao ? ValorVerdadeiro : ValorFalso;
}

int TFuncoes::BoolParaInteiro(bool Valor)
{
    return Valor ? 1 : 0;
}

// Negative numbers give false, which differs from the language's own conversion of int to bool.
bool TFuncoes::InteiroParaBool(int Valor)
{
    return Valor > 0;
}

// ---------------------------------------------------------------- text

QString TFuncoes::Espacos(int N)
{
    return N > 0 ? QString(N, u' ') : QString();
}

// Keeps the end of a text that is too long: "12345" in 3 places gives "345", and "7" gives two
// blanks and "7". Blanks already in the text are not trimmed.
QString TFuncoes::AlinharDireita(const QString& Texto, int Tamanho)
{
    if (Tamanho <= 0)
        return QString();
    return Texto.right(Tamanho).rightJustified(Tamanho, u' ');
}

QString TFuncoes::AlinharEsquerda(const QString& Texto, int Tamanho)
{
    // The cut comes before the trim, so leading blanks use up places: "  AB CD" in 4 places is cut
    // to "  AB", trimmed to "AB" and filled up to "AB  ". The result is exactly Tamanho characters
    // long.
    if (Tamanho <= 0)
        return QString();
    return fi::aparar(Texto.left(Tamanho)).leftJustified(Tamanho, u' ');
}

// Keeps the last characters when the text is too long, so "12345" in 3 places gives "345", while
// "7" gives "007" and an empty text gives "000". The barcode, document, series and date routines
// rely on this fixed width.
QString TFuncoes::PreencherZerosEsquerda(const QString& Texto, int Tamanho)
{
    QString t = fi::aparar(Texto);
    const int tamanho = std::max(Tamanho, 0);
    if (t.size() > tamanho)
        t = t.right(tamanho);
    return t.rightJustified(tamanho, u'0');
}

QString TFuncoes::SomenteNumeros(const QString& Texto)
{
    QString r;
    for (QChar c : Texto) {
        if (fi::ehDigito(c))
            r += c;
    }
    return r;
}

bool TFuncoes::ContemTexto(const QString& Procurado, const QString& Texto)
{
    return !Procurado.isEmpty() && Texto.contains(Procurado, Qt::CaseSensitive);
}

// Differs from ContemTexto only for an empty Procurado: here it is found in any text that is not
// empty, there it is never found.
bool TFuncoes::ContemTrecho(const QString& Procurado, const QString& Texto)
{
    if (Procurado.isEmpty())
        return !Texto.isEmpty();
    return Texto.contains(Procurado, Qt::CaseSensitive);
}

QString TFuncoes::SubstituirTexto(const QString& Texto, const QString& Procurado, const QString& Novo,
                                  bool ManterTamanho)
{
    if (Procurado.isEmpty())
        return Texto;
    // Positions are collected from the original text first, so a Novo that contains Procurado is
    // not replaced again. Matches do not overlap, as each search starts after the previous match.
    QList<qsizetype> posicoes;
    for (qsizetype p = Texto.indexOf(Procurado); p >= 0; p = Texto.indexOf(Procurado, p + Procurado.size()))
        posicoes.append(p);
    if (posicoes.isEmpty())
        return Texto;

    QString r;
    qsizetype lido = 0;
    for (qsizetype i = 0; i < posicoes.size(); ++i) {
        const qsizetype p = posicoes[i];
        r += Texto.mid(lido, p - lido);
        r += Novo;
        lido = p + Procurado.size();
        // Only the last occurrence makes up for a difference in length. Replacing "AB" by "X" in
        // "AB CD" adds one blank and gives "X  CD". Replacing it by "WXYZ" in "AB CDE" swallows
        // the two characters after the match and gives "WXYZDE". The limit stops at the end of the
        // text, where there may be too little left to swallow.
        if (ManterTamanho && i == posicoes.size() - 1) {
            if (Novo.size() < Procurado.size())
                r += QString(Procurado.size() - Novo.size(), u' ');
            else
                lido = std::min(Texto.size(), lido + (Novo.size() - Procurado.size()));
        }
    }
    r += Texto.mid(lido);
    return r;
}

// Only the plain blank is collapsed; tabs and line breaks inside the text stay. Comparing with the
// end of the result handles runs of any length in one pass.
QString TFuncoes::RemoverEspacosDuplos(const QString& Texto)
{
    const QString t = fi::aparar(Texto);
    QString r;
    r.reserve(t.size());
    for (QChar c : t) {
        if (c == u' ' && r.endsWith(u' '))
            continue;
        r += c;
    }
    return r;
}

QString TFuncoes::RemoverAcentos(const QString& Texto)
{
    // One pass over the text (the answers of the outside services read
    // through here can be large): each character is kept, exchanged for its
    // plain letter, or dropped when it is one of the signs.
    static const QHash<char16_t, char16_t> troca = [] {
        QHash<char16_t, char16_t> t;
        const QString& de = fi::acentuadas();
        const QString& para = fi::semAcento();
        for (qsizetype i = 0; i < de.size(); ++i)
            t.insert(de[i].unicode(), para[i].unicode());
        // A zero marks a character to be dropped, as opposed to one missing from the table, which
        // is kept. Signs listed twice simply overwrite their own entry.
        for (QChar s : fi::sinais())
            t.insert(s.unicode(), 0);
        return t;
    }();
    const QString aparado = fi::aparar(Texto);
    QString r;
    r.reserve(aparado.size());
    for (QChar c : aparado) {
        const char16_t u = c.unicode();
        // Shortcut for plain ASCII. The five exceptions are the ASCII members of sinais(); another
        // ASCII sign added there must be excluded here too, or it would be kept without reaching
        // the table.
        if (u < 128 && u != u'&' && u != u';' && u != u'^' && u != u'`' && u != u'~') {
            r += c;
            continue;
        }
        const auto i = troca.constFind(u);
        if (i == troca.cend())
            r += c;
        else if (*i != 0)
            r += QChar(*i);
    }
    return r;
}

// A lighter relative of RemoverAcentos: it does not trim, and letters outside its table, such as
// "û", pass through unchanged. A carriage return becomes a backslash between blanks.
QString TFuncoes::TrocarAcentos(const QString& Texto, bool RemoverEspeciais)
{
    struct Par {
        const char16_t* de;
        const char16_t* para;
    };
    static const Par pares[] = {
        {u"á", u"a"}, {u"à", u"a"}, {u"ã", u"a"}, {u"â", u"a"}, {u"ä", u"a"},
        {u"Á", u"A"}, {u"À", u"A"}, {u"Ã", u"A"}, {u"Â", u"A"}, {u"Ä", u"A"},
        {u"é", u"e"}, {u"è", u"e"}, {u"É", u"E"}, {u"È", u"E"},
        {u"í", u"i"}, {u"ì", u"i"}, {u"Í", u"I"}, {u"Ì", u"I"},
        {u"ó", u"o"}, {u"ò", u"o"}, {u"ö", u"o"}, {u"õ", u"o"}, {u"ô", u"o"},
        {u"Ó", u"O"}, {u"Ò", u"O"}, {u"Ö", u"O"}, {u"Õ", u"O"}, {u"Ô", u"O"},
        {u"ú", u"u"}, {u"ù", u"u"}, {u"ü", u"u"}, {u"Ú", u"U"}, {u"Ù", u"U"}, {u"Ü", u"U"},
        {u"ç", u"c"}, {u"Ç", u"C"}, {u"ñ", u"n"}, {u"Ñ", u"N"},
        {u"\r", u" \\ "},
        {u"ê", u"e"}, {u"Ê", u"E"},
    };
    static_assert(std::size(pares) == 41);
    QString r = Texto;
    for (const Par& p : pares)
        r.replace(QString::fromUtf16(p.de), QString::fromUtf16(p.para));
    // Runs after the exchange, so it meets only what the table left. "ý" and "Ý" are deleted here,
    // not turned into a plain letter.
    if (RemoverEspeciais) {
        static const QString sinaisRemovidos = QStringLiteral(u"¨&~^´`¨æÆø£Øƒªº¿®½¼ßµþýÝ");
        for (QChar s : sinaisRemovidos)
            r.remove(s);
    }
    return r;
}

// The order of the steps matters, because each replacement works on the result of the one before.
// The wrongly decoded pairs must be repaired before RemoverAcentos, which would turn their "Ã"
// into "A" and drop the sign that tells the letters apart.
QString TFuncoes::NormalizarTexto(const QString& Texto)
{
    QString r = Texto;
    const auto trocar = [&r](const QString& de, const QString& para) { r.replace(de, para); };
    const QString branco = QStringLiteral(" ");
    const QString a_til = QStringLiteral(u"Ã");

    trocar(QStringLiteral(u"ç"), QStringLiteral("c"));
    trocar(QStringLiteral(u"à"), QStringLiteral("a"));
    trocar(QStringLiteral(u"á"), QStringLiteral("a"));
    trocar(QStringLiteral(u"ó"), QStringLiteral("o"));
    trocar(QStringLiteral(u"ã"), QStringLiteral("a"));
    trocar(QStringLiteral(u"ê"), QStringLiteral("e"));
    trocar(QStringLiteral(u"ô"), QStringLiteral("o"));
    trocar(QStringLiteral(u"§"), branco);
    trocar(QStringLiteral("$"), branco);
    trocar(QStringLiteral("@"), branco);
    trocar(QStringLiteral(u"£"), branco);
    trocar(QStringLiteral(u"ü"), QStringLiteral("u"));
    trocar(QStringLiteral("#"), branco);
    trocar(QStringLiteral(u"1ª"), QStringLiteral("1"));
    trocar(QStringLiteral(u"1º"), QStringLiteral("1"));
    trocar(QStringLiteral("  "), branco);

    // UTF-8 text read as Windows-1252.
    trocar(a_til + u'¡', QStringLiteral("a"));
    // Also catches "ã" read in the wrong code page: in "JoÃ£o" the pound sign has already become a
    // blank above, so the pair found here is "Ã" plus blank and the word ends as "Joao".
    trocar(a_til + u' ', QStringLiteral("a"));
    trocar(a_til + u'¢', QStringLiteral("a"));
    trocar(a_til + fi::caractere(169), QStringLiteral(u"é"));
    trocar(a_til + u'ª', QStringLiteral("e"));
    trocar(a_til + fi::caractere(173), QStringLiteral("i"));
    trocar(a_til + u'³', QStringLiteral("o"));
    trocar(a_til + u'´', QStringLiteral("o"));
    trocar(a_til + u'µ', QStringLiteral("o"));
    trocar(a_til + u'º', QStringLiteral(u"ú"));
    trocar(a_til + fi::caractere(157), QStringLiteral("c"));
    trocar(a_til + u'?', QStringLiteral("A"));

    // DOS code page 850 text read as Windows-1252.
    trocar(QStringLiteral(u"Æ"), QStringLiteral(u"ã"));
    trocar(QString(fi::caractere(147)), QStringLiteral(u"ô"));
    trocar(QString(fi::caractere(135)), QStringLiteral(u"ç"));
    trocar(a_til + u'¼', QStringLiteral(u"ü"));
    trocar(QStringLiteral("usu") + fi::caractere(160) + QStringLiteral("rio"), QStringLiteral(u"usuário"));
    // Deleted before the last step, since RemoverAcentos would turn the euro sign into C. Accented
    // letters put in by the repairs above lose their accents in that same step.
    r.remove(QChar(u'€'));

    return RemoverAcentos(r);
}

QString TFuncoes::SinaisEspeciais()
{
    return fi::sinais();
}

// Accented letters count as special too, as do "&" and ";", so "ação" answers true. An empty text
// answers false.
bool TFuncoes::ContemCaracterEspecial(const QString& Texto)
{
    static const QString conjunto = fi::sinais() + fi::acentuadas();
    for (QChar c : Texto) {
        if (conjunto.contains(c))
            return true;
    }
    return false;
}

// Answers true when something forbidden was found, the opposite of the Validar routines. The user
// gets one alert that names each character once, in the order met: "a<b>c<d" reports "<" and ">".
bool TFuncoes::VerificarCaracteresInvalidos(const QString& Texto)
{
    static const QString invalidos = QStringLiteral("\t\v\"'<>|");
    QString achados;
    for (QChar c : Texto) {
        if (invalidos.contains(c) && !achados.contains(c))
            achados += c;
    }
    if (achados.isEmpty())
        return false;
    QStringList citados;
    for (QChar c : achados)
        citados << QStringLiteral("\"") + c + QStringLiteral("\"");
    TMessageUtil::MostrarAlerta(QStringLiteral("O caractere ") + citados.join(QStringLiteral(", "))
                                + QStringLiteral(u" é inválido, favor remover."));
    return true;
}

QString TFuncoes::GerarTextoAleatorio(int Tamanho, int Tipo)
{
    static const char* const alfabetos[] = {
        "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
        "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "1234567890abcdefghijklmnopqrstuvwxyz",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
        "1234567890",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "abcdefghijklmnopqrstuvwxyz",
    };
    // Tipo is an index into alfabetos, so the order of that list is part of the contract and the
    // limit 6 must follow its length. A Tipo out of range or a length below 1 gives an empty text.
    if (Tipo < 0 || Tipo > 6 || Tamanho <= 0)
        return QString();
    const QString alfabeto = QString::fromLatin1(alfabetos[Tipo]);
    QString r;
    r.reserve(Tamanho);
    for (int i = 0; i < Tamanho; ++i)
        r += alfabeto[QRandomGenerator::global()->bounded(static_cast<int>(alfabeto.size()))];
    return r;
}

// Expects bare digits, because punctuation would use up places and count toward the length that
// picks the mask. Fewer than 12 characters take the shorter mask: "12345678901" gives
// "123.456.789-01" and "1234" gives "123.4__.___-__". Characters beyond the last place are
// dropped.
QString TFuncoes::FormatarCPFCNPJ(const QString& Documento)
{
    // The edit masks "000\.000\.000\-00;0;" and "00\.000\.000\/0000\-00;0;":
    // literals not in the value, "_" where a character is missing.
    const QString mascara = Documento.size() < 12 ? QStringLiteral("###.###.###-##")
                                                  : QStringLiteral("##.###.###/####-##");
    QString r;
    qsizetype i = 0;
    for (QChar m : mascara) {
        if (m == u'#')
            r += i < Documento.size() ? Documento[i++] : QChar(u'_');
        else
            r += m;
    }
    return r;
}

// ---------------------------------------------------------------- checks

bool TFuncoes::ValidarCodigoBarras(const QString& Codigo)
{
    const qsizetype n = Codigo.size();
    if (!(n == 8 || n == 12 || n == 13 || n == 14) || !fi::somenteDigitos(Codigo))
        return false;
    // Weights 3 and 1 alternate so that the digit beside the check digit weighs 3; that is why 13
    // digits start with 1 and the even lengths with 3. For 7891234567895 the odd positions add 36
    // and the even ones 33 * 3 = 99; the sum 135 leaves 5, and 10 - 5 matches the last digit. The
    // outer remainder turns 10 into 0 when the sum is a multiple of ten.
    int soma = 0;
    for (qsizetype i = 0; i < n - 1; ++i) {
        const int digito = Codigo[i].unicode() - u'0';
        const bool posicaoImpar = (i + 1) % 2 == 1;
        const int peso = n == 13 ? (posicaoImpar ? 1 : 3) : (posicaoImpar ? 3 : 1);
        soma += digito * peso;
    }
    const int verificador = (10 - soma % 10) % 10;
    return verificador == Codigo[n - 1].unicode() - u'0';
}

// Looks at the first three characters only; length and check digit are the business of
// ValidarCodigoBarras.
bool TFuncoes::CodigoBarrasNacional(const QString& Codigo)
{
    const QString t = fi::aparar(Codigo);
    return t.startsWith(QStringLiteral("789")) || t.startsWith(QStringLiteral("790"));
}

bool TFuncoes::ValidarPrefixoGTIN(const QString& Codigo)
{
    const QString t = fi::aparar(Codigo);
    const qsizetype n = t.size();
    if (!(n == 8 || n == 12 || n == 13 || n == 14) || !fi::somenteDigitos(t))
        return false;
    if (t.startsWith(QStringLiteral("00000")))
        return false;
    // These openings are accepted without the table. A 13-digit code starting with 0001 would
    // otherwise be read as prefix 0 and refused below.
    for (const char* interno : {"00001", "0001", "0009", "00009", "99"}) {
        if (t.startsWith(QLatin1String(interno)))
            return true;
    }
    // Padding to 14 digits puts the prefix at a known place. 7891234567895 becomes 07891234567895
    // and the three digits after the first are 789. An 8-digit code gets six zeros in front, so
    // its prefix starts at the seventh digit: 78912342 also gives 789.
    const QString p = PreencherZerosEsquerda(t, 14);
    const int prefixo = p.left(6) != QStringLiteral("000000") ? p.mid(1, 3).toInt() : p.mid(6, 3).toInt();
    if (prefixo == 0)
        return false;
    // The rows are not sorted (490 stands before 460), so the search cannot stop early when it
    // passes the prefix.
    for (const TRangePrefixGTIN& faixa : PrefixosGTIN) {
        if (faixa.Inicio <= prefixo && prefixo <= faixa.Fim)
            return true;
    }
    return false;
}

// Splits at the first "@"; a second one lands in the domain and is refused by the character check.
// The domain needs five characters and at least two after its first point: "b.com" passes, "abc.d"
// does not.
bool TFuncoes::ValidarEmail(const QString& Email)
{
    const qsizetype arroba = Email.indexOf(u'@');
    if (arroba < 0)
        return false;
    const QString local = Email.left(arroba);
    const QString dominio = Email.mid(arroba + 1);
    if (local.isEmpty() || dominio.size() < 5)
        return false;
    const qsizetype ponto = dominio.indexOf(u'.');  // 0-based
    if (ponto < 0 || ponto + 1 > dominio.size() - 2)
        return false;
    return ValidarCaracteresEmail(local) && ValidarCaracteresEmail(dominio);
}

// An empty part passes, which is why ValidarEmail tests the lengths first. Accented letters and
// blanks are refused.
bool TFuncoes::ValidarCaracteresEmail(const QString& Parte)
{
    for (QChar c : Parte) {
        const bool aceito = c == u'+' || c == u'-' || c == u'.' || c == u'_' || fi::ehDigito(c)
                            || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (!aceito)
            return false;
    }
    return true;
}

QString TFuncoes::DominiosMicrosoft()
{
    return QStringLiteral("@hotmail.com.br;@live.com.br;@outlook.com.br");
}

QString TFuncoes::DominiosGoogle()
{
    return QStringLiteral("@gmail.com.br");
}

bool TFuncoes::EmailContaMicrosoft(const QString& Email)
{
    // An address without "@" has no domain to look for.
    const qsizetype arroba = Email.indexOf(u'@');
    // The address's domain is looked for inside the list, not the other way round: "@hotmail.com"
    // is part of "@hotmail.com.br", so one entry serves both forms. Case matters.
    return arroba >= 0 && DominiosMicrosoft().contains(Email.mid(arroba));
}

bool TFuncoes::EmailContaGoogle(const QString& Email)
{
    const qsizetype arroba = Email.indexOf(u'@');
    return arroba >= 0 && DominiosGoogle().contains(Email.mid(arroba));
}

bool TFuncoes::ServidorMicrosoft(const QString& Texto)
{
    return Texto.contains(QStringLiteral("hotmail")) || Texto.contains(QStringLiteral("outlook"));
}

// An empty text passes; a sign or a decimal separator does not.
bool TFuncoes::ValidarNumerico(const QString& Texto)
{
    return fi::somenteDigitos(Texto);
}

// With PermiteEspeciais everything but the plain blank is accepted. Without it accented letters
// are refused too, as only ASCII letters count as alphanumeric. An empty text passes either way.
bool TFuncoes::ValidarAlfanumerico(const QString& Texto, bool PermiteEspeciais)
{
    for (QChar c : Texto) {
        const bool alfanumerico = fi::ehDigito(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (alfanumerico)
            continue;
        if (!PermiteEspeciais || c == u' ')
            return false;
    }
    return true;
}

bool TFuncoes::ValidarSequenciaRepetida(const QString& Documento, const QString& Proibido, int Tamanho)
{
    static const QString sequencias = QStringLiteral(
        "00000000, 11111111, 22222222, 33333333, 44444444, 55555555, 66666666, 77777777, 88888888, "
        "99999999, 12345678, 23456789, 34567890, 45678901, 56789012, 67890123, 78901234, 89012345, "
        "90123456, 01234567");
    // True means the number is acceptable. It is brought to Tamanho digits first, so an empty
    // document of 8 places becomes "00000000" and is refused. The list holds groups of eight
    // digits, so a longer number can be refused only by being equal to Proibido.
    const QString n = PreencherZerosEsquerda(Documento, Tamanho);
    return !(ContemTexto(n, sequencias) || n == Proibido);
}

// Simples decides which of the two codes is read; the other is ignored. A code one character
// longer than the listed ones loses its first digit, so "0500" is compared as "500" and "060" as
// "60".
bool TFuncoes::CSTComSubstituicao(const QString& CSOSN, const QString& CST, bool Simples)
{
    if (Simples) {
        const QString c = CSOSN.size() == 4 ? CSOSN.mid(1) : CSOSN;
        return QStringList{"201", "202", "203", "500", "900"}.contains(c);
    }
    const QString c = CST.size() == 3 ? CST.mid(1) : CST;
    return QStringList{"10", "30", "60", "70", "90"}.contains(c);
}

bool TFuncoes::ValidarAreaLivreComercio(const QString& UF, const QString& Municipio, bool TodoAmapa)
{
    QString uf = fi::maiusculasAZ(UF);
    static const QList<QPair<QString, QString>> nomes = {
        {QStringLiteral("ACRE"), QStringLiteral("AC")},         {QStringLiteral("AMAZONAS"), QStringLiteral("AM")},
        {QStringLiteral("RORAIMA"), QStringLiteral("RR")},      {QStringLiteral("AMAPA"), QStringLiteral("AP")},
        {QStringLiteral(u"AMAPÁ"), QStringLiteral("AP")},       {QStringLiteral("RONDONIA"), QStringLiteral("RO")},
        {QStringLiteral(u"RONDÔNIA"), QStringLiteral("RO")},
    };
    // Full state names are reduced to their two letters, so the tests below need only one form:
    // "Amazonas" becomes "AMAZONAS" and then "AM".
    for (const auto& [nome, sigla] : nomes) {
        if (uf == nome)
            uf = sigla;
    }
    if (!QStringList{"AC", "AM", "RO", "AP", "RR"}.contains(uf))
        return false;
    if (TodoAmapa || uf != QStringLiteral("AP"))
        return true;
    const QString municipio = fi::maiusculasAZ(Municipio);
    return QStringList{QStringLiteral("1600303"), QStringLiteral("1600600"), QStringLiteral("MACAPA"),
                       QStringLiteral(u"MACAPÁ"), QStringLiteral("SANTANA")}
        .contains(municipio);
}

// Translates series between the numbers 91 to 97 and the letters A to G: with ParaLetra "912"
// becomes "A2", without it "A2" becomes "912". Series of four or more characters are returned as
// they came.
QString TFuncoes::ConverterSerieNF(const QString& Serie, bool ParaLetra)
{
    const QString aparada = fi::aparar(Serie);
    if (aparada.size() >= 4)
        return Serie;

    QString s = Serie;
    const bool numerica = !aparada.isEmpty() && fi::somenteDigitos(aparada);
    // Going through a number drops leading zeros, so "007" becomes "7" and leaves the next step as
    // "07". A series of one letter is returned unchanged, and one that is numeric with two digits,
    // such as "91", is not translated.
    if (numerica)
        s = QString::number(aparada.toInt());

    if (s.size() == 1)
        return fi::ehDigito(s[0]) ? s.rightJustified(2, u'0') : s;
    if (numerica && (s.size() == 2 || s.toInt() < 80))
        return s;

    if (ParaLetra) {
        for (int i = 0; i < 7; ++i)
            s.replace(QString::number(91 + i), QString(QChar(u'A' + i)), Qt::CaseInsensitive);
        return s;
    }
    if (numerica)
        return PreencherZerosEsquerda(s, 3);
    for (int i = 0; i < 7; ++i)
        s.replace(QChar(u'A' + i), QString::number(91 + i), Qt::CaseInsensitive);
    return PreencherZerosEsquerda(s, 3);
}

// Reads the typed text by position, with the day at 0, the month at 3 and the year at 6, and fills
// in what is missing from today's date. The underscores of an edit mask count as blanks. The parts
// are only put together, not tested as a calendar date.
QString TFuncoes::CompletarData(const QString& Texto, int AnoPivo)
{
    QString t = Texto;
    t.replace(u'_', u' ');
    const QDate hoje = relogio::hoje();
    const QString anoAtual = QString::number(hoje.year()).rightJustified(4, u'0');
    const auto branco = [](const QString& s) { return fi::aparar(s).isEmpty(); };

    const QString ano = fi::aparar(fi::aparar(t).mid(6, 4));
    if (ano.isEmpty()) {
        // Without a day there is nothing to complete, and the text goes back exactly as typed,
        // underscores included.
        if (branco(t.mid(0, 2)))
            return Texto;
        QString completo;
        if (!branco(t.mid(3, 2))) {
            completo = PreencherZerosEsquerda(t.mid(0, 2), 2) + u'/' + PreencherZerosEsquerda(t.mid(3, 2), 2)
                       + u'/' + anoAtual;
        } else {
            // Only the day was typed. In "5/" the second character is the slash, so it is left out
            // and the day becomes "05", followed by the current month and year.
            const QString dia = t.size() > 1 && t[1] == u'/' ? t.mid(0, 1) : t.mid(0, 2);
            completo = PreencherZerosEsquerda(dia, 2) + u'/'
                       + QString::number(hoje.month()).rightJustified(2, u'0') + u'/' + anoAtual;
        }
        return completo;
    }

    const QString cabeca = t.left(6);
    QString anoDigitado = t.mid(6, 4);
    // A three-digit year takes the first digit of the current one: "024" becomes "2024" while
    // years start with 2.
    if (ano.size() == 3)
        anoDigitado = anoAtual.left(1) + ano;
    anoDigitado.remove(u' ');
    t = cabeca + anoDigitado;

    if (anoDigitado.size() >= 3) {
        // Three digits can still remain when the year was typed with a blank inside, such as "2
        // 24"; there is no telling which digit is missing, so an error is raised.
        if (anoDigitado.size() == 3)
            throw Exception(QStringLiteral(u"Período inválido.\r") + t);
        return t;
    }
    // Years of one or two digits are placed by the pivot: with AnoPivo 50, "49" gives 2049, "50"
    // gives 1950 and "5" gives 2005.
    const int yy = anoDigitado.toInt();
    return cabeca + (yy < AnoPivo ? QStringLiteral("20") : QStringLiteral("19"))
           + anoDigitado.rightJustified(2, u'0');
}

bool TFuncoes::ValidarHora(const QString& Texto, QString& Mensagem)
{
    // An incomplete hour or minute answers false and leaves Mensagem alone, so the caller can tell
    // an unfinished entry from a wrong one such as "25:00", which sets the message below. Seconds
    // are optional, hence the second attempt at reading.
    if (fi::aparar(Texto.mid(0, 2)).size() != 2 || fi::aparar(Texto.mid(3, 2)).size() != 2)
        return false;
    const QString t = fi::aparar(Texto);
    QTime hora = QTime::fromString(t, QStringLiteral("HH:mm"));
    if (!hora.isValid())
        hora = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
    if (!hora.isValid()) {
        Mensagem = QStringLiteral(u"Hora inválida");
        return false;
    }
    return true;
}
