// Restoring a billed order: the header back to not billed with what billing
// changed undone, the pre-sale questions kept for the run, the CFOP
// quantities and serial texts, the closing rows, and the reservations.
#include "pedido_teste.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "sales/billingcancel/pedido_cancela_fatur.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the step that restores a billed order against a database and reads the rows back. Each test
// writes its settings and a billed order first, then calls cancelar(), which loads the header and
// items from the database into ctx(); rows changed after that are not in the loaded copies. Where
// the step may ask something, PerguntarAntes() comes next and its answers wait in the context.
// restaurar() then runs the step in one transaction, and the checks query PEDIDOC and the tables
// around it.
class PedidoCancelaFatur : public PedidoCancelaTeste {
protected:
    void SetUp() override
    {
        // The base goes first: it registers the connection source, the session, branch "01" and
        // user "ADMIN", which the step and the checks on who cancelled rest on.
        PedidoCancelaTeste::SetUp();
        parametro(QStringLiteral("PARACAD"), QStringLiteral("USARLOG = 'S'"));
        // parametro() updates the named columns and no others, so a test that later sets just
        // INFPRAZ = 'S' still runs with ALTERAPRECOPDV = 'N' from here.
        parametro(QStringLiteral("PARAFAT"), QStringLiteral("INFPRAZ = 'N', ALTERAPRECOPDV = 'N'"));
        // The term adds 10%, which fits the orders below: a total of 1100 holding a surcharge of
        // 100 has a base of 1000, and 10% of that is the whole 100.
        executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, AUMENTOPRECO1) VALUES ('P10', 10)"));
        // The DAV is off unless a test turns it on, because with it a restored pre-sale can end as
        // 'X' instead of 'N'.
        usaDav(false);
    }
    void TearDown() override
    {
        // Drops the time that the DAV test pins, so that it does not carry over into the next
        // test.
        relogio::fixar({});
        PedidoCancelaTeste::TearDown();
    }
    // Runs the step inside a transaction. An exception undoes the step's writes and still reaches
    // the caller, which the kit test relies on. The tests here leave Excluir false.
    void restaurar(bool Excluir = false)
    {
        comTransacao([&] { ctx().PedidoPasso().PRestauraPedido(Excluir); });
    }
    // The closing rows billing left for the order.
    void fechamento(const QString& Tipo, const QString& Codigo)
    {
        // Both rows carry just their key, since the tests count them and read no amounts. No
        // header is needed, so a test can add the closing of an order that does not exist.
        executar(QStringLiteral("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '%1', '%2')")
                     .arg(Tipo, Codigo));
        executar(QStringLiteral("INSERT INTO PARCPEDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '%1', '%2')")
                     .arg(Tipo, Codigo));
    }
    // A NULL comes back as an empty text, so comparing with QString() passes for NULL and for an
    // empty column alike. Checks that must tell the two apart call valor() and isNull() instead.
    QString coluna(const QString& Coluna, const QString& Tipo, const QString& Codigo) const
    {
        return texto(QStringLiteral("SELECT %1 FROM PEDIDOC WHERE CODEMPRESA = '01' AND TIPOPEDIDO = '%2' AND "
                                    "CODPEDIDO = '%3'")
                         .arg(Coluna, Tipo, Codigo));
    }
};

// The order code in the context decides whether the step does anything: an invoice without an
// order leaves header, closing rows and log as they were.
TEST_F(PedidoCancelaFatur, NotaSemPedidoNaoTocaEmNada)
{
    pedido(QStringLiteral("51"), QStringLiteral("00000010"));
    fechamento(QStringLiteral("51"), QStringLiteral("00000010"));
    cancelar(QStringLiteral("51"), QStringLiteral("00000010"));
    // Cleared after cancelar(), so the header and items are still loaded in the context and the
    // empty code alone has to stop the step.
    ctx().CodPedido.clear();
    restaurar();
    EXPECT_EQ(coluna(QStringLiteral("FATURADO"), QStringLiteral("51"), QStringLiteral("00000010")), QStringLiteral("S"));
    EXPECT_EQ(contar(QStringLiteral("ENCEFAT")), 1);
    EXPECT_EQ(contar(QStringLiteral("PARCPEDC")), 1);
    // USARLOG is 'S' from SetUp, so a run that had gone through would have left a row here.
    EXPECT_EQ(contar(QStringLiteral("MOVLOG")), 0);
}

