/*
 * Checks how a cancellation reverses stock movements, from a single product up to a whole invoice
 * or pre-sale. Movements are first written through the stock procedure, so the balance is real and
 * each reversal can be checked twice: the MVGERAL rows are gone and the stock is back.
 * PEstornaMvGeral gets its keys as arguments, while PEstornaEstoqueNF and PEstornaEstoquePedido
 * take the order, items and operation from the context, which pedido and item must fill first. The
 * dialogs shown on the way are collected, so a test can also require silence.
 */
#include "estoque_teste.h"

#include "model/estoque/movimento/cancela_fatur.h"
#include "sales/billingcancel/estoque_cancela_fatur.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace Qt::Literals::StringLiterals;

using EstoqueCancelaFatur = EstoqueCancelaTeste;

// The stock starts at 20 - 3 - 2 - 4 = 11. Reversing document 00000100 gives back 3 + 2, ending at
// 16, while the 4 of document 00000101 stay deducted.
TEST_F(EstoqueCancelaFatur, EstornaTodosOsMovimentosDoDocumentoEDevolveOEstoque)
{
    produto(QStringLiteral("000010"));
    // An entry from agent 000099, so the later deductions work on a positive balance.
    movimento(QStringLiteral("000010"), QStringLiteral("01"), QStringLiteral("NF-ENT"), 20, QStringLiteral("0000"),
              QStringLiteral("01/03/2026"), QStringLiteral("01"), QStringLiteral("000099"));
    movimento(QStringLiteral("000010"), QStringLiteral("51"), QStringLiteral("00000100"), 3);
    // Same document on the next day: the reversal is given no date and must still catch both
    // movements.
    movimento(QStringLiteral("000010"), QStringLiteral("51"), QStringLiteral("00000100"), 2, QStringLiteral("0000"),
              QStringLiteral("11/03/2026"));
    movimento(QStringLiteral("000010"), QStringLiteral("51"), QStringLiteral("00000101"), 4);
    ASSERT_DOUBLE_EQ(estoque(QStringLiteral("000010")), 11);

    comTransacao([&] {
        // Company and product are passed short on purpose, "1" and "10", and must match the stored
        // "01" and "000010".
        ctx().Estoque().PEstornaMvGeral(QStringLiteral("1"), QStringLiteral("51"), kCliente,
                                        QStringLiteral("00000100"), QStringLiteral("10"), QStringLiteral("0000"));
    });
    EXPECT_EQ(movimentos(QStringLiteral("DOCUMENTO = '00000100'")), 0) << "both dates, company and product zero-filled";
    EXPECT_EQ(movimentos(QStringLiteral("DOCUMENTO = '00000101'")), 1);
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("000010")), 16);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(EstoqueCancelaFatur, EstornoPelaInterfaceFuncionaForaDeUmaExecucao)
{
    // The derived-product write-off calls it with its own argument order and
    // no transaction running: the procedure commits on its own.
    produto(QStringLiteral("000011"));
    movimento(QStringLiteral("000011"), QStringLiteral("55"), QStringLiteral("00000200"), 5);
    // Going through the interface type selects its version of PEstornaMvGeral.
    ICancelaFatur& interface = *cancela;
    // Here the grade is third and the customer last, while the call on Estoque() takes the
    // customer third and the grade last. All the arguments are strings, so the compiler does not
    // catch a swap.
    interface.PEstornaMvGeral(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("0000"),
                              QStringLiteral("000011"), QStringLiteral("00000200"), kCliente);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MVGERAL WHERE DOCUMENTO = '00000200'")).toInt(), 0);
    // No entry was written, so the deduction of 5 took the balance to -5 and the reversal brings
    // it back to 0.
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("000011")), 0);
}

// A refusal must be reported twice, as a dialog with the details and as an exception that stops
// the cancellation, and the movement must still be there.
TEST_F(EstoqueCancelaFatur, RecusaDoProcedimentoCancelaOEstorno)
{
    produto(QStringLiteral("000012"));
    movimento(QStringLiteral("000012"), QStringLiteral("51"), QStringLiteral("00000300"), 1);
    // Deleted only after the movement was written, so the reversal meets a movement whose product
    // no longer exists.
    executar(QStringLiteral("DELETE FROM PRODUTO WHERE CODPROD = '000012'"));
    try {
        comTransacao([&] {
            ctx().Estoque().PEstornaMvGeral(QStringLiteral("01"), QStringLiteral("51"), kCliente,
                                            QStringLiteral("00000300"), QStringLiteral("000012"), {});
        });
        // FAIL returns from the test rather than throwing, so the handler below does not see it.
        FAIL() << "the refusal must raise";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A última exclusão na MvGeral foi cancelada."));
    }
    // ASSERT rather than EXPECT, because first() on an empty list is not allowed.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(),
                HasSubstr("Ocorreu o seguinte erro durante a exclusão  no arquivo MvGeral:\r"));
    EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr("Cancele o faturamento e fature novamente o pedido!"));
    EXPECT_EQ(movimentos(QStringLiteral("DOCUMENTO = '00000300'")), 1);
}

