#include "invoicing/several_orders/motor_teste.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"

#include "invoicing/documents/documento_bo.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_closing_valor_liquido_nf_var_ped_test {

namespace {

// Two orders of the customer with exchanges against them: 00000001 of 4 at
// 10.00 (its line apportioned 36.00) with a header discount of 4.00 and a
// surcharge of 2.00, one unit exchanged for 10.00; 00000002 of 2 at 10.00,
// both units exchanged.
struct CasoTrocasValorLiquido {
    const char* nome;
    int abater;
    int valorLiquido;
    double total1;
    int devolucao1;
    double semDesconto1;
    double desconto1;
    double acrescimo1;
    double total2;
    int devolucao2;
    double quantidadeCarregada;
    double precoCarregado;
};

class TrocasValorLiquidoNfVarPed : public MotorNfVarPedTeste,
                                   public ::testing::WithParamInterface<CasoTrocasValorLiquido> {};

TEST_P(TrocasValorLiquidoNfVarPed, TheSearchTakesExchangesOffAtTheItemsNetValues)
{
    const CasoTrocasValorLiquido& c = GetParam();
    pedido(QStringLiteral("00000001"), 4, 10, 4, 2);
    pedido(QStringLiteral("00000002"), 2, 10);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET TOTALRATEADO = 36 WHERE CODPEDIDO = '00000001'"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET TOTALRATEADO = 20 WHERE CODPEDIDO = '00000002'"));
    banco.executar(QStringLiteral("UPDATE PARANF SET ABATERQUANTIDADETROCANFVARPED = %1, "
                                  "USAVLRLIQITEMTROCANFVARPED = %2")
                       .arg(c.abater)
                       .arg(c.valorLiquido));
    const auto troca = [&](const char* Id, const char* Pedido, double Quantidade, double Valor) {
        banco.executar(QStringLiteral("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODCLIENTE, CODPROD, CODGRADE, "
                                      "CODEMPRESADOCTOORIGEM, TIPODOCTOORIGEM, CODDOCTOORIGEM, CODCLIENTEORIGEM, "
                                      "IDITEMDOCORIGEM, QUANTIDADE, VALOR) VALUES ('%1', 1, '00000001', '000001', "
                                      "'0000', '01', '51', '%2', '00000001', 1, %3, %4)")
                           .arg(QLatin1String(Id), QLatin1String(Pedido))
                           .arg(Quantidade)
                           .arg(Valor));
    };
    troca("T1", "00000001", 1, 10);
    troca("T2", "00000002", 2, 20);
    TParametrosBO::destruirInstancia();
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");

    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos()) << dialogos.textos().join(QLatin1Char('|')).toStdString();

    ASSERT_EQ(motor.Pedidos().size(), 2u);
    const TLinhaPedidoNfVarPed& parte = motor.Pedidos()[0];
    EXPECT_NEAR(parte.Totalpedido, c.total1, 1e-9);
    EXPECT_EQ(parte.TipoDevolucao, c.devolucao1);
    EXPECT_TRUE(parte.MsgDevolucao.isEmpty());
    EXPECT_NEAR(parte.Totalsemdesconto, c.semDesconto1, 1e-9);
    EXPECT_NEAR(parte.Totaldesconto, c.desconto1, 1e-9);
    EXPECT_NEAR(parte.Valoracrescimo, c.acrescimo1, 1e-9);
    const TLinhaPedidoNfVarPed& todo = motor.Pedidos()[1];
    EXPECT_NEAR(todo.Totalpedido, c.total2, 1e-9);
    EXPECT_EQ(todo.TipoDevolucao, c.devolucao2);
    EXPECT_EQ(todo.MsgDevolucao.isEmpty(), c.devolucao2 != 1);

    // The closing loads the partly exchanged order as the search counted it.
    ListaGravada lista;
    visao.textos[QStringLiteral("CodOper")] = QStringLiteral("500");
    motor.Selecao().grdPedidosDblClick(0);
    motor.Selecao().BtEncerraSelecaoClick();
    ASSERT_NE(motor.PedidosCarregados(), nullptr);
    ASSERT_EQ(motor.PedidosCarregados()->Count(), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    const TPedidoi* item = motor.PedidosCarregados()->GetItem(0)->GetItens()->GetItem(0);
    EXPECT_NEAR(item->GetQuantidade(), c.quantidadeCarregada, 1e-9);
    EXPECT_NEAR(item->GetPrecounit(), c.precoCarregado, 1e-9);
}

