// The benefit-code settings a state gets with its first branch.
#include "model/impostos/beneficios/codigo_beneficio_filial.h"

#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "support/filial_tributaria_teste.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_beneficios_codigo_beneficio_filial_test {

namespace {

// Fills a state's benefit-code settings through PConfiguraCodigoBeneficio and counts the rows per
// state before and after repeated calls. A state with no row gets ten, while one that has a row,
// however few, is left as it is. The shared controller is dropped after the base clean-up.
class CodigoBeneficioFilial : public TesteFilialTributaria {
protected:
    void liberar() override
    {
        TesteFilialTributaria::liberar();
        TCodigoBeneficioController::destruirInstancia();
    }
    int configuracoes(const char* Uf) const
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM CODIGOBENEFICIO_CONFIG WHERE UF = '%1'")
                               .arg(QLatin1String(Uf)))
            .toInt();
    }
};

TEST_F(CodigoBeneficioFilial, EstadoSemConfiguracaoGanhaAsDezEOutroFicaComoEstava)
{
    banco.executar(QStringLiteral("DELETE FROM CODIGOBENEFICIO_CONFIG WHERE UF IN ('TO', 'AM')"));
    // A single row is enough to mark AM as already configured.
    banco.executar(QStringLiteral("INSERT INTO CODIGOBENEFICIO_CONFIG (UF, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, "
                                  "HABILITADO, OBRIGATORIO) VALUES ('AM', '40', 0, 1, 1)"));

    // The blanks are trimmed: the rows are found under 'TO'.
    codigoBeneficioFilial::PConfiguraCodigoBeneficio(QStringLiteral(" TO "));
    EXPECT_EQ(configuracoes("TO"), 10);
    // Lists just the rows that are disabled and of type 0, so all ten must be both. The inner
    // query sorts them for a fixed text.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(TRIM(CODIGOTRIBUTARIO), ',') FROM (SELECT CODIGOTRIBUTARIO FROM "
                                         "CODIGOBENEFICIO_CONFIG WHERE UF = 'TO' AND HABILITADO = 0 AND "
                                         "TIPOCODTRIBUTARIO = 0 ORDER BY CODIGOTRIBUTARIO)"))
                  .toString(),
              QStringLiteral("10,20,30,40,41,50,51,60,70,90"));

    codigoBeneficioFilial::PConfiguraCodigoBeneficio(QStringLiteral("AM"));
    // AM is not topped up to ten.
    EXPECT_EQ(configuracoes("AM"), 1);
    codigoBeneficioFilial::PConfiguraCodigoBeneficio(QStringLiteral("TO"));  // again: nothing new
    EXPECT_EQ(configuracoes("TO"), 10);
    codigoBeneficioFilial::PConfiguraCodigoBeneficio(QStringLiteral("  "));
    // A blank state adds no row.
    EXPECT_EQ(configuracoes(""), 0);
}

}  // namespace

}  // namespace teste_model_impostos_beneficios_codigo_beneficio_filial_test