// Reversing the sale of 000020 must also take back the used product 000021 that came in for it as
// movement type 07, although the call names only 000020.
TEST_F(EstoqueCancelaFatur, PermutasDevolvemOsUsadosRecebidosNaTroca)
{
    executar(QStringLiteral("UPDATE PARAFAT SET CONTROLESERIE = 'S'"));
    produto(QStringLiteral("000020"));
    produto(QStringLiteral("000021"));
    produto(QStringLiteral("000022"), 0, {}, QStringLiteral("N"), QStringLiteral("S"));  // a service
    movimento(QStringLiteral("000020"), QStringLiteral("51"), QStringLiteral("00000400"), 1);
    movimento(QStringLiteral("000021"), QStringLiteral("07"), QStringLiteral("00000400"), 2);
    // Two serial numbers of one used product share a single movement of 2, so the stock must end
    // at 0 and not be taken down once more for the second serial.
    for (const char* serie : {"S1", "S2"})
        executar(QStringLiteral("INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, "
                                "NUMSERIE) VALUES ('01', '51', '00000400', '000020', '000021', '%1')")
                     .arg(QLatin1String(serie)));
    executar(QStringLiteral("INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, "
                            "NUMSERIE) VALUES ('01', '51', '00000400', '000020', '000022', 'S3')"));
    ASSERT_DOUBLE_EQ(estoque(QStringLiteral("000021")), 2);

    comTransacao([&] {
        // The grade is left empty, yet the movements written on "0000" are found.
        ctx().Estoque().PEstornaMvGeral(QStringLiteral("01"), QStringLiteral("51"), kCliente,
                                        QStringLiteral("00000400"), QStringLiteral("000020"), {});
    });
    EXPECT_EQ(movimentos(QStringLiteral("DOCUMENTO = '00000400'")), 0);
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("000021")), 0);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << "the service traded in moved no stock and is not reversed";
}

// The invoiced order: which movement type is reversed, from the operation.
struct CasoTipoNota {
    // The three fields are the operation's type, its return flag and the TIPOMOV expected to
    // disappear. The test takes the other one of 51 and 06 as the movement that must stay.
    const char* tpOperacao;
    const char* devVenda;
    const char* tipoEstornado;
};

class EstoqueCancelaFaturTipoNota : public EstoqueCancelaTeste,
                                    public ::testing::WithParamInterface<CasoTipoNota> {};

// The same product and document hold both a 51 and a 06 movement, so a wrong choice fails both
// checks: the expected one remains and the other is gone.
TEST_P(EstoqueCancelaFaturTipoNota, OperacaoDecideOTipoDoMovimento)
{
    produto(QStringLiteral("000030"));
    movimento(QStringLiteral("000030"), QStringLiteral("51"), QStringLiteral("00000500"), 1);
    movimento(QStringLiteral("000030"), QStringLiteral("06"), QStringLiteral("00000500"), 1);
    pedido(QStringLiteral("51"), QStringLiteral("00000500"));
    // Has to follow pedido, which replaces the operation in the context with a new one.
    ctx().Operacao->SetTpoperacao(QLatin1String(GetParam().tpOperacao));
    ctx().Operacao->SetDevvenda(QLatin1String(GetParam().devVenda));
    item(QStringLiteral("000030"));
    comTransacao([&] { ctx().Estoque().PEstornaEstoqueNF(); });
    const QString outro = QLatin1String(GetParam().tipoEstornado) == QLatin1String("06") ? u"51"_s : u"06"_s;
    EXPECT_EQ(movimentos(u"DOCUMENTO = '00000500' AND TIPOMOV = '"_s + QLatin1String(GetParam().tipoEstornado) + u"'"_s), 0);
    EXPECT_EQ(movimentos(u"DOCUMENTO = '00000500' AND TIPOMOV = '"_s + outro + u"'"_s), 1);
}

// Type 1 without the return flag reverses 51; the flag alone switches it to 06, and so does type A
// without the flag.
INSTANTIATE_TEST_SUITE_P(Operacoes, EstoqueCancelaFaturTipoNota,
                         ::testing::Values(CasoTipoNota{"1", "N", "51"}, CasoTipoNota{"1", "S", "06"},
                                           CasoTipoNota{"A", "N", "06"}));

