#include "invoicing/several_orders/motor_teste.h"
#include "invoicing/several_orders/closing/textos_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_closing_st_custo_nf_var_ped_test {

namespace {

// Order 00000001 of 2 units of product 000001, which has ST at a margin of
// 50 %, costs 10 in branch "01" of SP (18 %) and was last bought from
// supplier 000009, who has no state; the default observation "OBS PADRAO".
class STCustoNfVarPed : public MotorNfVarPedTeste {
protected:
    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) "
                                      "VALUES ('01', 'LOJA', 'SP') MATCHING (CODEMPRESA)"));
        banco.executar(QStringLiteral("UPDATE PRODUTO SET SUBSTRIB = 'S', LUCROSUBSTRIB = 50, PRINCIPALFORNEC = "
                                      "'000009', PR_ULT_ENT1 = 10, CAMPOLIVRE2 = '7', CAMPOLIVRE3 = 'X' "
                                      "WHERE CODPROD = '000001'"));
        banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000009', 'FORNECEDOR')"));
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) "
                                      "VALUES ('000001', '01', '0000', 10)"));
        banco.executar(QStringLiteral("UPDATE PARAFAT SET OBSERVACAONF = 'OBS PADRAO'"));
        pedido(QStringLiteral("00000001"), 2, 30);
        digitaClienteEOperacao();
        visao.textos[QStringLiteral("Observacao")] = QStringLiteral("DIGITADA");
    }
    void metodo(const char* Valor)
    {
        if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARATLM")).toInt() == 0)
            banco.executar(QStringLiteral("INSERT INTO PARATLM (CALCSUBSTCUSTO) VALUES ('N')"));
        banco.executar(QStringLiteral("UPDATE PARATLM SET CALCSUBSTCUSTO = '%1'").arg(QLatin1String(Valor)));
        TParametrosBO::destruirInstancia();
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
        motor.Selecao().PMarcaTodosPedidos(true);
    }
    QString observacao() { return visao.textos[QStringLiteral("Observacao")]; }
};

TEST_F(STCustoNfVarPed, AnotherMethodLeavesTheObservationUntouched)
{
    for (const char* valor : {"N", ""}) {
        metodo(valor);
        motor.Textos().PObservacaoSTCusto();
        EXPECT_EQ(observacao(), QStringLiteral("DIGITADA")) << valor;
    }
}

// On the current cost: base 2 x 10 x 1.5 = 30, debit 18 % of it, credit at
// 18 % of the cost because the supplier has no state; a supplier of a
// state of 12 % is credited 12 %.
TEST_F(STCustoNfVarPed, OnTheCostPriceASupplierWithoutStateCredits18Percent)
{
    metodo("S");
    motor.Textos().PObservacaoSTCusto();
    EXPECT_EQ(observacao(), QStringLiteral("OBS PADRAO\nICMS PAGO ANTECIPADAMENTE CONF. DECRETO 43708/03 DO RICMS.\n"
                                           "BASE S.T.: R$ 30,00   VALOR S.T.: R$ 1,80"));

    banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('PR', 12)"));
    banco.executar(QStringLiteral("UPDATE FORNECE SET ESTADO = 'PR'"));
    double base = 0, debito = 0, credito = 0;
    motor.Textos().PSTCustoPreco(base, debito, credito);
    EXPECT_DOUBLE_EQ(base, 30);
    EXPECT_DOUBLE_EQ(debito, 5.4);
    EXPECT_DOUBLE_EQ(credito, 2.4);
}

// On the last purchase, with no purchase invoice: the product's last entry
// price and its free rate columns (an IPI rate that is no number counts 0);
// a debit not above the credit adds no block but the memo is rebuilt.
TEST_F(STCustoNfVarPed, OnTheLastPurchaseWithoutInvoiceTheProductsOwnValuesCount)
{
    metodo("T");
    motor.Textos().PObservacaoSTCusto();
    EXPECT_EQ(observacao(), QStringLiteral("OBS PADRAO\nICMS PAGO ANTECIPADAMENTE CONF. DECRETO 43708/03 DO RICMS.\n"
                                           "BASE S.T.: R$ 30,00   VALOR S.T.: R$ 4,00"));

    banco.executar(QStringLiteral("UPDATE PRODUTO SET CAMPOLIVRE2 = '40' WHERE CODPROD = '000001'"));
    motor.Textos().PObservacaoSTCusto();
    EXPECT_EQ(observacao(), QStringLiteral("OBS PADRAO"));
}

}  // namespace

}  // namespace teste_invoicing_several_orders_closing_st_custo_nf_var_ped_test
