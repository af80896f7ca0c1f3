#include "lancamento_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_quickorder_gravacao_lancamento_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// An order of customer 00000001 with the rows given (product, quantity,
// price), typed in the include option and handed over with F12.
class GravacaoLancamento : public LancamentoTeste {
protected:
    // Types the rows from grid row 1 on and stops at bbOKPedidoCClick(), so nothing is stored
    // until the test calls fechamento.finalizar(). That gap is where tests change counters,
    // settings or the grid. It returns void because the ASSERT_ macros need that.
    void pedido(const QList<QStringList>& Linhas)
    {
        cria();
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
        // The price is optional: value(2) gives an empty string when a row has only product and
        // quantity, whereas indexing with [2] would run past the end of the list. Without a price,
        // product 000002 goes in at 5,00.
        for (int i = 0; i < Linhas.size(); ++i)
            ASSERT_TRUE(digita(i + 1, Linhas[i][0], Linhas[i][1], Linhas.value(i).value(2)));
        ASSERT_TRUE(motor->bbOKPedidoCClick()) << dialogos.textos().join(u'|').toStdString();
    }
    // The integration rows written so far (table|action|key, in order),
    // then forgotten.
    QStringList journal()
    {
        // The rows come back sorted by table, action and key, not in the order they were written,
        // so expected lists must be sorted the same way, with "E" before "I" within one table.
        QStringList l;
        TSQLQuery q(cn.get());
        q.SQL() << u"SELECT TABELA, ACAO, CHAVE FROM MVINTEG ORDER BY TABELA, ACAO, CHAVE"_s;
        q.Open();
        for (; !q.Eof(); q.Next())
            l << q.Fields(0).AsString() + u'|' + q.Fields(1).AsString() + u'|' + q.Fields(2).AsString();
        q.Close();
        // Emptying the table makes each call return just the rows written since the last one. A
        // second call in a row gives an empty list, so keep the result if it is needed twice.
        banco.executar(u"DELETE FROM MVINTEG"_s);
        return l;
    }
    double estoque(const QString& Produto) const
    {
        return banco
            .valor(u"SELECT SUM(QUANTIDADE) FROM MVGERAL WHERE TIPOMOV = '55' AND CODPROD = '%1'"_s.arg(Produto))
            .toDouble();
    }
};

// One numbering case. The stored orders are a comma-separated list of number/FATURADO pairs, such
// as "00000001/N,00000002/S", and both halves of a pair must be present because the test indexes
// them directly.
struct CasoNumero {
    const char* existentes;  // orders of type "55" already stored, with their FATURADO
    const char* npdv;        // NUMEROPDV of the branch, empty: no row
    const char* esperado;
};

class NumeracaoLancamento : public GravacaoLancamento, public ::testing::WithParamInterface<CasoNumero> {};

// The number is the counter's next, past every number the branch's live
// orders hold; a number only a deleted order holds is taken by the insert
// and renumbered after the highest stored.
TEST_P(NumeracaoLancamento, NumeraPedido)
{
    const CasoNumero c = GetParam();
    // SkipEmptyParts matters for the cases with no stored orders: without it an empty text would
    // still give one empty part, and p[1] would be out of range.
    for (const QString& e : QString::fromUtf8(c.existentes).split(u',', Qt::SkipEmptyParts)) {
        const QStringList p = e.split(u'/');
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) VALUES "
                       "('01', '55', '%1', '00000001', '%2')"_s.arg(p[0], p[1]));
    }
    // The order is typed before the counter is set, so the cases also show that the number is
    // chosen at the closing: with NUMEROPDV put to 6 at this point, the order becomes 00000007.
    pedido({{u"000002"_s, u"1"_s}});
    // Tests the first character, not the number: "0" is a non-empty text and sets the counter to
    // zero, while "" removes the counter's row altogether.
    if (*c.npdv)
        banco.executar(u"UPDATE NPDV SET NUMEROPDV = %1"_s.arg(QString::fromUtf8(c.npdv)));
    else
        banco.executar(u"DELETE FROM NPDV"_s);
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get())) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(motor->CodPedidoGravado(), QString::fromUtf8(c.esperado));
    // The stored orders never hold the expected number, so a count of 1 means that the new order
    // was written under it and was billed in the same closing.
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '%1' AND FATURADO = 'S'"_s.arg(
                  QString::fromUtf8(c.esperado))),
              1);
}

// In the third case counter 0 offers 1, which is held, as is 2, so the order takes 3. In the
// fourth, counter 6 leads to 7 although 5 is free. In the last, 1 belongs to a deleted order only,
// so it is tried, collides, and the order is renumbered after the highest stored, 5, giving 6.
INSTANTIATE_TEST_SUITE_P(Casos, NumeracaoLancamento,
                         ::testing::Values(CasoNumero{"", "", "00000001"},
                                           CasoNumero{"00000001/N", "", "00000002"},
                                           CasoNumero{"00000001/N,00000002/S", "0", "00000003"},
                                           CasoNumero{"00000004/N", "6", "00000007"},
                                           CasoNumero{"00000001/X,00000005/N", "0", "00000006"}));

// One generator case. Unlike CasoNumero, the stored orders are bare numbers with no FATURADO part,
// since the test inserts them all as 'N'.
struct CasoGerador {
    const char* existentes;  // live orders of type "55" already stored
    int gerador;             // G_CODPEDIDO_PDV before the order
    const char* esperado;
    int geradorDepois;
};

