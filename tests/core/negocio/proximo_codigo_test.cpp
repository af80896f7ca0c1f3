/*
 * Checks that the next code is one above the highest, padded with zeros to the given width, and
 * that a highest value that is no number brings a warning instead of a proposal.
 */
#include "core/negocio/proximo_codigo.h"

#include <gtest/gtest.h>

namespace teste_core_negocio_proximo_codigo_test {

TEST(ProximoCodigo, UmAlemDoMaior)
{
    struct Caso {
        const char* maior;
        int largura;
        const char* codigo;
    };
    // No highest code starts the count at 001, blanks around 41 are ignored, and 999 in three
    // digits wraps to 000 without a warning.
    const Caso casos[] = {{"", 3, "001"}, {"007", 3, "008"}, {" 41 ", 3, "042"}, {"999", 3, "000"}, {"5", 2, "06"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.maior);
        const TProximoCodigo p = TProximoCodigo::DoMaior(QString::fromLatin1(c.maior), c.largura);
        EXPECT_EQ(p.Codigo, QString::fromLatin1(c.codigo));
        EXPECT_TRUE(p.Aviso.isEmpty());
    }
    const TProximoCodigo letra = TProximoCodigo::DoMaior(QStringLiteral("A1"), 3);
    EXPECT_FALSE(letra.Proposto());
    EXPECT_TRUE(letra.Aviso.contains(QStringLiteral("(A1)")));
}

}  // namespace teste_core_negocio_proximo_codigo_test
