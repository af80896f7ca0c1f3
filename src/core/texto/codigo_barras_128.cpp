/*
 * Turns text or digit pairs into a string of dark and light modules, and turns such a string back
 * into bars to draw. Both encoders check their input and reduce it to symbol values, then share
 * one routine that frames those values with start, check and stop symbols. Values index the width
 * table directly, so the range checks must come before that routine runs.
 */
#include "core/texto/codigo_barras_128.h"

#include "core/funcoes/excecao.h"

namespace codigoBarras128 {

namespace {

// Bar and space widths of the symbols 0 to 105, in modules.
constexpr const char* kSimbolos128[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232",
};
constexpr int kInicioB = 104;
constexpr int kInicioC = 105;
constexpr const char* kParada = "2331112";

// Each symbol starts dark and alternates, so "212222" gives 11011001100. Six widths end on a light
// run, letting the next symbol open with a bar; the stop pattern has seven and ends dark.
void acrescentaLarguras128(QString& modulos, const char* larguras)
{
    bool escuro = true;
    for (const char* l = larguras; *l; ++l) {
        modulos += QString(*l - '0', escuro ? u'1' : u'0');
        escuro = !escuro;
    }
}

[[noreturn]] void caractereInvalido128()
{
    throw Exception(QStringLiteral("Caractere inválido para o código de barras."));
}

// The start symbol, the symbols of the values, the check symbol and the stop.
QString modulosDosValores128(int Inicio, const QList<int>& Valores)
{
    QString modulos;
    acrescentaLarguras128(modulos, kSimbolos128[Inicio]);
    // The start value counts once and each later value is multiplied by its position from 1. For
    // "A" in set B, 104 + 33 * 1 = 137, and 137 % 103 selects symbol 34.
    int soma = Inicio;
    int posicao = 1;
    for (const int valor : Valores) {
        acrescentaLarguras128(modulos, kSimbolos128[valor]);
        soma += valor * posicao++;
    }
    acrescentaLarguras128(modulos, kSimbolos128[soma % 103]);
    acrescentaLarguras128(modulos, kParada);
    return modulos;
}

}  // namespace

QString ModulosB(const QString& Texto)
{
    QList<int> valores;
    for (const QChar c : Texto) {
        const int valor = c.unicode() - 32;
        // Values above 94 have table entries but no printable character in this set.
        if (valor < 0 || valor > 94)
            caractereInvalido128();
        valores << valor;
    }
    return modulosDosValores128(kInicioB, valores);
}

QString ModulosC(const QString& Digitos)
{
    // Checked first so that reading i + 1 stays in bounds. Empty input passes and yields just
    // start, check and stop.
    if (Digitos.size() % 2 != 0)
        caractereInvalido128();
    QList<int> valores;
    for (qsizetype i = 0; i < Digitos.size(); i += 2) {
        const QChar a = Digitos[i];
        const QChar b = Digitos[i + 1];
        if (a < u'0' || a > u'9' || b < u'0' || b > u'9')
            caractereInvalido128();
        // "1234" becomes the values 12 and 34, each within 0 to 99.
        valores << (a.unicode() - '0') * 10 + (b.unicode() - '0');
    }
    return modulosDosValores128(kInicioC, valores);
}

QList<TBarra> Barras(const QString& Modulos)
{
    QList<TBarra> barras;
    for (qsizetype i = 0; i < Modulos.size();) {
        qsizetype fim = i;
        while (fim < Modulos.size() && Modulos[fim] == Modulos[i])
            ++fim;
        if (Modulos[i] == u'1')
            barras << TBarra{int(i), int(fim - i)};
        // Jumps past the whole run, light or dark; "1101" gives bars {0, 2} and {3, 1}.
        i = fim;
    }
    return barras;
}

}  // namespace codigoBarras128
