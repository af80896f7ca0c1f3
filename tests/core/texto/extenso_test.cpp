/*
 * Checks the spelling of money amounts in Portuguese words. Setting the amount, a currency name or
 * the letter case rebuilds the text at once, so Texto can be read after any of them without a
 * further call. A refused amount raises an exception and leaves the former amount and text in
 * place. A linked label receives each new text through its "text" property until it is destroyed.
 */
#include "core/texto/extenso.h"

#include "core/funcoes/excecao.h"

#include <QObject>
#include <gtest/gtest.h>

namespace teste_core_texto_extenso_test {

// Whole amounts above zero end in a space, while zero and amounts with cents do not. "DE" before
// the currency depends on the size of a round amount: two million has none, ten million has it.
// Cents are rounded on the stored binary value: 0.125 is an exact half and goes up to 13, 0.005 is
// stored slightly above the half and gives 1, and 1.005 is stored slightly below it and gives
// none.
TEST(VlrExtenso, AmountsInWords)
{
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {0, "ZERO REAIS"},
        {1, "UM REAL "},
        {2, "DOIS REAIS "},
        {15, "QUINZE REAIS "},
        {19, "DEZENOVE REAIS "},
        {20, "VINTE REAIS "},
        {21, "VINTE E UM REAIS "},
        {99, "NOVENTA E NOVE REAIS "},
        {100, "CEM REAIS "},
        {101, "CENTO E UM REAIS "},
        {110, "CENTO E DEZ REAIS "},
        {200, "DUZENTOS REAIS "},
        {234, "DUZENTOS E TRINTA E QUATRO REAIS "},
        {999, "NOVECENTOS E NOVENTA E NOVE REAIS "},
        {1000, "UM MIL REAIS "},
        {1001, "UM MIL E UM REAIS "},
        {2300, "DOIS MIL E TREZENTOS REAIS "},
        {100000, "CEM MIL REAIS "},
        {1000000, "UM MILHAO REAIS "},
        {1000001, "UM MILHAO E UM REAIS "},
        {1100000, "UM MILHAO, CEM MIL REAIS "},
        {2000000, "DOIS MILHOES REAIS "},
        {10000000, "DEZ MILHOES DE REAIS "},
        {100000000, "CEM MILHOES DE REAIS "},
        {1000000000, "UM BILHAO DE REAIS "},
        {1000000001, "UM BILHAO E UM REAIS "},
        {0.01, "UM CENTAVO DE REAL"},
        {0.5, "CINQUENTA CENTAVOS DE REAL"},
        {1.01, "UM REAL E UM CENTAVO"},
        {2.02, "DOIS REAIS E DOIS CENTAVOS"},
        {10000000.5, "DEZ MILHOES DE REAIS E CINQUENTA CENTAVOS"},
        {1234567.89,
         "UM MILHAO, DUZENTOS E TRINTA E QUATRO MIL E QUINHENTOS E SESSENTA E SETE REAIS E OITENTA E NOVE "
         "CENTAVOS"},
        // beyond 32 bits
        {2500000000.5, "DOIS BILHOES, QUINHENTOS MILHOES REAIS E CINQUENTA CENTAVOS"},
        {999999999999.99,
         "NOVECENTOS E NOVENTA E NOVE BILHOES, NOVECENTOS E NOVENTA E NOVE MILHOES, NOVECENTOS E NOVENTA E NOVE "
         "MIL E NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS"},
        // the amount as shown with two decimals, halves up
        {0.125, "TREZE CENTAVOS DE REAL"},
        {0.005, "UM CENTAVO DE REAL"},
        {1.005, "UM REAL "},
        {0.999, "UM REAL "},
        {1.999, "DOIS REAIS "},
        {0.001, "ZERO REAIS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        // A new object for each row, so no text can carry over from the row before.
        TVlrExtenso extenso;
        extenso.setValor(c.valor);
        EXPECT_EQ(extenso.Texto(), QString::fromLatin1(c.texto));
    }
}

// The text is already complete after construction, before any setter has run.
TEST(VlrExtenso, StartsAtZeroInRealsUpperCase)
{
    TVlrExtenso extenso;
    EXPECT_EQ(extenso.Valor(), 0.0);
    EXPECT_EQ(extenso.MoedaNoSingular(), "Real");
    EXPECT_EQ(extenso.MoedaNoPlural(), "Reais");
    EXPECT_EQ(extenso.TipoDoTexto(), ttMaiuscula);
    EXPECT_EQ(extenso.Texto(), "ZERO REAIS");
}

// Each setter is followed directly by a read, which shows that the text is rebuilt without setting
// the amount again. Upper and lower case must also reach the accented letters of the currency
// name.
TEST(VlrExtenso, CurrencyNamesAndLetterCase)
{
    TVlrExtenso extenso;
    extenso.setMoedaNoSingular(QStringLiteral("Dólar"));
    extenso.setMoedaNoPlural(QStringLiteral("Dólares"));
    EXPECT_EQ(extenso.Texto(), QStringLiteral("ZERO DÓLARES"));
    extenso.setValor(1);
    EXPECT_EQ(extenso.Texto(), QStringLiteral("UM DÓLAR "));
    extenso.setValor(0.01);
    EXPECT_EQ(extenso.Texto(), QStringLiteral("UM CENTAVO DE DÓLAR"));
    extenso.setValor(10000000);
    EXPECT_EQ(extenso.Texto(), QStringLiteral("DEZ MILHOES DE DÓLARES "));

    extenso.setTipoDoTexto(ttMinuscula);
    EXPECT_EQ(extenso.Texto(), QStringLiteral("dez milhoes de dólares "));
    extenso.setValor(1.01);
    EXPECT_EQ(extenso.Texto(), QStringLiteral("um dólar e um centavo"));

    // A name that differs only in letter case is ignored.
    extenso.setMoedaNoSingular(QStringLiteral("DÓLAR"));
    // The first spelling stays, and the comparison must treat Ó and ó as equal too.
    EXPECT_EQ(extenso.MoedaNoSingular(), QStringLiteral("Dólar"));
}

TEST(VlrExtenso, NegativeAmountIsRefusedAndKeepsTheText)
{
    TVlrExtenso extenso;
    extenso.setValor(5);
    try {
        extenso.setValor(-0.01);
        // Reached only when setValor returns normally; without it the test would pass with no
        // exception thrown.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "o Valor Deve ser maior ou igual a 0.00");
    }
    EXPECT_EQ(extenso.Valor(), 5.0);
    EXPECT_EQ(extenso.Texto(), "CINCO REAIS ");
}

// 999999999999.999 is below 1e12 but rounds to 1000000000000.00 at two decimals, so the limit
// applies to the rounded amount; 999999999999.99 is still accepted. NaN compares false with any
// bound, so a simple range check could let it through.
TEST(VlrExtenso, AmountsWithoutWordsAreRefused)
{
    TVlrExtenso extenso;
    extenso.setValor(5);
    for (double valor : {999999999999.999, 1e12, 1e15, std::numeric_limits<double>::infinity(), std::nan("")}) {
        SCOPED_TRACE(valor);
        EXPECT_THROW(extenso.setValor(valor), Exception);
        EXPECT_EQ(extenso.Valor(), 5.0);
        EXPECT_EQ(extenso.Texto(), "CINCO REAIS ");
    }
}

TEST(VlrExtenso, AssociatedLabelReceivesTheText)
{
    TVlrExtenso extenso;
    extenso.setValor(2);
    // Any object with a "text" property (a label on the forms).
    auto* label = new QObject;
    // Reads through the pointer on each call, so it must not be used once the label is deleted.
    const auto texto = [label] { return label->property("text").toString(); };
    // Linking alone already writes the current text, without waiting for the next change.
    extenso.setLabelAssociado(label);
    EXPECT_EQ(texto(), "DOIS REAIS ");
    extenso.setValor(3);
    EXPECT_EQ(texto(), "TRES REAIS ");
    extenso.setTipoDoTexto(ttMinuscula);
    EXPECT_EQ(texto(), "tres reais ");
    extenso.setMoedaNoPlural(QStringLiteral("Pesos"));
    EXPECT_EQ(texto(), "tres pesos ");

    delete label;
    // Deleting the label must clear the link; otherwise the setValor below would write to a
    // destroyed object.
    EXPECT_EQ(extenso.LabelAssociado(), nullptr);
    extenso.setValor(4);
    EXPECT_EQ(extenso.Texto(), "quatro pesos ");
}

}  // namespace teste_core_texto_extenso_test
