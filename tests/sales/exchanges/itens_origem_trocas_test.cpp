/*
 * Exercises how items of a sold document become lines of an exchange. A test stores orders and
 * their items in the database, searches for them, picks an item and double-clicks it. It then
 * compares the exchange lines, the balance left in the item grid, the messages shown and what the
 * detail dialog was offered. The fakes inherited from the fixture answer in place of the user, so
 * quantities, credits, serials or a confirmation must be set before the click that consumes them.
 * Both data sets keep their state between clicks, so a test that starts a second scenario closes
 * the lines and searches again.
 */
#include "origem_trocas_teste.h"

#include "core/interface/liberacoes/liberacao_gerente.h"
#include "support/estoque_itens_programa.h"

#include <gtest/gtest.h>

namespace teste_sales_exchanges_itens_origem_trocas {

class ItensOrigemTrocas : public OrigemTrocasTeste {
protected:
    TItensOrigemTrocas& itens() { return motor->ItensOrigem(); }
    // Selects the document and then its product before the double click, because the click acts on
    // the row the item grid stands on. A test that wants the same item again may call the click
    // directly.
    void toma(const QString& Codpedido, const QString& Codprod)
    {
        escolhe(Codpedido, Codprod);
        itens().grdItensDoctoDblClick();
    }
};

// Records each release request and answers with the result it holds, which stays
// default-constructed here and is treated by the caller as a refusal.
class LiberacaoFalsa : public ILiberacaoGerente {
public:
    TResultadoLiberacaoGerente Solicita(bool SomenteGerente, QWidget*) override
    {
        ++pedidos;
        somenteGerente = SomenteGerente;
        return resultado;
    }
    TResultadoLiberacaoGerente resultado;
    int pedidos = 0;
    // Starts as true so that a later false can only come from the argument of a request, not from
    // the initial value.
    bool somenteGerente = true;
};

// Follows one item through a first take, a second take, a cancelled dialog and an alteration from
// the exchange grid, each step starting from the state the previous one left.
TEST_F(ItensOrigemTrocas, AnItemTakenBecomesALineAndTakenAgainAltersThatLine)
{
    pedido("51", "00000100");
    // Five units with a total of 50 and an apportioned 40. The credit offered per unit is
    // therefore 40 / 5 = 8 and not 50 / 5 = 10, and two units taken make a line of 2 x 8 = 16.
    item("51", "00000100", "000010", 5, 50, 7, 1, 40);
    localiza();
    detalhe.quantidade = 2;
    toma("00000100", "000010");
    EXPECT_EQ(detalhe.chamadas, QStringList{"Detalhar 000010 5 8"}) << "the apportioned total over the quantity sold";
    EXPECT_EQ(linhas(), QStringList{"000010 2 16"});
    TClientDataSet& t = ctx().cdsTrocas;
    EXPECT_EQ(campo(t, "Tipodoctoorig").toString() + "/" + campo(t, "Documentoorig").toString() + "/"
                  + campo(t, "Iditemdocorigem").toString() + "/" + campo(t, "Codemporig").toString(),
              "51/00000100/7/01");
    EXPECT_EQ(campo(t, "Cliente").toString(), "00000001 - ANA");
    EXPECT_EQ(campo(t, "DescGrade").toString(), "0000 - GRADE PADRÃO");
    EXPECT_EQ(campo(t, "Motivo").toString(), "1");
    EXPECT_EQ(campo(t, "IdComp").toInt(), 1);
    EXPECT_DOUBLE_EQ(campo(t, "QtdeOriginal").toDouble(), 5);
    EXPECT_EQ(campo(t, "HoraAlteracaoCredito").toString(), "09:30");
    EXPECT_DOUBLE_EQ(campo(ctx().cdsItens, "Quantidade").toDouble(), 3) << "lowered by what was taken";
    EXPECT_EQ(tela.Focado(), "grdItensTroca");

    // The same item again: its line altered, the most being what it had.
    detalhe.chamadas.clear();
    detalhe.quantidade = 4;
    detalhe.credito = 7.5;
    itens().grdItensDoctoDblClick();
    // The row now shows only 3, yet 5 is offered again: the 2 units already in the line count as
    // available when that same line is altered.
    EXPECT_EQ(detalhe.chamadas, QStringList{"Detalhar 000010 5 8"});
    // The typed credit replaces the offered one: 4 x 7.5 = 30.
    EXPECT_EQ(linhas(), QStringList{"000010 4 30"});
    EXPECT_DOUBLE_EQ(campo(ctx().cdsItens, "Quantidade").toDouble(), 1) << "the most (5) less the new quantity";
    EXPECT_DOUBLE_EQ(campo(ctx().cdsItens, "PrecoUnit").toDouble(), 7.5);

    // A cancelled dialog changes nothing.
    detalhe.quantidade = 0;
    // A quantity of zero is how the fake dialog reports that it was cancelled.
    detalhe.credito = 0;
    itens().grdItensDoctoDblClick();
    EXPECT_EQ(linhas(), QStringList{"000010 4 30"});

    // Altered from the exchange grid: the document read again for the line.
    detalhe.chamadas.clear();
    detalhe.quantidade = 3;
    // Without a credit of its own the fake accepts the one offered. That is 8 again and not the
    // 7.5 typed before, since the document is read afresh, so the line becomes 3 x 8 = 24.
    detalhe.credito.reset();
    itens().PAlteraItemTroca(false);
    EXPECT_EQ(detalhe.chamadas, QStringList{"Detalhar 000010 5 8"});
    EXPECT_EQ(linhas(), QStringList{"000010 3 24"});
}

// The credit of 3.3389 per unit has four decimals, so the three outcomes differ. Three units make
// 10.0167, which is cut to 10.01 or rounded to 10.02 when the branch uses DAV, even though
// truncation is switched on. Two of the three units make 6.6778, which is kept as it is.
TEST_F(ItensOrigemTrocas, APreSaleExchangedWholeGetsACreditOfTwoDecimals)
{
    executar("UPDATE PARAMTROCAS SET CONSIDERAACRESCIMO = 0");
    executar("DELETE FROM PARAPDV");
    executar("INSERT INTO PARAPDV (TRUNCARVALORES) VALUES ('S')");
    ctx().RelerParamTrocas();
    pedido("55", "00000500");
    item("55", "00000500", "000010", 3, 30, 1);
    const struct {
        double quantidade;
        int utilizaDav;
        double valor;
    } casos[] = {
        {3, 0, 10.01},      // truncated
        {3, 1, 10.02},      // rounded: the branch uses DAV
        {2, 0, 6.6778},     // part of it: not rounded
    };
    for (const auto& c : casos) {
        executar("DELETE FROM PARADIVEMP");
        executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_DESCRICAO, ID_CODEMPRESA, TIPO, CAMPOINTEGER) VALUES "
                                "('UTILIZADAV', '01', 'I', %1)")
                     .arg(c.utilizaDav));
        // The parameters live in a single shared instance, so it is destroyed and built again
        // after the row changes; otherwise a case could still see the setting of the previous one.
        TParametrosBO::destruirInstancia();
        TParametrosBO::getInstancia(TConexao::get()->GetConexao());
        // Empties the exchange and reads the document again. Without this the next take would
        // alter the existing line instead of adding one, and the grid would keep the lowered
        // balance.
        ctx().cdsTrocas.Close();
        localiza();
        detalhe.quantidade = c.quantidade;
        detalhe.credito = 3.3389;
        toma("00000500", "000010");
        ASSERT_EQ(ctx().cdsTrocas.RecordCount(), 1);
        EXPECT_NEAR(campo(ctx().cdsTrocas, "Valor").toDouble(), c.valor, 1e-9) << c.quantidade << c.utilizaDav;
    }
}

