#include "lancamento_trocas_teste.h"

#include <gtest/gtest.h>

namespace teste_sales_exchanges_contexto {

using ContextoLancamentoTrocas = LancamentoTrocasTeste;

// The patterns of the settings give the decimals the exchange screens show;
// a line's complement key is one above the highest of the grid.
TEST_F(ContextoLancamentoTrocas, MascarasECodigoDosComplementos)
{
    executar(QStringLiteral("UPDATE PARAMTROCAS SET MASCARAQUANT = '####0.000', MASCARAVALOR = '####0.00'"));
    cria();
    ctx().RelerParamTrocas();
    EXPECT_EQ(ctx().CasasQuant(), 3);
    EXPECT_EQ(ctx().CasasValor(), 2);

    EXPECT_EQ(ctx().ProximoIdComp(), 1);
    ctx().cdsTrocas.CreateDataSet();
    for (int idComp : {1, 4, 2}) {
        ctx().cdsTrocas.Append();
        ctx().cdsTrocas.FieldByName(QStringLiteral("IdComp")).SetValue(idComp);
        ctx().cdsTrocas.Post();
    }
    EXPECT_EQ(ctx().ProximoIdComp(), 5);
}

}  // namespace teste_sales_exchanges_contexto
