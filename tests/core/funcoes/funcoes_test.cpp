#include "core/funcoes/funcoes.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_core_funcoes_funcoes_test {

using ::testing::ElementsAre;

namespace {

struct CasoArredondamento {
    int casas;
    double valor;
    double esperado;
};

// The expected values are the nearest doubles of the decimal results, so an
// exact comparison catches a wrong last digit.
void conferirTabela(const char* rotina, double (*f)(int, double), std::initializer_list<CasoArredondamento> casos)
{
    for (const CasoArredondamento& c : casos) {
        SCOPED_TRACE(testing::Message() << rotina << "(" << c.casas << ", " << c.valor << ")");
        EXPECT_EQ(f(c.casas, c.valor), c.esperado);
    }
}

}  // namespace

TEST(TFuncoes, ArredondarRoundsHalfAwayFromZeroOnTheDecimalText)
{
    conferirTabela("Arredondar", TFuncoes::Arredondar,
                   {
                       {2, 2.675, 2.68},   // 267.49999999999997 in binary, 267.5 as text
                       {2, -2.675, -2.68},
                       {2, 1.005, 1.01},
                       {2, -1.005, -1.01},
                       {2, 0.125, 0.13},
                       {2, -0.125, -0.13},
                       {0, 0.5, 1},
                       {0, -0.5, -1},
                       {0, 2.5, 3},        // no tie to even
                       {2, 1.0049, 1},
                       {2, 2.674999, 2.67},
                       {3, 1.0005, 1.001},
                       {2, 0, 0},
                       {-1, 125, 130},
                   });
}

TEST(TFuncoes, ArredondarOfANonFiniteValueFailsLikeTheNumberConversion)
{
    EXPECT_THROW(TFuncoes::Arredondar(2, std::numeric_limits<double>::infinity()), EMovanta);
    EXPECT_THROW(TFuncoes::Arredondar(400, 1e300), EMovanta);
}

TEST(TFuncoes, ArredondarABNTRoundsAnExactHalfToTheEvenDigit)
{
    struct Caso {
        int casas;
        double valor;
        double tolerancia;
        double esperado;
    };
    const Caso casos[] = {
        {2, 2.345, 0.0001, 2.34},      // kept digit even, nothing beyond the 5
        {2, 2.355, 0.0001, 2.36},      // kept digit odd
        {2, 2.3451, 0.0001, 2.35},     // something beyond the 5
        {2, 2.346, 0.0001, 2.35},
        {2, 2.344, 0.0001, 2.34},
        {2, -2.345, 0.0001, -2.34},    // the magnitude is rounded, the sign kept
        {2, -2.355, 0.0001, -2.36},
        {2, 0.125, 0.0001, 0.12},
        {2, -0.125, 0.0001, -0.12},
        {2, 0.135, 0.0001, 0.14},
        {2, 1.005, 0.0001, 1.0},
        {2, 2.675, 0.0001, 2.68},
        {2, -2.675, 0.0001, -2.68},
        {2, 12.345, 0.0001, 12.34},    // tens kept apart from the rounded part
        {2, 1234.565, 0.0001, 1234.56},
        {-2, 2.345, 0.0001, 2.34},     // the absolute value of Casas
        {2, 2.34500001, 0.0001, 2.34}, // beyond the 50 within the tolerance
        {2, 2.34500001, 0.000001, 2.35},
        {0, 2.5, 0.0001, 2},
        {0, 3.5, 0.0001, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "ArredondarABNT(" << c.casas << ", " << c.valor << ", " << c.tolerancia << ")");
        EXPECT_EQ(TFuncoes::ArredondarABNT(static_cast<int8_t>(c.casas), c.valor, c.tolerancia), c.esperado);
    }
}

TEST(TFuncoes, ArredondarPotenciaAddsHalfTheStepWithTheSignOfTheValue)
{
    EXPECT_EQ(static_cast<double>(TFuncoes::ArredondarPotencia(-2, 0.125L)), 0.13);
    EXPECT_EQ(static_cast<double>(TFuncoes::ArredondarPotencia(-2, -0.125L)), -0.13);
    EXPECT_EQ(static_cast<double>(TFuncoes::ArredondarPotencia(1, 125)), 130);
    EXPECT_EQ(static_cast<double>(TFuncoes::ArredondarPotencia(1, -125)), -130);
    EXPECT_EQ(static_cast<double>(TFuncoes::ArredondarPotencia(2, 49)), 0);
    // On the binary value: 2.675 lies just below its half.
    EXPECT_EQ(static_cast<double>(TFuncoes::ArredondarPotencia(-2, 2.675)), 2.67);
}

