/*
 * Checks how G2KA field values are normalised and how a record group is written as one line of
 * text split by vertical bars. The first two tests call the conversions directly, so each accepted
 * or rejected form stands beside its result. The third sends values through the setters, where the
 * cut to a width comes before the conversion and can change the number. The last works on the
 * concrete groups: which are written when empty, how many separators a line carries, and how a
 * value is kept from breaking it.
 */
#include "nfse/g2ka/grupos_g2ka.h"

#include <gtest/gtest.h>

// The value forms of the G2KA files and the line of a record group.

namespace teste_nfse_g2ka_grupos_g2ka_test {

namespace {

TEST(GruposG2KA, Decimais)
{
    struct Caso {
        const char* texto;
        int tipo;
        bool zero;
        const char* esperado;
    };
    const int d2 = TClasseGrupoBase::TipoDecimal2;
    const int d4 = TClasseGrupoBase::TipoDecimal4;
    // With a comma present the points are thousands marks and are dropped, so 1.234,56 gives
    // 1234.56. Zero, empty, negative and non-numeric texts share one outcome: an empty field, or
    // 0.00 when the group was built with the zero flag on.
    const Caso casos[] = {
        {"1.234,56", d2, false, "1234.56"},
        {"1234.5", d2, false, "1234.50"},
        {"1.234", d2, false, "1.23"},  // a point and no comma: the decimal point
        {"1.234", d4, false, "1.2340"},
        {"0,5", d4, false, "0.5000"},
        {"0", d2, false, ""},
        {"", d2, false, ""},
        {"-3", d2, false, ""},
        {"abc", d4, false, ""},
        {"0", d2, true, "0.00"},
        {"", d4, true, "0.00"},  // the substitute has two places, for four too
        {"-3", d2, true, "0.00"},
        {"abc", d2, true, "0.00"},
    };
    for (const Caso& c : casos) {
        const TClasseGrupoBase g(QStringLiteral("X"), 1, c.zero);
        EXPECT_EQ(g.TrataDecimal(c.tipo, QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado))
            << c.texto << " kind " << c.tipo << " zero " << c.zero;
    }
}

TEST(GruposG2KA, DatasNumerosESimNao)
{
    const TClasseGrupoBase g(QStringLiteral("X"), 1, false);
    const int data = TClasseGrupoBase::TipoData;
    const int dataHora = TClasseGrupoBase::TipoDataHora;
    EXPECT_EQ(g.TrataData(data, QStringLiteral("2024-03-05T08:09:10")), QStringLiteral("2024-03-05"));
    EXPECT_EQ(g.TrataData(dataHora, QStringLiteral("2024-03-05T08:09:10")), QStringLiteral("2024-03-05T08:09:10"));
    EXPECT_EQ(g.TrataData(data, QStringLiteral("05/03/2024")), QStringLiteral("2024-03-05"));
    EXPECT_EQ(g.TrataData(dataHora, QStringLiteral("05/03/2024 08:09:10")), QStringLiteral("2024-03-05T08:09:10"));
    // A filled value that is no real date gives the fixed date 1950-01-01, with midnight added in
    // the date and time form. Only the empty text stays empty.
    EXPECT_EQ(g.TrataData(data, QStringLiteral("31/02/2024")), QStringLiteral("1950-01-01"));
    EXPECT_EQ(g.TrataData(dataHora, QStringLiteral("x")), QStringLiteral("1950-01-01T00:00:00"));
    EXPECT_EQ(g.TrataData(data, QString()), QString());

    // Points are dropped and a comma becomes a point, so 14.01 loses its separator while 1,5 keeps
    // one. Brackets, spaces and hyphens go as well.
    EXPECT_EQ(TClasseGrupoBase::TrataNumero(QStringLiteral("14.01")), QStringLiteral("1401"));
    EXPECT_EQ(TClasseGrupoBase::TrataNumero(QStringLiteral("1,5")), QStringLiteral("1.5"));
    EXPECT_EQ(TClasseGrupoBase::TrataNumero(QStringLiteral("(31) 3333-4444")), QStringLiteral("3133334444"));

    for (const char* sim : {"s", "Sim", "S", "SIM"})
        EXPECT_EQ(TClasseGrupoBase::TrataSimNao(QString::fromLatin1(sim)), QStringLiteral("1")) << sim;
    for (const char* nao : {"n", "Nao", "NAO"})
        EXPECT_EQ(TClasseGrupoBase::TrataSimNao(QString::fromLatin1(nao)), QStringLiteral("2")) << nao;
    // The output codes 1 and 2 are not accepted as input: converting a value twice would empty it.
    for (const char* outro : {"1", "2", "", "talvez"})
        EXPECT_EQ(TClasseGrupoBase::TrataSimNao(QString::fromLatin1(outro)), QString()) << outro;
}

TEST(GruposG2KA, SettersCortamENormalizam)
{
    TClasseGrupoBase g(QStringLiteral("X"), 4, false);
    g.Corte(1, QStringLiteral("ABCDEFG"), 3);
    g.Numero(2, QStringLiteral("12345678"), 7);  // the width counts before normalising
    // The cut to 5 characters leaves 1.234, which has lost its comma, so the point is now read as
    // the decimal one and the result is 1.23 instead of 1234.56.
    g.Decimal(3, QStringLiteral("1.234,56"), 5, TClasseGrupoBase::TipoDecimal2);
    g.SimNao(4, QStringLiteral("Sim"), true);
    EXPECT_EQ(g.Gerar(), QStringLiteral("X|ABC|1234567|1.23|1"));
}

TEST(GruposG2KA, LinhasDosGrupos)
{
    // Every field empty: left out, except the groups always written.
    EXPECT_EQ(TClasseGrupoI(false).Gerar(), QString());
    EXPECT_EQ(TClasseGrupoA(false).Gerar(), QStringLiteral("A|"));
    EXPECT_EQ(TClasseGrupoE(false).Gerar(), QStringLiteral("E|"));
    EXPECT_EQ(TClasseGrupoKI(false).Gerar(), QStringLiteral("KI|"));

    // Field 2 of this group lands directly after the letter, with no empty place before it for a
    // field 1.
    TClasseGrupoA a(false);
    a.Texto(2, QStringLiteral("X"));
    EXPECT_EQ(a.Gerar(), QStringLiteral("A|X"));

    // Empty parts at the end keep their separators: five parts always give four bars.
    EXPECT_EQ(TClasseGrupoBase::MontaLinha({QStringLiteral("L"), QStringLiteral("1"), {}, {}, {}}),
              QStringLiteral("L|1|||"));
    TClasseGrupoY y(false);
    y.Texto(1, QStringLiteral("1"));
    EXPECT_EQ(y.Gerar(), QStringLiteral("Y|1|||||||||") + QStringLiteral("|"));

    // A separator or a line break inside a value cannot break the line.
    TClasseGrupoD d(false);
    // The bar, the carriage return and the line feed each become one space, hence two spaces
    // before the c.
    d.Texto(1, QStringLiteral("a|b\r\nc"));
    EXPECT_EQ(d.Gerar(), QStringLiteral("D|a b  c"));

    TClasseGrupoK k(false);
    k.Texto(1, QStringLiteral("1.00"));
    EXPECT_EQ(k.Gerar().count(QLatin1Char('|')), 24);
    // The extension adds 15 places to the line, from 24 separators to 39, even though they are all
    // empty.
    k.Extensao = true;
    EXPECT_EQ(k.Gerar().count(QLatin1Char('|')), 39);

    TClasseGrupoM m(false);
    m.Texto(1, QStringLiteral("123"));
    // Field 9 alone does not show: the line still ends at field 8. Once field 10 is filled too,
    // both are written.
    m.Texto(9, QStringLiteral("2"));
    EXPECT_EQ(m.Gerar(), QStringLiteral("M|123|||||||"));
    m.Texto(10, QStringLiteral("2"));
    EXPECT_EQ(m.Gerar(), QStringLiteral("M|123||||||||2|2"));
}

}  // namespace

}  // namespace teste_nfse_g2ka_grupos_g2ka_test