class NumeracaoPorGerador : public GravacaoLancamento, public ::testing::WithParamInterface<CasoGerador> {};

// With PARACAD.USARGENPDV "S" the number comes from G_CODPEDIDO_PDV: a zero
// draw draws again, and numbers the live orders hold are skipped and the
// generator moved past them in one step.
TEST_P(NumeracaoPorGerador, NumeraPeloGerador)
{
    const CasoGerador c = GetParam();
    parametro(u"PARACAD"_s, u"USARGENPDV"_s, u"'S'"_s);
    // Sets the generator's current value, not the next one to be drawn: with 0 here the next draw
    // gives 1.
    banco.executar(u"SET GENERATOR G_CODPEDIDO_PDV TO %1"_s.arg(c.gerador));
    for (const QString& e : QString::fromUtf8(c.existentes).split(u',', Qt::SkipEmptyParts))
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) VALUES "
                       "('01', '55', '%1', '00000001', 'N')"_s.arg(e));
    pedido({{u"000002"_s, u"1"_s}});
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get())) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(motor->CodPedidoGravado(), QString::fromUtf8(c.esperado));
    // GEN_ID with a step of 0 reads the generator without moving it, so the check does not disturb
    // the value it compares.
    EXPECT_EQ(banco.valor(u"SELECT GEN_ID(G_CODPEDIDO_PDV, 0) FROM RDB$DATABASE"_s).toInt(), c.geradorDepois);
}

// From -1 the first draw gives 0, which is no valid number, so a second draw gives 1. From 2 the
// draw gives 3; 3 and 4 are held, so the order takes 5 and the generator must end at 5 too, or the
// next order would run into the same numbers.
INSTANTIATE_TEST_SUITE_P(Casos, NumeracaoPorGerador,
                         ::testing::Values(CasoGerador{"", 0, "00000001", 1},
                                           CasoGerador{"", -1, "00000001", 1},
                                           CasoGerador{"00000003,00000004", 2, "00000005", 5}));

TEST_F(GravacaoLancamento, GravaCabecalhoItensComplementoETotal)
{
    // The first row leaves the price to the product, 5,00, and the second types its own, 12,00.
    // The total expected below is therefore 3 x 5 + 1 x 12 = 27.
    pedido({{u"000002"_s, u"3"_s}, {u"000001"_s, u"1"_s, u"12,00"_s}});
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get()));
    const QString c = motor->CodPedidoGravado();
    EXPECT_EQ(c, u"00000001"_s);
    EXPECT_EQ(banco.valor(u"SELECT TOTALPEDIDO FROM PEDIDOC WHERE CODPEDIDO = '00000001'"_s).toDouble(), 27);
    EXPECT_EQ(banco.valor(u"SELECT CODOPER FROM PEDIDOC WHERE CODPEDIDO = '00000001'"_s).toString(), u"001"_s);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOI WHERE CODPEDIDO = '00000001'"_s), 2);
    EXPECT_EQ(banco.valor(u"SELECT PRECOUNIT FROM PEDIDOI WHERE CODPROD = '000001'"_s).toDouble(), 12);
    EXPECT_EQ(banco.valor(u"SELECT NOME FROM COMPLPEDIDO WHERE CODPEDIDO = '00000001'"_s).toString(), u"MARIA"_s);
    EXPECT_DOUBLE_EQ(estoque(u"000002"_s), 3);
    // The screen is ready for the next order, which takes this one's date.
    EXPECT_EQ(motor->Opcao(), u"I"_s);
    EXPECT_EQ(visao.textos[u"DataPedido"_s], u"10/12/2026"_s);
}

TEST_F(GravacaoLancamento, ProdutoRepetidoViraUmItemSomadoEMoveEstoqueUmaVez)
{
    parametro(u"PARAFAT"_s, u"ACEITARPRODUTOSREPETIDOS"_s, u"'S'"_s);
    pedido({{u"000002"_s, u"3"_s}});
    // A second row of the same product, as the grid allows while row 1 is
    // being typed over.
    motor->Grade().insert(2, {u"000002"_s, u"AÇÚCAR"_s, u"KG"_s, u"2"_s, u"5,00"_s, u"0,00"_s, u"10,00"_s});
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get()));
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOI"_s), 1);
    EXPECT_EQ(banco.valor(u"SELECT QUANTIDADE FROM PEDIDOI"_s).toDouble(), 5);
    // The merged item keeps the first row's 3 in QUANTORIG, while QUANTIDADE holds the sum, 3 + 2
    // = 5. The stock must move by that sum in a single row, not once for each grid row.
    EXPECT_EQ(banco.valor(u"SELECT QUANTORIG FROM PEDIDOI"_s).toDouble(), 3);
    EXPECT_EQ(banco.valor(u"SELECT QTDEENTREGUE FROM PEDIDOI"_s).toDouble(), 0);
    EXPECT_DOUBLE_EQ(estoque(u"000002"_s), 5);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MVGERAL WHERE CODPROD = '000002'"_s), 1);
}

