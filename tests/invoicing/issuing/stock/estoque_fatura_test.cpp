// The stock side of the issuing form: the item pass against the free stock
// and its reactions, the stock movements of the billing run, the serial
// numbers moved onto the invoice and their text in the items' description.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "invoicing/issuing/stock/estoque_fatura.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"

#include <gmock/gmock.h>

namespace teste_invoicing_issuing_stock_estoque_fatura_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Opening line of the shortage message. The tests append the listed products to it and compare the
// whole text exactly, so the line break here and the two blanks after each "/Grade 0000" entry
// both count.
const QString kSemEstoque = QStringLiteral("O(s) produto(s) abaixo não possui(em) estoque suficiente.\n");

// Fixture for the stock part. A test writes rows through banco, reads the changed item rows back
// with recarregaItens, builds a new engine with criaMotor and then calls the part through
// estoque(). Its results show in the engine's list, the dialogs, the view's fields and the tables.
class EstoqueFatura : public MotorFaturaTeste {
protected:
    // The base class goes first because it prepares the scenario, the view and the database that
    // the other lines change. The operation's extra field has to be in cenario before a test calls
    // pedido, so it is added here.
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        // This object is shared by the whole process; dropping it keeps component rows loaded by
        // an earlier test out of this one.
        TItemBaixarBO::destruirInstancia();
        cenario.operacao << qMakePair(QStringLiteral("ATUALEST"), QStringLiteral("'S'"));
        // The issue date decides which tax messages are in force: one ending on 18/12/2026 is
        // already over, one ending on 31/12/2026 still applies.
        visao.textos[QStringLiteral("Dt_Emissao")] = QStringLiteral("19/12/2026");
    }
    // The shared component object is dropped again at the end, so nothing read from this test's
    // database reaches a later test, even one outside this fixture.
    void TearDown() override
    {
        MotorFaturaTeste::TearDown();
        TItemBaixarBO::destruirInstancia();
    }

    // A parameter row changed (written first when the table has none).
    void parametro(const QString& Tabela, const QString& Atribuicao)
    {
        // An UPDATE on an empty table would change nothing and report no error, so a row of
        // defaults is written first.
        if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela).toInt() == 0)
            banco.executar(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Tabela));
        // There is no WHERE, so each row of the table takes the assignment. Atribuicao is spliced
        // in as SQL and may hold several fields, with text values carrying their own quotes.
        banco.executar(QStringLiteral("UPDATE %1 SET %2").arg(Tabela, Atribuicao));
        // The parameters are held in a shared object; without dropping it, the old value would
        // still be read. An engine that already exists sees the change too, which the gross weight
        // test relies on.
        TParametrosBO::destruirInstancia();
    }
    // Writes the stock of grade 0000 in company 01, inserting or replacing the row. What is free
    // is Estoque less Bloqueada: 6 with 1 blocked leaves 5. Leaving out Bloqueada sets it back to
    // 0, so a later call also clears an earlier block. The overload without arguments returns the
    // part under test instead.
    void estoque(const QString& CodProd, double Estoque, double Bloqueada = 0)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, "
                                      "QUANTBLOQUEADA) VALUES ('01', '%1', '0000', %2, %3) MATCHING (CODEMPRESA, "
                                      "CODPROD, CODGRADE)")
                           .arg(CodProd)
                           .arg(Estoque)
                           .arg(Bloqueada));
    }
    // The order's item rows read again (the quantity in the standard unit
    // is the quantity).
    void recarregaItens()
    {
        // Runs over the whole table, so rows added by itemExtra, which leaves this field out, get
        // their quantity in the standard unit as well.
        banco.executar(QStringLiteral("UPDATE PEDIDOI SET QTDEUNIDPADRAO = QUANTIDADE"));
        // Replaces the item rows in entrada, in SEQUENCIA order. SQL changes to PEDIDOI do not
        // reach the rows already loaded, so this comes after the changes and before criaMotor.
        entrada.pedidoI = TPedidoiDaoImpl(cn.get()).RetornaLinhas(
            TCondicaoSQL(QStringLiteral("CODEMPRESA = '01' AND TIPOPEDIDO = '51' AND CODPEDIDO = '00000001'")),
            QStringLiteral("SEQUENCIA"));
    }
    // Adds a row to order 51/00000001. Sequencia serves as both SEQUENCIA and ID_ITEM, so it must
    // differ from the rows already there. Price and total stay at 10 whatever the quantity, so
    // this row suits tests on quantities, not on totals. Call recarregaItens afterwards.
    void itemExtra(const QString& CodProd, double Quantidade, int Sequencia)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, UNIDADESAIDA, "
                                      "CANCELADO) VALUES ('01', '51', '00000001', '00000001', '%1', '0000', %2, %2, "
                                      "%3, 10, 10, 'UN', 'N')")
                           .arg(CodProd)
                           .arg(Sequencia)
                           .arg(Quantidade));
    }
    // Turns the shortage list into texts such as "000001/0000/3", one per row in list order, so
    // that a test can compare product, grade and quantity in one go.
    QStringList emFalta()
    {
        QStringList r;
        // The list's columns: CodProd, CodGrade, Quantidade.
        const TClientDataSet& d = motor->Estoque().ProdutosSemEst();
        // A list that was not opened counts as nothing short, the same as an open list without
        // rows.
        if (!d.Active())
            return r;
        for (int linha = 0; linha < d.RecordCount(); ++linha)
            r << QStringLiteral("%1/%2/%3")
                     .arg(d.ValorNaLinha(linha, 0).toString(), d.ValorNaLinha(linha, 1).toString())
                     .arg(d.ValorNaLinha(linha, 2).toDouble());
        return r;
    }
    // Looks the part up through motor on each call, so after criaMotor it gives the new engine's
    // part. A reference kept from before would still belong to the old engine.
    TEstoqueFatura& estoque() { return motor->Estoque(); }
};