// Follows one cancellation through two headers: the invoice order 51/00000010 named by the
// context, and the pre-sale 55/00000007 that it reaches through the order's import columns.
TEST_F(PedidoCancelaFatur, NotaVoltaANaoFaturadaComAPreVendaQueFaturou)
{
    // An invoice order imported from a pre-sale that the invoice billed.
    pedido(QStringLiteral("55"), QStringLiteral("00000007"), QStringLiteral(", FATURADOPELANF, DATAFATURA, STATUSPEDIDO"),
           QStringLiteral(", 1, '2026-05-04', '03'"));
    // The amounts are chosen to tell the undone parts apart: of the discount of 30, 10 is
    // wholesale, the credit discount is 5, and the surcharge of 100 is exactly what the term P10
    // adds.
    pedido(QStringLiteral("51"), QStringLiteral("00000010"),
           QStringLiteral(", CODPRAZO, TOTALPEDIDO, VLRACRESCIMO, DESCCREDITO, DESCONTOVLR, DESCONTOATACADO, "
                          "CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO, CODCONTENTREGA, STATUSPEDIDO"),
           QStringLiteral(", 'P10', 1100, 100, 5, 30, 10, '01', '55', '00000007', '000001', '02'"));
    fechamento(QStringLiteral("51"), QStringLiteral("00000010"));
    // A second closing, for order 00000011, has no header and is there to catch a deletion that is
    // not limited to the cancelled order.
    fechamento(QStringLiteral("51"), QStringLiteral("00000011"));
    cancelar(QStringLiteral("51"), QStringLiteral("00000010"));
    restaurar();

    const QString t = QStringLiteral("51"), c = QStringLiteral("00000010");
    EXPECT_EQ(coluna(QStringLiteral("FATURADO"), t, c), QStringLiteral("N"));
    EXPECT_EQ(coluna(QStringLiteral("CODPRAZO"), t, c), QString()) << "an imported invoice order loses its term";
    EXPECT_DOUBLE_EQ(coluna(QStringLiteral("VLRACRESCIMO"), t, c).toDouble(), 0) << "100 - 10% of 1000";
    EXPECT_DOUBLE_EQ(coluna(QStringLiteral("DESCCREDITO"), t, c).toDouble(), 0);
    // 30 - 10 = 20: the wholesale part is taken out of the discount value, and its own column goes
    // to 0 in the next check.
    EXPECT_DOUBLE_EQ(coluna(QStringLiteral("DESCONTOVLR"), t, c).toDouble(), 20) << "the wholesale discount out";
    EXPECT_DOUBLE_EQ(coluna(QStringLiteral("DESCONTOATACADO"), t, c).toDouble(), 0);
    // Read with valor() because the column has to be NULL, which coluna() would not tell from an
    // empty text.
    EXPECT_TRUE(valor(QStringLiteral("SELECT STATUSPEDIDO FROM PEDIDOC WHERE TIPOPEDIDO = '51'")).isNull())
        << "the order in a delivery control loses its status";

    const QString pv = QStringLiteral("00000007"), t55 = QStringLiteral("55");
    EXPECT_EQ(coluna(QStringLiteral("FATURADO"), t55, pv), QStringLiteral("N"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT DATAFATURA FROM PEDIDOC WHERE TIPOPEDIDO = '55'")).isNull());
    // The flag set to 1 by the invoice goes back to 0, not to NULL, while the billing date beside
    // it does become NULL.
    EXPECT_EQ(coluna(QStringLiteral("FATURADOPELANF"), t55, pv), QStringLiteral("0"));
    EXPECT_EQ(coluna(QStringLiteral("STATUSPEDIDO"), t55, pv), QString());

    EXPECT_EQ(contar(QStringLiteral("ENCEFAT"), QStringLiteral("CODPEDIDO = '00000010'")), 0);
    EXPECT_EQ(contar(QStringLiteral("PARCPEDC"), QStringLiteral("CODPEDIDO = '00000010'")), 0);
    EXPECT_EQ(contar(QStringLiteral("ENCEFAT")), 1) << "another order's closing stays";
    // The log key is the branch, type, code and customer run together: 01 + 51 + 00000010 + 0001.
    // The pre-sale restored in the same run adds no row of its own to this log.
    EXPECT_EQ(texto(QStringLiteral("SELECT NOMETAB || '|' || CHAVE FROM MOVLOG")),
              QStringLiteral("CANCFAT|0151000000100001"));
}

// The same order, total 1100 with a surcharge of 100, is restored under four settings; the
// surcharge ends at 0 when it is worked out again and at 100 when it is kept.
TEST_F(PedidoCancelaFatur, AcrescimoDoPrazoSegueOsParametros)
{
    // parafat is a ready SET list for parametro(), usaAcrescimoEditavel the 'S' or 'N' for
    // PARATLM, and acrescimo the VLRACRESCIMO expected after the run.
    struct Caso {
        const char* parafat;
        const char* usaAcrescimoEditavel;
        double acrescimo;
    };
    // Rows two and four differ in INFPRAZ alone: ALTERAPRECOPDV = 'N' keeps the surcharge with
    // INFPRAZ = 'S', but with 'N' it is recomputed to 0. Rows one and three differ in the editable
    // surcharge alone.
    const Caso casos[] = {
        {"INFPRAZ = 'S', ALTERAPRECOPDV = 'S'", "N", 0},    // recomputed: 100 - 0.10 * 1000
        {"INFPRAZ = 'S', ALTERAPRECOPDV = 'N'", "N", 100},  // typed by hand: kept
        {"INFPRAZ = 'S', ALTERAPRECOPDV = 'S'", "S", 100},  // editable surcharge: kept
        {"INFPRAZ = 'N', ALTERAPRECOPDV = 'N'", "N", 0},
    };
    int n = 0;
    for (const Caso& caso : casos) {
        // Gives 00000020 to 00000023, a new order for each row, so nothing has to be deleted
        // between rows. The single digit leaves room for ten rows before the code outgrows its
        // eight characters.
        const QString codigo = QStringLiteral("0000002%1").arg(n++);
        parametro(QStringLiteral("PARAFAT"), QString::fromLatin1(caso.parafat));
        // Written for every row, or the 'S' of the third would still hold in the fourth and keep
        // its surcharge.
        parametro(QStringLiteral("PARATLM"),
                  QStringLiteral("USAACRESCIMOPRECOEDITAVEL = '%1'").arg(QLatin1String(caso.usaAcrescimoEditavel)));
        pedido(QStringLiteral("51"), codigo, QStringLiteral(", CODPRAZO, TOTALPEDIDO, VLRACRESCIMO"),
               QStringLiteral(", 'P10', 1100, 100"));
        cancelar(QStringLiteral("51"), codigo);
        restaurar();
        EXPECT_DOUBLE_EQ(coluna(QStringLiteral("VLRACRESCIMO"), QStringLiteral("51"), codigo).toDouble(),
                         caso.acrescimo)
            << caso.parafat << " / " << caso.usaAcrescimoEditavel;
        // This holds for the last row too, where INFPRAZ is 'N': that setting empties the term of
        // a pre-sale, not the term of this invoice order.
        EXPECT_EQ(coluna(QStringLiteral("CODPRAZO"), QStringLiteral("51"), codigo), QStringLiteral("P10"))
            << "an order not imported keeps its term";
    }
}

// Pre-sales (type "55"): the discounts and surcharge of the pre-sale, by the
// user's answer asked before the run.
class PedidoCancelaFaturPreVenda : public PedidoCancelaFatur {
protected:
    void SetUp() override
    {
        PedidoCancelaFatur::SetUp();
        // T1 gives a discount percent alone and T2 both percents. A pre-sale of T2 with no
        // discount value raises no question about its amounts, so tests of other matters use it.
        executar(QStringLiteral("INSERT INTO TIPOVENDA (CODTVENDA, DESCPERC, ACRESCIMOPERC) VALUES ('T1', 2, 0)"));
        executar(QStringLiteral("INSERT INTO TIPOVENDA (CODTVENDA, DESCPERC, ACRESCIMOPERC) VALUES ('T2', 2, 3)"));
    }
    // Writes pre-sale 55/00000030 and loads it. The total of 999 is wrong on purpose, to show that
    // the step works it out again, and the import link to 51/00000099 shows whether the import was
    // undone. The code is fixed, so a loop must delete the rows before calling this again.
    void preVenda(const QString& TipoVenda, double DescontoVlr)
    {
        pedido(QStringLiteral("55"), QStringLiteral("00000030"),
               QStringLiteral(", CODTVENDA, VLRACRESCIMO, DESCONTOVLR, DESCONTOPERC, DESCCREDITO, TOTALPEDIDO, "
                              "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO, CODPRAZO"),
               QStringLiteral(", '%1', 4, %2, 7, 1, 999, '51', '00000099', 'P10'").arg(TipoVenda).arg(DescontoVlr));
        item(QStringLiteral("55"), QStringLiteral("00000030"), QStringLiteral("00000A"), 2, 50, 1,
             QStringLiteral(", DESCONTOVLR"), QStringLiteral(", 5"));
        // A cancelled item: cancelar() leaves it out of the loaded items, and with its 10 the
        // recomputed total would be 110 instead of 100.
        item(QStringLiteral("55"), QStringLiteral("00000030"), QStringLiteral("00000B"), 1, 10, 2,
             QStringLiteral(", CANCELADO"), QStringLiteral(", 'S'"));
        cancelar(QStringLiteral("55"), QStringLiteral("00000030"));
    }
    QString col(const QString& Coluna) const { return coluna(Coluna, QStringLiteral("55"), QStringLiteral("00000030")); }
};

// Runs the same pre-sale once for each answer. The answer decides the surcharge and the two
// discounts; the total, the saved earlier values and the import link come out the same both ways.
TEST_F(PedidoCancelaFaturPreVenda, PerguntaSeMantemOsValoresEUsaAResposta)
{
    for (const bool manter : {true, false}) {
        // The second round inserts the same order code again, so the rows of the first have to go.
        executar(QStringLiteral("DELETE FROM PEDIDOI"));
        executar(QStringLiteral("DELETE FROM PEDIDOC"));
        parametro(QStringLiteral("PARAFAT"), QStringLiteral("INFPRAZ = 'S'"));
        preVenda(QStringLiteral("T1"), 8);
        // Without clearing, the second round would find two texts where ElementsAre expects one.
        // The answer is queued before PerguntarAntes(), which consumes it.
        dialogos.limpar();
        dialogos.responder(manter);
        // The question comes before the run and outside its transaction; restaurar() then works
        // from the answer kept in the context.
        ctx().PedidoPasso().PerguntarAntes();
        // The percent shown is 5,00 although the header stores 7 and the sale type gives 2; the
        // value of 8 and the surcharge of 4 appear as stored.
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral(
                                           "Este PDV possui: \r\rPercentual de desconto: 5,00%\rValor de desconto: "
                                           "8,00\rValor de acréscimo: 4,00\r\rDeseja manter estes valores?")));
        restaurar();
        EXPECT_EQ(col(QStringLiteral("FATURADO")), QStringLiteral("N"));
        // 2 x 50 = 100 replaces the stored 999. The discount of 5 on each unit is not taken off
        // here, though it does count in the base of DESCONTOANTERIOR below.
        EXPECT_DOUBLE_EQ(col(QStringLiteral("TOTALPEDIDO")).toDouble(), 100) << "items not cancelled, unit x qty";
        EXPECT_DOUBLE_EQ(col(QStringLiteral("DESCCREDITO")).toDouble(), 0);
        // The surcharge and discount in force before the restore are saved under either answer, so
        // they remain known even when the columns are zeroed.
        EXPECT_DOUBLE_EQ(col(QStringLiteral("ACRESCIMOANTERIOR")).toDouble(), 4);
        // 2 x (50 - 5) = 90; 90 x 7% + 8.
        EXPECT_NEAR(col(QStringLiteral("DESCONTOANTERIOR")).toDouble(), 14.3, 1e-9);
        // Yes keeps 4, 8 and 7 as they were; no sets all three to 0.
        EXPECT_DOUBLE_EQ(col(QStringLiteral("VLRACRESCIMO")).toDouble(), manter ? 4 : 0);
        EXPECT_DOUBLE_EQ(col(QStringLiteral("DESCONTOVLR")).toDouble(), manter ? 8 : 0);
        EXPECT_DOUBLE_EQ(col(QStringLiteral("DESCONTOPERC")).toDouble(), manter ? 7 : 0);
        EXPECT_EQ(col(QStringLiteral("CODPEDIDOIMPORTADO")), QStringLiteral("00000099"))
            << "an answered question keeps the import link";
        EXPECT_EQ(col(QStringLiteral("CODPRAZO")), QStringLiteral("P10")) << "InfPraz is not N";
    }
}