TEST_F(GravacaoLancamento, KitMoveComponentesEGuardaComposicao)
{
    // These are the quantities for the whole row, not for one kit: with 2 kits ordered, 000001
    // still moves 4 and not 8. The kit's own code 000010 must get no movement, and each component
    // leaves one row in PEDIDOIKIT.
    dlg.componentes = QList<QPair<QString, double>>{{u"000001"_s, 4}, {u"000002"_s, 2}};
    pedido({{u"000010"_s, u"2"_s, u"30,00"_s}});
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get())) << dialogos.textos().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(estoque(u"000001"_s), 4);
    EXPECT_DOUBLE_EQ(estoque(u"000002"_s), 2);
    // A product's own movement is read back inside the billing's transaction.
    pedido({{u"000002"_s, u"3"_s}});
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get())) << dialogos.textos().join(u'|').toStdString();
    // The sum runs over both orders: 2 as a component of the kit plus 3 sold on its own.
    EXPECT_DOUBLE_EQ(estoque(u"000002"_s), 5);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MVGERAL WHERE CODPROD = '000010'"_s), 0);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOIKIT WHERE CODKIT = '000010' AND CODPEDIDO = '00000001'"_s), 2);
}

TEST_F(GravacaoLancamento, FalhaNoEstoqueNaoDeixaNada)
{
    // Makes 000002 draw its stock from 000001 with a conversion factor of zero, which the billing
    // refuses with the message checked below.
    banco.executar(u"UPDATE PRODUTO SET CODPRODBAIXA = '000001', FATORCONVBAIXA = 0 WHERE CODPROD = '000002'"_s);
    // The product that can be moved comes first, so the refusal arrives with the second row. The
    // empty tables then show that the whole order is undone, including the work for the first row.
    pedido({{u"000001"_s, u"1"_s}, {u"000002"_s, u"1"_s}});
    // Read after the typing and just before the closing, so that the last check compares only what
    // the failed closing did: the number it drew must be given back with the rest.
    const double antes = banco.valor(u"SELECT NUMEROPDV FROM NPDV"_s).toDouble();
    EXPECT_FALSE(fechamento.finalizar(*motor, cn.get()));
    EXPECT_THAT(dialogos.textos().last().toStdString(),
                HasSubstr("O produto 000002 está configurado para baixar o estoque do produto 000001."));
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOC"_s), 0);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOI"_s), 0);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MVGERAL"_s), 0);
    EXPECT_EQ(banco.valor(u"SELECT NUMEROPDV FROM NPDV"_s).toDouble(), antes);
}

TEST_F(GravacaoLancamento, TrocaGravaPedidoDeTrocaLigadoAVenda)
{
    pedido({{u"000002"_s, u"4"_s}});
    motor->Troca().Flag = 1;
    motor->Troca().PedidoOrigem = u"00000099"_s;
    // Two entries of the same product with quantity 1, at prices 10 and 8. The different prices
    // let the checks tell a sum from a last value.
    motor->Troca().Itens = {{u"000001"_s, 1, 10, {}}, {u"000001"_s, 1, 8, {}}};
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get())) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(banco.valor(u"SELECT CODPEDIDOTROCA FROM PEDIDOC WHERE CODPEDIDO = '00000001'"_s).toString(),
              u"00000002"_s);
    // The discount adds the entries as given, 1 x 10 + 1 x 8 = 18. It cannot be worked out again
    // from the stored exchange item, whose 2 units at the last price, 8, would give 16.
    EXPECT_EQ(banco.valor(u"SELECT DESCONTOTROCA FROM PEDIDOC WHERE CODPEDIDO = '00000001'"_s).toDouble(), 18);
    EXPECT_EQ(banco.valor(u"SELECT CODPEDIDOVENDA FROM PEDIDOC WHERE CODPEDIDO = '00000002'"_s).toString(),
              u"00000001"_s);
    // The same product twice: one item, summed, at the last price.
    EXPECT_EQ(banco.valor(u"SELECT QUANTIDADE FROM PEDIDOI WHERE CODPEDIDO = '00000002'"_s).toDouble(), 2);
    EXPECT_EQ(banco.valor(u"SELECT PRECOUNIT FROM PEDIDOI WHERE CODPEDIDO = '00000002'"_s).toDouble(), 8);
    // The exchange moves stock under type '09' instead of '55', so estoque() would not find it and
    // the sum is queried directly.
    EXPECT_EQ(banco.valor(u"SELECT SUM(QUANTIDADE) FROM MVGERAL WHERE TIPOMOV = '09' AND CODPROD = '000001'"_s)
                  .toDouble(),
              2);
}

TEST_F(GravacaoLancamento, PedidoGravadoVoltaNaConsultaEExclusaoApagaTudo)
{
    pedido({{u"000002"_s, u"3"_s}});
    visao.textos[u"Desconto"_s] = u"10,00"_s;
    // Writing to the view's texts runs no handler, so the change has to be reported by hand for
    // the 10% to count. On 3 x 5,00 = 15,00 it gives the 1,50 expected in DescVrl.
    motor->DescontoChange();
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get()));
    motor->bbCancPedCClick();
    motor->BtConsCabClick();
    // The short form is enough: "1" finds order 00000001.
    visao.textos[u"CodPedido"_s] = u"1"_s;
    ASSERT_TRUE(motor->CodPedidoExit2()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(motor->Grade()[1][0], u"000002"_s);
    EXPECT_EQ(visao.textos[u"VlrTotItems"_s], u"15,00"_s);
    EXPECT_EQ(visao.textos[u"DescVrl"_s], u"1,50"_s);
    EXPECT_EQ(visao.textos[u"Desconto"_s], u"10,00"_s);
    EXPECT_EQ(visao.textos[u"lblInfo"_s], u"Faturado"_s);

    // A billed order cannot be deleted.
    motor->bbCancPedCClick();
    motor->BtExcCabClick();
    visao.textos[u"CodPedido"_s] = u"1"_s;
    // The refusal leaves the delete option active, which is why the second attempt further down
    // types the number again without pressing BtExcCabClick() again.
    EXPECT_FALSE(motor->CodPedidoExit2());
    EXPECT_EQ(dialogos.textos().last(), u"Pedido já faturado."_s);
    banco.executar(u"UPDATE PEDIDOC SET FATURADO = 'N'"_s);
    visao.textos[u"CodPedido"_s] = u"1"_s;
    // The answer must be queued before the call, because the question is asked inside
    // CodPedidoExit2(). Here the deletion removes the rows of the header, the items and the
    // complement instead of marking the order.
    dialogos.responder(true);
    EXPECT_TRUE(motor->CodPedidoExit2());
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOC"_s), 0);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOI"_s), 0);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM COMPLPEDIDO"_s), 0);
}