// What each PARATLM.AcaoNFSemEstoque does with a short item in the set-up
// pass and in the billing pass.
TEST_F(EstoqueFatura, ShortStockReactsAsTheParameterSays)
{
    // One item of product 000001, for which this test writes no stock, so the same shortage meets
    // each parameter value.
    pedido(1);
    recarregaItens();
    struct Caso {
        const char* acao;
        bool carregando;
        bool libera;
        bool resultado;     // when nothing is raised
        bool levanta;       // the shortage message is raised
        bool fecha;         // the form is asked to close
        int avisos;         // warnings shown
        int liberacoes;     // release passwords asked
    };
    const Caso casos[] = {
        {"B", true, true, false, false, true, 1, 0},   {"B", false, true, false, true, false, 0, 0},
        {"S", true, true, true, false, false, 1, 1},   {"S", true, false, false, false, true, 1, 1},
        {"S", false, true, true, false, false, 0, 1},  {"S", false, false, false, true, false, 0, 1},
        {"A", true, true, true, false, false, 1, 0},   {"A", false, true, true, false, false, 1, 0},
        {"I", true, true, true, false, false, 0, 0},   {"I", false, true, true, false, false, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.acao).arg(c.carregando).arg(c.libera).toStdString());
        // The parameter, the password answer, the counter and the shown dialogs are all set anew,
        // since the counts below are per case.
        parametro(QStringLiteral("PARATLM"), QStringLiteral("ACAONFSEMESTOQUE = '%1'").arg(c.acao));
        entrada.liberaQuantidades = c.libera;
        entrada.pedidosLiberacao = 0;
        dialogos.limpar();
        // A new engine per case is needed: the shortage list and the request to close live in it,
        // and a billing pass does not list again what an earlier pass of the same engine listed.
        criaMotor();
        if (c.levanta) {
            try {
                estoque().FChecaEstoqueItens(c.carregando);
                // Reached only when the call returns normally. It records a failure without
                // throwing, so the catch below does not swallow it.
                ADD_FAILURE() << "nothing raised";
            } catch (const EMovanta& e) {
                EXPECT_EQ(e.Message(), kSemEstoque + QStringLiteral("000001/Grade 0000  "));
            }
        } else {
            EXPECT_EQ(estoque().FChecaEstoqueItens(c.carregando), c.resultado);
        }
        // Checked after a raise as well: in the billing pass the message alone stops the work and
        // the form is not asked to close.
        EXPECT_EQ(motor->Preparacao().FecharSolicitado(), c.fecha);
        EXPECT_EQ(dialogos.textos().size(), c.avisos);
        if (c.avisos) {
            EXPECT_EQ(dialogos.textos().value(0), kSemEstoque + QStringLiteral("000001/Grade 0000  "));
        }
        EXPECT_EQ(entrada.pedidosLiberacao, c.liberacoes);
        EXPECT_EQ(motor->Estoque().TextoSemEstoque().isEmpty(), QString::fromLatin1(c.acao) == QLatin1String("I"));
    }
}

