/*
 * Checks the text helpers: searching, replacing, cutting, filtering characters, removing accents,
 * formatting telephones and reading font styles. Replacement and telephone cases are tables run
 * through parameterized tests, where each row becomes a test with its own name. The file-character
 * check is the one that speaks to the user, so its messages are collected by scripted dialogs and
 * compared whole.
 */
#include "core/texto/rotinas_texto.h"

#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_core_texto_rotinas_texto_test {

using ::testing::ElementsAre;

namespace {

TEST(RotinasTexto, FContemTextoDiferenciaMaiusculasEVazios)
{
    EXPECT_TRUE(FContemTexto(QStringLiteral("bc"), QStringLiteral("abcd")));
    EXPECT_FALSE(FContemTexto(QStringLiteral("BC"), QStringLiteral("abcd")));
    // An empty search is found in any text that has characters, but not in an empty one.
    EXPECT_TRUE(FContemTexto(QString(), QStringLiteral("abc")));
    EXPECT_FALSE(FContemTexto(QString(), QString()));
    EXPECT_FALSE(FContemTexto(QStringLiteral("a"), QString()));
}

// One row of the replacement table: the four arguments in call order and the text they must give.
struct CasoSubstituicao {
    // Becomes the test's name, so it must be unique in the table and hold only letters, digits or
    // underscores.
    const char* nome;
    QString texto, procurado, novo;
    bool manterTamanho;
    QString esperado;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it a failure would print the raw bytes of the row.
void PrintTo(const CasoSubstituicao& c, std::ostream* os) { *os << c.nome; }

class FSubstituiTextoCasos : public ::testing::TestWithParam<CasoSubstituicao> {};

TEST_P(FSubstituiTextoCasos, Substitui)
{
    const CasoSubstituicao& c = GetParam();
    EXPECT_EQ(FSubstituiTexto(c.texto, c.procurado, c.novo, c.manterTamanho), c.esperado);
}

// With the size flag on, the new text is written over what stands there: "xyz" at the "b" of "abc"
// also covers the "c" and gives "axyz". A shorter text is filled with blanks, but just at the last
// occurrence: "a.b.c" loses its first point and has a blank for the second, "ab c". With the flag
// off the replacement repeats until nothing is found, so "aaaa" shrinks to "a".
INSTANTIATE_TEST_SUITE_P(
    Tabela, FSubstituiTextoCasos,
    ::testing::Values(
        CasoSubstituicao{"TodasAsOcorrencias", "a;b;c", ";", ", ", false, "a, b, c"},
        CasoSubstituicao{"MaiorSobrescreveMantendoTamanho", "abc", "b", "xyz", true, "axyz"},
        CasoSubstituicao{"MenorCompletaComBrancos", "abc", "b", "", true, "a c"},
        CasoSubstituicao{"SoAUltimaMantemTamanho", "a.b.c", ".", "", true, "ab c"},
        CasoSubstituicao{"RepeteAteNaoSobrar", "aaaa", "aa", "a", false, "a"},
        CasoSubstituicao{"JuntaBrancos", "a    b  c", "  ", " ", false, "a b c"},
        CasoSubstituicao{"NadaEncontrado", "abc", "x", "y", false, "abc"},
        CasoSubstituicao{"IgualAoProcurado", "abab", "ab", "ab", true, "abab"},
        CasoSubstituicao{"ProcuradoVazio", "abc", "", "x", false, "abc"},
        // Novo holding Procurado: each original occurrence once, no endless loop.
        CasoSubstituicao{"NovoContemProcurado", "a-b-c", "-", "--", false, "a--b--c"},
        CasoSubstituicao{"NovoContemProcuradoMantendoTamanho", "xay", "a", "aa", true, "xaa"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(RotinasTexto, PartesDoTexto)
{
    EXPECT_EQ(FEsquerda(QStringLiteral("abc"), 2), QStringLiteral("ab"));
    // Counts outside the text do not fail: a negative one gives nothing and one that is too large
    // gives the whole text.
    EXPECT_EQ(FEsquerda(QStringLiteral("abc"), -1), QString());
    EXPECT_EQ(FDireita(QStringLiteral("abc"), 5), QStringLiteral("abc"));
    EXPECT_EQ(FDireita(QStringLiteral("abc"), 2), QStringLiteral("bc"));
    EXPECT_EQ(FDireita(QStringLiteral("abc"), 0), QString());
    EXPECT_EQ(FDireitaTexto(QStringLiteral("abc"), 1), QStringLiteral("c"));
}

TEST(RotinasTexto, FiltrosDeDigitosELetras)
{
    EXPECT_EQ(FSomenteNumeros(QStringLiteral("(11) 9876-5432")), QStringLiteral("1198765432"));
    EXPECT_EQ(FSomenteDigitos(QStringLiteral(" 12.345-6 ")), QStringLiteral("123456"));
    // Only digits: letters a to i and the grave accent are not digits.
    EXPECT_EQ(FFiltraDigitos(QStringLiteral("12-ab`i9")), QStringLiteral("129"));
    // The first two are Arabic-Indic digits, which Unicode also classes as digits; just 0 to 9 may
    // pass.
    EXPECT_EQ(FSomenteNumeros(QStringLiteral("١٢3")), QStringLiteral("3"));
    // The decimal comma stays and the thousands point goes, which leaves a text that still reads
    // as the same number.
    EXPECT_EQ(FRetiraNaoNumericos(QStringLiteral(" 1.234,56 ")), QStringLiteral("1234,56"));
    // Accented letters are dropped, not turned into plain ones: both "ç" and "ã" vanish.
    EXPECT_EQ(FSomenteLetras(QStringLiteral("Ação 12 Zz")), QStringLiteral("AoZz"));
}

TEST(RotinasTexto, FNumericoEFVazio)
{
    // Empty text counts as numeric, so a caller that needs a value must test for it separately.
    EXPECT_TRUE(FNumerico(QString()));
    EXPECT_TRUE(FNumerico(QStringLiteral("0123")));
    EXPECT_FALSE(FNumerico(QStringLiteral("12a")));
    EXPECT_FALSE(FNumerico(QStringLiteral(" 12")));
    EXPECT_TRUE(FVazio(QStringLiteral(" \t ")));
    EXPECT_FALSE(FVazio(QStringLiteral(" x ")));
}

TEST(RotinasTexto, FRemoveAcentosTrocaLetrasERetiraSinais)
{
    EXPECT_EQ(FRemoveAcentos(QStringLiteral("Ação+Preço"), false), QStringLiteral("Acao+Preco"));
    // The flag decides the fate of the dollar sign: false removes it, true keeps it. The next case
    // also shows the outer blanks going when the flag is true.
    EXPECT_EQ(FRemoveAcentos(QStringLiteral("R$ 10,00"), false), QStringLiteral("R 10,00"));
    EXPECT_EQ(FRemoveAcentos(QStringLiteral(" R$ 10,00 "), true), QStringLiteral("R$ 10,00"));
    EXPECT_EQ(FRemoveAcentos(QStringLiteral("ÝŸÑýÿñ ÀÉÎÕÜÇ"), false), QStringLiteral("YYNyyn AEIOUC"));
    // Every sign between the letters must go, as must the soft hyphen added at the end, which is
    // normally invisible on screen.
    EXPECT_EQ(FRemoveAcentos(QStringLiteral("a<b>&c;\"d'e°f|g?h`i~j") + QChar(0x00AD), false),
              QStringLiteral("abcdefghij"));
    EXPECT_EQ(FRemoveAcentos(QStringLiteral("a-b/c.d:e"), false), QStringLiteral("a-b/c.d:e"));
}

TEST(RotinasTexto, FPrimeirasMaiusculasEmCadaPalavra)
{
    // Outer blanks go, inner runs shrink to one blank, and the rest of each word is lowered.
    EXPECT_EQ(FPrimeirasMaiusculas(QStringLiteral("  joão   da SILVA ")), QStringLiteral("João Da Silva"));
    EXPECT_EQ(FPrimeirasMaiusculas(QStringLiteral("ÉDEN")), QStringLiteral("Éden"));
    EXPECT_EQ(FPrimeirasMaiusculas(QString()), QString());
}

struct CasoTelefone {
    const char* digitado;
    const char* esperado;
};
void PrintTo(const CasoTelefone& c, std::ostream* os) { *os << c.digitado; }

class FFormataTelefoneCasos : public ::testing::TestWithParam<CasoTelefone> {};

TEST_P(FFormataTelefoneCasos, Formata)
{
    EXPECT_EQ(FFormataTelefone(QString::fromUtf8(GetParam().digitado)),
              QString::fromUtf8(GetParam().esperado));
}

// The number of digits picks the layout: 8 and 9 are local, 10 and 11 start with a two-digit area
// code. With 12 digits the leading zero is dropped; with 13 the first three stay in front of the
// area code. 08001234567 also has 11 digits but must not be split, and a number that is too short
// comes back as typed.
INSTANTIATE_TEST_SUITE_P(
    Tabela, FFormataTelefoneCasos,
    ::testing::Values(CasoTelefone{"98765432", "9876-5432"}, CasoTelefone{"987654321", "98765-4321"},
                      CasoTelefone{"1134567890", "(11)3456-7890"},
                      CasoTelefone{"11987654321", "(11)98765-4321"},
                      CasoTelefone{"(11) 98765-4321", "(11)98765-4321"},
                      CasoTelefone{"011987654321", "(11)98765-4321"},
                      CasoTelefone{"0211198765432", "021(11)9876-5432"},
                      CasoTelefone{"08001234567", "08001234567"}, CasoTelefone{"123", "123"}),
    [](const auto& info) {
        // Two rows hold the same digits, 11987654321, with and without separators, so the index is
        // needed to keep the names unique. The separators are left out because test names may not
        // contain them.
        std::string nome = "Telefone" + std::to_string(info.index) + "_";
        for (char c : std::string(info.param.digitado))
            if (c >= '0' && c <= '9')
                nome += c;
        return nome;
    });

TEST(RotinasTexto, FCodigoCaractereEmWin1252)
{
    EXPECT_EQ(FCodigoCaractere(QStringLiteral("A")), 65);
    // Just the first character counts.
    EXPECT_EQ(FCodigoCaractere(QStringLiteral("ção")), 0xE7);
    // The euro sign is 0x80 in Windows-1252 but U+20AC in Unicode, so returning the Unicode value
    // would fail here.
    EXPECT_EQ(FCodigoCaractere(QStringLiteral("€")), 0x80);
    EXPECT_EQ(FCodigoCaractere(QString()), 0);
}

TEST(RotinasTexto, FBloqueiaSinalMenos)
{
    // A refused character becomes the null character; others come back unchanged.
    EXPECT_EQ(FBloqueiaSinalMenos(QLatin1Char('-')), QChar(0));
    EXPECT_EQ(FBloqueiaSinalMenos(QLatin1Char('5')), QLatin1Char('5'));
}

TEST(RotinasTexto, FValidaCaracteresArquivoNomeiaCadaCaractereUmaVez)
{
    DialogosRoteirizados dialogos;
    // True means that invalid characters were found and the user was told. The "<" occurs twice
    // but is named once, in order of first appearance.
    EXPECT_TRUE(FValidaCaracteresArquivo(QStringLiteral("a|b<c|d<"), QStringLiteral("Descrição")));
    EXPECT_TRUE(FValidaCaracteresArquivo(QStringLiteral("x'y"), QStringLiteral("Obs")));
    EXPECT_FALSE(FValidaCaracteresArquivo(QStringLiteral("Texto limpo & certo"), QStringLiteral("Obs")));
    // The plural and singular messages differ in more than the noun, down to the place of the line
    // break and a final blank. The accepted text adds no third message.
    EXPECT_THAT(
        dialogos.mensagens(),
        ElementsAre(
            DialogosRoteirizados::Mensagem{
                TipoMensagem::Alerta,
                QStringLiteral("No campo \"Descrição\" os caracteres \"|\", \"<\" são considerados "
                               "inválidos para a geração de arquivos \rXML, como a NF-e e a "
                               "integração OFF-Line, por isso devem ser removidos.")},
            DialogosRoteirizados::Mensagem{
                TipoMensagem::Alerta,
                QStringLiteral("No campo \"Obs\" o caractere \"'\" é considerado inválido para a "
                               "geração de arquivos\rXML, como a NF-e e a integração OFF-Line, por "
                               "isso deve ser removido. ")}));
    // Each character stands raw between quotes, so a quote itself shows as three in a row.
    EXPECT_EQ(FCaracteresInvalidosArquivo(QStringLiteral("\t\"a\v>")),
              QStringLiteral("\"\t\", \"\"\", \"\v\", \">\""));
}

TEST(RotinasTexto, FEstiloFonteLeOConjunto)
{
    EXPECT_EQ(FEstiloFonte(QStringLiteral("[fsBold,fsItalic]")),
              TFontStyles(TFontStyle::fsBold) | TFontStyle::fsItalic);
    EXPECT_EQ(FEstiloFonte(QStringLiteral("fsBold")), TFontStyles(TFontStyle::fsBold));
    // An unknown name is skipped and the names after it are still read.
    EXPECT_EQ(FEstiloFonte(QStringLiteral("[fsUnderline,fsNada,fsStrikeOut]")),
              TFontStyles(TFontStyle::fsUnderline) | TFontStyle::fsStrikeOut);
    EXPECT_EQ(FEstiloFonte(QStringLiteral("[]")), TFontStyles());
}

}  // namespace

}  // namespace teste_core_texto_rotinas_texto_test