TEST_F(GravacaoLancamento, AlteracaoComOutroClienteERecusada)
{
    pedido({{u"000002"_s, u"3"_s}});
    fechamento.finalizar(*motor, cn.get());
    banco.executar(u"UPDATE PEDIDOC SET FATURADO = 'N'"_s);
    motor->bbCancPedCClick();
    motor->BtAltCabClick();
    visao.textos[u"CodPedido"_s] = u"1"_s;
    ASSERT_TRUE(motor->CodPedidoExit2()) << dialogos.textos().join(u'|').toStdString();
    // Typing another customer on the order screen is refused at the closing, not when the order is
    // loaded, and the stored customer stays. A customer given on the closing's cheque page is
    // accepted instead, as the next test shows.
    visao.textos[u"CodCliente"_s] = u"00000123"_s;
    EXPECT_FALSE(fechamento.finalizar(*motor, cn.get()));
    EXPECT_THAT(dialogos.textos().last().toStdString(),
                HasSubstr("alterar o cliente do pedido de 00000001 para 00000123."));
    EXPECT_EQ(banco.valor(u"SELECT CODCLIENTE FROM PEDIDOC"_s).toString(), u"00000001"_s);
}

// In an alteration the customer of the closing's cheque page, when typed,
// becomes the order's customer, its items' too.
TEST_F(GravacaoLancamento, AlteracaoLevaOClienteDoCheque)
{
    pedido({{u"000002"_s, u"3"_s}});
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get()));
    banco.executar(u"UPDATE PEDIDOC SET FATURADO = 'N'"_s);
    motor->bbCancPedCClick();
    motor->BtAltCabClick();
    visao.textos[u"CodPedido"_s] = u"1"_s;
    ASSERT_TRUE(motor->CodPedidoExit2()) << dialogos.textos().join(u'|').toStdString();
    // The closing is marked as open before its own fields are filled, as in the observation test
    // below, where its memo is to reach the order as well.
    fechamento.aberto = true;
    fechamento.codClienteCh = u"00000002"_s;
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get())) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(banco.valor(u"SELECT CODCLIENTE FROM PEDIDOC"_s).toString(), u"00000002"_s);
    // The items carry the customer too, so they have to follow the header; otherwise the order
    // would be split between two customers.
    EXPECT_EQ(banco.valor(u"SELECT CODCLIENTE FROM PEDIDOI"_s).toString(), u"00000002"_s);
}

// The parameter tells whether the closing shows its memo. Screen and closing hold different texts
// in both runs, so the stored one reveals which source was used.
class ObservacaoDaAlteracao : public GravacaoLancamento, public ::testing::WithParamInterface<bool> {};

// An alteration keeps the screen's observation unless the closing shows
// its own memo.
TEST_P(ObservacaoDaAlteracao, MemoDaFinalizacaoSoQuandoVisivel)
{
    pedido({{u"000002"_s, u"3"_s}});
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get()));
    banco.executar(u"UPDATE PEDIDOC SET FATURADO = 'N'"_s);
    motor->bbCancPedCClick();
    motor->BtAltCabClick();
    visao.textos[u"CodPedido"_s] = u"1"_s;
    ASSERT_TRUE(motor->CodPedidoExit2()) << dialogos.textos().join(u'|').toStdString();
    visao.textos[u"Observacao"_s] = u"DA TELA"_s;
    fechamento.aberto = true;
    fechamento.observacao = u"DA FINALIZACAO"_s;
    fechamento.observacaoVisivel = GetParam();
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get())) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(banco.valor(u"SELECT OBSERVACAO1 FROM PEDIDOC"_s).toString(),
              GetParam() ? u"DA FINALIZACAO"_s : u"DA TELA"_s);
}

INSTANTIATE_TEST_SUITE_P(Memo, ObservacaoDaAlteracao, ::testing::Bool());