// Two ways for the question to be skipped, with the same outcome: the amounts go to 0 and, unlike
// after an answered question, the import link is removed.
TEST_F(PedidoCancelaFaturPreVenda, SemPerguntaZeraDescontosEDesfazAImportacao)
{
    struct Caso {
        const char* nome;
        const char* tipoVenda;
        double descontoVlr;
        bool usaDav;
    };
    // The first row has nothing to ask by its sale type. The second has the very amounts that
    // raise the question in the test above, so the DAV flag is what silences it.
    const Caso casos[] = {
        {"sale type with both percents and no discount value", "T2", 0, false},
        {"branch using the DAV", "T1", 8, true},
    };
    for (const Caso& caso : casos) {
        executar(QStringLiteral("DELETE FROM PEDIDOI"));
        executar(QStringLiteral("DELETE FROM PEDIDOC"));
        parametro(QStringLiteral("PARAFAT"), QStringLiteral("INFPRAZ = 'N'"));
        preVenda(QString::fromLatin1(caso.tipoVenda), caso.descontoVlr);
        // Set straight in the context, and before PerguntarAntes(), which decides whether to ask.
        // The settings tables still say that the DAV is off.
        ctx().UsaDAV = caso.usaDav;
        ctx().PedidoPasso().PerguntarAntes();
        restaurar();
        // The texts are not cleared between rows, so a question asked in either row would fail the
        // check from then on.
        EXPECT_THAT(dialogos.textos(), IsEmpty()) << caso.nome;
        EXPECT_DOUBLE_EQ(col(QStringLiteral("VLRACRESCIMO")).toDouble(), 0) << caso.nome;
        EXPECT_DOUBLE_EQ(col(QStringLiteral("DESCONTOVLR")).toDouble(), 0) << caso.nome;
        EXPECT_DOUBLE_EQ(col(QStringLiteral("DESCONTOPERC")).toDouble(), 0) << caso.nome;
        // No WHERE is needed, as the table was emptied and holds this one header.
        EXPECT_TRUE(valor(QStringLiteral("SELECT CODPEDIDOIMPORTADO FROM PEDIDOC")).isNull()) << caso.nome;
        EXPECT_TRUE(valor(QStringLiteral("SELECT TIPOPEDIDOIMPORTADO FROM PEDIDOC")).isNull()) << caso.nome;
        EXPECT_EQ(col(QStringLiteral("CODPRAZO")), QString()) << "InfPraz N empties a pre-sale's term";
        EXPECT_EQ(col(QStringLiteral("FATURADO")), QStringLiteral("N")) << caso.nome;
    }
}