// Without deduction the net-values switch does nothing; at gross values the
// exchanged value leaves the total of a partly exchanged order; at net
// values the exchanged unit leaves at its net price (the discount and the
// surcharge spread over the units: 38.00 / 4 = 9.50 each) and a wholly
// exchanged order keeps nothing. The closing loads the exchanged unit off.
INSTANTIATE_TEST_SUITE_P(
    Casos, TrocasValorLiquidoNfVarPed,
    ::testing::Values(CasoTrocasValorLiquido{"no_deduction", 0, 1, 38, 0, 42, 4, 2, 20, 0, 4, 10},
                      CasoTrocasValorLiquido{"deduction_at_gross_values", 1, 0, 28, 2, 42, 4, 2, 20, 1, 3, 10},
                      CasoTrocasValorLiquido{"deduction_at_net_values", 1, 1, 28.5, 2, 0, 0, 0, 0, 1, 3, 9.5}),
    [](const auto& Info) { return std::string(Info.param.nome); });

// A pre-sale without a DAV of two lines, totalled with the till's
// truncation and a 10% header discount, takes the discount and its
// surcharge into its prices: the lines' apportioned totals first, then the
// last line takes what the order's total of before still lacks.
TEST_F(MotorNfVarPedTeste, NetValuesKeepTheOrdersTotalOnItsLastItem)
{
    banco.executar(QStringLiteral("UPDATE PARANF SET ABATERQUANTIDADETROCANFVARPED = 1, "
                                  "USAVLRLIQITEMTROCANFVARPED = 1"));
    banco.executar(QStringLiteral("UPDATE PARAPDV SET TRUNCARVALORES = 'S'"));
    TParametrosBO::destruirInstancia();
    TPedidoc pedido;
    pedido.SetTipopedido(QStringLiteral("55"));
    pedido.SetDescontoperc(10);
    pedido.SetVlracrescimo(1);
    pedido.SetTipofrete(QStringLiteral("6"));
    auto itens = std::make_shared<TColPedidoi>();
    const auto item = [&](double Quantidade, double Preco, double Rateado) {
        auto i = std::make_unique<TPedidoi>();
        i->SetQuantidade(Quantidade);
        i->SetPrecounit(Preco);
        i->SetDescontovlr(0.1);
        i->SetAcrescimovlr(0.1);
        i->SetTotalrateado(Rateado);
        itens->Add(std::move(i));
    };
    item(3, 3.333, 9);
    item(1, 5, 4.5);
    pedido.SetItens(std::move(itens));
    // (3 x 3.333 = 9.99) + 5.00 = 14.99, less 10% of it, plus 1.00.
    const double antes = motor.Encerramento().FRetornaTotalPedido(pedido);
    EXPECT_NEAR(antes, 14.99 - 1.499 + 1, 1e-9);

    motor.Encerramento().PAplicaValorLiquidoItens(pedido);

    EXPECT_EQ(pedido.GetDescontoperc(), 0);
    EXPECT_EQ(pedido.GetDescontovlr(), 0);
    EXPECT_EQ(pedido.GetVlracrescimo(), 0);
    const TPedidoi* primeiro = pedido.GetItens()->GetItem(0);
    const TPedidoi* ultimo = pedido.GetItens()->GetItem(1);
    EXPECT_NEAR(primeiro->GetPrecounit(), 3, 1e-9);
    EXPECT_NEAR(primeiro->GetTotalitem(), 9, 1e-9);
    EXPECT_EQ(primeiro->GetDescontovlr(), 0);
    EXPECT_EQ(primeiro->GetAcrescimovlr(), 0);
    EXPECT_NEAR(ultimo->GetTotalitem(), 5.491, 1e-9);
    EXPECT_NEAR(ultimo->GetPrecounit(), 5.491, 1e-9);
    EXPECT_NEAR(primeiro->GetTotalitem() + ultimo->GetTotalitem(), antes, 0.001);

    // With the switch off the order is left as it came.
    banco.executar(QStringLiteral("UPDATE PARANF SET USAVLRLIQITEMTROCANFVARPED = 0"));
    TParametrosBO::destruirInstancia();
    pedido.SetDescontoperc(5);
    motor.Encerramento().PAplicaValorLiquidoItens(pedido);
    EXPECT_EQ(pedido.GetDescontoperc(), 5);
}

