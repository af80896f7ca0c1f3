/*
 * Merges several orders into one new order in a Firebird test database and reads the written
 * tables back as text. The steps the merge leaves to others go to a fake that logs each call, so
 * their order can be compared as well as the rows. A second fake stands for the choice of print
 * destination. The fixture inserts the source orders and fills the screen's data afresh for each
 * test; the tests then cover a full merge, a failure in the last write and a cancelled print.
 */
#include "invoicing/several_orders/billing/pedido_agrupado_nf_var_ped.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_billing_pedido_agrupado_nf_var_ped_test {

namespace {

// Does none of the real work: each call becomes one line of text in a shared list, so that both
// the order of the steps and their arguments are checked by comparing a single list.
class EtapasAgrupadoFalsas : public IEtapasPedidoAgrupado {
public:
    QStringList chamadas;
    TImpostosProduto ImpostosProduto(const QString& CodProd) override
    {
        // The list expected by the merge test holds no "impostos" line, so a merge of these orders
        // that asked for a product's taxes would fail there.
        chamadas << QStringLiteral("impostos ") + CodProd;
        return {};
    }
    void PExcluiReceberPedido(const TChavePedidoNfVarPed& Pedido) override
    {
        chamadas << QStringLiteral("exclui ") + Pedido.CodPedido;
    }
    void PGravaDescricoesAvulsasPedido(const QString& CodPedido) override
    {
        chamadas << QStringLiteral("avulsas ") + CodPedido;
    }
    void PGeraContasReceber(const QString& CodPedido, double Total) override
    {
        // Without a format the double is written in its short form: a total of 74 reads "74", not
        // "74.00".
        chamadas << QStringLiteral("receber %1 %2").arg(CodPedido).arg(Total);
    }
    void PGravaFormasPagamento(const QString& CodPedido, const QString& TipoPedido, const QString& Serie) override
    {
        // The brackets make an empty series visible: it is logged as "[]" instead of vanishing at
        // the end of the line.
        chamadas << QStringLiteral("formas %1 %2 [%3]").arg(CodPedido, TipoPedido, Serie);
    }
};

// Notes which menu option it was asked about and answers "C" each time, so no test here reaches a
// real printer.
class DestinoAgrupadoFalso : public IDialogosNfVarPed {
public:
    bool FLiberaParametro(const QString&) override { return false; }
    QString DestinoImpressao(const QString& OpcaoMenu) override
    {
        pedidos << OpcaoMenu;
        return QStringLiteral("C");
    }
    QStringList pedidos;
};

// Two orders of type 51 of branch "01": A holds 3 of product 000001 at 10
// and 0 of 000002 (IPI 5 %), B holds 4 of 000001 at 12 with 1 of discount
// per unit.
class PedidoAgrupado : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The merge stores the time of writing in HORA, so the clock must stand still for the
        // header row to compare equal to 10:20:30.
        relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(10, 20, 30)));
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) "
                                      "VALUES ('000001', 'CANETA', 'UN')"));
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) "
                                      "VALUES ('000002', 'LAPIS', 'CX')"));
        item(QStringLiteral("A0000001"), QStringLiteral("000001"), 3, 10, 0, 0);
        item(QStringLiteral("A0000001"), QStringLiteral("000002"), 0, 7, 0, 5);
        item(QStringLiteral("B0000002"), QStringLiteral("000001"), 4, 12, 1, 0);
        // The order of this list is the order in which the steps are expected for the source
        // orders: A first, then B.
        dados.Pedidos = {{QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("A0000001")},
                         {QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("B0000002")}};
        dados.CodEmpresa = QStringLiteral("01");
        dados.CodOper = QStringLiteral("500");
        dados.CodCliente = QStringLiteral("00000001");
        dados.DataEmissao = QDate(2026, 12, 19);
        // Four lines, so that the split into numbered observation columns shows: the first is read
        // back from OBSERVACAO1 and the third from OBSERVACAO3.
        dados.Observacao = QStringLiteral("PRIMEIRA\nSEGUNDA\nTERCEIRA\nQUARTA");
        dados.Desconto = 2.5;
        dados.Acrescimo = 1.25;
        dados.IndiceTipoFrete = 5;  // "Sem Frete"
        dados.Usuario = QStringLiteral("JOAO");
        dados.Nop = QStringLiteral("5102/6102");
        dados.GeraRec = true;
        // The net total of the source items: 3 x 10 + 0 x 7 + 4 x (12 - 1) = 74. It must be kept
        // in step with the item rows, as the receivables are expected for this figure.
        dados.TotalSelecionados = 74;
    }
    // The clock is set through a free function, so the fixed time is not tied to the fixture's
    // life and has to be replaced when the test ends.
    void TearDown() override { relogio::fixar(QDateTime()); }

    void item(const QString& Pedido, const QString& Prod, double Qtde, double Preco, double Desconto, double Ipi)
    {
        // Each arg call fills the lowest numbers still open, so the two texts must come first and
        // the numbers follow in column order. Doubles are written with a decimal point whatever
        // the locale, as SQL needs.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI, ALIQICM, CODTRIBUT, "
                                      "CANCELADO) VALUES ('01', '51', '%1', '00000001', '%2', '0000', %3, %4, %5, "
                                      "%6, 18, '000', 'N')")
                           .arg(Pedido, Prod)
                           .arg(Qtde)
                           .arg(Preco)
                           .arg(Desconto)
                           .arg(Ipi));
    }
    std::string linhas(const QString& Sql) const
    {
        // The inner query must name its one column L. LIST joins the rows with a bar and skips
        // nulls, and a null in a concatenation makes the whole text null, so a row with one empty
        // column would drop out of the result.
        return banco.valor(QStringLiteral("SELECT LIST(L, '|') FROM (") + Sql + QStringLiteral(")"))
            .toString()
            .toStdString();
    }

    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    ConexaoDosParametros parametros;
    EtapasAgrupadoFalsas etapas;
    TDadosPedidoAgrupado dados;
    // Built from a reference to the fake steps, so it has to stay declared below them: members are
    // constructed in the order of declaration.
    TPedidoAgrupadoNfVarPed agrupado{TConexao::getInstancia()->GetConexao(), etapas};
};