// With the DAV on, PAF-ECF off and the exclusion action set to 1, the restored pre-sale is marked
// 'X' instead of 'N', and the user, day and time of the cancellation are stored.
TEST_F(PedidoCancelaFaturPreVenda, DavSemPafEcfTiraAPreVendaDasAbertasEGuardaQuemCancelou)
{
    // Pinned so that the day and time written by the step can be compared exactly.
    relogio::fixar(QDateTime(QDate(2026, 5, 6), QTime(14, 5, 9)));
    // Here the DAV comes from the settings tables, where the test above sets the flag in the
    // context.
    usaDav(true, QStringLiteral("N"));
    executar(QStringLiteral("INSERT INTO PARAMDAV (CODEMPRESA, ACAOAOEXCLUIRPREVENDA) VALUES ('01', 1)"));
    preVenda(QStringLiteral("T2"), 0);
    restaurar();
    EXPECT_EQ(col(QStringLiteral("FATURADO")), QStringLiteral("X"));
    // The user is the one the base SetUp put in ValoresLogin().
    EXPECT_EQ(col(QStringLiteral("USUARIOQUECANCELOU")), QStringLiteral("ADMIN"));
    EXPECT_EQ(valor(QStringLiteral("SELECT DATACANCELAMENTO FROM PEDIDOC")).toDate(), QDate(2026, 5, 6));
    EXPECT_EQ(col(QStringLiteral("HORACANCELAMENTO")), QStringLiteral("14:05:09"));
}