// Under B a shortage in the set-up pass would return false and warn, so a true result without
// dialogs shows that the P and S rows, given no stock here, were left out.
TEST_F(EstoqueFatura, ProductsBeginningWithPOrSAndServicesAndOwnEntriesAreNotWeighed)
{
    parametro(QStringLiteral("PARATLM"), QStringLiteral("ACAONFSEMESTOQUE = 'B'"));
    pedido(1);
    itemExtra(QStringLiteral("P00001"), 1, 2);
    itemExtra(QStringLiteral("S00001"), 1, 3);
    recarregaItens();
    // Exactly the one unit the order asks for, so product 000001 cannot be the cause of a shortage
    // in this first half.
    estoque(QStringLiteral("000001"), 1);
    criaMotor();
    EXPECT_TRUE(estoque().FChecaEstoqueItens(true));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // An entry on an own document lists the shortage but never reacts.
    estoque(QStringLiteral("000001"), 0);
    // The operation row changes in the database only, so entrada is loaded again, then the item
    // rows, and the engine is built last on both. B is still in force, which is what makes the
    // true result below telling.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = 'A'"));
    carregaEntrada({});
    recarregaItens();
    criaMotor();
    EXPECT_TRUE(estoque().FChecaEstoqueItens(true));
    EXPECT_EQ(motor->Estoque().TextoSemEstoque(), QStringLiteral("000001/Grade 0000  "));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Two rows of one product are weighed together against its stock: the
// first is listed short, the second finds the product listed.
TEST_F(EstoqueFatura, TwoRowsOfOneProductAreSummedAgainstItsStock)
{
    parametro(QStringLiteral("PARATLM"), QStringLiteral("ACAONFSEMESTOQUE = 'A'"));
    pedido(1);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET QUANTIDADE = 3"));
    itemExtra(QStringLiteral("000001"), 3, 2);
    recarregaItens();

    // The rows ask for 3 + 3 = 6 against 5. Either row alone would fit, so only the sum makes the
    // product short.
    estoque(QStringLiteral("000001"), 5);
    criaMotor();
    EXPECT_TRUE(estoque().FChecaEstoqueItens(true));
    EXPECT_EQ(motor->Estoque().TextoSemEstoque(), QStringLiteral("000001/Grade 0000  "));
    // The 3 is the quantity of the first row, neither the sum of 6 nor the missing 1, and the
    // second row adds no entry of its own.
    EXPECT_THAT(emFalta(), ElementsAre(QStringLiteral("000001/0000/3")));

    // Enough for both: nothing listed. What is blocked is not free.
    estoque(QStringLiteral("000001"), 6);
    criaMotor();
    EXPECT_TRUE(estoque().FChecaEstoqueItens(true));
    EXPECT_THAT(emFalta(), IsEmpty());
    // 6 in stock less 1 blocked leaves 5 free, again below the 6 asked for.
    estoque(QStringLiteral("000001"), 6, 1);
    criaMotor();
    estoque().FChecaEstoqueItens(true);
    EXPECT_THAT(emFalta(), ElementsAre(QStringLiteral("000001/0000/3")));

    // The billing pass does not list (nor ask for) what the set-up listed.
    dialogos.limpar();
    // Runs on the same engine on purpose, with no criaMotor in between: what it already listed is
    // the state under test. The dialogs were cleared first so that the set-up's warning is not
    // counted here.
    EXPECT_TRUE(estoque().FChecaEstoqueItens(false));
    EXPECT_TRUE(motor->Estoque().TextoSemEstoque().isEmpty());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// A product that moves another's stock asks for it in the other's unit, and
// the order's rows of both weigh on that stock; without a factor it is
// weighed under its own code, after a notice.
TEST_F(EstoqueFatura, AProductMovingAnothersStockWeighsOnIt)
{
    parametro(QStringLiteral("PARATLM"), QStringLiteral("ACAONFSEMESTOQUE = 'A'"));
    pedido(2);
    // 'M' multiplies by the factor: one unit of 000002 takes 1 × 12 = 12 units of 000001.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET CODPRODBAIXA = '000001', FATORCONVBAIXA = 12, MULTDIVBAIXA = "
                                  "'M' WHERE CODPROD = '000002'"));
    recarregaItens();
    // The order needs 12 for 000002 plus 1 for 000001 itself, 13 in all, so 12 is one short and 13
    // just enough. The product listed is 000001, whose stock is moved, not the one that moves it.
    const struct {
        double estoque;
        const char* falta;
    } casos[] = {{12, "000001/Grade 0000  "}, {13, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estoque);
        estoque(QStringLiteral("000001"), c.estoque);
        criaMotor();
        estoque().FChecaEstoqueItens(false);
        EXPECT_EQ(motor->Estoque().TextoSemEstoque(), QString::fromLatin1(c.falta));
    }

    // A factor of 0 counts as not informed. The stock of 000001 is still the 13 of the last case,
    // so only 000002, weighed on its own stock, is listed.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET FATORCONVBAIXA = 0 WHERE CODPROD = '000002'"));
    dialogos.limpar();
    criaMotor();
    estoque().FChecaEstoqueItens(false);
    EXPECT_EQ(motor->Estoque().TextoSemEstoque(), QStringLiteral("000002/Grade 0000  "));
    // The notice about the factor comes first among the dialogs. value(0) gives an empty text when
    // nothing was shown, so the check then fails instead of reading past the end.
    EXPECT_EQ(dialogos.textos().value(0),
              QStringLiteral("ATENÇÃO: você colocou um produto para dar baixa em outro, mas,\nnão informou o fator de "
                             "conversão. O sistema dará a baixa no produto PRINCIPAL.\nProduto: 000002"));
}

