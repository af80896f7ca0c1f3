#include "shell/suporte/mascara_util.h"

#include <gtest/gtest.h>

namespace teste_shell_suporte_mascara_util_test {

namespace {

struct CasoTelefone {
    const char* digitado;
    const char* esperado;
};

class FormataTelefone : public ::testing::TestWithParam<CasoTelefone> {};

}  // namespace

TEST_P(FormataTelefone, ReescreveNaFormaDeExibicao)
{
    const CasoTelefone& caso = GetParam();
    EXPECT_EQ(TMascaraUtil::FormataTelefone(QString::fromUtf8(caso.digitado)), QString::fromUtf8(caso.esperado))
        << caso.digitado;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, FormataTelefone,
    ::testing::Values(CasoTelefone{"12345678", "1234-5678"},
                      CasoTelefone{"912345678", "91234-5678"},
                      CasoTelefone{"1123456789", "(11)2345-6789"},
                      CasoTelefone{"11987654321", "(11)98765-4321"},
                      CasoTelefone{"011987654321", "(11)98765-4321"},
                      CasoTelefone{"5511987654321", "(11)98765-4321"},
                      CasoTelefone{"08001234567", "08001234567"},
                      CasoTelefone{"0300 123 4567", "03001234567"},
                      CasoTelefone{"1023456789", "1023456789"},  // area code with a 0
                      CasoTelefone{"1234567", ""},
                      CasoTelefone{"", ""},
                      CasoTelefone{"(11) 98765-4321", "(11)98765-4321"},
                      CasoTelefone{"  (11)\t2345-6789 ", "(11)2345-6789"}));

TEST(SomenteNumeros, JuntaOsDigitosDoTextoAparado)
{
    EXPECT_EQ(TMascaraUtil::SomenteNumeros(QStringLiteral(" (11) 9876-5432 ")), QStringLiteral("1198765432"));
    EXPECT_EQ(TMascaraUtil::SomenteNumeros(QStringLiteral("sem número")), QString());
}

}  // namespace teste_shell_suporte_mascara_util_test
