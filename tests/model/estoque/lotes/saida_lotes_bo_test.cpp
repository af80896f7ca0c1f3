// The exit lots dialog's quantity rules without its window.
#include "model/estoque/lotes/saida_lotes_bo.h"

#include <gtest/gtest.h>

namespace teste_model_estoque_lotes_saida_lotes_bo_test {

TEST(SaidaLotesBO, RegrasDasQuantidadesDigitadas)
{
    struct {
        double valor;
        bool valida;
    } digitadas[] = {{0, true}, {12.5, true}, {999999999.99, true}, {1000000000.0, false}, {-0.01, false}};
    for (const auto& d : digitadas)
        EXPECT_EQ(TSaidaLotesBO::QuantidadeDigitadaValida(d.valor), d.valida) << d.valor;

    // A thousandth over the free quantity is still the lot's quantity.
    EXPECT_FALSE(TSaidaLotesBO::AcimaDoDisponivel(10.001, 10));
    EXPECT_TRUE(TSaidaLotesBO::AcimaDoDisponivel(10.0011, 10));
    EXPECT_FALSE(TSaidaLotesBO::LoteComSaldo(0.001));
    EXPECT_TRUE(TSaidaLotesBO::LoteComSaldo(0.0011));
}

TEST(SaidaLotesBO, TotalDosLotesConfereComOItem)
{
    struct {
        double total;
        double quantidade;
        bool confere;
    } casos[] = {
        {0.1 + 0.2, 0.3, true},  // the float's noise
        {10, 10, true},
        {0, 0, true},
        {9.999, 10, false},
        {10, 0, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TSaidaLotesBO::TotalConfere(c.total, c.quantidade), c.confere) << c.total << " " << c.quantidade;
}

}  // namespace teste_model_estoque_lotes_saida_lotes_bo_test