// An order imported from a DAV gets back what the DAV holds blocked; what
// is blocked for others stays out.
TEST_F(EstoqueFatura, AnImportedOrderCountsWhatItsDavReserved)
{
    parametro(QStringLiteral("PARATLM"), QStringLiteral("ACAONFSEMESTOQUE = 'A'"));
    pedido(1);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET QUANTIDADE = 2"));
    recarregaItens();
    // All 2 units are blocked, so 0 are free for the 2 asked for and the order is short until it
    // is tied to the DAV.
    estoque(QStringLiteral("000001"), 2, 2);
    criaMotor();
    estoque().FChecaEstoqueItens(false);
    EXPECT_EQ(motor->Estoque().TextoSemEstoque(), QStringLiteral("000001/Grade 0000  "));

    // The reservation's header names the DAV by type 55 and number; its rows hang on it by
    // CODRESERVA and hold the quantity.
    banco.executar(QStringLiteral("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES (7, "
                                  "'01', '55', '00000009')"));
    banco.executar(QStringLiteral("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) "
                                  "VALUES (7, '000001', '0000', 1, 2)"));
    // Number and type together lead to the reservation. With both set, the 2 reserved units come
    // back: 2 − 2 + 2 = 2, just enough for the order.
    entrada.pedidoC->SetCodpedidoimportado(QStringLiteral("00000009"));
    entrada.pedidoC->SetTipopedidoimportado(QStringLiteral("55"));
    criaMotor();
    estoque().FChecaEstoqueItens(false);
    EXPECT_TRUE(motor->Estoque().TextoSemEstoque().isEmpty());
    // Asked directly with a blank grade and true, the function still finds the 2 units stored
    // under grade 0000.
    EXPECT_DOUBLE_EQ(estoque().FQuantidadeReservada(QStringLiteral("01"), QStringLiteral("55"),
                                                    QStringLiteral("00000009"), QStringLiteral("000001"),
                                                    QStringLiteral(" "), true),
                     2);
}

// A product made of components: a free quantity of exactly 0 is short, any
// other (a negative one too) passes.
TEST_F(EstoqueFatura, ABaseProductIsShortOnlyAtExactlyZero)
{
    parametro(QStringLiteral("PARATLM"), QStringLiteral("ACAONFSEMESTOQUE = 'A'"));
    pedido(1);
    recarregaItens();
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, GRADE) VALUES "
                                  "('000009', 'COMPONENTE', 'R', 'UN', 0)"));
    // Ties 000009 to 000001 as its component, which turns 000001 into a base product: from here on
    // the component's stock is what the cases vary.
    banco.executar(QStringLiteral("INSERT INTO ITEMBAIXAR (CODPRODBASE, CODPROD, PERCENTUAL) VALUES ('000001', "
                                  "'000009', 100)"));
    // Free quantities of 0, 1 − 2 = −1 and 3 − 0 = 3. Only the 0 is listed, so this rule is a test
    // for equality and not the comparison with the quantity asked for that other products get.
    const struct {
        double estoque, bloqueada;
        bool falta;
    } casos[] = {{0, 0, true}, {1, 2, false}, {3, 0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estoque - c.bloqueada);
        estoque(QStringLiteral("000009"), c.estoque, c.bloqueada);
        // Dropped for each case, so that nothing the shared object holds from the case before can
        // decide this one.
        TItemBaixarBO::destruirInstancia();
        criaMotor();
        EXPECT_TRUE(estoque().FChecaEstoqueItens(false));
        // Under A the pass returns true with or without a shortage, so only the list text tells
        // the cases apart.
        EXPECT_EQ(!motor->Estoque().TextoSemEstoque().isEmpty(), c.falta);
    }
}

TEST_F(EstoqueFatura, TheSetUpPassAddsTheGrossWeightAndTheIcmsOnProfit)
{
    pedido(1);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET QUANTIDADE = 2"));
    // The product's segment is 001, the same as the customer's below. The margin of 30 gives the
    // factor 1,30 of the base; the product's own rate of 18 does not appear in the result, which
    // uses 7.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET PESO = 1.5, SEGMENTOICMLUCRO = '001', PERCICMMARGEMLUCRO = 30, "
                                  "ALIQINTERNAICMLUCRO = 18 WHERE CODPROD = '000001'"));
    entrada.cliente->SetCodsegmento(QStringLiteral("001"));
    entrada.cliente->SetEstado(QStringLiteral("XX"));
    parametro(QStringLiteral("PARAFAT"), QStringLiteral("USARICMLUCROPRODUTO = 'S', PESOPORNOTA = 1"));
    recarregaItens();
    // The view's fields hold text with a decimal comma; this weight is the starting point to which
    // the items may be added.
    visao.textos[QStringLiteral("PesoBruto")] = QStringLiteral("1,000");
    criaMotor();

    // No carrier and the weight per invoice: the weight stays.
    estoque().FChecaEstoqueItens(true);
    EXPECT_EQ(visao.Texto(QStringLiteral("PesoBruto")), QStringLiteral("1,000"));
    // A state outside ESTADOS: rate 7. Base (10 − 0) × 2 × 1,30.
    EXPECT_THAT(motor->Estoque().LinhasIcmsLucro(), ElementsAre(QStringLiteral("Produto 000001 Base calculo 26,00"),
                                                    QStringLiteral("Aliq. 7,00   Valor icm lucro 1,82")));

    // With a carrier the items' weight adds up; the volumes are counted
    // when the installation says so.
    parametro(QStringLiteral("PARANF"), QStringLiteral("QUANTIDADETRANSP = 'S'"));
    visao.textos[QStringLiteral("CodTranspt")] = QStringLiteral("0001");
    // A second set-up pass on the same engine, which starts from the weight now in the field:
    // 1,000 + 2 × 1,5 = 4,000. Running it yet again would start from the 4,000.
    estoque().FChecaEstoqueItens(true);
    EXPECT_EQ(visao.Texto(QStringLiteral("PesoBruto")), QStringLiteral("4,000"));
    EXPECT_EQ(visao.Texto(QStringLiteral("QtdVolumes")), QStringLiteral("1,00"));  // the sale's one unit
}