// A database error writing the header is told as the table's failure and
// the order is not stored; the billed stock is read back when the
// installation asks, a kit's through its components.
TEST_F(GravacaoLancamento, FalhaNoCabecalhoEConferenciaDoEstoque)
{
    banco.executar(u"CREATE EXCEPTION E_PEDIDO_TESTE 'pedido recusado'"_s);
    // The trigger rejects the header of customer 00000001, the one pedido() uses, so the failure
    // comes from the database in the middle of the saving and not from a check made by the engine.
    banco.executar(u"CREATE TRIGGER PEDIDOC_RECUSA_TESTE FOR PEDIDOC BEFORE INSERT AS BEGIN "
                   "IF (NEW.CODCLIENTE = '00000001') THEN EXCEPTION E_PEDIDO_TESTE; END"_s);
    pedido({{u"000002"_s, u"1"_s}});
    EXPECT_FALSE(fechamento.finalizar(*motor, cn.get()));
    // The table's message is the last but one, as another follows it. The size has to be asserted
    // first, or at() would be called with an index outside the list.
    ASSERT_GE(dialogos.textos().size(), 2);
    const QString aviso = dialogos.textos().at(dialogos.textos().size() - 2);
    // Only the beginning and the end are compared, because the text between them comes from the
    // database error.
    EXPECT_TRUE(aviso.startsWith(u"Ocorreu o seguinte erro ao gravar na tabela PedidoC:\r"_s)) << aviso.toStdString();
    EXPECT_TRUE(aviso.endsWith(u".\rO sistema não irá gravar este  pedido."_s)) << aviso.toStdString();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOC"_s), 0);
    // The second half saves orders for the same customer, so the trigger has to go first.
    banco.executar(u"DROP TRIGGER PEDIDOC_RECUSA_TESTE"_s);

    // From here on the billing reads its stock movements back. The kit has no movement of its own,
    // so its check must look at the components or it would refuse a good order.
    parametro(u"PARAFAT"_s, u"CHECAGRVESTPDV"_s, u"'S'"_s);
    dlg.componentes = QList<QPair<QString, double>>{{u"000001"_s, 4}, {u"000002"_s, 2}};
    dialogos.limpar();
    motor->bbCancPedCClick();
    pedido({{u"000010"_s, u"2"_s, u"30,00"_s}});
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get())) << dialogos.textos().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(estoque(u"000002"_s), 2);
    // A product's own movement is read back inside the billing's transaction.
    pedido({{u"000002"_s, u"3"_s}});
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get())) << dialogos.textos().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(estoque(u"000002"_s), 5);
}

}  // namespace

namespace {

// Orders of the branch: one of MARIA on the 5th, a walk-in one on the 10th,
// a deleted one and one of another branch.
class PesquisaLancamento : public LancamentoTeste {
protected:
    // The base is set up first because the inserts need its database. The engine is created after
    // the orders are stored and the search is opened, so each test starts with the search panel
    // showing.
    void SetUp() override
    {
        LancamentoTeste::SetUp();
        const char* linhas[] = {"('01', '55', '00000001', '00000001', '2026-12-05', 'N')",
                                "('01', '55', '00000002', '99999999', '2026-12-10', 'N')",
                                "('01', '55', '00000003', '00000001', '2026-12-10', 'X')",
                                "('02', '55', '00000004', '00000001', '2026-12-10', 'N')"};
        for (const char* l : linhas)
            banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, "
                           "FATURADO) VALUES "_s +
                           QString::fromUtf8(l));
        // Only the walk-in order gets a complement row, so the name BALCÃO seen later can only
        // come from there.
        banco.executar(u"INSERT INTO COMPLPEDIDO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NOME) VALUES ('01', '55', "
                       "'00000002', 'BALCÃO')"_s);
        cria(false);
        motor->BtPesqCabClick();
    }
    // The order numbers in the sequence in which the search handed them to the view, taken from
    // the first column.
    QStringList numeros() const
    {
        QStringList n;
        for (const QStringList& l : visao.pedidos)
            n << l[0];
        return n;
    }
};

TEST_F(PesquisaLancamento, DatasEmBrancoListamTodosOsVivosDaFilialComBalcao)
{
    EXPECT_EQ(visao.textos[u"dataIni"_s], u"10/12/2026"_s);
    // Both forms of a blank date are tried: an empty text, and a date mask with only its slashes
    // left. The search replaces them in the fields with the widest limits, 01/01/1901 and
    // 31/12/2999.
    visao.textos[u"dataIni"_s] = {};
    visao.textos[u"Datafim"_s] = u"  /  /    "_s;
    ASSERT_TRUE(motor->bbPesquisaClick());
    EXPECT_EQ(visao.textos[u"dataIni"_s], u"01/01/1901"_s);
    EXPECT_EQ(visao.textos[u"Datafim"_s], u"31/12/2999"_s);
    // Order 3 is missing because it is marked 'X' and order 4 because it belongs to branch 02. The
    // extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(numeros(), (QStringList{u"00000001"_s, u"00000002"_s}));
    // The row counts from 0 here, so 1 opens the second order listed, 00000002. Opening it closes
    // the search panel and leaves the engine in option "P".
    motor->GridPedidoCDblClick(1);
    EXPECT_EQ(visao.textos[u"MostraCliente"_s], u"BALCÃO"_s);
    EXPECT_FALSE(visao.Visivel(u"PPesquisa"_s));
    EXPECT_EQ(motor->Opcao(), u"P"_s);
}