// Each item breaks a rule, and product 000030 breaks two, being a service that is also in
// delivery. Its first message is the delivery one, and the service message appears only once the
// delivery is removed, which fixes the order of those two checks.
TEST_F(ItensOrigemTrocas, TheChecksOfAnItemComeInTheirOrderWithTheirMessages)
{
    executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA, DEVCMP, TPOPERACAO, FATURAMENTOENTREGAFUTURA) VALUES ('009', "
             "'N', 'N', '2', 1)");
    produto("000030", "MONTAGEM");
    executar("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000030'");
    produto("000040", "PROMO", ", PRECOPROMO, DATAINIPROMO, DATAFIMPROMO", ", 10, '2026-05-01', '2026-05-31'");
    // With 0 the promotional item is refused outright; the value 2, used in the release test, asks
    // for an authorization instead.
    executar("UPDATE PARAMTROCAS SET TROCAITEMPRECOPROMOCIONAL = 0");
    ctx().RelerParamTrocas();
    pedido("51", "00000100");
    item("51", "00000100", "000030", 1, 20, 1);   // a service in delivery
    item("51", "00000100", "000040", 1, 10, 2);   // sold at the promotional price
    item("51", "00000100", "000020", 1, 10, 3, 3);
    entrega("51", "00000100", "000030", 1, "03");
    pedido("51", "00000200", "2026-05-05", "", "", "009");
    item("51", "00000200", "000010", 1, 10, 4);
    // A stored exchange already took the single unit sold of item 3, so its balance is 1 - 1 = 0.
    executar("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODPROD, CODGRADE, QUANTIDADE, CODEMPRESADOCTOORIGEM, "
             "TIPODOCTOORIGEM, CODDOCTOORIGEM, IDITEMDOCORIGEM) VALUES ('2600000009', 1, '000020', '0000', 1, '01', "
             "'51', '00000100', 3)");
    localiza();

    const struct {
        const char* pedido;
        const char* produto;
        const char* mensagem;
    } casos[] = {
        {"00000100", "000030", "Não é permitido fazer trocas para itens que estão em processo de entrega."},
        {"00000100", "000040", "Não é permitido fazer trocas de itens que foram vendidos com preço promocional."},
        {"00000100", "000020", "O item não possui saldo para realizar a troca."},
        {"00000200", "000010", "Não é permitido realizar troca de itens de nota de simples faturamento."},
    };
    for (const auto& c : casos) {
        // The messages accumulate, so they are cleared for each case to compare exactly one.
        dialogos.limpar();
        toma(QLatin1String(c.pedido), QLatin1String(c.produto));
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.mensagem)}) << c.produto;
    }
    executar("DELETE FROM ENTREGAI");
    dialogos.limpar();
    toma("00000100", "000030");
    EXPECT_EQ(dialogos.textos(), QStringList{"Não é permitido informar itens de serviço."});
    EXPECT_EQ(tela.Focado(), "grdItensDocto");
    EXPECT_TRUE(linhas().isEmpty());
    EXPECT_TRUE(detalhe.chamadas.isEmpty());
}