// Message codes are brought to three digits before they are compared, so "7" and "007" share a
// row. Products are joined in the order they come, with commas and a final "e". A blank code adds
// nothing.
TEST_F(EstoqueFatura, TaxMessagesGatherTheirProducts)
{
    banco.executar(QStringLiteral("INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO, DATAINICIAL, DATAFINAL) VALUES "
                                  "('007', 'ISENTO', '2026-01-01', '2026-12-31')"));
    banco.executar(QStringLiteral("INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO, DATAFINAL) VALUES ('008', 'VENCIDA', "
                                  "'2026-12-18')"));
    pedido(1);
    criaMotor();
    // The grid starts with one blank row. The first message fills it and the second gets a new
    // row, which is why two rows are expected and not three.
    visao.grades[QStringLiteral("GridMensagemTrib")] = {{QString(), QString(), QString()}};
    estoque().PCarregaGridMensagemTrib(QStringLiteral("A"), QStringLiteral("7"));
    estoque().PCarregaGridMensagemTrib(QStringLiteral("B"), QStringLiteral("007"));
    estoque().PCarregaGridMensagemTrib(QStringLiteral("C"), QStringLiteral("7"));
    estoque().PCarregaGridMensagemTrib(QStringLiteral("D"), QStringLiteral("8"));
    estoque().PCarregaGridMensagemTrib(QStringLiteral("E"), QStringLiteral("  "));
    // Message 008 ended the day before the issue date: its row and product are kept, but the
    // description stays empty.
    EXPECT_EQ(visao.grades.value(QStringLiteral("GridMensagemTrib")),
              (QList<QStringList>{{QStringLiteral("007"), QStringLiteral("A, B e C"), QStringLiteral("ISENTO")},
                                  {QStringLiteral("008"), QStringLiteral("D"), QString()}}));
}

// The billing run's stock step: the item's movement, at the price less the
// document's discount, on the run's transaction.
TEST_F(EstoqueFatura, TheStockStepMovesEachItemInTheRun)
{
    parametro(QStringLiteral("PARATLM"), QStringLiteral("ACAONFSEMESTOQUE = 'I'"));
    pedido(1);
    itemExtra(QStringLiteral("P00001"), 1, 2);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET DESCONTOVLR = 1 WHERE CODPROD = '000001'"));
    recarregaItens();
    estoque(QStringLiteral("000001"), 5);
    visao.textos[QStringLiteral("DescontoPerc")] = QStringLiteral("10,00");
    criaMotor();

    // The step writes on the transaction that Executar opens, so it has to run inside it; the
    // checks read the table after the run has ended.
    motor->Unidade().Executar([&] { EXPECT_TRUE(estoque().FGravaEstoqueFatura()); });
    // The order has two rows but one movement: P00001 is left out of the stock step as it is left
    // out of the weighing.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MVGERAL")).toInt(), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT TIPOMOV || '/' || DOCUMENTO || '/' || CODPROD FROM MVGERAL")).toString(),
              QStringLiteral("51/00000001/000001"));
    // The price of 10 less the item's discount of 1 gives 9, and the document's 10% takes 0,90
    // from that: 8,10.
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT PRECOVENDA FROM MVGERAL")).toDouble(), 8.10);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT QUANTIDADE FROM MVGERAL")).toDouble(), 1);

    // A failure is raised with the step's prefix and the run keeps nothing.
    banco.executar(QStringLiteral("DELETE FROM MVGERAL"));
    // Without an issue date the movement cannot be written. The field is read from the view during
    // the run, so the same engine serves.
    visao.textos[QStringLiteral("Dt_Emissao")] = QString();
    try {
        motor->Unidade().Executar([&] { estoque().FGravaEstoqueFatura(); });
        ADD_FAILURE() << "nothing raised";
    } catch (const EMovanta& e) {
        // The step's prefix stands before the message of the failed movement, which names the
        // product. Only this fixed part is compared, as the text goes on after it.
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("Falha ao gravar Estoque: Ocorreu o seguinte erro durante a "
                                                         "gravação do MvGeral do produto 000001:\r"));
    }
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MVGERAL")).toInt(), 0);
}