// One line per product and grade at the summed net total over the summed
// quantity to 4 decimals and no discount; a line of no quantity gets no
// price instead of a division by zero; the header takes the screen's
// values, "Sem Frete" stored as 6; both source orders linked.
TEST_F(PedidoAgrupado, MergesTheOrdersIntoOneOrderWithOneLinePerProduct)
{
    const QString codigo = agrupado.NovoCodigoPedido();
    ASSERT_EQ(codigo.size(), 8);
    agrupado.PGravaPedidoAgrupado(dados, codigo);

    // Product 000001 has 3 + 4 = 7 units worth 30 + 44 = 74, and 74 / 7 = 10.571428... is kept as
    // 10.5714. B's discount of 1 is already inside that price, hence the 0 in the discount column.
    // The IPI of 5 on the source line of 000002 is not carried over.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODPROD || ' ' || CAST(QUANTIDADE AS VARCHAR(20)) || ' ' || "
                                    "CAST(PRECOUNIT AS VARCHAR(20)) || ' ' || CAST(DESCONTOVLR AS INTEGER) || ' ' || CAST(ALIQIPI AS INTEGER) || "
                                    "' ' || UNIDADESAIDA || ' ' || CODGRADE || ' ' || CFOP AS L FROM PEDIDOI "
                                    "WHERE TIPOPEDIDO = '51' AND CODPEDIDO = '%1' ORDER BY CODPROD")
                         .arg(codigo)),
              "000001 7.000000000000000 10.57140000000000 0 0 UN 0000 5102|000002 0.000000000000000 0.000000000000000 0 0 CX 0000 5102");
    // The casts to two decimals fix the text of the amounts, so 2.5 reads 2.50. The user and the
    // date are those of the screen's data.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODOPER || ' ' || CODCLIENTE || ' ' || DATAPEDIDO || ' ' || "
                                    "OBSERVACAO1 || ' ' || OBSERVACAO3 || ' ' || CAST(DESCONTOVLR AS NUMERIC(9,2)) || ' ' || CAST(VLRACRESCIMO AS NUMERIC(9,2)) "
                                    "|| ' ' || FATURADO || ' ' || HORA || ' ' || TIPOFRETE || ' ' || USUARIO AS L "
                                    "FROM PEDIDOC WHERE TIPOPEDIDO = '51' AND CODPEDIDO = '%1'")
                         .arg(codigo)),
              "500 00000001 19-DEC-2026 PRIMEIRA TERCEIRA 2.50 1.25 S 10:20:30 6 JOAO");
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODPEDIDOGERADO || ' ' || CODPEDIDO AS L FROM PEDIDOSAGRUPADOS "
                                    "ORDER BY CODPEDIDO")),
              QStringLiteral("%1 A0000001|%1 B0000002").arg(codigo).toStdString());
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODPEDIDOVP || ' ' || CODPEDIDO AS L FROM VINCULOPEDIDO "
                                    "ORDER BY CODPEDIDO")),
              QStringLiteral("%1 A0000001|%1 B0000002").arg(codigo).toStdString());
    // The source orders' receivables are removed twice, before and after the loose descriptions
    // are written. The new receivable follows with the full 74, not 7 x 10.5714 = 73.9998, and the
    // payment forms come last.
    EXPECT_EQ(etapas.chamadas,
              (QStringList{QStringLiteral("exclui A0000001"), QStringLiteral("exclui B0000002"),
                           QStringLiteral("avulsas ") + codigo, QStringLiteral("exclui A0000001"),
                           QStringLiteral("exclui B0000002"), QStringLiteral("receber %1 74").arg(codigo),
                           QStringLiteral("formas %1 51 []").arg(codigo)}));
}