TEST_F(PesquisaLancamento, EscLimpaFiltrosAntesDeSairDaPesquisa)
{
    visao.textos[u"dataIni"_s] = u"01/12/2026"_s;
    // TeclaEsc() returns true only when nothing is left to undo. The first press puts the changed
    // filter back to its default, the second closes the search, and the third, with no option
    // active, returns true.
    EXPECT_FALSE(motor->TeclaEsc());
    EXPECT_EQ(visao.textos[u"dataIni"_s], u"10/12/2026"_s);
    EXPECT_TRUE(visao.Visivel(u"PPesquisa"_s));
    EXPECT_FALSE(motor->TeclaEsc());
    EXPECT_FALSE(visao.Visivel(u"PPesquisa"_s));
    EXPECT_EQ(motor->Opcao(), QString());
    EXPECT_TRUE(motor->TeclaEsc());
}

TEST_F(PesquisaLancamento, FiltrosRecusados)
{
    visao.textos[u"dataIni"_s] = u"10/12/2026"_s;
    visao.textos[u"Datafim"_s] = u"05/12/2026"_s;
    EXPECT_FALSE(motor->bbPesquisaClick());
    // The dates are put right first, so that the next refusal can only be due to the customer.
    visao.textos[u"Datafim"_s] = u"10/12/2026"_s;
    visao.textos[u"CodPesCliente"_s] = u"77"_s;
    EXPECT_FALSE(motor->bbPesquisaClick());
    visao.textos[u"CodPesCliente"_s] = u"1"_s;
    // Customer 1 exists, but the period is now the 10th alone: the customer's live order in this
    // branch is of the 5th, and the two of the 10th are deleted or in another branch. Hence the
    // third message and not the second.
    EXPECT_FALSE(motor->bbPesquisaClick());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Data inicial não pode ser maior que a data final."_s,
                                               u"Cliente não cadastrado."_s,
                                               u"Não há registro de pedidos para os dados digitados."_s));
}

}  // namespace