// One billed line's movement: the document's discount on the net price,
// truncated to cents; the grade kept only for products stocked by grade; an
// entry on an own document comes in as type 06.
TEST_F(EstoqueFatura, ALineMovesAtItsNetPriceUnderItsGrade)
{
    pedido(1);
    // Stock rows exist under both grade 0007 and grade 0000, so the grade of the movement comes
    // from the product's setting and not from which row is there.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES "
                                  "('01', '000001', '0007', 9) MATCHING (CODEMPRESA, CODPROD, CODGRADE)"));
    estoque(QStringLiteral("000001"), 9);
    // The net price is 10 − 1 = 9. It is the discount that is cut to cents: 3,333% of 9 is
    // 0,29997, cut to 0,29, which leaves 8,71; rounding it to 0,30 would give 8,70. GRADE 1 alone
    // keeps grade 0007; 0 and 2 both fall back to 0000.
    const struct {
        const char* tpOperacao;
        int grade;
        const char* desconto;
        double precoPedido;
        const char* esperado;  // TIPOMOV/CODGRADE
        double preco;
    } casos[] = {
        {"2", 0, "10,00", 10, "51/0000", 8.1},
        {"2", 2, "3,333", 10, "51/0000", 8.71},
        {"2", 1, "0,00", 10, "51/0007", 9},
        {"A", 0, "0,00", 4.5, "06/0000", 0},  // an entry keeps no sale price
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        banco.executar(QStringLiteral("DELETE FROM MVGERAL"));
        banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = '%1'").arg(c.tpOperacao));
        banco.executar(QStringLiteral("UPDATE PRODUTO SET GRADE = %1 WHERE CODPROD = '000001'").arg(c.grade));
        banco.executar(QStringLiteral("UPDATE PEDIDOI SET PRECOUNIT = %1, CODGRADE = '%2'")
                           .arg(c.precoPedido)
                           .arg(c.grade == 1 ? QStringLiteral("0007") : QStringLiteral("0000")));
        // The operation was changed by SQL, so its object in entrada is read again before the
        // engine is built; otherwise the case would run with the previous type.
        if (auto op = TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper))
            entrada.cdOperc = std::move(*op);
        visao.textos[QStringLiteral("DescontoPerc")] = QString::fromLatin1(c.desconto);
        criaMotor();
        motor->Unidade().Executar([&] {
            // Grade 0007 is passed in each case, including those that must store 0000, so the
            // choice is made inside the call. Quantity 1, price 10 and discount 1 stay fixed as
            // well.
            estoque().PGravaMvGeral(QStringLiteral("01"), QStringLiteral("000001"), QStringLiteral("0007"), 1, 10, 1,
                                    QStringLiteral("UN"));
        });
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT TIPOMOV || '/' || CODGRADE FROM MVGERAL")).toString(),
                  QString::fromLatin1(c.esperado));
        EXPECT_NEAR(banco.valor(QStringLiteral("SELECT PRECOVENDA + PRECOENTRADA FROM MVGERAL")).toDouble(), c.preco,
                    1e-6);
    }
}

// An entry on an own document whose operation records cost: the unit price
// with its share of the charges becomes the product's cost, unless its CFOP
// says entries do not compute it: then the product's cost stays.
TEST_F(EstoqueFatura, ACostedOwnEntryWritesTheProductCost)
{
    cenario.operacao << qMakePair(QStringLiteral("GRAVACUSTO"), QStringLiteral("'S'"));
    // Changes the first entry, the type of operation, into an own entry. It must happen before
    // pedido, and it relies on that entry keeping its place at the front; SetUp only appends.
    cenario.operacao[0].second = QStringLiteral("'A'");  // TPOPERACAO
    pedido(1);
    recarregaItens();
    estoque(QStringLiteral("000001"), 9);
    // The sale has a single item, which takes the whole charge of 5.
    entrada.venda->vCabecalho->SetOutrasdespesas(5);
    entrada.venda->vItens->GetItem(0)->GetImpostos()->SetCFOP(QStringLiteral("5102"));
    // With the flag at 1 the cost stays at the 3 written before the run; with 0 it becomes 10 + 5
    // = 15.
    const struct {
        int naoCalcula;
        double custoProduto;
    } casos[] = {{1, 3}, {0, 15}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.naoCalcula);
        banco.executar(QStringLiteral("DELETE FROM MVGERAL"));
        // The cost is put back to 3 for each case, so what is read afterwards comes from this run
        // alone.
        banco.executar(QStringLiteral("UPDATE COMPPROD SET PRECOCUSTO = 3"));
        banco.executar(QStringLiteral("UPDATE CFOP SET NAOCALCPRECOCUSTOENTRADA = %1").arg(c.naoCalcula));
        criaMotor();
        motor->Unidade().Executar([&] {
            estoque().PGravaMvGeral(QStringLiteral("01"), QStringLiteral("000001"), QStringLiteral("0000"), 1, 10, 0,
                                    QStringLiteral("UN"));
        });
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT TIPOMOV FROM MVGERAL")).toString(), QStringLiteral("06"));
        EXPECT_NEAR(banco.valor(QStringLiteral("SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = '000001'")).toDouble(),
                    c.custoProduto, 1e-6);
    }
}

