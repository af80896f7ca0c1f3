#include "core/texto/codigo_barras_128.h"

#include <gtest/gtest.h>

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

}  // namespace