// A kit on the order with a component that has a CODPRODBAIXA needs a confirmation. A refusal does
// not stop PerguntarAntes(); it is remembered and stops the run itself.
TEST_F(PedidoCancelaFaturPreVenda, KitComProdutoABaixarPedeConfirmacao)
{
    executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD) VALUES ('00000A')"));
    // Component 00000C is written off as 00000D, and the next row makes it part of 00000A, the
    // product of the pre-sale's first item.
    executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, CODPRODBAIXA) VALUES ('00000C', '00000D')"));
    executar(QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('00000A', '00000C', 1)"));
    // Sale type T2 without a discount value keeps the other question away, so the kit's text is
    // the single one expected.
    preVenda(QStringLiteral("T2"), 0);
    dialogos.responder(false);
    ctx().PedidoPasso().PerguntarAntes();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Pedido possui kit com produto a baixar. Não ocorrerá movimentação de "
                                           "estoque para esse produto. Deseja continuar?")));
    // Caught by hand to compare the message as well. If nothing is thrown, FAIL() ends the test
    // here, before the checks that need a refused run.
    try {
        restaurar();
        FAIL() << "the refused kit must stop the run";
    } catch (const std::exception& e) {
        EXPECT_EQ(MensagemDe(e), QStringLiteral("Nenhuma movimentação será realizada."));
    }
    // The failed run leaves its mark in the context, which outlives the transaction that was
    // undone.
    EXPECT_EQ(ctx().ModoErro, 1);
    EXPECT_EQ(col(QStringLiteral("FATURADO")), QStringLiteral("S")) << "rolled back";

    // Asking again replaces the refusal, and the same context can then run to the end despite the
    // error before it.
    dialogos.responder(true);
    ctx().PedidoPasso().PerguntarAntes();
    restaurar();
    EXPECT_EQ(col(QStringLiteral("FATURADO")), QStringLiteral("N"));
}