namespace {

// One tax case: the operation's type, the customer's state and the setting for ICMS by region go
// in, the expected rate and code come out. The name only labels a failure.
struct CasoImposto {
    const char* nome;
    const char* tpOperacao;
    const char* estadoCliente;
    const char* icmsPorRegiao;
    double aliquota;
    const char* codTribut;
};

class ImpostosLancamento : public LancamentoTeste, public ::testing::WithParamInterface<CasoImposto> {};

// The product's rate groups: 00 17% "00", 01 12% "10", 02 7% "20", 03 4%
// "30"; states SP in region 0, RJ in 1, MG in 2, BA only in 3; the branch
// is in SP.
TEST_P(ImpostosLancamento, EscolheGrupoDoProduto)
{
    const CasoImposto c = GetParam();
    banco.executar(u"UPDATE CDOPERC SET TPOPERACAO = '%1'"_s.arg(QString::fromUtf8(c.tpOperacao)));
    banco.executar(u"UPDATE PRODUTO SET ALIQICMSREG00 = 17, CODTRIBUT00 = '00', ALIQICMSREG01 = 12, "
                   "CODTRIBUT01 = '10', ALIQICMSREG02 = 7, CODTRIBUT02 = '20', ALIQICMSREG03 = 4, CODTRIBUT03 = "
                   "'30', TIPOPROD = 'S', ALIQISS = 5 WHERE CODPROD = '000002'"_s);
    banco.executar(u"UPDATE CLIENTE SET ESTADO = '%1', PESSOA_FJ = 'J' WHERE CODCLIENTE = '00000001'"_s.arg(
        QString::fromUtf8(c.estadoCliente)));
    banco.executar(u"UPDATE FILIAIS SET ESTADO = 'SP'"_s);
    parametro(u"PARAFAT"_s, u"REGIAO00"_s, u"'SP'"_s);
    parametro(u"PARAFAT"_s, u"REGIAO01"_s, u"'RJ'"_s);
    parametro(u"PARAFAT"_s, u"REGIAO02"_s, u"'MG'"_s);
    parametro(u"PARAFAT"_s, u"REGIAO03"_s, u"'BA'"_s);
    parametro(u"PARACAD"_s, u"ICMSPORREGIAO"_s, u"'%1'"_s.arg(QString::fromUtf8(c.icmsPorRegiao)));
    cria();
    visao.textos[u"CodCliente"_s] = u"00000001"_s;
    // The taxes are loaded straight from the product's query, without typing a row or closing an
    // order. The customer must already be on the screen, since the state is what picks the region.
    motor->CarregaImpostos(*motor->FMontaSqlProduto(u"000002"_s));
    EXPECT_DOUBLE_EQ(motor->AliqIcm(), c.aliquota) << c.nome;
    EXPECT_EQ(motor->CodTribut(), QString::fromUtf8(c.codTribut)) << c.nome;
    EXPECT_DOUBLE_EQ(motor->AliqIss(), 5) << c.nome;
}

// Group 00 is used for operation type 1, when rates by region are off, and when the customer has
// no state, whatever the other inputs say. A state listed only in region 3 gets 0 and an empty
// code, not the 4% of group 03. The ISS rate stays 5 throughout.
INSTANTIATE_TEST_SUITE_P(Casos, ImpostosLancamento,
                         ::testing::Values(CasoImposto{"operação 1", "1", "BA", "S", 17, "00"},
                                           CasoImposto{"sem ICMS por região", "2", "MG", "N", 17, "00"},
                                           CasoImposto{"região 1", "2", "RJ", "S", 12, "10"},
                                           CasoImposto{"região 2", "A", "MG", "S", 7, "20"},
                                           CasoImposto{"só na região 3", "2", "BA", "S", 0, ""},
                                           CasoImposto{"sem estado", "2", "", "S", 17, "00"}));

// Not the CasoCaixa of ajustes_lancamento_test.cpp, which has other fields; the namespaces keep
// the two apart.
struct CasoCaixa {
    const char* saldoInicial;
    const char* inicio;
    const char* fim;
    bool valido;
};

class PeriodoCaixa : public LancamentoTeste, public ::testing::WithParamInterface<CasoCaixa> {};

// An order of the 10th against the branch's cash period.
TEST_P(PeriodoCaixa, DataDoPedidoNoPeriodoAberto)
{
    const CasoCaixa c = GetParam();
    banco.executar(u"INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL) VALUES ('01', '2026-11-30', '%1')"_s.arg(
        QString::fromUtf8(c.saldoInicial)));
    banco.executar(u"INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '%1', '%2')"_s.arg(
        QString::fromUtf8(c.inicio), QString::fromUtf8(c.fim)));
    cria();
    visao.textos[u"DataPedido"_s] = u"10/12/2026"_s;
    EXPECT_EQ(motor->FPeriodoCaixaValido(), c.valido);
}

// The last day counts: a period ending on the 10th is valid, one ending on the 9th is not. The
// final case lies inside its period and still fails, because the balance row has SALDOINICIAL 'N'.
INSTANTIATE_TEST_SUITE_P(Casos, PeriodoCaixa,
                         ::testing::Values(CasoCaixa{"S", "2026-12-01", "2026-12-31", true},
                                           CasoCaixa{"S", "2026-12-01", "2026-12-10", true},
                                           CasoCaixa{"S", "2026-12-11", "2026-12-31", false},
                                           CasoCaixa{"S", "2026-12-01", "2026-12-09", false},
                                           CasoCaixa{"N", "2026-12-01", "2026-12-31", false}));

TEST_F(LancamentoTeste, RecebimentoComecaNaDataDoMovimentoQuandoAmbasAsOpcoes)
{
    parametro(u"PARATLM"_s, u"GERARRECDATAENTREGA"_s, u"'S'"_s);
    cria();
    // Order, delivery and movement fall on three different days, 8, 15 and 10, so the result shows
    // which date was used. With the first setting alone it is the delivery's; with both it is the
    // movement's.
    visao.textos[u"DataPedido"_s] = u"08/12/2026"_s;
    fechamento.dataEntrega = u"15/12/2026"_s;
    EXPECT_EQ(motor->FDataReceber(), u"15/12/2026"_s);
    parametro(u"PARATLM"_s, u"GERARRECDATAFATURA"_s, u"'S'"_s);
    EXPECT_EQ(motor->FDataReceber(), u"10/12/2026"_s);
}

TEST_F(GravacaoLancamento, ObservacaoDePedidoFaturadoComAspasNaColunaDoParametro)
{
    pedido({{u"000002"_s, u"1"_s}});
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get()));
    motor->bbCancPedCClick();
    motor->BtAltCabClick();
    visao.textos[u"CodPedido"_s] = u"1"_s;
    dialogos.responder(true);
    dlg.observacao = u"entregar 'à tarde'"_s;
    // False although the observation is stored: a billed order is not opened for alteration, only
    // its observation is changed. The quotes in the text must reach the column unharmed.
    EXPECT_FALSE(motor->CodPedidoExit2());
    EXPECT_EQ(banco.valor(u"SELECT OBSERVACAO1 FROM PEDIDOC"_s).toString(), u"entregar 'à tarde'"_s);
    // The option is cleared afterwards, so the second attempt has to press BtAltCabClick() again.
    EXPECT_EQ(motor->Opcao(), QString());
    // Cancelled: nothing changes.
    motor->BtAltCabClick();
    visao.textos[u"CodPedido"_s] = u"1"_s;
    dialogos.responder(true);
    dlg.observacao.reset();
    motor->CodPedidoExit2();
    EXPECT_EQ(banco.valor(u"SELECT OBSERVACAO1 FROM PEDIDOC"_s).toString(), u"entregar 'à tarde'"_s);
}

}  // namespace

namespace {

TEST_F(GravacaoLancamento, AlteracaoTrocaItensEVendedor)
{
    banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0002', 'BRUNA')"_s);
    pedido({{u"000002"_s, u"3"_s}});
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get()));
    banco.executar(u"UPDATE PEDIDOC SET FATURADO = 'N'"_s);
    motor->bbCancPedCClick();
    motor->BtAltCabClick();
    visao.textos[u"CodPedido"_s] = u"1"_s;
    ASSERT_TRUE(motor->CodPedidoExit2()) << dialogos.textos().join(u'|').toStdString();
    visao.textos[u"CodVendedor"_s] = u"0002"_s;
    // Only the quantity cell is changed; the row's total cell keeps its old 15,00.
    motor->Grade()[1][3] = u"5"_s;
    motor->Grade().append({u"000001"_s, u"CAFÉ"_s, u"UN"_s, u"1"_s, u"10,00"_s, u"0,00"_s, u"10,00"_s});
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get())) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(banco.valor(u"SELECT CODVENDEDOR FROM PEDIDOC"_s).toString(), u"0002"_s);
    EXPECT_EQ(banco.valor(u"SELECT DATAPEDIDO FROM PEDIDOC"_s).toDateTime().date(), QDate(2026, 12, 10));
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOI"_s), 2);
    EXPECT_EQ(banco.valor(u"SELECT QUANTIDADE FROM PEDIDOI WHERE CODPROD = '000002'"_s).toDouble(), 5);
    // 5 x 5,00 + 1 x 10,00 = 35, so the total follows from quantity and price. Adding up the total
    // cells of the grid would give 25.
    EXPECT_EQ(banco.valor(u"SELECT TOTALPEDIDO FROM PEDIDOC"_s).toDouble(), 35);
    // Billed again, the altered item's movement is replaced, not added to.
    EXPECT_DOUBLE_EQ(estoque(u"000002"_s), 5);
    EXPECT_DOUBLE_EQ(estoque(u"000001"_s), 1);
}

