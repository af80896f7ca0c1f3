/*
 * Checks the number helpers: choosing a value, formatting by width or by mask, reading text back,
 * dividing and recognising integers. Masks are written with a comma for thousands and a point for
 * decimals, while the formatted and parsed texts use the Brazilian form, with the two swapped. The
 * edge cases fix rounding at the half, signs, empty text and overflow.
 */
#include "core/texto/rotinas_numero.h"

#include "core/texto/conversao_texto.h"

#include <gtest/gtest.h>

#include <limits>

namespace teste_core_texto_rotinas_numero_test {

namespace {

TEST(RotinasNumero, FIIfEscolheOValor)
{
    EXPECT_EQ(FIIf(true, QStringLiteral("S"), "N"), QStringLiteral("S"));
    EXPECT_EQ(FIIf(false, QStringLiteral("S"), "N"), QStringLiteral("N"));
    // The two values differ in type; the result must be wide enough for both, or 2.5 would come
    // back as 2.
    EXPECT_EQ(FIIf(false, 1, 2.5), 2.5);
    EXPECT_EQ(FIIf(true, QVariant(1), QVariant(QStringLiteral("x"))), QVariant(1));
}

TEST(RotinasNumero, FFormataNumeroPreencheComZerosECorta)
{
    EXPECT_EQ(FFormataNumero(6, 2, 12.5), QStringLiteral("012,50"));
    // Zeros are put in front of the finished text, so they land before the minus sign.
    EXPECT_EQ(FFormataNumero(6, 0, -12), QStringLiteral("000-12"));
    EXPECT_EQ(FFormataNumero(4, 0, 0), QStringLiteral("0000"));
    // Digits beyond the width are lost from the left without an error.
    EXPECT_EQ(FFormataNumero(4, 0, 123456), QStringLiteral("3456"));
    // 0.125 is exact in binary and its half rounds up; 1.005 is stored slightly below the half, so
    // it goes down to 1,00.
    EXPECT_EQ(FFormataNumero(8, 2, 0.125), QStringLiteral("00000,13"));
    EXPECT_EQ(FFormataNumero(8, 2, 1.005), QStringLiteral("00001,00"));
    EXPECT_EQ(FFormataNumero(5, 0, 2.5), QStringLiteral("00003"));
}

TEST(RotinasNumero, FFormataMascaraAlinhaNaLarguraDaMascara)
{
    EXPECT_EQ(FFormataMascara(QStringLiteral("###,##0.00"), 1234.5), QStringLiteral("  1.234,50"));
    // The mask is 10 characters wide and "-0,13" takes 5, so 5 blanks go in front.
    EXPECT_EQ(FFormataMascara(QStringLiteral("###,##0.00"), -0.125), QStringLiteral("     -0,13"));
    EXPECT_EQ(FFormataMascara(QStringLiteral("0.000"), 2.0005), QStringLiteral("2,001"));
}

TEST(RotinasNumero, FormatarMascaraSecoesLiteraisEDigitosOpcionais)
{
    EXPECT_EQ(formatarMascara(QStringLiteral("#,##0.00"), 1234567.891), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(formatarMascara(QStringLiteral("0.0#"), 2.5), QStringLiteral("2,5"));
    EXPECT_EQ(formatarMascara(QStringLiteral("0.0#"), 2.567), QStringLiteral("2,57"));
    // An optional digit shows nothing for zero, so the whole text is empty here, and ",50" below
    // has no leading zero.
    EXPECT_EQ(formatarMascara(QStringLiteral("#"), 0), QString());
    EXPECT_EQ(formatarMascara(QStringLiteral("#.00"), 0.5), QStringLiteral(",50"));
    EXPECT_EQ(formatarMascara(QStringLiteral("R$ #,##0.00"), 10), QStringLiteral("R$ 10,00"));
    EXPECT_EQ(formatarMascara(QStringLiteral("0.00' %'"), 7.5), QStringLiteral("7,50 %"));
    EXPECT_EQ(formatarMascara(QStringLiteral("0.00;(0.00);'zero'"), -3), QStringLiteral("(3,00)"));
    // The section is chosen after rounding: 0.001 becomes 0.00 and takes the third one. For the
    // same reason -0.001 below loses its minus sign.
    EXPECT_EQ(formatarMascara(QStringLiteral("0.00;(0.00);'zero'"), 0.001), QStringLiteral("zero"));
    EXPECT_EQ(formatarMascara(QStringLiteral("0.00"), -0.001), QStringLiteral("0,00"));
}

TEST(RotinasNumero, FValorTextoLeComVirgulaESemMilhares)
{
    // Empty text reads as zero, while text that is not a number throws.
    EXPECT_EQ(FValorTexto(QString()), 0.0);
    EXPECT_EQ(FValorTexto(QStringLiteral("1.234,56")), 1234.56);
    EXPECT_EQ(FValorTexto(QStringLiteral("-0,5")), -0.5);
    EXPECT_EQ(FValorTexto(QStringLiteral("10")), 10.0);
    EXPECT_THROW(FValorTexto(QStringLiteral("abc")), EConvertError);
    EXPECT_THROW(FValorTexto(QStringLiteral("1,2,3")), EConvertError);
}

TEST(RotinasNumero, FDivideNuncaFalha)
{
    EXPECT_EQ(FDivide(10, 4), 2.5);
    EXPECT_EQ(FDivide(10, 0), 0.0);
    EXPECT_EQ(FDivide(0, 0), 0.0);
    // The quotient is too large for a double and would be infinite; it is answered with 0, like a
    // division by zero.
    EXPECT_EQ(FDivide(std::numeric_limits<double>::max(), 1e-10), 0.0);
}

TEST(RotinasNumero, FEhInteiroEm32Bits)
{
    EXPECT_TRUE(FEhInteiro(QStringLiteral("123")));
    EXPECT_TRUE(FEhInteiro(QStringLiteral("-2147483648")));
    EXPECT_TRUE(FEhInteiro(QStringLiteral("2147483647")));
    // One past the largest signed 32-bit value, so a wider integer parse would wrongly accept it.
    EXPECT_FALSE(FEhInteiro(QStringLiteral("2147483648")));
    EXPECT_FALSE(FEhInteiro(QStringLiteral("12a")));
    EXPECT_FALSE(FEhInteiro(QStringLiteral("1,5")));
    EXPECT_FALSE(FEhInteiro(QString()));
}

}  // namespace

}  // namespace teste_core_texto_rotinas_numero_test