TEST(TFuncoes, TruncarDecimaisCutsTheDecimalTextWithoutRounding)
{
    conferirTabela("TruncarDecimais", TFuncoes::TruncarDecimais,
                   {
                       {2, 2.679, 2.67},
                       {2, -2.679, -2.67},
                       {2, 0.29, 0.29},      // 0.28999999999999998 in binary
                       {2, 1.15, 1.15},
                       {3, 2.675, 2.675},
                       {0, 2.9, 2},
                       {0, -2.9, -2},
                       {4, 1.5, 1.5},
                       {2, 1e-7, 0},         // no exponent in the text
                       {2, 1.5e20, 1.5e20},
                       // 15 significant digits, the exact tie rounded away from zero
                       {0, 123456789012344.5, 123456789012345},
                   });
}

TEST(TFuncoes, CalcularPercentualTruncatesToCents)
{
    EXPECT_EQ(TFuncoes::CalcularPercentual(10, 33.333), 3.33);
    EXPECT_EQ(TFuncoes::CalcularPercentual(200, 1.15), 2.3);
    EXPECT_EQ(TFuncoes::CalcularPercentual(19.99, 50), 9.99);
    EXPECT_EQ(TFuncoes::CalcularPercentual(-10, 33.333), -3.33);
}

TEST(TFuncoes, DividirAndCompararValores)
{
    EXPECT_EQ(TFuncoes::Dividir(10, 4), 2.5);
    EXPECT_EQ(TFuncoes::Dividir(10, 0), 0);
    EXPECT_EQ(TFuncoes::Dividir(1e308, 1e-308), 0);

    EXPECT_TRUE(TFuncoes::CompararValores(0, 1.0, 1.0009, 0));
    EXPECT_FALSE(TFuncoes::CompararValores(0, 1.0, 1.002, 0));
    EXPECT_TRUE(TFuncoes::CompararValores(1, 1.002, 1.0, 0));
    EXPECT_FALSE(TFuncoes::CompararValores(1, 1.0009, 1.0, 0));
    EXPECT_TRUE(TFuncoes::CompararValores(2, 1.0, 1.5, 0.1));
    EXPECT_FALSE(TFuncoes::CompararValores(2, 1.0, 1.05, 0.1));
    EXPECT_FALSE(TFuncoes::CompararValores(3, 1.0, 2.0, 0));

    EXPECT_EQ(TFuncoes::IIf(true, 1, QStringLiteral("x")), QVariant(1));
    EXPECT_EQ(TFuncoes::IIf(false, 1, QStringLiteral("x")), QVariant(QStringLiteral("x")));
    EXPECT_EQ(TFuncoes::BoolParaInteiro(true), 1);
    EXPECT_FALSE(TFuncoes::InteiroParaBool(0));
    EXPECT_FALSE(TFuncoes::InteiroParaBool(-1));
    EXPECT_TRUE(TFuncoes::InteiroParaBool(2));
}

