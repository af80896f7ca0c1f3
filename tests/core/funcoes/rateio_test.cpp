#include "core/funcoes/rateio.h"

#include <gtest/gtest.h>

namespace teste_core_funcoes_rateio_test {

// Each part in proportion to its weight, rounded to cents; the last takes
// the leftover, so the parts always add up to the value shared.
TEST(FRateiaProporcional, LeavesTheCentsToTheLast)
{
    struct Caso {
        QList<double> pesos;
        double valor;
        QList<double> partes;
    };
    for (const Caso& c : {Caso{{20, 10}, 10, {6.67, 3.33}}, Caso{{1, 1, 1}, 10, {3.33, 3.33, 3.34}},
                          Caso{{30, 0, 10}, 1, {0.75, 0, 0.25}}, Caso{{0, 0, 0}, 0.1, {0.03, 0.03, 0.04}},
                          Caso{{50}, 12.34, {12.34}}, Caso{{}, 5, {}}, Caso{{10, 10}, -0.05, {-0.03, -0.02}}}) {
        const QList<double> partes = FRateiaProporcional(c.pesos, c.valor);
        ASSERT_EQ(partes.size(), c.partes.size());
        double soma = 0;
        for (int i = 0; i < partes.size(); ++i) {
            EXPECT_DOUBLE_EQ(partes[i], c.partes[i]) << c.valor << " " << i;
            soma += partes[i];
        }
        if (!partes.isEmpty()) {
            EXPECT_NEAR(soma, c.valor, 1e-9);
        }
    }
}

// Parts rounded up never hand out more than there is; without rounding the
// shares are exact.
TEST(FRateiaProporcional, RoundedUpPartsStopAtWhatIsLeftAndUnroundedSharesAreExact)
{
    EXPECT_EQ(FRateiaProporcional({1, 1, 1, 1}, 0.02), (QList<double>{0.01, 0.01, 0, 0}));
    EXPECT_EQ(FRateiaProporcional({1, 1, 1}, 0.02), (QList<double>{0.01, 0.01, 0}));
    EXPECT_EQ(FRateiaProporcional({1, 1, 1}, 10, 1), (QList<double>{3.3, 3.3, 3.4}));
    const QList<double> exatas = FRateiaProporcional({1, 3}, 1, -1);
    EXPECT_DOUBLE_EQ(exatas[0], 0.25);
    EXPECT_DOUBLE_EQ(exatas[1], 0.75);
}

}  // namespace teste_core_funcoes_rateio_test