// GERARECEBERBASECFOP switches both effects: the quantity set aside in QTAUXRECPORCFOP returns to
// the item, and the serial number is cut from the product texts. With 'N' neither changes.
TEST_F(PedidoCancelaFatur, QuantidadesDoCfopETextosDeSerie)
{
    for (const bool baseCfop : {false, true}) {
        // Both rounds insert the same keys, so the five tables are emptied first.
        executar(QStringLiteral("DELETE FROM PEDIDOI"));
        executar(QStringLiteral("DELETE FROM PEDIDOC"));
        executar(QStringLiteral("DELETE FROM PRDNCAD"));
        executar(QStringLiteral("DELETE FROM CFOP"));
        executar(QStringLiteral("DELETE FROM PRODUTO"));
        parametro(QStringLiteral("PARANF"), QStringLiteral("GERARECEBERBASECFOP = '%1'").arg(baseCfop ? "S" : "N"));
        executar(QStringLiteral("INSERT INTO CFOP (CFOP, GERARECEBERCFOP) VALUES ('5910', 'N')"));
        executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, CONTROLESERIE) VALUES ('00000S', 'S')"));
        pedido(QStringLiteral("51"), QStringLiteral("00000040"));
        // This item was billed with quantity 0 and has 5 set aside; the next has 3 and nothing set
        // aside, and must not be overwritten with that 0.
        item(QStringLiteral("51"), QStringLiteral("00000040"), QStringLiteral("00000A"), 0, 10, 1,
             QStringLiteral(", CFOP, QTAUXRECPORCFOP"), QStringLiteral(", '5910', 5"));
        item(QStringLiteral("51"), QStringLiteral("00000040"), QStringLiteral("00000B"), 3, 10, 2,
             QStringLiteral(", CFOP, QTAUXRECPORCFOP"), QStringLiteral(", '5910', 0"));
        item(QStringLiteral("51"), QStringLiteral("00000040"), QStringLiteral("00000S"), 1, 10, 3);
        // ID_ITEM 3 ties the texts to the item of the serial-controlled product. Two texts carry
        // the mark "No.Série" and one does not, to show that an unmarked text is left whole.
        executar(QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, DESCLIVRE, "
                                "LINHA1, LINHA2) VALUES ('01', '51', '00000040', '00000S', 3, 'Furadeira No.Série 123', "
                                "'Linha sem marca', 'Outra No.Série 9')"));
        cancelar(QStringLiteral("51"), QStringLiteral("00000040"));
        restaurar();
        const auto quantidade = [&](const char* Produto) {
            return numero(QStringLiteral("SELECT QUANTIDADE FROM PEDIDOI WHERE CODPROD = '%1'").arg(QLatin1String(Produto)));
        };
        // The 5 moves rather than being copied: with the setting on, the quantity is 5 and the
        // column set aside 0; with it off they stay 0 and 5.
        EXPECT_DOUBLE_EQ(quantidade("00000A"), baseCfop ? 5 : 0);
        EXPECT_DOUBLE_EQ(numero(QStringLiteral("SELECT QTAUXRECPORCFOP FROM PEDIDOI WHERE CODPROD = '00000A'")),
                         baseCfop ? 0 : 5);
        EXPECT_DOUBLE_EQ(quantidade("00000B"), 3) << "nothing kept aside: the quantity stays";
        // The text is cut from the mark to its end, and the blank before the mark stays:
        // "Furadeira No.Série 123" becomes "Furadeira ".
        EXPECT_EQ(texto(QStringLiteral("SELECT DESCLIVRE || '|' || LINHA1 || '|' || LINHA2 FROM PRDNCAD")),
                  baseCfop ? QStringLiteral("Furadeira |Linha sem marca|Outra ")
                           : QStringLiteral("Furadeira No.Série 123|Linha sem marca|Outra No.Série 9"));
    }
}