// A failure at the last write, the order links, leaves nothing of the new
// order; the reason comes after "Erro ao Gravar o Pedido.".
TEST_F(PedidoAgrupado, AFailureAtTheOrderLinksLeavesNothing)
{
    banco.executar(QStringLiteral("CREATE EXCEPTION E_VINCULO_TESTE 'vinculo recusado'"));
    // The trigger fires before the first link row is stored, at a point where the header, the
    // items and the grouping rows are already written.
    banco.executar(QStringLiteral("CREATE TRIGGER VINCULO_TESTE FOR VINCULOPEDIDO BEFORE INSERT AS BEGIN "
                                  "EXCEPTION E_VINCULO_TESTE; END"));
    try {
        agrupado.PGravaPedidoAgrupado(dados, QStringLiteral("00000077"));
        // FAIL leaves the test at once, so a merge that ends without an exception is reported here
        // and not as a wrong row count.
        FAIL() << "the failure was not raised";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro ao Gravar o Pedido."))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("vinculo recusado"))) << e.Message().toStdString();
    }
    // Counts cannot be negative, so a sum of 0 proves that each of the four is 0. The items are
    // filtered by code because the source rows stay in PEDIDOI; the two link tables start empty in
    // this fixture and need no filter.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT (SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000077') + "
                                         "(SELECT COUNT(*) FROM PEDIDOI WHERE CODPEDIDO = '00000077') + "
                                         "(SELECT COUNT(*) FROM PEDIDOSAGRUPADOS) + "
                                         "(SELECT COUNT(*) FROM VINCULOPEDIDO) FROM RDB$DATABASE"))
                  .toInt(),
              0);
}

// Destination "C" prints nothing; the order stays written.
TEST_F(PedidoAgrupado, ACancelledDestinationPrintsNothing)
{
    agrupado.PGravaPedidoAgrupado(dados, QStringLiteral("00000078"));
    DestinoAgrupadoFalso destino;
    TPedidoAgrupadoNfVarPed::PImprimePedidoAgrupado(destino, dados, QStringLiteral("00000078"));
    // One entry proves that the destination was asked for once, under an option name that ends in
    // the order type 51.
    EXPECT_EQ(destino.pedidos, QStringList{QStringLiteral("PEDIDO51")});
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000078'")).toInt(), 1);
}

}  // namespace

}  // namespace teste_invoicing_several_orders_billing_pedido_agrupado_nf_var_ped_test
