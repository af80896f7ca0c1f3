// The serial numbers of the several-orders items written into their free
// descriptions, against a real database.

#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/motor_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_electronic_series_itens_nf_var_ped_test {

namespace {

// Two orders of the customer (3 and 7 units at 10.00) listed and marked on
// a branch issuing NF-e.
class SeriesItensNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        listaDoisPedidosNFe();
    }
};

TEST(DescricaoNfVarPed, ATextFillsThreeLinesOfFiftyCharacters)
{
    const QStringList l = TSeriesItensNfVarPed::FLinhasDescricao(QString(120, QLatin1Char('x')));
    EXPECT_EQ(l, (QStringList{QString(50, QLatin1Char('x')), QString(50, QLatin1Char('x')), QString(20, QLatin1Char('x'))}));
    EXPECT_EQ(TSeriesItensNfVarPed::FLinhasDescricao(QStringLiteral("  curto  ")),
              (QStringList{QStringLiteral("curto"), QString(), QString()}));
}

// Only the orders made here ("VL") take their items' serials, after the
// free text already there or the product's description; a second run finds
// its text and writes nothing again.
TEST_F(SeriesItensNfVarPedTeste, TheSerialsOfOrdersMadeHereGoIntoTheirDescriptions)
{
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET SISTEMAORIGEM = 'VL' WHERE CODPEDIDO = '00000001'"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET NUMSERIE = 'A1, A2'"));
    banco.executar(QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1) VALUES "
                                  "('01', '51', '00000002', '000001', 'TEXTO LIVRE')"));
    ASSERT_TRUE(motor.Selecao().FCarregaPedidosSelecionados());
    motor.SeriesItens().PGravaNumeroSerieItens();
    motor.SeriesItens().PGravaNumeroSerieItens();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODPEDIDO || ':' || LINHA1 || ':' || ID_ITEM, '|') FROM (SELECT * "
                                         "FROM PRDNCAD ORDER BY CODPEDIDO)"))
                  .toString(),
              QStringLiteral("00000001:PRODUTO No.Série ->A1, A2:1|00000002:TEXTO LIVRE:0"));
    motor.SeriesItens().PGravaPrdNCad(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000002"),
                                      QStringLiteral("000001"), 4, QStringLiteral("No.Série ->B9"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(LINHA1 || ':' || ID_ITEM) FROM PRDNCAD WHERE CODPEDIDO = "
                                         "'00000002'"))
                  .toString(),
              QStringLiteral("TEXTO LIVRE No.Série ->B9:4"));
}

}  // namespace

}  // namespace teste_invoicing_several_orders_electronic_series_itens_nf_var_ped_test