// A NFC-e order of two lines of one product at 10.00 whose invoice sold the
// first line at 9.00 and the second with a 1.00 surcharge. A coupon's total
// asks the main window's database whether it was cut.
class NFCeNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    TDatabase bde;
    std::unique_ptr<Registro<TDatabase>::Substituicao> principal;

    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        bde.DatabaseName = QStringLiteral("DbMovanta");
        bde.SetParamValue(QStringLiteral("SERVER NAME"), banco.caminho());
        bde.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
        principal = std::make_unique<Registro<TDatabase>::Substituicao>(&bde);
        for (int sequencia : {1, 2})
            banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                          "CODPROD, CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, "
                                          "TOTALRATEADO, CANCELADO) VALUES ('01', '56', '01000123', '00000001', "
                                          "'000001', '0000', %1, %1, 1, 10, 10, 10, 'N')")
                               .arg(sequencia));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "DATAPEDIDO, TOTALPEDIDO, FATURADO, TIPOFRETE, TIPODOCUMENTOPEDIDO, "
                                      "VLRACRESCIMO) VALUES ('01', '56', '01000123', '00000001', '500', "
                                      "'2026-12-18', 20, 'S', '6', 2, 1)"));
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, "
                                      "CODCLIENTE, TOTALNF) VALUES ('01', '00000123', '01', '01000123', '56', "
                                      "'00000001', 20)"));
        const auto linha = [&](int Id, double Preco, double Acrescimo) {
            banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, "
                                          "ID_ITEM, QUANTIDADE, PRECOUNIT, TOTACRESCIMO, CODPEDIDO, TIPOPEDIDO) "
                                          "VALUES ('01', '00000123', '01', '000001', '0000', %1, 1, %2, %3, "
                                          "'01000123', '56')")
                               .arg(Id)
                               .arg(Preco)
                               .arg(Acrescimo));
        };
        linha(1, 9, 0);
        linha(2, 10, 1);
    }
    void TearDown() override
    {
        principal.reset();
        MotorNfVarPedTeste::TearDown();
    }
    std::unique_ptr<TPedidoc> carrega()
    {
        return TPedidocDaoImpl(TConexao::getInstancia()->GetConexao())
            .RetornaPedido(QStringLiteral("01"), QStringLiteral("56"), QStringLiteral("01000123"), true, {}, true);
    }
};