// One invoice with four items covers the ways an item leads to the movement to reverse: by its own
// grade, on "0000", through another product, and through the tables of a kit.
TEST_F(EstoqueCancelaFatur, NotaEstornaGradeProdutoBaixadoEKits)
{
    produto(QStringLiteral("000040"), 1);                       // by grade
    produto(QStringLiteral("000041"), 2);                       // grade kind 2: on "0000"
    produto(QStringLiteral("000042"), 0, QStringLiteral("000043"));  // deducts 000043
    produto(QStringLiteral("000043"));
    produto(QStringLiteral("000044"));                          // a kit
    produto(QStringLiteral("000045"));                          // its standard component
    produto(QStringLiteral("000046"));                          // written off for it (BAIXANF)
    // The kit's two components come from different places, 000045 from the standard composition
    // and 000046 from what was written off for this order. Neither is an item of the order, so
    // both must be found through the kit.
    executar(QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000044', '000045', 1)"));
    executar(QStringLiteral("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE) "
                            "VALUES ('01', '51', '00000600', '000044', '000046', 1)"));
    // Records that order 00000600 was generated from pre-sale 00000001. The reversal must remove
    // this row too.
    executar(QStringLiteral("INSERT INTO PEDIDOSAGRUPADOS (CODEMPRESA, TIPOPEDIDOGERADO, CODPEDIDOGERADO, TIPOPEDIDO, "
                            "CODPEDIDO, CODEMPRESAPEDIDO) VALUES ('01', '51', '00000600', '55', '00000001', '01')"));
    const QString doc = QStringLiteral("00000600");
    movimento(QStringLiteral("000040"), QStringLiteral("51"), doc, 2, QStringLiteral("0102"));
    movimento(QStringLiteral("000041"), QStringLiteral("51"), doc, 1);
    movimento(QStringLiteral("000042"), QStringLiteral("51"), doc, 1);
    movimento(QStringLiteral("000043"), QStringLiteral("51"), doc, 1);
    movimento(QStringLiteral("000044"), QStringLiteral("51"), doc, 1);
    movimento(QStringLiteral("000045"), QStringLiteral("51"), doc, 1);
    movimento(QStringLiteral("000046"), QStringLiteral("51"), doc, 1);

    pedido(QStringLiteral("51"), doc);
    ctx().Operacao->SetTpoperacao(QStringLiteral("1"));
    item(QStringLiteral("000040"), 2, QStringLiteral("0102"));
    // The item says grade 0105, but the movement above is on "0000". For grade kind 2 the item's
    // grade must be ignored, otherwise the movement would not be found.
    item(QStringLiteral("000041"), 1, QStringLiteral("0105"));
    // Seeded with a movement on both 000042 and 000043; only the one on 000043 may go.
    item(QStringLiteral("000042"));
    item(QStringLiteral("000044"));
    comTransacao([&] { ctx().Estoque().PEstornaEstoqueNF(); });

    EXPECT_EQ(movimentos(u"DOCUMENTO = '00000600' AND CODPROD <> '000042'"_s), 0);
    EXPECT_EQ(movimentos(u"DOCUMENTO = '00000600' AND CODPROD = '000042'"_s), 1)
        << "a product that deducts another reverses that other's movement, not its own";
    // The 2 units deducted on grade 0102 come back to that grade: -2 becomes 0.
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("000040"), QStringLiteral("0102")), 0);
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("000046")), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDOSAGRUPADOS")).toInt(), 0);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// With BAIXAESTOQUENFAUTO on, the stock movement must stay while the lot rows of the document are
// still removed.
TEST_F(EstoqueCancelaFatur, BaixaAutomaticaNaoEstornaEstoqueMasTrataOsLotes)
{
    executar(QStringLiteral("UPDATE PARATLM SET BAIXAESTOQUENFAUTO = 'S'"));
    executar(QStringLiteral("UPDATE PARAFAT SET CONTROLELOTE = 'S'"));
    // Lot control is turned on both in the parameters above and on the product.
    produto(QStringLiteral("000050"), 0, {}, QStringLiteral("S"));
    movimento(QStringLiteral("000050"), QStringLiteral("51"), QStringLiteral("00000700"), 1);
    executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, "
                            "QUANTIDADE, QUANTRESERVADA) VALUES ('01', '51', '00000700', '000050', 'L1', 1, 1, 0)"));
    // The empty operation code is what brings up the dialog expected at the end; the tests that
    // keep the default code require no dialogs or do not look at them.
    pedido(QStringLiteral("51"), QStringLiteral("00000700"), {});
    item(QStringLiteral("000050"));
    comTransacao([&] { ctx().Estoque().PEstornaEstoqueNF(); });
    EXPECT_EQ(movimentos(u"DOCUMENTO = '00000700'"_s), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM LOTEMOVBAIXA WHERE DOCUMENTO = '00000700'")).toInt(), 0);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não encontrou a operação para o pedido 00000700\rAssumindo tipo de pedido 51 "
                                           "(mais comum). Comunique ao suporte de Qvd.")));
}