TEST_F(ItensOrigemTrocas, APromotionalItemNeedsAReleaseUnlessTheUserMayExchangeIt)
{
    LiberacaoFalsa liberacao;
    // Declared after the fake so that it is destroyed first, while the object it points to still
    // exists.
    Registro<ILiberacaoGerente>::Substituicao registro{&liberacao};
    produto("000040", "PROMO", ", PRECOPROMO, DATAINIPROMO, DATAFIMPROMO", ", 10, '2026-05-01', '2026-05-31'");
    executar("UPDATE PARAMTROCAS SET TROCAITEMPRECOPROMOCIONAL = 2");
    ctx().RelerParamTrocas();
    pedido("51", "00000100");
    item("51", "00000100", "000040", 1, 10, 2);
    localiza();
    toma("00000100", "000040");
    EXPECT_EQ(dialogos.textos(),
              QStringList{"Item vendido com preço promocional, informe \rusuário e senha para autorizar essa "
                          "operação."});
    EXPECT_EQ(liberacao.pedidos, 1);
    EXPECT_FALSE(liberacao.somenteGerente);
    EXPECT_TRUE(linhas().isEmpty()) << "not released";
}

// The double click on such an invoice adds no line. It only fills the search fields with the
// coupon and searches again, leaving the user to take the item from the coupon found.
TEST_F(ItensOrigemTrocas, ACouponInvoiceTurnsTheSearchIntoOneForTheCoupon)
{
    pedido("56", "01000200", "2026-01-15");
    item("56", "01000200", "000010", 1, 10, 1);
    pedido("51", "00000300", "2026-05-05", "56", "01000200");
    item("51", "00000300", "000010", 1, 10, 2);
    localiza();
    toma("00000300", "000010");
    EXPECT_EQ(dialogos.textos(),
              QStringList{"A nota fiscal selecionada está associada ao cupom fiscal \"0001 - 000200\".\rA pesquisa será "
                          "refeita automaticamente buscando por este cupom para dar prosseguimento na troca."});
    EXPECT_EQ(tela.textos["chkTipo56"], "S");
    EXPECT_EQ(tela.textos["edtDocto"], "01000200");
    // The start date is moved far back because the coupon can be much older than the invoice: here
    // it is of January and the invoice of May.
    EXPECT_EQ(tela.textos["edtDtIni"], "01/01/1950");
    EXPECT_EQ(tela.textos["edtDtFim"], "10/05/2026");
    EXPECT_EQ(documentos(), QStringList{"56/01000200"});
    EXPECT_TRUE(linhas().isEmpty());
}

