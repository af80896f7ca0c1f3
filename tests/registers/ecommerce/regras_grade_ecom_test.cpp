// The texts of the store tables' cells: which marks read as set, and the
// numbers typed with either separator.
#include "registers/ecommerce/regras_grade_ecom.h"

#include <gtest/gtest.h>

namespace teste_registers_ecommerce_regras_grade_ecom_test {

using namespace Qt::Literals::StringLiterals;

TEST(RegrasGradeEcom, Marcas)
{
    // Case and leading blanks don't matter, and a longer word such as " Sim" still counts as set.
    for (const char* marcado : {"s", "S", "t", "y", "*", " Sim"})
        EXPECT_TRUE(gradeEcom::Marcado(QString::fromUtf8(marcado))) << marcado;
    // A digit 1 is not a mark, and blank text reads as unset.
    for (const char* desmarcado : {"", " ", "N", "n", "x", "1"})
        EXPECT_FALSE(gradeEcom::Marcado(QString::fromUtf8(desmarcado))) << desmarcado;
}

TEST(RegrasGradeEcom, Numeros)
{
    struct Caso {
        const char* texto;
        // Empty when the text is refused, which keeps it distinct from a typed zero.
        std::optional<double> valor;
    };
    // The last separator is the decimal one and earlier ones are dropped, so "1.234.567" gives
    // 1234.567; exponents and a lone comma are refused.
    const Caso casos[] = {{"1.234,5", 1234.5}, {"1234.5", 1234.5}, {"1.234.567", 1234.567}, {" 42 ", 42},
                          {"-3,25", -3.25},    {"12a", {}},        {"", {}},               {"1e5", {}},
                          {",", {}}};
    for (const Caso& c : casos)
        EXPECT_EQ(gradeEcom::LeNumero(QString::fromUtf8(c.texto)), c.valor) << c.texto;
    EXPECT_EQ(gradeEcom::FormataPreco(1234.5), u"1234,50"_s);
}

}  // namespace teste_registers_ecommerce_regras_grade_ecom_test
