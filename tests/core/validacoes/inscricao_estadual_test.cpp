#include "core/validacoes/inscricao_estadual.h"

#include <gtest/gtest.h>

namespace teste_core_validacoes_inscricao_estadual_test {

namespace {

struct CasoIE {
    const char* uf;
    const char* ie;
    bool valida;
};

void conferir(std::initializer_list<CasoIE> casos)
{
    for (const CasoIE& c : casos) {
        SCOPED_TRACE(testing::Message() << c.uf << " " << c.ie);
        EXPECT_EQ(FValidaInscricaoEstadual(QString::fromLatin1(c.ie), QString::fromLatin1(c.uf)), c.valida);
    }
}

}  // namespace

// Valid numbers are the examples the state tax offices publish for their
// check-digit rules; a changed last digit (or a changed check digit in
// the middle) makes each one invalid.
TEST(FValidaInscricaoEstadual, PublishedExamplesOfEveryState)
{
    conferir({
        {"AC", "01.004.823/001-12", true},  {"AC", "0100482300113", false}, {"AC", "0100482300102", false},
        {"AL", "240000048", true},          {"AL", "240000049", false},     {"AL", "250000048", false},
        {"AP", "030123459", true},          {"AP", "030123458", false},
        {"AM", "999999990", true},          {"AM", "999999991", false},
        {"BA", "123456-63", true},          {"BA", "12345664", false},      {"BA", "12345673", false},
        {"BA", "1000003-06", true},         {"BA", "100000307", false},     {"BA", "100000316", false},
        {"CE", "06000001-5", true},         {"CE", "060000016", false},
        {"DF", "07.300001.001-09", true},   {"DF", "0730000100108", false},
        {"ES", "999999990", true},          {"ES", "999999991", false},
        {"GO", "10.987.654-7", true},       {"GO", "109876548", false},     {"GO", "129876547", false},
        {"MA", "12000038-5", true},         {"MA", "120000386", false},     {"MA", "130000385", false},
        {"MG", "062.307.904/0081", true},   {"MG", "0623079040082", false}, {"MG", "0623079040071", false},
        {"MT", "0013000001-9", true},       {"MT", "00130000018", false},
        {"PA", "15-999999-5", true},        {"PA", "159999996", false},     {"PA", "169999995", false},
        {"PB", "06000001-5", true},         {"PB", "060000016", false},
        {"PR", "123.45678-50", true},       {"PR", "1234567851", false},    {"PR", "1234567840", false},
        {"PE", "0321418-40", true},         {"PE", "032141841", false},     {"PE", "032141830", false},
        {"PE", "18.1.001.0000004-9", true}, {"PE", "18100100000048", false},
        {"PI", "012345679", true},          {"PI", "012345678", false},
        {"RJ", "99.999.99-3", true},        {"RJ", "99999994", false},
        {"RN", "20.040.040-1", true},       {"RN", "200400402", false},
        {"RN", "20.0.040.040-0", true},     {"RN", "2000400401", false},
        {"RS", "224/3658792", true},        {"RS", "2243658793", false},
        {"RO", "101.62521-3", true},        {"RO", "101625214", false},
        {"RO", "0000000062521-3", true},    {"RO", "00000000625214", false},
        {"RR", "24006628-1", true},         {"RR", "240066282", false},     {"RR", "24001755-6", true},
        {"SC", "251.040.852", true},        {"SC", "251040853", false},
        {"SP", "110.042.490.114", true},    {"SP", "110042490115", false},  {"SP", "110042491114", false},
        {"SP", "P-01100424.3/002", true},   {"SP", "P011004244002", false},
        {"SE", "27123456-3", true},         {"SE", "271234564", false},
        {"TO", "29.01.022783-6", true},     {"TO", "29010227837", false},
    });
}

// Numbers worked out by hand from the rules, for the branches the published
// examples do not reach.
TEST(FValidaInscricaoEstadual, BranchesOfTheStateRules)
{
    conferir({
        // AP: the two ranges with their own constants.
        {"AP", "030180009", true},   // 3018000: p 9, d 1
        {"AP", "030001000", true},   // 3000100: p 5, d 0
        {"AP", "030001001", false},
        // AM: a sum of 10 or less gives 11 minus the sum.
        {"AM", "000000019", true},
        // GO: remainder 1 gives 1 only inside 10103105..10119997; 11094402 takes 0 or 1.
        {"GO", "101031051", true},
        {"GO", "101031050", false},
        {"GO", "101200030", true},
        {"GO", "110944020", true},
        {"GO", "110944021", true},
        {"GO", "110944022", false},
        {"GO", "129876548", false},
        {"GO", "309876547", false},  // starts with 30
        // MS: remainder 1 gives 0; must start with 28.
        {"MS", "280000006", true},
        {"MS", "280000090", true},
        {"MS", "270000006", false},
        // MT: 9 or 10 characters are checked with zeros in front.
        {"MT", "130000019", true},
        {"MT", "0130000019", true},
        {"MT", "130000018", false},
        // CE: shorter numbers get zeros in front.
        {"CE", "60000015", true},
        // TO: 9 digits as ES; 11 digits need 01, 02, 03 or 99 in positions 3-4.
        {"TO", "290102278", true},
        {"TO", "29040227836", false},
        {"TO", "29990227836", true},
        // RS: the first three digits may not be all zeros.
        {"RS", "0000000000", false},
    });
}

TEST(FValidaInscricaoEstadual, LengthAndCharacters)
{
    conferir({
        {"SP", "ISENTO", true},
        {"SP", "isento", false},             // not the exempt word: fails the rule
        {"SP", "", false},
        {"SP", "./-,", false},               // nothing left
        {"EX", "qualquer coisa", true},      // state outside the table
        {"sp", "123", true},                 // the code is compared exactly
        {"SC", "251 040 852", false},        // blanks are not ignored
        {"SC", "251,040.852", true},
        {"SC", "25104085", false},
        {"SC", "2510408521", false},
        {"SC", "25104085A", false},
        {"AC", "010048230011", false},
        {"RJ", "999999993", false},
        {"PR", "123456785", false},
        {"PE", "03214184", false},
        {"BA", "1234566", false},
        {"MG", "062307904008", false},
        {"MT", "00000130000019", false},
        {"SP", "11004249011", false},        // 11 digits
        {"SP", "1100424901140", true},       // what follows the 12th digit is not looked at
        {"SP", "P01100424", false},          // rural: too short
        {"SP", "p011004243", true},
        {"RO", "1016252", false},
    });
}

TEST(TRegioesUtil, RegionOfEachState)
{
    const struct {
        const char* uf;
        int regiao;
    } casos[] = {
        {"PR", 0}, {"SC", 0}, {"RS", 0}, {"MG", 1}, {"SP", 1}, {"RJ", 1}, {"ES", 1},
        {"RR", 2}, {"RO", 2}, {"AP", 2}, {"AM", 2}, {"PA", 2}, {"AC", 2}, {"TO", 2},
        {"MA", 3}, {"RN", 3}, {"CE", 3}, {"PI", 3}, {"BA", 3}, {"PB", 3}, {"PE", 3}, {"AL", 3}, {"SE", 3},
        {"MT", 4}, {"MS", 4}, {"GO", 4}, {"DF", 4},
        {"sp", 1}, {"df", 4}, {"XX", 0}, {"", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.uf);
        EXPECT_EQ(TRegioesUtil::RetornaRegiao(QString::fromLatin1(c.uf)), c.regiao);
    }
    EXPECT_TRUE(TRegioesUtil::EhNordeste(QStringLiteral("pe")));
    EXPECT_FALSE(TRegioesUtil::EhSul(QStringLiteral("XX")));
}

TEST(FValidaInscricaoEstadual, DigitValueAndCharacter)
{
    EXPECT_EQ(FValorDigito(u'7'), 7);
    EXPECT_EQ(FValorDigito(u'A'), 17);
    EXPECT_EQ(FCaractereDigito(3), QChar(u'3'));
}

}  // namespace teste_core_validacoes_inscricao_estadual_test