// Cancelling the invoice order 51/00000051 makes a reservation for the order it imported,
// 52/00000050, when that order's SISTEMAORIGEM is "TW".
TEST_F(PedidoCancelaFatur, PedidoImportadoDoTWTemAReservaRefeita)
{
    // The reservations are not cleared between the rounds, so the single count at the end covers
    // both: the "XX" round must add none and the "TW" round one.
    for (const char* origem : {"XX", "TW"}) {
        executar(QStringLiteral("DELETE FROM PEDIDOI"));
        executar(QStringLiteral("DELETE FROM PEDIDOC"));
        pedido(QStringLiteral("52"), QStringLiteral("00000050"), QStringLiteral(", SISTEMAORIGEM"),
               QStringLiteral(", '%1'").arg(QLatin1String(origem)));
        item(QStringLiteral("52"), QStringLiteral("00000050"), QStringLiteral("00000A"), 2, 10, 1);
        pedido(QStringLiteral("51"), QStringLiteral("00000051"), QStringLiteral(", TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO"),
               QStringLiteral(", '52', '00000050'"));
        cancelar(QStringLiteral("51"), QStringLiteral("00000051"));
        restaurar();
    }
    EXPECT_EQ(contar(QStringLiteral("RESERVASC")), 1) << "only the order from TW";
    // The reservation is under the imported order's code and type, not under those of the
    // cancelled order.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODPEDIDO, TIPOPEDIDO FROM RESERVASC")), QStringLiteral("00000050|52"));
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("SELECT QUANTIDADE FROM RESERVASI")), 2);
}

// With reservations in use a restored pre-sale reserves its own items again, under its own code,
// with no imported order involved.
TEST_F(PedidoCancelaFatur, PreVendaComReservasEmUsoVoltaAReservar)
{
    // Switches the reservation on in the pre-sale settings; USARESERVA in PARAFAT is switched on
    // beside it.
    parametro(QStringLiteral("PARAPDV"), QStringLiteral("RESERVAESTOQUE = 'S', VALIDARESERVA = 'N'"));
    parametro(QStringLiteral("PARAFAT"), QStringLiteral("USARESERVA = 'S'"));
    executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, PRECO) VALUES ('00000A', 10)"));
    pedido(QStringLiteral("55"), QStringLiteral("00000060"));
    item(QStringLiteral("55"), QStringLiteral("00000060"), QStringLiteral("00000A"), 4, 10, 1);
    cancelar(QStringLiteral("55"), QStringLiteral("00000060"));
    restaurar();
    EXPECT_EQ(texto(QStringLiteral("SELECT CODPEDIDO FROM RESERVASC")), QStringLiteral("00000060"));
    // The whole quantity of the item, 4, is reserved again.
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("SELECT QUANTIDADE FROM RESERVASI")), 4);
}

}  // namespace
