#include "core/texto/arredondamento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace teste_core_texto_arredondamento_test {

namespace {

struct CasoArredondamento {
    const char* nome;
    int casas;
    double valor;
    double esperado;
};

void PrintTo(const CasoArredondamento& c, std::ostream* os)
{
    *os << c.nome;
}

std::string nomeCaso(const ::testing::TestParamInfo<CasoArredondamento>& info)
{
    return info.param.nome;
}

// The results must be the very doubles a typed amount gives: compare exactly.
void esperarIgual(double obtido, double esperado)
{
    EXPECT_EQ(obtido, esperado) << "obtido " << obtido;
    EXPECT_FALSE(std::signbit(obtido) && obtido == 0) << "zero negativo";
}

// Half away from zero after the binary noise of Valor x 10^Casas is removed.
class FArredondaCasos : public ::testing::TestWithParam<CasoArredondamento> {};

TEST_P(FArredondaCasos, ArredondaMetadeParaLongeDoZero)
{
    esperarIgual(FArredonda(GetParam().casas, GetParam().valor), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, FArredondaCasos,
    ::testing::Values(CasoArredondamento{"Um_005_sobe", 2, 1.005, 1.01},
                      CasoArredondamento{"Dois_675_sobe", 2, 2.675, 2.68},
                      CasoArredondamento{"Zero_125_sobe", 2, 0.125, 0.13},
                      CasoArredondamento{"Negativo_0125_desce", 2, -0.125, -0.13},
                      CasoArredondamento{"Negativo_2345_desce", 2, -2.345, -2.35},
                      CasoArredondamento{"Inteiro_2_5", 0, 2.5, 3},
                      CasoArredondamento{"Inteiro_menos_2_5", 0, -2.5, -3},
                      CasoArredondamento{"Abaixo_da_metade", 2, 1.004999, 1.0},
                      CasoArredondamento{"Tres_casas", 3, 1.0005, 1.001},
                      CasoArredondamento{"Soma_com_ruido", 2, 0.1 + 0.2, 0.3},
                      CasoArredondamento{"Negativo_pequeno_vira_zero", 2, -0.001, 0.0},
                      CasoArredondamento{"Sem_fracao", 2, 10.0, 10.0}),
    nomeCaso);

// Half to the even neighbour after the binary noise is removed.
class FArredondaParCasos : public ::testing::TestWithParam<CasoArredondamento> {};

TEST_P(FArredondaParCasos, ArredondaMetadeParaOPar)
{
    esperarIgual(FArredondaPar(GetParam().casas, GetParam().valor), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, FArredondaParCasos,
    ::testing::Values(CasoArredondamento{"Zero_125_desce_ao_par", 2, 0.125, 0.12},
                      CasoArredondamento{"Zero_135_sobe_ao_par", 2, 0.135, 0.14},
                      CasoArredondamento{"Cinquenta_005_desce", 2, 50.005, 50.00},
                      CasoArredondamento{"Cinquenta_015_sobe", 2, 50.015, 50.02},
                      CasoArredondamento{"Um_terco", 2, 100.0 / 3, 33.33},
                      CasoArredondamento{"Dois_tercos", 2, 200.0 / 3, 66.67},
                      CasoArredondamento{"Negativo_0125_ao_par", 2, -0.125, -0.12},
                      CasoArredondamento{"Inteiro_2_5", 0, 2.5, 2},
                      CasoArredondamento{"Inteiro_3_5", 0, 3.5, 4},
                      CasoArredondamento{"Inteiro_menos_3_5", 0, -3.5, -4},
                      CasoArredondamento{"Negativo_pequeno_vira_zero", 2, -0.001, 0.0}),
    nomeCaso);

// Half away from zero on the exact binary value, as the number pattern shows it.
class FArredondaFormatoCasos : public ::testing::TestWithParam<CasoArredondamento> {};

TEST_P(FArredondaFormatoCasos, ArredondaOValorBinarioExato)
{
    esperarIgual(FArredondaFormato(GetParam().casas, GetParam().valor), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, FArredondaFormatoCasos,
    ::testing::Values(CasoArredondamento{"Um_005_fica_abaixo", 2, 1.005, 1.00},
                      CasoArredondamento{"Dois_675_fica_abaixo", 2, 2.675, 2.67},
                      CasoArredondamento{"Um_015_fica_abaixo", 2, 1.015, 1.01},
                      CasoArredondamento{"Empate_exato_0125_sobe", 2, 0.125, 0.13},
                      CasoArredondamento{"Empate_exato_negativo", 2, -0.125, -0.13},
                      CasoArredondamento{"Empate_0_5_sobe", 0, 0.5, 1},
                      CasoArredondamento{"Inteiro_2_5", 0, 2.5, 3},
                      CasoArredondamento{"Inteiro_menos_2_5", 0, -2.5, -3},
                      CasoArredondamento{"Negativo_2345", 2, -2.345, -2.35},
                      CasoArredondamento{"Noves_sobem_o_inteiro", 2, 9.999, 10.0},
                      CasoArredondamento{"Negativo_pequeno_vira_zero", 2, -0.001, 0.0},
                      CasoArredondamento{"Casas_negativas_como_zero", -1, 12.5, 13},
                      // Values whose exact expansion ends before, at or long
                      // after the kept places.
                      CasoArredondamento{"Inteiro_exato", 2, 1234.0, 1234.0},
                      CasoArredondamento{"Zero", 4, 0.0, 0.0},
                      CasoArredondamento{"Zero_negativo", 2, -0.0, 0.0},
                      CasoArredondamento{"Expansao_curta_0375", 5, 0.375, 0.375},
                      CasoArredondamento{"Empate_exato_na_ultima_casa", 3, 0.0625, 0.063},
                      CasoArredondamento{"Muito_pequeno_vira_zero", 2, 1e-300, 0.0},
                      CasoArredondamento{"Quase_meio_milionesimo_desce", 6, 0.0000005, 0.0},
                      CasoArredondamento{"Grande_com_centavos", 2, 123456789.125, 123456789.13}),
    nomeCaso);

// The 15-digit decimal text cut after Casas places, towards zero.
class FTruncaDecimaisCasos : public ::testing::TestWithParam<CasoArredondamento> {};

TEST_P(FTruncaDecimaisCasos, CortaODecimalEscrito)
{
    esperarIgual(FTruncaDecimais(GetParam().casas, GetParam().valor), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, FTruncaDecimaisCasos,
    ::testing::Values(CasoArredondamento{"Noves_cortados", 2, 99.999, 99.99},
                      CasoArredondamento{"Menos_casas_que_o_limite", 2, 2.3, 2.3},
                      CasoArredondamento{"Negativo_para_o_zero", 2, -1.239, -1.23},
                      CasoArredondamento{"Binario_abaixo_do_escrito", 2, 0.29, 0.29},
                      CasoArredondamento{"Soma_com_ruido", 2, 1.1 + 2.2, 3.3},
                      CasoArredondamento{"Zero_casas", 0, 5.99, 5.0},
                      CasoArredondamento{"Inteiro", 2, 42.0, 42.0},
                      CasoArredondamento{"Expoente_pequeno_inalterado", 2, 1e-7, 1e-7},
                      CasoArredondamento{"Expoente_grande_inalterado", 2, 1.5e20, 1.5e20}),
    nomeCaso);

// A value with its places, cut or rounded as the station chooses.
TEST(TValorCasas, CortadoOuArredondadoAsSuasCasas)
{
    struct Caso {
        int casas;
        double valor;
        double truncado;
        double arredondado;
    };
    for (const Caso& c : {Caso{2, 2.999, 2.99, 3.0}, Caso{0, 2.5, 2.0, 3.0}, Caso{0, -2.5, -2.0, -3.0},
                          Caso{2, 42.0, 42.0, 42.0}}) {
        const TValor v(c.casas, c.valor);
        esperarIgual(v.Truncado(), c.truncado);
        esperarIgual(v.Arredondado(), c.arredondado);
    }
}

}  // namespace

}  // namespace teste_core_texto_arredondamento_test