// Each order line takes its own invoice line (the product repeats), the
// surcharge moves from the header to the line; grouped items walk every
// line of the product, so both end on the last line's price.
TEST_F(NFCeNfVarPedTeste, TheOrdersPricesFollowItsInvoice)
{
    struct Caso {
        int agrupar;
        double preco1, acrescimo1, preco2, acrescimo2;
    } casos[] = {{0, 9, 0, 10, 1}, {1, 10, 1, 10, 1}};
    for (const Caso& c : casos) {
        banco.executar(QStringLiteral("UPDATE PARANF SET AGRUPARITENSVARIOSPEDIDOS = %1").arg(c.agrupar));
        TParametrosBO::destruirInstancia();
        std::unique_ptr<TPedidoc> pedido = carrega();
        ASSERT_NE(pedido, nullptr);
        ASSERT_EQ(pedido->GetItens()->Count(), 2);
        EXPECT_TRUE(TEncerramentoNfVarPed::FPossuiProdutoRepetido(*pedido->GetItens()));
        std::shared_ptr<TNfsaidc> nota;
        motor.Encerramento().PAjustaPrecosNFCe(*pedido, nota);
        ASSERT_NE(nota, nullptr);
        EXPECT_EQ(nota->GetNumnf(), QStringLiteral("00000123"));
        const TPedidoi* primeiro = pedido->GetItens()->GetItem(0);
        const TPedidoi* segundo = pedido->GetItens()->GetItem(1);
        EXPECT_NEAR(primeiro->GetPrecounit(), c.preco1, 1e-9) << c.agrupar;
        EXPECT_NEAR(primeiro->GetAcrescimovlr(), c.acrescimo1, 1e-9) << c.agrupar;
        EXPECT_NEAR(segundo->GetPrecounit(), c.preco2, 1e-9) << c.agrupar;
        EXPECT_NEAR(segundo->GetAcrescimovlr(), c.acrescimo2, 1e-9) << c.agrupar;
        EXPECT_EQ(pedido->GetVlracrescimo(), 0);
    }
}

// In the search a NFC-e's row shows its invoice's total; at net values of
// exchanges the invoice is not read and the row shows the order's items.
TEST_F(NFCeNfVarPedTeste, TheSearchShowsTheNfceTotalUnlessNetValuesAreUsed)
{
    banco.executar(QStringLiteral("UPDATE NFSAIDC SET TOTALNF = 19.5"));
    visao.indices[QStringLiteral("rdgTipopedido")] = 1;
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    for (int liquido : {0, 1}) {
        banco.executar(QStringLiteral("UPDATE PARANF SET ABATERQUANTIDADETROCANFVARPED = 1, "
                                      "USAVLRLIQITEMTROCANFVARPED = %1")
                           .arg(liquido));
        TParametrosBO::destruirInstancia();
        for (const char* c : {"BtLocaliza", "CodCliente"})
            visao.Habilitar(QString::fromLatin1(c), true);
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(motor.Pedidos().size(), 1u);
        // At net values the header's 1.00 surcharge lands on the last item.
        EXPECT_NEAR(motor.Pedidos()[0].Totalpedido, liquido ? 21 : 19.5, 1e-9) << liquido;
        EXPECT_EQ(motor.Pedidos()[0].TipoDevolucao, 0);
    }
}

// The closing loads the NFC-e at its invoice's prices, its surcharge on the
// line that had it.
TEST_F(NFCeNfVarPedTeste, TheClosingLoadsTheNfceAtItsInvoicesPrices)
{
    ListaGravada lista;
    visao.indices[QStringLiteral("rdgTipopedido")] = 1;
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    visao.textos[QStringLiteral("CodOper")] = QStringLiteral("500");
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    motor.Selecao().grdPedidosDblClick(0);
    motor.Selecao().BtEncerraSelecaoClick();
    ASSERT_NE(motor.PedidosCarregados(), nullptr);
    ASSERT_EQ(motor.PedidosCarregados()->Count(), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    const TPedidoc* carregado = motor.PedidosCarregados()->GetItem(0);
    EXPECT_NEAR(carregado->GetItens()->GetItem(0)->GetPrecounit(), 9, 1e-9);
    EXPECT_NEAR(carregado->GetItens()->GetItem(1)->GetAcrescimovlr(), 1, 1e-9);
    EXPECT_EQ(carregado->GetVlracrescimo(), 0);
}

}  // namespace

}  // namespace teste_invoicing_several_orders_closing_valor_liquido_nf_var_ped_test