// The used goods taken in exchange for a sold product enter stock, one
// movement per used product counting its serial numbers; services do not.
TEST_F(EstoqueFatura, TradeInsEnterStockByTheirSerialCount)
{
    parametro(QStringLiteral("PARAFAT"), QStringLiteral("CONTROLESERIE = 'S'"));
    pedido(1);
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, GRADE) VALUES "
                                  "('000050', 'USADO', 'R', 'UN', 0)"));
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, GRADE) VALUES "
                                  "('000051', 'REVISAO', 'S', 'UN', 0)"));
    estoque(QStringLiteral("000050"), 0);
    // Three rows of one used product that differ only in the serial number: together they make one
    // movement of quantity 3.
    for (const char* s : {"U1", "U2", "U3"})
        banco.executar(QStringLiteral("INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, "
                                      "CODPRODUSADO, NUMSERIE, VALORUSADO) VALUES ('01', '51', '00000001', '000001', "
                                      "'000050', '%1', 100)")
                           .arg(QString::fromLatin1(s)));
    // This one is a service by its TIPOPROD 'S'; it has a serial too, so it is the type that keeps
    // it out of stock.
    banco.executar(QStringLiteral("INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, "
                                  "NUMSERIE, VALORUSADO) VALUES ('01', '51', '00000001', '000001', '000051', 'R1', 0)"));
    criaMotor();
    motor->Unidade().Executar([&] {
        estoque().PGravaMvGeral_Permuta(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("000001"),
                                        QStringLiteral("00000001"));
    });
    // Lists the whole table, so a movement for the service, or one per serial, would show up in
    // the text and fail the comparison.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODPROD || '/' || TIPOMOV || '/' || CAST(QUANTIDADE AS "
                                         "INTEGER)) FROM MVGERAL"))
                  .toString(),
              QStringLiteral("000050/07/3"));
}

// A kit item moves its goods components, not itself: those the clerk chose
// for it at their own price, without grade or discount; else its standard
// kit's, the item's quantity of each (a component of quantity 0 counts
// once) at the kit's price and discount.
TEST_F(EstoqueFatura, AKitItemMovesItsComponents)
{
    parametro(QStringLiteral("PARATLM"), QStringLiteral("ACAONFSEMESTOQUE = 'I'"));
    pedido(1);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET QUANTIDADE = 3, DESCONTOVLR = 1"));
    recarregaItens();
    // Each text holds the code in its first six characters and the product type after the slash: R
    // for goods, S for a service.
    for (const char* p : {"000010/R", "000011/R", "000012/S", "000020/R"})
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, GRADE) "
                                      "VALUES ('%1', 'COMPONENTE', '%2', 'UN', 0)")
                           .arg(QString::fromLatin1(p).left(6), QString::fromLatin1(p).mid(7)));
    banco.executar(QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000001', '000010', 2)"));
    banco.executar(QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000001', '000011', 0)"));
    banco.executar(QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000001', '000012', 1)"));
    // Puts all movements into one text, sorted by product and with fixed decimals, so that code,
    // grade, quantity and price are compared together.
    const auto movimentos = [&] {
        return banco.valor(QStringLiteral("SELECT LIST(T, '|') FROM (SELECT CODPROD || '/' || CODGRADE || '/' || "
                                          "CAST(QUANTIDADE AS NUMERIC(9,1)) || '/' || CAST(PRECOVENDA AS "
                                          "NUMERIC(9,2)) AS T FROM MVGERAL ORDER BY CODPROD)"))
            .toString();
    };
    criaMotor();
    motor->Unidade().Executar([&] { EXPECT_TRUE(estoque().FGravaEstoqueFatura()); });
    // For 3 kits, 000010 moves 3 × 2 = 6, and 000011, whose quantity is 0, moves 3 × 1 = 3. Both
    // go at 10 − 1 = 9,00. The service 000012 and the kit's own code do not appear.
    EXPECT_EQ(movimentos(), QStringLiteral("000010/0000/6.0/9.00|000011/0000/3.0/9.00"));

    banco.executar(QStringLiteral("DELETE FROM MVGERAL"));
    // From here on the order has components chosen for this kit, and they replace the standard kit
    // as a whole: 000010 and 000011 no longer move, though their KITPADRAO rows remain.
    banco.executar(QStringLiteral("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, "
                                  "PRECOVENDA, UNIDADESAIDA) VALUES ('01', '51', '00000001', '000001', '000020', 4, "
                                  "2.5, 'UN')"));
    banco.executar(QStringLiteral("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, "
                                  "PRECOVENDA, UNIDADESAIDA) VALUES ('01', '51', '00000001', '000001', '000012', 1, "
                                  "5, 'UN')"));
    criaMotor();
    motor->Unidade().Executar([&] { EXPECT_TRUE(estoque().FGravaEstoqueFatura()); });
    // The chosen quantity of 4 is taken as it stands, not multiplied by the 3 kits, and 2,50 is
    // not reduced by the item's discount. The chosen service is left out here too.
    EXPECT_EQ(movimentos(), QStringLiteral("000020/0000/4.0/2.50"));
}

// Adds to the stock fixture the serial numbers that an order has reserved.
class SeriesFatura : public EstoqueFatura {
protected:
    // Writes the serial's entry movement, still its current one, reserved for item 1 of order
    // 51/00000001. UltimoMov is the number from which the sale movement goes on.
    void reserva(const QString& Serie, int UltimoMov)
    {
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, ULTIMOMOV, MOVATUAL, TIPODOCRESERVA, DOCTORESERVA, "
                                      "ID_ITEM_RESERVA) VALUES ('%1', '000001', '01', '01', 'NF1', '000001', %2, "
                                      "'S', '51', '00000001', 1)")
                           .arg(Serie)
                           .arg(UltimoMov));
    }
};