// Besides its own items a pre-sale reverses the order named as its exchange. The sale and the kit
// component go back into stock, the returned goods leave it, and the exchange order becomes
// unbilled.
TEST_F(EstoqueCancelaFatur, PreVendaEstornaSeusItensEOPedidoDeTroca)
{
    produto(QStringLiteral("000060"));
    produto(QStringLiteral("000061"));  // a kit
    produto(QStringLiteral("000062"));  // its component written off (PEDIDOIKIT)
    produto(QStringLiteral("000063"));  // brought back in the exchange
    // For a pre-sale the written-off component is recorded in PEDIDOIKIT, where the invoice test
    // above uses BAIXANF.
    executar(QStringLiteral("INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE) "
                            "VALUES ('01', '55', '00000800', '000061', '000062', 1)"));
    executar(QStringLiteral("INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA, VALOR) "
                            "VALUES ('01', '55', '00000800', '001', '123', 10)"));
    executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, ID_DAVPV) "
                            "VALUES ('01', '55', '00000801', '000001', 'S', 0)"));
    // The exchange order's item exists only in the table, not in the context, so the step has to
    // read it from there.
    executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                            "SEQUENCIA, NUMSERIE, CONTRATO, ID_ITEM, IDSEQKIT, QUANTIDADE, CANCELADO) VALUES "
                            "('01', '55', '00000801', '000001', '000063', '0000', 1, '', '', 1, 0, 1, 'N')"));
    movimento(QStringLiteral("000063"), QStringLiteral("01"), QStringLiteral("NF-ENT"), 5);
    movimento(QStringLiteral("000060"), QStringLiteral("55"), QStringLiteral("00000800"), 2);
    movimento(QStringLiteral("000061"), QStringLiteral("55"), QStringLiteral("00000800"), 1);
    movimento(QStringLiteral("000062"), QStringLiteral("55"), QStringLiteral("00000800"), 1);
    // The returned unit came in as type 09, although its order is of type 55. It takes the stock
    // from 5 to 6, and the reversal must bring it back to 5.
    movimento(QStringLiteral("000063"), QStringLiteral("09"), QStringLiteral("00000801"), 1);
    ASSERT_DOUBLE_EQ(estoque(QStringLiteral("000063")), 6);

    // The exchange link is set on the header that pedido returns, so it is part of the context
    // before the step runs.
    pedido(QStringLiteral("55"), QStringLiteral("00000800")).SetCodpedidotroca(QStringLiteral("00000801"));
    item(QStringLiteral("000060"), 2);
    item(QStringLiteral("000061"));
    comTransacao([&] { ctx().Estoque().PEstornaEstoquePedido(); });

    EXPECT_EQ(movimentos(u"DOCUMENTO IN ('00000800', '00000801')"_s), 0);
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("000063")), 5) << "the goods brought back leave the stock again";
    EXPECT_DOUBLE_EQ(estoque(QStringLiteral("000060")), 0);
    // Starts as S and must become N, so the exchange order no longer counts as billed.
    EXPECT_EQ(valor(QStringLiteral("SELECT FATURADO FROM PEDIDOC WHERE CODPEDIDO = '00000801'")).toString(),
              QStringLiteral("N"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONVENCEFAT")).toInt(), 0);
}

// For an invoice order this step deletes the agreement rows but leaves the 51 movement, which
// PEstornaEstoqueNF is there to reverse. Reversing it here as well would give the stock back
// twice.
TEST_F(EstoqueCancelaFatur, PedidoDeNotaSoApagaOsConvenios)
{
    produto(QStringLiteral("000070"));
    movimento(QStringLiteral("000070"), QStringLiteral("51"), QStringLiteral("00000900"), 1);
    executar(QStringLiteral("INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA, VALOR) "
                            "VALUES ('01', '51', '00000900', '001', '123', 10)"));
    pedido(QStringLiteral("51"), QStringLiteral("00000900"));
    item(QStringLiteral("000070"));
    comTransacao([&] { ctx().Estoque().PEstornaEstoquePedido(); });
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONVENCEFAT")).toInt(), 0);
    EXPECT_EQ(movimentos(u"DOCUMENTO = '00000900'"_s), 1);
}

}  // namespace