TEST_F(ItensOrigemTrocas, IncludingAllAsksTheReasonOnceAndStopsAtAnItemInDelivery)
{
    produto("000030", "BONE");
    pedido("51", "00000100");
    item("51", "00000100", "000010", 2, 20, 1);
    item("51", "00000100", "000020", 1, 30, 2);
    item("51", "00000100", "000030", 1, 5, 3);
    localiza();
    escolhe("00000100");
    // The run follows the order of the grid. Sorting by product makes 000010 come first, which the
    // single reason request and the later stop at 000020 both rely on.
    ctx().cdsItens.SetIndexFieldNames("Codprod");
    dialogos.responder(true);
    itens().btIncluirTodosClick();
    EXPECT_EQ(detalhe.chamadas, QStringList{"Motivo 000010"}) << "asked once";
    EXPECT_EQ(linhas(), QStringList({"000010 2 20", "000020 1 30", "000030 1 5"}));
    TClientDataSet& t = ctx().cdsTrocas;
    for (t.First(); !t.Eof(); t.Next())
        EXPECT_EQ(campo(t, "Motivo").toString() + campo(t, "DescMotivo").toString() + campo(t, "Justificativa").toString(),
                  "2DEFEITOLOTE RUIM");

    // A delivery under way stops the run at its item; a cancelled reason too.
    t.Close();
    entrega("51", "00000100", "000020", 2, "04");
    localiza();
    escolhe("00000100");
    ctx().cdsItens.SetIndexFieldNames("Codprod");
    dialogos.limpar();
    dialogos.responder(true);
    itens().btIncluirTodosClick();
    // The stop does not undo what was already added: 000010 stays, and 000030, which comes after
    // the blocked item, is never reached.
    EXPECT_EQ(linhas(), QStringList{"000010 2 20"});
    EXPECT_TRUE(itens().IncluiTodosCancelado());
    EXPECT_EQ(dialogos.textos().last(), "Não é permitido fazer trocas para itens que estão em processo de entrega.");

    t.Close();
    localiza();
    // The reason is asked before the first line is added, so refusing it leaves the exchange
    // empty.
    detalhe.confirmaMotivo = false;
    dialogos.responder(true);
    itens().btIncluirTodosClick();
    EXPECT_TRUE(linhas().isEmpty());
}

TEST_F(ItensOrigemTrocas, SerialsAndLotsAreKeptByTheLineAndIncludingAllRefusesThem)
{
    produto("000050", "CELULAR", ", CONTROLESERIE", ", 'S'");
    produto("000060", "TINTA", ", CONTROLELOTE", ", 'S'");
    pedido("51", "00000100");
    item("51", "00000100", "000050", 2, 200, 1);
    item("51", "00000100", "000060", 5, 50, 2);
    item("51", "00000100", "000010", 1, 10, 3);
    localiza();
    escolhe("00000100");

    dialogos.responder(true);
    itens().btIncluirTodosClick();
    EXPECT_EQ(dialogos.textos().last(),
              "Existe itens que possuem controle de série ou lote, \reles deverão serem incluídos manualmente.");
    // The refusal covers the whole document, so even 000010, which has neither serial nor lot
    // control, is not added.
    EXPECT_TRUE(linhas().isEmpty()) << "nothing added";

    detalhe.series = {"SN-1", "SN-2"};
    detalhe.quantidade = 2;
    toma("00000100", "000050");
    detalhe.lotes = {{"L1", 3}, {"L2", 1}};
    detalhe.quantidade = 4;
    toma("00000100", "000060");
    TClientDataSet& comp = ctx().cdsComplementos;
    QStringList guardados;
    for (comp.First(); !comp.Eof(); comp.Next())
        guardados << QStringLiteral("%1 %2 %3%4 %5 %6/%7")
                         .arg(campo(comp, "IdComp").toInt())
                         .arg(campo(comp, "SerieLote").toString(), campo(comp, "Numserie").toString(),
                              campo(comp, "Codlote").toString())
                         .arg(campo(comp, "Qtdelote").toDouble())
                         .arg(campo(comp, "Tipodocto").toString(), campo(comp, "Coddocto").toString());
    // A serial gives one row each with lot quantity 0, while a lot row carries its own quantity.
    // The lots 3 + 1 match the 4 units taken, and the leading number ties each row to its exchange
    // line.
    EXPECT_EQ(guardados, QStringList({"1 S SN-1 0 51/00000100", "1 S SN-2 0 51/00000100", "2 L L1 3 51/00000100",
                                      "2 L L2 1 51/00000100"}));

    // A line gone and another taken: a new number, so no serial moves.
    TClientDataSet& t = ctx().cdsTrocas;
    ASSERT_TRUE(t.Locate("IdComp", {2}));
    QVariantList segunda;
    for (int c = 0; c < t.FieldCount(); ++c)
        segunda << t.Fields(c).Value();
    t.Close();
    t.CreateDataSet();
    t.AppendRecord(segunda);
    toma("00000100", "000010");
    ASSERT_TRUE(t.Locate("Codprod", {"000010"}));
    EXPECT_EQ(campo(t, "IdComp").toInt(), 3);

    // The serial line altered: the dialog sees its serials, which it replaces.
    t.Close();
    // The serials are kept apart from the lines and must be closed as well, or old rows would
    // attach to the new line that reuses their number.
    ctx().cdsComplementos.Close();
    localiza();
    detalhe.series = {"SN-1"};
    detalhe.quantidade = 1;
    toma("00000100", "000050");
    detalhe.series = {"SN-2"};
    toma("00000100", "000050");
    // The dialog received the one serial chosen earlier. Confirming SN-2 then leaves a single row,
    // so the old choice is replaced and not added to.
    EXPECT_EQ(detalhe.escolhidosAntes, 1);
    EXPECT_EQ(comp.RecordCount(), 1);
    comp.First();
    EXPECT_EQ(campo(comp, "Numserie").toString(), "SN-2");
}

}  // namespace teste_sales_exchanges_itens_origem_trocas

