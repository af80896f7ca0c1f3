#include "sales/tef/consulta_cheque_tef.h"

#include <gtest/gtest.h>

namespace teste_sales_tef_consulta_cheque_tef_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A field left untouched still goes as zeros of its width; blanks go; a
// text longer than the width is never cut.
TEST(ConsultaChequeTef, PreencheZerosAteALargura)
{
    struct Caso {
        QString texto;
        int largura;
        QString esperado;
    };
    for (const Caso& c : {Caso{u""_s, 3, u"000"_s}, Caso{u" 7 "_s, 4, u"0007"_s}, Caso{u"237"_s, 3, u"237"_s},
                          Caso{u"12345"_s, 3, u"12345"_s}})
        EXPECT_EQ(consultaChequeTef::FPreencheZeros(c.texto, c.largura), c.esperado) << c.texto.toStdString();
}

}  // namespace

}  // namespace teste_sales_tef_consulta_cheque_tef_test