TEST(TFuncoes, PaddingAndAlignmentCutAndFill)
{
    EXPECT_EQ(TFuncoes::Espacos(3), QStringLiteral("   "));
    EXPECT_EQ(TFuncoes::Espacos(-1), QString());
    EXPECT_EQ(TFuncoes::AlinharDireita(QStringLiteral("ab"), 4), QStringLiteral("  ab"));
    EXPECT_EQ(TFuncoes::AlinharDireita(QStringLiteral("abcdef"), 4), QStringLiteral("cdef"));
    EXPECT_EQ(TFuncoes::AlinharEsquerda(QStringLiteral("  ab  cd"), 5), QStringLiteral("ab   "));
    EXPECT_EQ(TFuncoes::AlinharEsquerda(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(TFuncoes::PreencherZerosEsquerda(QStringLiteral(" 12 "), 6), QStringLiteral("000012"));
    EXPECT_EQ(TFuncoes::PreencherZerosEsquerda(QStringLiteral("1234567"), 6), QStringLiteral("234567"));
    EXPECT_EQ(TFuncoes::PreencherZerosEsquerda(QStringLiteral("AB"), 4), QStringLiteral("00AB"));
    EXPECT_EQ(TFuncoes::PreencherZerosEsquerda(QString(), 3), QStringLiteral("000"));
}

TEST(TFuncoes, SearchAndReplace)
{
    EXPECT_EQ(TFuncoes::SomenteNumeros(QStringLiteral("12.345-6a7")), QStringLiteral("1234567"));
    EXPECT_FALSE(TFuncoes::ContemTexto(QString(), QStringLiteral("abc")));
    EXPECT_TRUE(TFuncoes::ContemTexto(QStringLiteral("bc"), QStringLiteral("abc")));
    EXPECT_FALSE(TFuncoes::ContemTexto(QStringLiteral("BC"), QStringLiteral("abc")));
    EXPECT_TRUE(TFuncoes::ContemTrecho(QString(), QStringLiteral("abc")));
    EXPECT_FALSE(TFuncoes::ContemTrecho(QString(), QString()));

    EXPECT_EQ(TFuncoes::SubstituirTexto(QStringLiteral("a;b;c"), QStringLiteral(";"), QStringLiteral(", ")),
              QStringLiteral("a, b, c"));
    // A replacement holding the searched text is applied once, not forever.
    EXPECT_EQ(TFuncoes::SubstituirTexto(QStringLiteral("a.b"), QStringLiteral("."), QStringLiteral("..")),
              QStringLiteral("a..b"));
    EXPECT_EQ(TFuncoes::SubstituirTexto(QStringLiteral("abc"), QStringLiteral("b"), QStringLiteral("xyz"), true),
              QStringLiteral("axyz"));
    EXPECT_EQ(TFuncoes::SubstituirTexto(QStringLiteral("abc"), QStringLiteral("b"), QString(), true),
              QStringLiteral("a c"));
    EXPECT_EQ(TFuncoes::SubstituirTexto(QStringLiteral("abab"), QStringLiteral("b"), QString(), true),
              QStringLiteral("aa "));
    EXPECT_EQ(TFuncoes::RemoverEspacosDuplos(QStringLiteral("  a   b  c ")), QStringLiteral("a b c"));
}

TEST(TFuncoes, AccentsAndSigns)
{
    EXPECT_EQ(TFuncoes::TrocarAcentos(QStringLiteral(u"ÚNICO"), false), QStringLiteral("UNICO"));
    EXPECT_EQ(TFuncoes::TrocarAcentos(QStringLiteral(u"Ação\rPêssego & ½"), false),
              QStringLiteral(u"Acao \\ Pessego & ½"));
    EXPECT_EQ(TFuncoes::TrocarAcentos(QStringLiteral(u"Ação & ½ º"), true), QStringLiteral("Acao   "));
    EXPECT_EQ(TFuncoes::RemoverAcentos(QStringLiteral(u"  Ÿvá & Cia; 1º € ")), QStringLiteral("Yva  Cia 1 C"));
    EXPECT_EQ(TFuncoes::RemoverAcentos(QStringLiteral(u"ÀÉÎÕÜçñ`~")), QStringLiteral("AEIOUcn"));
    EXPECT_TRUE(TFuncoes::ContemCaracterEspecial(QStringLiteral("A & B")));
    EXPECT_TRUE(TFuncoes::ContemCaracterEspecial(QStringLiteral(u"Ação")));
    EXPECT_FALSE(TFuncoes::ContemCaracterEspecial(QStringLiteral("Acao")));
}

TEST(TFuncoes, NormalizarTextoRepairsWronglyDecodedText)
{
    EXPECT_EQ(TFuncoes::NormalizarTexto(QStringLiteral(u"Rua São João, nº 1ª")), QStringLiteral("Rua Sao Joao, n 1"));
    // UTF-8 read as Windows-1252.
    EXPECT_EQ(TFuncoes::NormalizarTexto(QStringLiteral(u"CafÃ© e pÃ£o")), QStringLiteral("Cafe e pao"));
    EXPECT_EQ(TFuncoes::NormalizarTexto(QStringLiteral(u"OrÃ§amento")), QStringLiteral("Oraamento"));
    // Code page 850 read as Windows-1252: "usu" + the byte of "á" + "rio".
    EXPECT_EQ(TFuncoes::NormalizarTexto(QStringLiteral(u"usu\u00A0rio P\u201Cr"))
                  , QStringLiteral("usuario Por"));
    EXPECT_EQ(TFuncoes::NormalizarTexto(QStringLiteral(u"a$b#c@d")), QStringLiteral("a b c d"));
}

TEST(TFuncoes, VerificarCaracteresInvalidosNamesEachOnceInOrder)
{
    DialogosRoteirizados dialogos;
    EXPECT_TRUE(TFuncoes::VerificarCaracteresInvalidos(QStringLiteral("a<b>c<")));
    EXPECT_FALSE(TFuncoes::VerificarCaracteresInvalidos(QStringLiteral("abc")));
    EXPECT_TRUE(TFuncoes::VerificarCaracteresInvalidos(QStringLiteral("a|b\tc'")));
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(DialogosRoteirizados::Mensagem{TipoMensagem::Alerta,
                                                           QStringLiteral(u"O caractere \"<\", \">\" é inválido, favor remover.")},
                            DialogosRoteirizados::Mensagem{TipoMensagem::Alerta,
                                                           QStringLiteral(u"O caractere \"|\", \"\t\", \"'\" é inválido, favor remover.")}));
}

TEST(TFuncoes, GerarTextoAleatorioDrawsFromTheAlphabetOfTheKind)
{
    const QString digitos = TFuncoes::GerarTextoAleatorio(50, 4);
    EXPECT_EQ(digitos.size(), 50);
    EXPECT_TRUE(TFuncoes::ValidarNumerico(digitos));
    const QString minusculas = TFuncoes::GerarTextoAleatorio(50, 6);
    EXPECT_EQ(minusculas, minusculas.toLower());
    EXPECT_TRUE(TFuncoes::ValidarAlfanumerico(minusculas, false));
    EXPECT_EQ(TFuncoes::GerarTextoAleatorio(5, 7), QString());
}

TEST(TFuncoes, FormatarCPFCNPJ)
{
    EXPECT_EQ(TFuncoes::FormatarCPFCNPJ(QStringLiteral("12345678909")), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(TFuncoes::FormatarCPFCNPJ(QStringLiteral("11222333000181")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(TFuncoes::FormatarCPFCNPJ(QStringLiteral("123")), QStringLiteral("123.___.___-__"));
}

TEST(TFuncoes, ValidarCodigoBarras)
{
    const struct {
        const char* codigo;
        bool valido;
    } casos[] = {
        {"7891234567895", true},    // EAN-13
        {"7891234567894", false},   // wrong check digit
        {"4006381333931", true},    // EAN-13
        {"96385074", true},         // EAN-8
        {"96385075", false},
        {"036000291452", true},     // UPC-A
        {"036000291453", false},
        {"17891234567892", true},   // GTIN-14
        {"17891234567893", false},
        {"1234567890", false},      // 10 digits
        {"789123456789A", false},
        {"", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(TFuncoes::ValidarCodigoBarras(QString::fromLatin1(c.codigo)), c.valido);
    }
    EXPECT_TRUE(TFuncoes::CodigoBarrasNacional(QStringLiteral(" 7901234567890")));
    EXPECT_FALSE(TFuncoes::CodigoBarrasNacional(QStringLiteral("7881234567890")));
}

TEST(TFuncoes, ValidarPrefixoGTIN)
{
    const struct {
        const char* codigo;
        bool valido;
    } casos[] = {
        {"7891234567895", true},    // 789, GS1 Brasil
        {"12345670", true},         // EAN-8: prefix 123 from positions 7-9 of the padded code
        {"0000012345678", false},   // five leading zeros
        {"1401234567893", false},   // 140 lies in no range
        {"1234567890", false},      // 10 digits
        {"0001234567890", true},    // internal numbering
        {"9912345678901", true},    // restricted
        {"3801234567890", true},    // a single-prefix row
        {"3811234567890", false},   // the gap after it
        {"4741234567890", true},    // one of the rows 474 to 489
        {"9780123456789", true},    // Bookland
        {"9201234567890", false},   // 920 lies in no range
        {"036000291452", true},     // UPC-A: prefix 003
        {"78912345678A5", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(TFuncoes::ValidarPrefixoGTIN(QString::fromLatin1(c.codigo)), c.valido);
    }
}

TEST(TFuncoes, ValidarEmail)
{
    const struct {
        const char16_t* email;
        bool valido;
    } casos[] = {
        {u"a@b.com", true},
        {u"@b.com", false},                 // no local part
        {u"a@b.c", false},                  // domain part of three characters
        {u"a@bcde.f", false},               // its only dot is second-to-last
        {u"a@bcd.ef", true},
        {u"a@b@c.com", false},              // a second at-sign
        {u"jo\u00E3o@b.com", false},        // accented local part
        {u"nome.sobrenome+x_1@empresa.com.br", true},
        {u"semarroba.com", false},
        {u"a b@c.com", false},
    };
    for (const auto& c : casos) {
        const QString email = QString::fromUtf16(c.email);
        SCOPED_TRACE(email.toStdString());
        EXPECT_EQ(TFuncoes::ValidarEmail(email), c.valido);
    }
}

TEST(TFuncoes, ConsumerMailDomains)
{
    EXPECT_TRUE(TFuncoes::EmailContaMicrosoft(QStringLiteral("ana@hotmail.com")));
    EXPECT_TRUE(TFuncoes::EmailContaMicrosoft(QStringLiteral("ana@outlook.com.br")));
    EXPECT_TRUE(TFuncoes::EmailContaMicrosoft(QStringLiteral("ana@live.com")));
    EXPECT_FALSE(TFuncoes::EmailContaMicrosoft(QStringLiteral("ana@gmail.com")));
    EXPECT_FALSE(TFuncoes::EmailContaMicrosoft(QStringLiteral("hotmail")));
    EXPECT_TRUE(TFuncoes::EmailContaGoogle(QStringLiteral("ana@gmail.com")));
    EXPECT_FALSE(TFuncoes::EmailContaGoogle(QStringLiteral("ana@empresa.com")));
    EXPECT_TRUE(TFuncoes::ServidorMicrosoft(QStringLiteral("smtp-mail.outlook.com")));
    EXPECT_FALSE(TFuncoes::ServidorMicrosoft(QStringLiteral("smtp.gmail.com")));
}

TEST(TFuncoes, CharacterClassChecks)
{
    EXPECT_TRUE(TFuncoes::ValidarNumerico(QString()));
    EXPECT_FALSE(TFuncoes::ValidarNumerico(QStringLiteral("12a")));
    EXPECT_TRUE(TFuncoes::ValidarAlfanumerico(QStringLiteral("abc123"), false));
    EXPECT_FALSE(TFuncoes::ValidarAlfanumerico(QStringLiteral("ab-12"), false));
    EXPECT_TRUE(TFuncoes::ValidarAlfanumerico(QStringLiteral("ab-12"), true));
    EXPECT_FALSE(TFuncoes::ValidarAlfanumerico(QStringLiteral("ab 12"), true));
    EXPECT_FALSE(TFuncoes::ValidarAlfanumerico(QStringLiteral(u"açao"), false));
    EXPECT_TRUE(TFuncoes::ValidarCaracteresEmail(QStringLiteral("A-z.0+9_")));
    EXPECT_FALSE(TFuncoes::ValidarCaracteresEmail(QStringLiteral("a,b")));
}

TEST(TFuncoes, ValidarSequenciaRepetida)
{
    EXPECT_FALSE(TFuncoes::ValidarSequenciaRepetida(QStringLiteral("4567"), QString(), 4));
    EXPECT_TRUE(TFuncoes::ValidarSequenciaRepetida(QStringLiteral("1234"), QString(), 8));  // 00001234
    EXPECT_FALSE(TFuncoes::ValidarSequenciaRepetida(QStringLiteral("11111111"), QString(), 8));
    EXPECT_FALSE(TFuncoes::ValidarSequenciaRepetida(QStringLiteral("12345678"), QString(), 8));
    EXPECT_FALSE(TFuncoes::ValidarSequenciaRepetida(QStringLiteral("4711"), QStringLiteral("00004711"), 8));
    EXPECT_TRUE(TFuncoes::ValidarSequenciaRepetida(QStringLiteral("4711"), QStringLiteral("00004712"), 8));
}

TEST(TFuncoes, CSTComSubstituicao)
{
    EXPECT_TRUE(TFuncoes::CSTComSubstituicao(QStringLiteral("0201"), QString(), true));
    EXPECT_TRUE(TFuncoes::CSTComSubstituicao(QStringLiteral("500"), QString(), true));
    EXPECT_FALSE(TFuncoes::CSTComSubstituicao(QStringLiteral("102"), QStringLiteral("060"), true));
    EXPECT_TRUE(TFuncoes::CSTComSubstituicao(QString(), QStringLiteral("060"), false));
    EXPECT_TRUE(TFuncoes::CSTComSubstituicao(QString(), QStringLiteral("10"), false));
    EXPECT_FALSE(TFuncoes::CSTComSubstituicao(QStringLiteral("0201"), QStringLiteral("000"), false));
}

TEST(TFuncoes, ValidarAreaLivreComercio)
{
    EXPECT_TRUE(TFuncoes::ValidarAreaLivreComercio(QStringLiteral(u"AMAPÁ"), QStringLiteral("Santana"), false));
    EXPECT_FALSE(TFuncoes::ValidarAreaLivreComercio(QStringLiteral(u"Amapá"), QStringLiteral("Santana"), false));
    EXPECT_TRUE(TFuncoes::ValidarAreaLivreComercio(QStringLiteral("ap"), QStringLiteral("1600303"), false));
    EXPECT_FALSE(TFuncoes::ValidarAreaLivreComercio(QStringLiteral("AP"), QStringLiteral(u"Macapá"), false));
    EXPECT_TRUE(TFuncoes::ValidarAreaLivreComercio(QStringLiteral("AP"), QStringLiteral(u"MACAPÁ"), false));
    EXPECT_FALSE(TFuncoes::ValidarAreaLivreComercio(QStringLiteral("AP"), QStringLiteral("Oiapoque"), false));
    EXPECT_TRUE(TFuncoes::ValidarAreaLivreComercio(QStringLiteral("AP"), QStringLiteral("Oiapoque"), true));
    EXPECT_TRUE(TFuncoes::ValidarAreaLivreComercio(QStringLiteral("Rondonia"), QString(), false));
    EXPECT_TRUE(TFuncoes::ValidarAreaLivreComercio(QStringLiteral("AM"), QString(), false));
    EXPECT_FALSE(TFuncoes::ValidarAreaLivreComercio(QStringLiteral("SP"), QString(), true));
}

TEST(TFuncoes, ConverterSerieNF)
{
    const struct {
        const char* serie;
        bool paraLetra;
        const char* esperado;
    } casos[] = {
        {"1", true, "01"},   {"1", false, "01"}, {"5", false, "05"},   {"A", false, "A"},
        {"910", true, "A0"}, {"A1", false, "911"}, {"G", true, "G"},   {"1234", true, "1234"},
        {"1234", false, "1234"}, {" 007 ", false, "07"}, {"12", false, "12"}, {"100", false, "100"},
        {"970", true, "G0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.serie << " " << c.paraLetra);
        EXPECT_EQ(TFuncoes::ConverterSerieNF(QString::fromLatin1(c.serie), c.paraLetra), QString::fromLatin1(c.esperado));
    }
}

TEST(TFuncoes, CompletarData)
{
    relogio::fixar(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"05/__/____", "05/03/2024"},
        {"05/  /    ", "05/03/2024"},
        {"5/", "05/03/2024"},
        {"05/04/    ", "05/04/2024"},
        {"05/03/98  ", "05/03/1998"},
        {"05/03/24  ", "05/03/2024"},
        {"05/03/24", "05/03/2024"},
        {"05/03/50", "05/03/1950"},
        {"05/03/49", "05/03/2049"},
        {"05/03/024 ", "05/03/2024"},
        {"05/03/1998", "05/03/1998"},
        {"  /  /    ", "  /  /    "},
        {"__/__/____", "__/__/____"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TFuncoes::CompletarData(QString::fromLatin1(c.texto), 50), QString::fromLatin1(c.esperado));
    }
    try {
        TFuncoes::CompletarData(QStringLiteral("05/03/2 4 "), 50);
        ADD_FAILURE() << "a year cut short must raise";
    } catch (const EMovanta& e) {
        EXPECT_EQ(e.Message(), QStringLiteral(u"Período inválido.\r05/03/224"));
    }
    relogio::fixar(QDateTime());
}

TEST(TFuncoes, ValidarHora)
{
    QString mensagem = QStringLiteral("antes");
    EXPECT_TRUE(TFuncoes::ValidarHora(QStringLiteral("08:30"), mensagem));
    EXPECT_FALSE(TFuncoes::ValidarHora(QStringLiteral("8:30"), mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("antes"));
    EXPECT_FALSE(TFuncoes::ValidarHora(QStringLiteral("25:00"), mensagem));
    EXPECT_EQ(mensagem, QStringLiteral(u"Hora inválida"));
    mensagem.clear();
    EXPECT_FALSE(TFuncoes::ValidarHora(QStringLiteral("12:61"), mensagem));
    EXPECT_EQ(mensagem, QStringLiteral(u"Hora inválida"));
}

}  // namespace teste_core_funcoes_funcoes_test
