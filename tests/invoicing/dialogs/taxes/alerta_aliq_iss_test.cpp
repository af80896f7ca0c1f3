// The text of the ISS-rate alert by mode.
#include "invoicing/dialogs/taxes/alerta_aliq_iss.h"

#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_taxes_alerta_aliq_iss_test {

namespace {

TEST(AlertaAliqISS, LinhasEAlturaPorModo)
{
    // An empty penultima means that the text of the second-to-last line is not compared for that
    // mode.
    struct Caso {
        QString modo;
        int linhas;
        int altura;
        QString penultima;
    };
    // The lower-case "dt" gets the 5 lines and height 160 of the empty mode, not the 6 and 172 of
    // "DT": modes are told apart by case, and an unknown one falls back to the default text.
    const Caso casos[] = {
        {QStringLiteral("DT"), 6, 172, QStringLiteral("nessa nota, atualizado automaticamente.")},
        {QStringLiteral("DF"), 7, 185,
         QStringLiteral("serviço, o parâmetro \"Permite alterar alíquota ISS na dig./emissão de NF\" será marcado.")},
        {QString(), 5, 160,
         QStringLiteral("O envio da nota fiscal será cancelado e o cadastro da alíquota de ISS referente à atividade "
                        "informada")},
        {QStringLiteral("dt"), 5, 160, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo.toStdString());
        const QStringList l = alertaAliqISS::Linhas(c.modo);
        // Stops this test on a wrong count, since the checks below index into the list.
        ASSERT_EQ(l.size(), c.linhas);
        EXPECT_EQ(alertaAliqISS::Altura(c.modo), c.altura);
        EXPECT_TRUE(l[2].isEmpty());
        for (int i = 0; i < l.size(); ++i)
            if (i != 2) {
                // Each line but the blank separator at index 2 is filled up to 102 characters,
                // which is why the comparison further down trims first.
                EXPECT_EQ(l[i].size(), 102) << i;
            }
        EXPECT_TRUE(l[0].startsWith(QStringLiteral("A alíquota de ISS referente ao código da atividade")));
        if (!c.penultima.isEmpty()) {
            EXPECT_EQ(l[l.size() - 2].trimmed(), c.penultima);
        }
    }
}

}  // namespace

}  // namespace teste_invoicing_dialogs_taxes_alerta_aliq_iss_test
