#include "sales/prints/valor_extenso.h"

#include <gtest/gtest.h>

namespace teste_sales_prints_valor_extenso_test {

using namespace Qt::Literals::StringLiterals;

namespace {

struct CasoLinhas {
    const char* nome;
    QString texto;
    std::array<QString, 3> linhas;
};

void PrintTo(const CasoLinhas& c, std::ostream* os) { *os << c.nome; }

class DivideLinhas : public ::testing::TestWithParam<CasoLinhas> {};

// Lines of the default width (35).
TEST_P(DivideLinhas, SemCortarPalavras)
{
    EXPECT_EQ(valorExtenso::DivideLinhas(GetParam().texto, valorExtenso::LarguraPadrao), GetParam().linhas);
}

// Texts built around the 35th character (positions counted from 1).
const QString k34 = u"CENTO E VINTE E TRES REAIS E DEZ C"_s;  // 34 characters

INSTANTIATE_TEST_SUITE_P(
    Largura35, DivideLinhas,
    ::testing::Values(
        CasoLinhas{"curto", u"DEZ REAIS"_s, {u"DEZ REAIS"_s, {}, {}}},
        // The 36th character is a blank: line 1 has 35 and line 2 starts at the next word.
        CasoLinhas{"branco depois da linha", u"UM MIL DUZENTOS E TRINTA E QUATRO R ENTAVOS"_s,
                   {u"UM MIL DUZENTOS E TRINTA E QUATRO R"_s, u"ENTAVOS"_s, {}}},
        // A word across position 35 moves whole to line 2, line 1 without its blank.
        CasoLinhas{"palavra cruzando", u"UM MIL DUZENTOS E TRINTA E QUATRO REAIS"_s,
                   {u"UM MIL DUZENTOS E TRINTA E QUATRO"_s, u"REAIS"_s, {}}},
        // Position 35 is a blank: it is dropped and line 2 starts at 36.
        CasoLinhas{"branco na posicao 35", k34 + u" ENTAVOS"_s, {k34, u"ENTAVOS"_s, {}}},
        // Exactly 35 characters ending inside a word: that word goes to line 2.
        CasoLinhas{"exatamente 35", k34 + u"X"_s, {u"CENTO E VINTE E TRES REAIS E DEZ"_s, u"CX"_s, {}}},
        // The break between lines 2 and 3 keeps the third line's first word whole.
        CasoLinhas{"tres linhas",
                   u"NOVECENTOS E NOVENTA E NOVE MIL NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS"_s,
                   {u"NOVECENTOS E NOVENTA E NOVE MIL"_s, u"NOVECENTOS E NOVENTA E NOVE REAIS E"_s,
                    u"NOVENTA E NOVE CENTAVOS"_s}},
        // What does not fit in three lines is not printed.
        CasoLinhas{"mais de tres linhas", QString(34, u'A') + u" "_s + QString(34, u'B') + u" "_s + QString(34, u'C')
                                              + u" "_s + u"RESTO"_s,
                   {QString(34, u'A'), QString(34, u'B'), QString(34, u'C')}},
        // A word longer than the line is cut at the line's end.
        CasoLinhas{"palavra maior que a linha", QString(40, u'X'), {QString(35, u'X'), QString(5, u'X'), {}}}));

TEST(ValorExtenso, ZeroOuMenosDeixaAsLinhasVazias)
{
    EXPECT_EQ(valorExtenso::PValorExtenso(0, 35), (std::array<QString, 3>{}));
    EXPECT_EQ(valorExtenso::PValorExtenso(-1, 35), (std::array<QString, 3>{}));
}

TEST(ValorExtenso, PalavrasDoValor)
{
    const auto linhas = valorExtenso::PValorExtenso(1234.5, 20);
    const QString junto = (linhas[0] + u" "_s + linhas[1] + u" "_s + linhas[2]).trimmed();
    EXPECT_TRUE(junto.startsWith(u"UM MIL"_s)) << junto.toStdString();
    for (const QString& l : linhas)
        EXPECT_LE(l.size(), 20);
}

}  // namespace

}  // namespace teste_sales_prints_valor_extenso_test
