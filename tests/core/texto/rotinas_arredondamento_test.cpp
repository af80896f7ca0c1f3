// Every rounding routine of the program on the same values, side by side.
// Each keeps its own rule and stored totals depend on it: this table shows
// at a glance where they part (the binary value of 1.005 and 2.675 lies just
// below the half; 0.125 is exact).
#include "core/funcoes/funcoes.h"
#include "core/texto/arredondamento.h"

#include <gtest/gtest.h>

namespace teste_core_texto_rotinas_arredondamento_test {

namespace {

struct Linha {
    double valor;
    double arredonda;        // FArredonda: half away from zero on the decimal text
    double arredondaFormato;  // FArredondaFormato: half away from zero on the binary value
    double arredondaPar;     // FArredondaPar: half to even on the decimal text
    double arredondar;       // TFuncoes::Arredondar: as FArredonda
    double abnt;             // TFuncoes::ArredondarABNT, tolerance 0.0001
    double trunca;           // FTruncaDecimais: cut towards zero
    double truncar;          // TFuncoes::TruncarDecimais: cut towards zero
};

TEST(RotinasDeArredondamento, DuasCasasLadoALado)
{
    const Linha tabela[] = {
        {1.005, 1.01, 1.00, 1.00, 1.01, 1.00, 1.00, 1.00},
        {2.675, 2.68, 2.67, 2.68, 2.68, 2.68, 2.67, 2.67},
        {0.125, 0.13, 0.13, 0.12, 0.13, 0.12, 0.12, 0.12},
        {2.345, 2.35, 2.35, 2.34, 2.35, 2.34, 2.34, 2.34},
        {-1.005, -1.01, -1.00, -1.00, -1.01, -1.00, -1.00, -1.00},
        {-2.675, -2.68, -2.67, -2.68, -2.68, -2.68, -2.67, -2.67},
        {-0.125, -0.13, -0.13, -0.12, -0.13, -0.12, -0.12, -0.12},
        {99.999, 100.00, 100.00, 100.00, 100.00, 100.00, 99.99, 99.99},
        {1.674, 1.67, 1.67, 1.67, 1.67, 1.67, 1.67, 1.67},
    };
    for (const Linha& l : tabela) {
        SCOPED_TRACE(l.valor);
        EXPECT_DOUBLE_EQ(FArredonda(2, l.valor), l.arredonda);
        EXPECT_DOUBLE_EQ(FArredondaFormato(2, l.valor), l.arredondaFormato);
        EXPECT_DOUBLE_EQ(FArredondaPar(2, l.valor), l.arredondaPar);
        EXPECT_DOUBLE_EQ(TFuncoes::Arredondar(2, l.valor), l.arredondar);
        EXPECT_DOUBLE_EQ(TFuncoes::ArredondarABNT(2, l.valor, 0.0001), l.abnt);
        EXPECT_DOUBLE_EQ(FTruncaDecimais(2, l.valor), l.trunca);
        EXPECT_DOUBLE_EQ(TFuncoes::TruncarDecimais(2, l.valor), l.truncar);
    }
}

}  // namespace

}  // namespace teste_core_texto_rotinas_arredondamento_test
