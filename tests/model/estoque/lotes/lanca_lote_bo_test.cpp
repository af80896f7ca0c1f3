// The lot dialog's rules without its window: quantities between the sale
// unit and the stock unit.
#include "model/estoque/lotes/lanca_lote_bo.h"

#include "core/db/sql_connection.h"
#include "support/banco_teste.h"
#include "support/nota_lotes_falsa.h"

#include <gtest/gtest.h>

namespace teste_model_estoque_lotes_lanca_lote_bo_test {

namespace {

class LancaLoteBO : public TesteComBanco {
protected:
    // MULTDIVIDE sets the direction of the factor on the way to the stock unit: 'M' multiplies, so
    // 2 CX become 2 * 12 = 24, and 'D' divides, so 8 ML become 8 / 4 = 2. PC has a factor of 0,
    // which the refusal test relies on.
    void SetUp() override
    {
        cn = banco.novaConexao();
        banco.executar("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES ('CX', 'CAIXA', 12, 'M')");
        banco.executar("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES ('ML', 'MILHEIRO', 4, 'D')");
        banco.executar("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES ('PC', 'PECA', 0, 'M')");
    }
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(LancaLoteBO, QuantidadesEntreAUnidadeDoItemEADeEstoque)
{
    // Each row is checked both ways: venda must convert to estoque, and estoque back to venda.
    struct {
        const char* unidade;
        bool visivel;
        double venda;
        double estoque;
    } casos[] = {
        {"CX", true, 2, 24},
        {"ML", true, 8, 2},
        {"UN", true, 5, 5},   // the product's own exit unit
        {"CX", false, 5, 5},  // the unit box hidden: nothing converts
    };
    for (const auto& c : casos) {
        NotaLotesFalsa nota(cn.get());
        nota.unidade = QLatin1String(c.unidade);
        // With the box hidden, CX keeps 5 as 5 although its factor is 12, so the unit alone does
        // not trigger a conversion.
        nota.unidadeVisivel = c.visivel;
        TLancaLoteBO bo(nota, QStringLiteral("01"));
        EXPECT_DOUBLE_EQ(bo.ParaEstoque(c.venda), c.estoque) << c.unidade << c.visivel;
        EXPECT_DOUBLE_EQ(bo.ParaVenda(c.estoque), c.venda) << c.unidade << c.visivel;
    }
}

// PC is registered with factor 0 and XX is not inserted by SetUp; both must end in the same
// message, naming the unit.
TEST_F(LancaLoteBO, UnidadeSemFatorERecusada)
{
    for (const char* unidade : {"PC", "XX"}) {
        NotaLotesFalsa nota(cn.get());
        nota.unidade = QLatin1String(unidade);
        nota.unidadeVisivel = true;
        TLancaLoteBO bo(nota, QStringLiteral("01"));
        try {
            bo.ParaEstoque(1);
            // Reached only when ParaEstoque does not throw. It records the failure without
            // stopping, so the other unit is still tried.
            ADD_FAILURE() << unidade;
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("A unidade ") + QLatin1String(unidade)
                          + QStringLiteral(" não tem fator de conversão cadastrado."));
        }
    }
}

}  // namespace teste_model_estoque_lotes_lanca_lote_bo_test
