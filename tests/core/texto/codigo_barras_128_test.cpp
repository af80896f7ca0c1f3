#include "core/texto/codigo_barras_128.h"

#include <gtest/gtest.h>

namespace teste_core_texto_codigo_barras_128_test {

namespace {

// The published patterns of set B: the start symbol, the letter "A", the
// space and the stop pattern with its final bar.
TEST(CodigoBarras128, ModulosDoConjuntoB)
{
    const QString start = QStringLiteral("11010010000");
    const QString stop = QStringLiteral("1100011101011");
    const QString letraA = QStringLiteral("10100011000");
    const QString espaco = QStringLiteral("11011001100");

    // "A" is value 33; the check symbol is (104 + 33) mod 103 = 34, "B".
    const QString letraB = QStringLiteral("10001011000");
    EXPECT_EQ(codigoBarras128::ModulosB(QStringLiteral("A")), start + letraA + letraB + stop);
    // " A": check (104 + 0 + 33 * 2) mod 103 = 67
    const QString modulos = codigoBarras128::ModulosB(QStringLiteral(" A"));
    EXPECT_EQ(modulos.left(33), start + espaco + letraA);
    EXPECT_EQ(modulos.size(), 11 * 5 + 2);
    EXPECT_TRUE(modulos.endsWith(stop));

    EXPECT_THROW(codigoBarras128::ModulosB(QStringLiteral("á")), std::exception);
    EXPECT_THROW(codigoBarras128::ModulosB(QStringLiteral("\t")), std::exception);
}

// Set C: the published start symbol C, "12" as the one symbol of value 12
// and the check symbol (105 + 12) mod 103 = 14.
TEST(CodigoBarras128, ModulosDoConjuntoCEmPares)
{
    const QString startC = QStringLiteral("11010011100");
    const QString doze = QStringLiteral("10110011100");
    const QString quatorze = QStringLiteral("10011001110");
    const QString stop = QStringLiteral("1100011101011");
    EXPECT_EQ(codigoBarras128::ModulosC(QStringLiteral("12")), startC + doze + quatorze + stop);
    // 44 digits: 22 symbols between start and check.
    EXPECT_EQ(codigoBarras128::ModulosC(QString(44, u'7')).size(), 11 * 25 + 2);

    for (const char* invalido : {"123", "1a", "1 "})
        EXPECT_THROW(codigoBarras128::ModulosC(QString::fromLatin1(invalido)), std::exception) << invalido;
}

TEST(CodigoBarras128, BarrasDaFileiraDeModulos)
{
    using codigoBarras128::TBarra;
    EXPECT_EQ(codigoBarras128::Barras(QStringLiteral("1101000")), (QList<TBarra>{{0, 2}, {3, 1}}));
    EXPECT_EQ(codigoBarras128::Barras(QStringLiteral("0011")), (QList<TBarra>{{2, 2}}));
    EXPECT_TRUE(codigoBarras128::Barras(QString()).isEmpty());
}

}  // namespace

}  // namespace teste_core_texto_codigo_barras_128_test
