#include "model/estoque/rateio_preco_kit.h"

#include <gtest/gtest.h>

namespace teste_model_estoque_rateio_preco_kit_test {

namespace {

using rateioPrecoKit::TLinha;

// A fixed kit price split by the components' weights, then what rounding
// left over placed as the dialog does it.
TEST(RateioPrecoKit, PrecoFixoRateadoComASobraNaLinhaCerta)
{
    struct Caso {
        const char* nome;
        double preco;
        QList<double> quantidades;
        QList<double> unitarios;
        QList<double> descontos;
        QList<double> acrescimos;
    };
    const Caso casos[] = {
        // 99.99 split: the cent left goes to the first row of one unit.
        {"1, 1, 1", 100, {1, 1, 1}, {33.34, 33.33, 33.33}, {0, 0, 0}, {0, 0, 0}},
        // Nothing left.
        {"1, 1, 2", 100, {1, 1, 2}, {33.33, 33.33, 16.67}, {0, 0, 0}, {0, 0, 0}},
        // 100.02 and no row of one unit: the largest total (the first on a
        // tie) takes 0.02 off as discount ...
        {"2, 2, 2 acima", 100, {2, 2, 2}, {16.67, 16.67, 16.67}, {0.02, 0, 0}, {0, 0, 0}},
        // ... and 99.96 for 99.98 gets the 0.02 as surcharge.
        {"2, 2, 2 abaixo", 99.98, {2, 2, 2}, {16.66, 16.66, 16.66}, {0, 0, 0}, {0.02, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QList<TLinha> linhas;
        for (double q : c.quantidades)
            linhas.append({q, 0, 10, 0, 0});  // every row weighs the same
        const auto rateio = rateioPrecoKit::Rateia(linhas, 1, c.preco, 0, 0);
        rateioPrecoKit::AjustaSobra(linhas, rateio, c.preco);
        for (int i = 0; i < linhas.size(); ++i) {
            EXPECT_NEAR(linhas[i].Precounit, c.unitarios[i], 1e-9) << i;
            EXPECT_NEAR(linhas[i].Descunit, c.descontos[i], 1e-9) << i;
            EXPECT_NEAR(linhas[i].Acresunit, c.acrescimos[i], 1e-9) << i;
        }
    }
}

// A kit that sums its components keeps their prices; the unit discount and
// surcharge are shared by weight.
TEST(RateioPrecoKit, KitPelaSomaDivideDescontoEAcrescimo)
{
    QList<TLinha> linhas{{1, 7.5, 7.5, 0, 0}, {2, 1.25, 2.5, 0, 0}};
    const auto rateio = rateioPrecoKit::Rateia(linhas, 0, 0, 1, 2);
    EXPECT_DOUBLE_EQ(rateio.Total, 10);
    EXPECT_EQ(rateio.MaiorLinha, 0);
    EXPECT_DOUBLE_EQ(linhas[0].Precounit, 7.5);
    EXPECT_DOUBLE_EQ(linhas[1].Precototal, 2.5);
    EXPECT_DOUBLE_EQ(linhas[0].Descunit, 0.75);
    EXPECT_DOUBLE_EQ(linhas[1].Descunit, 0.25);
    EXPECT_DOUBLE_EQ(linhas[0].Acresunit, 1.5);
    EXPECT_DOUBLE_EQ(linhas[1].Acresunit, 0.5);
}

}  // namespace

}  // namespace teste_model_estoque_rateio_preco_kit_test