// With integration on, the saving journals the buyer's copy and the items
// (the items only when the non-fiscal sales of the point of sale go too);
// an alteration journals each deleted item with a closing ";" before it
// writes them anew; the cash-sale receivables journal each movement, then
// its document.
TEST_F(GravacaoLancamento, LinhasDeIntegracaoDoPedido)
{
    pedido({{u"000002"_s, u"3"_s}});
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get()));
    // With integration off nothing may be journaled. The call also leaves the table empty for the
    // next step.
    EXPECT_TRUE(journal().isEmpty());

    parametro(u"PARACAD"_s, u"USARINTEG"_s, u"'S'"_s);
    pedido({{u"000002"_s, u"1"_s}});
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get()));
    // Only the buyer's copy appears, because the PARAINT setting that brings in the items does not
    // exist yet.
    EXPECT_EQ(journal(), QStringList{u"COMPLPEPIDO|I|01;55;00000002"_s});

    banco.executar("CREATE TABLE PARAINT (IMPPDVNAOFISCAL VARCHAR(1))");
    banco.executar("INSERT INTO PARAINT (IMPPDVNAOFISCAL) VALUES ('S')");
    banco.executar(u"UPDATE PEDIDOC SET FATURADO = 'N'"_s);
    motor->bbCancPedCClick();
    motor->BtAltCabClick();
    visao.textos[u"CodPedido"_s] = u"2"_s;
    ASSERT_TRUE(motor->CodPedidoExit2()) << dialogos.textos().join(u'|').toStdString();
    motor->Grade()[1][3] = u"4"_s;
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get())) << dialogos.textos().join(u'|').toStdString();
    // The alteration writes no row for the buyer's copy. The deleted item's key differs from the
    // new one only by its closing ";", so the two must not be built alike.
    EXPECT_EQ(journal(), (QStringList{u"PEDIDOI|E|01;55;00000002;00000001;000002;0000;"_s,
                                      u"PEDIDOI|I|01;55;00000002;00000001;000002;0000"_s}));

    // NUMDOCORIG ties the document to the order: type 55 followed by number 00000002. The rows are
    // inserted by hand so that the journaling can be tested without a receipt.
    banco.executar(u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, VALORDOCTO) "
                   "VALUES ('01', '00000001', 'AV', '000009', '5500000002', 20)"_s);
    banco.executar(u"INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, VALORMOV) "
                   "VALUES ('01', '00000001', 'AV', '000009', 'LQ', '000000000007', 20)"_s);
    motor->PGeraIntegracaoRec();
    // The two keys order their parts differently: the document has the customer before type and
    // number, the movement has it after them. The list is in journal()'s sorted order and says
    // nothing about which was written first.
    EXPECT_EQ(journal(), (QStringList{u"DOCUREC|I|01;00000001;AV;000009"_s,
                                      u"MOVIREC|I|01;AV;000009;00000001;LQ;000000000007"_s}));
}

// The exchange order journals its header, each item row it writes (one
// product twice: twice) and the sale it discounts.
TEST_F(GravacaoLancamento, LinhasDeIntegracaoDaTroca)
{
    parametro(u"PARACAD"_s, u"USARINTEG"_s, u"'S'"_s);
    banco.executar("CREATE TABLE PARAINT (IMPPDVNAOFISCAL VARCHAR(1))");
    banco.executar("INSERT INTO PARAINT (IMPPDVNAOFISCAL) VALUES ('S')");
    pedido({{u"000002"_s, u"4"_s}});
    motor->Troca().Flag = 1;
    motor->Troca().PedidoOrigem = u"00000099"_s;
    motor->Troca().Itens = {{u"000001"_s, 1, 10, {}}, {u"000001"_s, 1, 8, {}}};
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get())) << dialogos.textos().join(u'|').toStdString();
    // Kept in a variable because journal() empties the table, and the list is needed again for the
    // failure text.
    const QStringList l = journal();
    // The sale's header shows up as "A", for the update that links it to the exchange, and the
    // exchange's header as "I". The exchange item appears twice with the same key, once for each
    // entry in Itens.
    EXPECT_EQ(l, (QStringList{u"COMPLPEPIDO|I|01;55;00000001"_s, u"PEDIDOC|A|01;55;00000001;00000001"_s,
                              u"PEDIDOC|I|01;55;00000002;00000001"_s,
                              u"PEDIDOI|I|01;55;00000001;00000001;000002;0000"_s,
                              // The exchange's items are under the client the exchange form gave.
                              u"PEDIDOI|I|01;55;00000002;00000000;000001;0000"_s,
                              u"PEDIDOI|I|01;55;00000002;00000000;000001;0000"_s}))
        << l.join(u'\n').toStdString();
}

}  // namespace

}  // namespace teste_sales_quickorder_gravacao_lancamento_test
