/*
 * Pins how the padding, cutting and alignment helpers shape text to a width. The cases mainly
 * separate the helpers that cut text that is too long from those that let it overflow, and show
 * which end is lost. Zero, negative and empty inputs give defined results and no error.
 */
#include "core/texto/preenchimento.h"

#include <gtest/gtest.h>

namespace teste_core_texto_preenchimento_test {

namespace {

TEST(Preenchimento, FStrZeroApara_CortaPelaEsquerdaEPreencheComZeros)
{
    // Blanks are trimmed before the width is applied: " 12 " becomes "12" and then gets four
    // zeros. Text that is too long keeps its last characters.
    EXPECT_EQ(FStrZero(QStringLiteral(" 12 "), 6), QStringLiteral("000012"));
    EXPECT_EQ(FStrZero(QStringLiteral("1234567"), 6), QStringLiteral("234567"));
    EXPECT_EQ(FStrZero(QString(), 3), QStringLiteral("000"));
    EXPECT_EQ(FStrZero(QStringLiteral("AB"), 4), QStringLiteral("00AB"));
    // Width 0 still trims but does not cut, so the result is not empty.
    EXPECT_EQ(FStrZero(QStringLiteral(" 12 "), 0), QStringLiteral("12"));
    EXPECT_EQ(FStrZero(QStringLiteral("\t7\r\n"), 2), QStringLiteral("07"));
}

TEST(Preenchimento, FPreencheNuncaCortaEUsaOEnchimentoInteiro)
{
    EXPECT_EQ(FPreenche(QStringLiteral("7"), QStringLiteral("0"), 3, true), QStringLiteral("007"));
    EXPECT_EQ(FPreenche(QStringLiteral("7"), QStringLiteral("0"), 3, false), QStringLiteral("700"));
    EXPECT_EQ(FPreenche(QStringLiteral("12345"), QStringLiteral("0"), 3, true), QStringLiteral("12345"));
    // One whole filler is added for each missing character: 3 - 1 = 2 times "ab" gives 5
    // characters, beyond the width asked.
    EXPECT_EQ(FPreenche(QStringLiteral("x"), QStringLiteral("ab"), 3, true), QStringLiteral("ababx"));
}

TEST(Preenchimento, AlinhamentosEspacosERepeticoes)
{
    EXPECT_EQ(FAlinhaDireita(5, QStringLiteral("ab")), QStringLiteral("   ab"));
    EXPECT_EQ(FAlinhaDireita(1, QStringLiteral("ab")), QStringLiteral("ab"));
    EXPECT_EQ(FEspacos(3), QStringLiteral("   "));
    EXPECT_EQ(FEspacos(-1), QString());
    EXPECT_EQ(FReplica(QStringLiteral("-="), 3), QStringLiteral("-=-=-="));
    EXPECT_EQ(FReplica(QStringLiteral("x"), 0), QString());
}

TEST(Preenchimento, FLetrasParcelaNumeraComoColunas)
{
    // There is no zero digit, so Z counts as 26: 676 = 25 * 26 + 26 gives YZ, and 677 = 26 * 26 +
    // 1 gives ZA.
    const std::pair<int, const char*> casos[] = {{1, "A"},    {26, "Z"},   {27, "AA"}, {52, "AZ"},
                                                 {53, "BA"},  {676, "YZ"}, {677, "ZA"}, {702, "ZZ"},
                                                 {703, "AAA"}, {0, ""}};
    for (const auto& [numero, letras] : casos)
        EXPECT_EQ(FLetrasParcela(numero), QString::fromLatin1(letras)) << numero;
}

TEST(Preenchimento, ColunasDeTextoImpresso)
{
    EXPECT_EQ(FCompletaEsquerda(QStringLiteral("12"), 5, QLatin1Char('*')), QStringLiteral("***12"));
    EXPECT_EQ(FCompletaEsquerda(QStringLiteral("123456"), 4, QLatin1Char('0')), QStringLiteral("3456"));
    // The cut comes before the leading blanks go: "  abc" is cut to "  ab", becomes "ab" and is
    // filled on the right. Trimming first would give "abc ".
    EXPECT_EQ(FAlinhaEsquerda(QStringLiteral("  abc"), 4), QStringLiteral("ab  "));
    EXPECT_EQ(FAlinhaEsquerda(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(FDireitaPreenchida(QStringLiteral("12345"), 3), QStringLiteral("345"));
    EXPECT_EQ(FDireitaPreenchida(QStringLiteral("7"), 3), QStringLiteral("  7"));
    // Three blanks are left over; the odd one goes to the left.
    EXPECT_EQ(FCentraliza(QStringLiteral("ab"), 5), QStringLiteral("  ab "));
    EXPECT_EQ(FCentraliza(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
}

}  // namespace

}  // namespace teste_core_texto_preenchimento_test
