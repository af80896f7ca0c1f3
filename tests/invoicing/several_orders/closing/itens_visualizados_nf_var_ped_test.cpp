/*
 * Checks the list of products a user can look at before billing several orders together. Each test
 * writes products, orders and parameters to the test database, finds and marks the customer's
 * orders, and then builds the list from what is marked. The results are read back from the rows
 * themselves, from the enabled state of the view's controls and from the recorded dialog texts.
 * The list depends on the marking, so the orders must be found and marked first.
 */
#include "invoicing/several_orders/motor_teste.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_closing_itens_visualizados_nf_var_ped_test {

namespace {

class ItensVisualizadosNfVarPed : public MotorNfVarPedTeste {
protected:
    // The customer code goes into the view before the search, which takes it from there, and the
    // marking works on the orders just found. A failed ASSERT_TRUE leaves only this helper, not
    // the test that called it.
    void localizaEMarca()
    {
        visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
        motor.Selecao().PMarcaTodosPedidos(true);
    }
};

// One product in three marked orders gives one row with the summed
// quantity; a loose product shows its order's loose description; the row
// of a product without serial control keeps the reservation disabled.
TEST_F(ItensVisualizadosNfVarPed, OneRowPerProductWithTheSummedQuantity)
{
    banco.executar(QStringLiteral("UPDATE PRODUTO SET REFERENCIA = 'REF1', DESCRICAO = 'CANETA' "
                                  "WHERE CODPROD = '000001'"));
    pedido(QStringLiteral("00000001"), 1, 10);
    // The fractional quantity shows that the sum is not cut to whole units: 1 + 2.5 + 4 = 7.5.
    pedido(QStringLiteral("00000002"), 2.5, 10);
    pedido(QStringLiteral("00000003"), 4, 10);
    // CONTROLESERIE 'S' makes this the product that enables the reservation when its row is
    // selected.
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE) "
                                  "VALUES ('P00001', 'AVULSO', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                  "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) VALUES "
                                  "('01', '51', '00000002', '00000001', 'P00001', '0000', 2, 2, 1, 5, 5, 'N')"));
    // The loose description belongs to one order and product. It replaces 'AVULSO' in Descricao,
    // while DescricaoCadastro keeps the registered text.
    banco.executar(QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1) "
                                  "VALUES ('01', '51', '00000002', 'P00001', 'PECA SOB MEDIDA')"));
    localizaEMarca();

    ASSERT_TRUE(motor.Encerramento().BtVisualizarItensClick());
    const auto& itens = motor.Encerramento().ItensVisualizados();
    // Four order lines end in two rows, because the three lines of product 000001 are merged.
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].Codigo, QStringLiteral("000001"));
    EXPECT_EQ(itens[0].Referencia, QStringLiteral("REF1"));
    EXPECT_EQ(itens[0].Descricao, QStringLiteral("CANETA"));
    EXPECT_DOUBLE_EQ(itens[0].Quantidade, 7.5);
    EXPECT_EQ(itens[1].Descricao, QStringLiteral("PECA SOB MEDIDA"));
    EXPECT_EQ(itens[1].DescricaoCadastro, QStringLiteral("AVULSO"));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("CodCliente")));

    EXPECT_TRUE(motor.Encerramento().GridAlteraDescProdSelectCell(0));
    EXPECT_EQ(motor.Encerramento().ProdutoSelecionado(), QStringLiteral("000001"));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("BtReservaSerie")));
    // Selecting the second row must switch the button on again, so the state follows the current
    // row and is not set once for the list.
    EXPECT_TRUE(motor.Encerramento().GridAlteraDescProdSelectCell(1));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtReservaSerie")));

    motor.Encerramento().BtVoltarClick();
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtFatura")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("CodCliente"))) << "the selection stays closed";
}

// Three descriptions in three columns, the first two ending in a blank;
// with stock kept by grade the button only warns.
TEST_F(ItensVisualizadosNfVarPed, ThreeDescriptionsAndTheGradeWarning)
{
    banco.executar(QStringLiteral("UPDATE PRODUTO SET DESCRICAO = 'A', DESCRICAO2 = 'B', DESCRICAO3 = 'C' "
                                  "WHERE CODPROD = '000001'"));
    banco.executar(QStringLiteral("UPDATE PARANF SET PRODUTO3DESCRICOES = 'S'"));
    // The UPDATE changes nothing when PARANF is empty, so the row is inserted in that case.
    if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARANF")).toInt() == 0)
        banco.executar(QStringLiteral("INSERT INTO PARANF (PRODUTO3DESCRICOES) VALUES ('S')"));
    // The parameter object is dropped after the change, so that the next use reads the new values.
    TParametrosBO::destruirInstancia();
    pedido(QStringLiteral("00000001"), 1, 10);
    localizaEMarca();
    // Builds the list directly, without the button and its check for grades.
    motor.Encerramento().PMontaGradeItens();
    ASSERT_EQ(motor.Encerramento().ItensVisualizados().size(), 1u);
    const auto& i = motor.Encerramento().ItensVisualizados()[0];
    EXPECT_EQ(QStringList({i.Descricao, i.Descricao2, i.Descricao3}),
              QStringList({QStringLiteral("A "), QStringLiteral("B "), QStringLiteral("C")}));

    banco.executar(QStringLiteral("UPDATE PARAFAT SET CONTROLEGRADE = 'S'"));
    TParametrosBO::destruirInstancia();
    EXPECT_FALSE(motor.Encerramento().BtVisualizarItensClick());
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Opção não disponível quando se usa grade.")));
    // The refused click has not switched the screen over: billing is still enabled.
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtFatura")));
}

}  // namespace

}  // namespace teste_invoicing_several_orders_closing_itens_visualizados_nf_var_ped_test