namespace teste_sales_exchanges_itens_origem_trocas {

// The text joins code and name, as stored in the line when an item is taken. An unknown grade or
// product yields an empty text rather than an error.
TEST_F(ItensOrigemTrocas, TheGradeOfALineWithoutGradesIsTheStandardOne)
{
    EstoqueItensDoPrograma estoque;
    EXPECT_EQ(ctx().FDescricaoGrade("000010", "0000"), "0000 - GRADE PADRÃO");
    EXPECT_EQ(ctx().FDescricaoGrade("000010", "0007"), "") << "not a grade of the product";
    EXPECT_EQ(ctx().FDescricaoGrade("999999", "0000"), "") << "no such product";
}

}  // namespace teste_sales_exchanges_itens_origem_trocas

namespace teste_sales_exchanges_itens_origem_trocas {

// The item ids differ on purpose, 11 in the pre-sale and 12 in the invoice, so the line's key
// shows that the item was translated along with the document. The pre-sale remains in the line's
// own order fields.
TEST_F(ItensOrigemTrocas, APreSaleBilledByAnInvoiceIsExchangedThroughTheInvoice)
{
    pedido("55", "00000777", "2026-05-04");
    item("55", "00000777", "000010", 2, 20, 11);
    pedido("51", "00000900", "2026-05-05", "55", "00000777");
    item("51", "00000900", "000010", 2, 20, 12);
    const QString informacao = QStringLiteral(
        "Foi emitida uma nota/cupom fiscal para o pedido selecionado.\r\nO sistema irá considerar para fins de troca, "
        "o pedido da nota/cupom fiscal emitida(o).\r\n\r\nPedido: 00000900\r\nTipo: 51 - Nota Fiscal");
    tela.textos["chkTipo55"] = "S";
    localiza("777");
    detalhe.quantidade = 1;
    toma("00000777", "000010");
    EXPECT_EQ(dialogos.textos(), QStringList{informacao});
    TClientDataSet& t = ctx().cdsTrocas;
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(campo(t, "Tipodoctoorig").toString() + "/" + campo(t, "Documentoorig").toString() + "/"
                  + campo(t, "Iditemdocorigem").toString(),
              "51/00000900/12")
        << "the invoice's key";
    EXPECT_EQ(campo(t, "Tipopedido").toString() + "/" + campo(t, "Codpedido").toString(), "55/00000777");

    // Already exchanged through the invoice by a stored exchange.
    t.Close();
    // Only one of the two units sold was exchanged, so a balance remains. The refusal comes from
    // the earlier exchange having gone through the invoice, and it follows the notice about the
    // invoice.
    executar("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODPROD, CODGRADE, QUANTIDADE, CODEMPRESADOCTOORIGEM, "
             "TIPODOCTOORIGEM, CODDOCTOORIGEM, IDITEMDOCORIGEM) VALUES ('2600000005', 1, '000010', '0000', 1, '01', "
             "'51', '00000900', 12)");
    localiza("777");
    dialogos.limpar();
    toma("00000777", "000010");
    EXPECT_EQ(dialogos.textos(),
              QStringList({informacao, "Este item já foi incluído na troca \"2600000005\", pelo documento fiscal "
                                       "\"51-00000900\".\rUtilize o mesmo documento para novas inclusões."}));
    EXPECT_TRUE(linhas().isEmpty());
}

}  // namespace teste_sales_exchanges_itens_origem_trocas
