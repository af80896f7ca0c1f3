#include "invoicing/several_orders/printing/linhas_formulario_nf_var_ped.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_printing_linhas_formulario_nf_var_ped_test {

namespace {

QString repete(const QString& Pedaco, int Vezes)
{
    QString t;
    for (int i = 0; i < Vezes; ++i)
        t += Pedaco;
    return t;
}

// Every line of a broken text fits the form's width.
void linhasCabem(const QString& Texto)
{
    for (const QString& linha : Texto.split(QLatin1Char('\n')))
        EXPECT_LE(linha.size(), TLinhasFormularioNfVarPed::Largura) << linha.toStdString();
}

TEST(LinhasFormularioNfVarPed, SerialNumbersBreakAtCommasUnderA14BlankIndent)
{
    // 150 characters without a comma: the whole text moves to a second line.
    QString texto = repete(QStringLiteral("A"), 150);
    int l = 0;
    EXPECT_TRUE(TLinhasFormularioNfVarPed::FCabeSeriesLotes(texto, 10, l));
    EXPECT_EQ(l, 2);
    EXPECT_EQ(texto, QStringLiteral("\n") + QString(14, QLatin1Char(' ')) + repete(QStringLiteral("A"), 150));

    // Twenty serials of 9 characters and a comma: 14 on the first line, the
    // rest on the second after the indent.
    texto = repete(QStringLiteral("123456789,"), 20);
    l = 0;
    EXPECT_TRUE(TLinhasFormularioNfVarPed::FCabeSeriesLotes(texto, 10, l));
    EXPECT_EQ(l, 2);
    EXPECT_TRUE(texto.startsWith(repete(QStringLiteral("123456789,"), 14) + QStringLiteral("\n")));
    linhasCabem(texto);

    // An empty cell fits and counts nothing; a full form refuses.
    texto.clear();
    l = 9;
    EXPECT_TRUE(TLinhasFormularioNfVarPed::FCabeSeriesLotes(texto, 10, l));
    EXPECT_EQ(l, 9);
    texto = QStringLiteral("S1,S2");
    EXPECT_FALSE(TLinhasFormularioNfVarPed::FCabeSeriesLotes(texto, 9, l));

    // A piece longer than any line ends the break all the same.
    texto = repete(QStringLiteral("X"), 300) + QStringLiteral(",Y");
    l = 0;
    TLinhasFormularioNfVarPed::FCabeSeriesLotes(texto, 10, l);
    EXPECT_EQ(texto.count(QLatin1Char('X')), 300);
    EXPECT_TRUE(texto.endsWith(QStringLiteral("Y")));
}

TEST(LinhasFormularioNfVarPed, ExchangesBreakAtBlanksUnderA15BlankIndent)
{
    QString texto = repete(QStringLiteral("PALAVRADEVINTELETRAS "), 10);
    int l = 0;
    EXPECT_TRUE(TLinhasFormularioNfVarPed::FCabePermutas(texto, 10, l));
    EXPECT_EQ(l, 2);
    linhasCabem(texto);
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[1].startsWith(QString(15, QLatin1Char(' ')) + QStringLiteral("PALAVRA")));
    EXPECT_EQ(texto.count(QStringLiteral("PALAVRADEVINTELETRAS")), 10);

    // One word longer than a line: cut, and the break ends.
    texto = repete(QStringLiteral("Z"), 400);
    l = 0;
    TLinhasFormularioNfVarPed::FCabePermutas(texto, 10, l);
    linhasCabem(texto);
    EXPECT_EQ(texto.count(QLatin1Char('Z')), 400);
}

struct CasoDescricao {
    int tamanho;
    int largura;
    int linhasAntes;
    bool cabe;
    int linhasDepois;
    int excesso;
};

class DescricaoFormularioNfVarPed : public ::testing::TestWithParam<CasoDescricao> {};

TEST_P(DescricaoFormularioNfVarPed, ALongDescriptionTakesTheLinesOfItsWidth)
{
    const CasoDescricao& c = GetParam();
    int l = c.linhasAntes;
    int excesso = 0;
    EXPECT_EQ(TLinhasFormularioNfVarPed::FCabeDescricao(repete(QStringLiteral("D"), c.tamanho), c.largura, 10, l,
                                                        excesso),
              c.cabe);
    EXPECT_EQ(l, c.linhasDepois);
    EXPECT_EQ(excesso, c.excesso);
}

INSTANTIATE_TEST_SUITE_P(Casos, DescricaoFormularioNfVarPed,
                         ::testing::Values(
                             // 81 characters over 40: 3 lines.
                             CasoDescricao{81, 40, 0, true, 2, 3},
                             // width 0: the item line alone
                             CasoDescricao{81, 0, 0, true, 0, 0},
                             CasoDescricao{40, 40, 0, true, 0, 0},
                             // the ninth line of ten cannot take 3 more
                             CasoDescricao{81, 40, 8, false, 10, 3}));

}  // namespace

}  // namespace teste_invoicing_several_orders_printing_linhas_formulario_nf_var_ped_test