// Each reserved serial number becomes a sale movement one above its
// highest, with the item's price and id, and its usage row.
TEST_F(SeriesFatura, ReservedSerialsBecomeSaleMovementsOfTheInvoice)
{
    parametro(QStringLiteral("PARAFAT"), QStringLiteral("CONTROLESERIE = 'S'"));
    pedido(1);
    reserva(QStringLiteral("SN-A"), 3);
    reserva(QStringLiteral("SN-B"), 1);
    criaMotor();
    motor->Unidade().Executar([&] {
        estoque().PGravaSeriesFaturamento(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("00000001"));
    });
    // Only current sale rows of the invoice are listed, with the blanks around the serial removed,
    // so a sale row not marked as current would be missing from the text.
    const QString vendas = QStringLiteral(
        "SELECT LIST(TRIM(NUMSERIE) || ':' || ULTIMOMOV || ':' || ID_ITEM || ':' || CAST(VALOR AS INTEGER) || ':' || "
        "CODIGOAGENTE, ' ') FROM (SELECT * FROM CONTSER WHERE TIPOMOV = '51' AND DOCUMENTO = '00000001' AND "
        "MOVATUAL = 'S' ORDER BY NUMSERIE)");
    // SN-A goes from 3 to 4 and SN-B from 1 to 2, so each serial is numbered on its own. Both
    // carry item 1, the price 10 and the customer's code.
    EXPECT_EQ(banco.valor(vendas).toString(), QStringLiteral("SN-A:4:1:10:00000001 SN-B:2:1:10:00000001"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MVUSOSERIAL WHERE CODDOCTO = '00000001' AND "
                                         "TIPODOCTO = '51'"))
                  .toInt(),
              2);

    // On an NF-e they go into the item's description.
    definirUsaNFe(*motor, true);
    // Read after the sale movements were written above; the serials of the item are joined by " /
    // ".
    EXPECT_EQ(estoque().FRetSeries(QStringLiteral("000001"), 1), QStringLiteral("SN-A / SN-B"));
    motor->Unidade().Executar([&] { estoque().PGravaSeriesPrdNCad(*motor->Documento()); });
    EXPECT_THAT(banco.valor(QStringLiteral("SELECT DESCLIVRE FROM PRDNCAD WHERE CODPROD = '000001' AND ID_ITEM = 1"))
                    .toString()
                    .toStdString(),
                HasSubstr(" No.Serie(s) - SN-A / SN-B"));
}

// From a DAV that reserved the serials: the DAV's reservations are closed
// and the sale rows take the price and id of the order's item.
TEST_F(SeriesFatura, SerialsReservedByTheImportedDavMoveToTheOrder)
{
    pedido(1);
    // The serial is held by the DAV under its item 5, while the order's item has id 1, so the id
    // on the sale row shows which of the two was used.
    banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                  "CODIGOAGENTE, ULTIMOMOV, MOVATUAL, TIPODOCRESERVA, DOCTORESERVA, ID_ITEM_RESERVA) "
                                  "VALUES ('SN-D', '000001', '01', '01', 'NF1', '000001', 2, 'S', '55', '00000009', 5)"));
    entrada.pedidoC->SetCodpedidoimportado(QStringLiteral("00000009"));
    entrada.pedidoC->SetTipopedidoimportado(QStringLiteral("55"));
    criaMotor();
    motor->Unidade().Executar([&] {
        estoque().PGravaSeriesFaturamento(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("00000001"));
    });
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT MOVATUAL || ULTIMOMOV FROM CONTSER WHERE TIPODOCRESERVA = '55'"))
                  .toString(),
              QStringLiteral("N0"));
    // The DAV's row was closed with movement 0, so the sale row is numbered 1 and not 3.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT MOVATUAL || ':' || ULTIMOMOV || ':' || ID_ITEM || ':' || "
                                         "CAST(VALOR AS INTEGER) FROM CONTSER WHERE TIPOMOV = '51'"))
                  .toString(),
              QStringLiteral("S:1:1:10"));
}

TEST_F(SeriesFatura, ALongDescriptionKeepsItsTailOnlyInTheFreeText)
{
    pedido(1);
    criaMotor();
    // 14 + 160 + 4 = 178 characters, more than the three lines hold together. The marker at the
    // end shows where the text was cut, and its apostrophe must reach the table unchanged.
    const QString longo = QStringLiteral("No.Serie(s) - ") + QString(160, QLatin1Char('X')) + QStringLiteral("'FIM");
    motor->Unidade().Executar([&] {
        estoque().PGravaLinhasPrdNCad(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001"),
                                      QStringLiteral("000001"), longo, 1);
    });
    const QString linhas = banco.valor(QStringLiteral("SELECT LINHA1 || LINHA2 || LINHA3 FROM PRDNCAD")).toString();
    const QString livre = banco.valor(QStringLiteral("SELECT DESCLIVRE FROM PRDNCAD")).toString();
    // The lines are filled to their 150 characters and the rest is dropped from them without an
    // error; DESCLIVRE keeps the text through to its end.
    EXPECT_EQ(linhas.size(), 150);
    EXPECT_TRUE(livre.endsWith(QStringLiteral("'FIM")));
    EXPECT_FALSE(linhas.contains(QStringLiteral("FIM")));
}

}  // namespace

}  // namespace teste_invoicing_issuing_stock_estoque_fatura_test
