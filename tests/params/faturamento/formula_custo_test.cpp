// The formula of the cost price typed on the parameters screen, stored in
// the parameter table the screen names.
#include "core/db/sql_connection.h"
#include "params/faturamento/formula_custo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gtest/gtest.h>

namespace teste_params_faturamento_formula_custo_test {

namespace {

class FormulaCusto : public TesteComBanco {
protected:
    // Two rows, one with a text and one with NULL, so that a save which skipped either of them
    // would leave the count below short of 2.
    void SetUp() override
    {
        cn = banco.novaConexao();
        banco.executar("DELETE FROM PARAFAT");
        banco.executar("INSERT INTO PARAFAT (FORMULAPC) VALUES ('ANTIGA')");
        banco.executar("INSERT INTO PARAFAT (FORMULAPC) VALUES (NULL)");
    }
    std::unique_ptr<TSQLConnection> cn;
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(FormulaCusto, GravadaEmMaiusculasEmTodasAsLinhas)
{
    // Lower-case words and a CR LF in the middle: the letters must come out in upper case and the
    // line break must survive.
    PAlteraFormulaCusto(QStringLiteral("custo + (custo * ipi / 100)\r\n+ frete"), QStringLiteral("ParaFat"), cn.get());
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
    // The break is built from codes 13 and 10 because the comparison has to match it exactly.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PARAFAT WHERE FORMULAPC = 'CUSTO + (CUSTO * IPI / 100)' || "
                          "ASCII_CHAR(13) || ASCII_CHAR(10) || '+ FRETE'")
                  .toInt(),
              2);
}

TEST_F(FormulaCusto, FalhaEAvisadaENaoChegaAQuemChamou)
{
    const QString aviso = QStringLiteral("Ocorreu um erro ao alterar a fórmula do cálculo do preço de custo.\rMotivo: ");
    // A table without the column, and a name that is no table name.
    for (const char* tabela : {"PARACAD", "PARAFAT SET CUSTO = 0 --"}) {
        SCOPED_TRACE(tabela);
        dialogos.limpar();
        EXPECT_NO_THROW(PAlteraFormulaCusto(QStringLiteral("X"), QLatin1String(tabela), cn.get()));
        ASSERT_EQ(dialogos.mensagens().size(), 1);
        EXPECT_EQ(dialogos.mensagens()[0].tipo, TipoMensagem::Alerta);
        EXPECT_TRUE(dialogos.mensagens()[0].texto.startsWith(aviso)) << dialogos.mensagens()[0].texto.toStdString();
        // A text longer than the fixed opening proves that a reason follows "Motivo: ".
        EXPECT_GT(dialogos.mensagens()[0].texto.size(), aviso.size());
    }
    // The row seeded with ANTIGA still holds it, so neither failed call stored X or changed the
    // column some other way.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PARAFAT WHERE FORMULAPC = 'ANTIGA'").toInt(), 1);
}

}  // namespace teste_params_faturamento_formula_custo_test
