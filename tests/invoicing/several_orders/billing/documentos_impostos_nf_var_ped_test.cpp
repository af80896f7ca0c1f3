/*
 * Bills several orders of one customer against a test database and checks the tax documents kept
 * in memory and the invoice rows written. Tests write orders with item(), which also lists them in
 * dados, then percorre() or the billing's own routines carry them into the documents that
 * documento() and itemDoc() read. The later fixtures start instead from stored NFSAIDC and NFSAIDI
 * rows and check what the billing writes back. Settings sit behind the TParametrosBO instance, so
 * a test that changes their tables destroys that instance before the billing reads them.
 */
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/billing/faturamento_nf_var_ped.h"
#include "model/impostos/motor/varios_pedidos_bo.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "params/faturamento/cdoperc.h"

#include "invoicing/several_orders/motor_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_billing_documentos_impostos_nf_var_ped_test {

using documentoImpostos::TIdentificacaoNF;
using documentoImpostos::TIdentificacaoProduto;
using documentoImpostos::TItemDocumento;

namespace {

// Answers in place of the user so that the billing runs without a window: it releases no parameter
// and gives a fixed print destination.
class DialogosDocumentosFalsos : public IDialogosNfVarPed {
public:
    bool FLiberaParametro(const QString&) override { return false; }
    QString DestinoImpressao(const QString&) override { return QStringLiteral("C"); }
};

// The billing of the customer's orders under operation "500" (NOP 5102),
// with the tax documents read straight from the billing.
class DocumentosNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    // The billing keeps working on dlg and dados, whose DadosAdic it even changes, so both are
    // declared before fat and destroyed after it.
    DialogosDocumentosFalsos dlg;
    TDadosFaturamentoNfVarPed dados;
    std::unique_ptr<TFaturamentoNfVarPed> fat;

    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        banco.executar(QStringLiteral("UPDATE CDOPERC SET NOP = '5102' WHERE CODOPER = '500'"));
        // These rates, 0.65, 3 and 1 %, are the ones of the withholding; the product's 1.65 and
        // 7.6 below are those of the items. The minimum of 0 stands until a test raises it.
        banco.executar(QStringLiteral("UPDATE PARATLM SET PERCPIS = 0.65, PERCCOFINS = 3, PERCCSLL = 1, "
                                      "VLRMINPISCOFINS = 0"));
        // Exit codes of the product: PIS "01" at 1.65, COFINS "01" at 7.6.
        banco.executar(QStringLiteral("UPDATE PRODUTODETALHE SET PIS_CST = '01', ALIQPIS = 1.65, COFINS_CST = '01', "
                                      "ALIQCOFINS = 7.6 WHERE CODPROD = '000001'"));
        // Drops the cached parameters, so the next use reads the values just written.
        TParametrosBO::destruirInstancia();
        dados.CodEmpresa = QStringLiteral("01");
        dados.CodOper = QStringLiteral("500");
        dados.CodCliente = QStringLiteral("00000001");
        dados.NumerNf = QStringLiteral("00000007");
        dados.Serie = QStringLiteral("1");
        // Index 5 comes out as freight type 6 in the document: the type is the index plus one.
        dados.IndiceTipoFrete = 5;
    }
    TFaturamentoNfVarPed& faturamento()
    {
        // One billing serves the whole test: the documents pile up in it, so a second one would
        // start without the orders already walked.
        if (!fat)
            fat = std::make_unique<TFaturamentoNfVarPed>(TConexao::getInstancia()->GetConexao(), motor, dlg, dados);
        return *fat;
    }
    // An order of that type with one item of product 000001.
    void item(const QString& Tipo, const QString& Codigo, double Quantidade, double Preco, double DescontoUnit = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "DATAPEDIDO, TOTALPEDIDO, FATURADO) VALUES ('01', '%1', '%2', '00000001', '500', "
                                      "'2026-12-18', %3, 'S')")
                           .arg(Tipo, Codigo)
                           .arg(Quantidade * Preco));
        // DESCONTOVLR is the discount of one unit, while TOTALITEM is gross. Sequence and ID are
        // fixed at 1, so an order gets one item this way; tests that need more insert the others
        // with their own numbers.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, DESCONTOVLR, TOTALITEM, "
                                      "ALIQIPI, CANCELADO) VALUES ('01', '%1', '%2', '00000001', '000001', '0000', 1, "
                                      "1, %3, %4, %5, %6, 5, 'N')")
                           .arg(Tipo, Codigo)
                           .arg(Quantidade)
                           .arg(Preco)
                           .arg(DescontoUnit)
                           .arg(Quantidade * Preco));
        // Puts the order in the billing's list as well; a row in PEDIDOC alone would not be walked
        // by percorre().
        dados.Pedidos.push_back({QStringLiteral("01"), Tipo, Codigo, Quantidade * Preco, Quantidade * Preco});
    }
    // The walk of every order of the billing through its line table.
    void percorre()
    {
        const auto op = TDocumentoBO::getInstancia()->RetornaOperacao(dados.CodOper);
        for (const TPedidoFaturamentoNfVarPed& p : dados.Pedidos)
            faturamento().PAcumulaPedido(p, *op);
    }
    // Can be null when the billing holds no document of that number, so check it before use; the
    // series is fixed at 1, as in dados.
    TVariosPedidosBO* documento(const QString& Nota = QStringLiteral("00000007"))
    {
        return faturamento().Documentos().RetornarDocumento(TIdentificacaoNF{Nota, QStringLiteral("1")});
    }
    TItemDocumento* itemDoc(const QString& Nota = QStringLiteral("00000007"))
    {
        TVariosPedidosBO* d = documento(Nota);
        return d ? d->LocalizarItem(TIdentificacaoProduto{QStringLiteral("000001"), QStringLiteral("0000")}) : nullptr;
    }
};

// The same product and grade in two orders is one item of the invoice's
// document: the quantities add up and the value stays the orders' sum.
TEST_F(DocumentosNfVarPedTeste, TheSameProductInTwoOrdersIsOneItemOfSummedQuantityAndValue)
{
    // Quantity 1 + 3 = 4, value 10 + 60 = 70, and the unit discounts weigh by quantity: 1 x 1 + 3
    // x 2 = 7, which leaves 63 net.
    item(QStringLiteral("51"), QStringLiteral("00000001"), 1, 10, 1);
    item(QStringLiteral("51"), QStringLiteral("00000002"), 3, 20, 2);
    percorre();
    ASSERT_EQ(faturamento().Documentos().Count(), 1);
    ASSERT_EQ(documento()->Count(), 1);
    TItemDocumento* i = itemDoc();
    EXPECT_DOUBLE_EQ(i->Quantidade(), 4);
    EXPECT_DOUBLE_EQ(i->ValorTotal(), 70);
    EXPECT_DOUBLE_EQ(i->ValorLiquido(), 63);
    // A rate is not summed: the first order's stays.
    EXPECT_DOUBLE_EQ(i->AliqIpi(), 5);
    EXPECT_EQ(i->CstPis, QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(i->AliqCofins, 7.6);
}

// Only the orders of type "51" bring their items' discounts; a product with
// MP do Bem takes "09" at 0 whatever its setup; an operation without NOP
// looks PIS/COFINS up for neither direction, which gives no codes.
struct CasoItemDocumento {
    const char* nome;
    const char* tipo;
    const char* nop;
    int mpDoBem;
    // Discount per unit as the document gives it: 1.5 for two units, not 3.
    double desconto;
    // Serves for PIS and COFINS alike, as both codes agree in every row.
    const char* cstPis;
    double aliqPis;
};

class ItemDocumentoNfVarPed : public DocumentosNfVarPedTeste,
                              public ::testing::WithParamInterface<CasoItemDocumento> {};

TEST_P(ItemDocumentoNfVarPed, TheItemTakesTheOrdersDiscountAndTheProductsPisCofins)
{
    const CasoItemDocumento& c = GetParam();
    banco.executar(QStringLiteral("UPDATE CDOPERC SET NOP = '%1' WHERE CODOPER = '500'").arg(QLatin1String(c.nop)));
    banco.executar(QStringLiteral("UPDATE PRODUTODETALHE SET INCIDEMPDOBEM = %1 WHERE CODPROD = '000001'").arg(c.mpDoBem));
    TParametrosBO::destruirInstancia();
    item(QLatin1String(c.tipo), QStringLiteral("00000001"), 2, 10, 1.5);
    percorre();
    TItemDocumento* i = itemDoc();
    ASSERT_NE(i, nullptr);
    EXPECT_DOUBLE_EQ(i->DescontoVlr(), c.desconto);
    EXPECT_EQ(i->CstPis, QLatin1String(c.cstPis));
    EXPECT_EQ(i->CstCofins, QLatin1String(c.cstPis));
    EXPECT_DOUBLE_EQ(i->AliqPis, c.aliqPis);
    // An invoice under 5102 has type 1; with an empty NOP the document gets 2.
    EXPECT_EQ(documento()->TipoOperacao(), QString(QLatin1String(c.nop)).isEmpty() ? 2 : 1);
}

// The presale and coupon rows differ from the sale row by order type alone, so their discount of 0
// comes from it. nome becomes the suffix of the test's name and must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Casos, ItemDocumentoNfVarPed,
    ::testing::Values(CasoItemDocumento{"sale", "51", "5102", 0, 1.5, "01", 1.65},
                      CasoItemDocumento{"presale", "55", "5102", 0, 0, "01", 1.65},
                      CasoItemDocumento{"coupon", "56", "5102", 0, 0, "01", 1.65},
                      CasoItemDocumento{"mpdobem", "51", "5102", 1, 1.5, "09", 0},
                      CasoItemDocumento{"nonop", "51", "", 0, 1.5, "", 0}),
    [](const auto& Info) { return std::string(Info.param.nome); });

// The header of the document: the orders' own discounts with the header's,
// their surcharges and the operation's PIS/COFINS flags.
TEST_F(DocumentosNfVarPedTeste, TheHeaderTakesTheOrdersDiscountsSurchargesAndTheOperationsFlags)
{
    banco.executar(QStringLiteral("UPDATE CDOPERC SET PISCOFINSINCIDEFRETE = 'S', PISCOFINSINCIDEDESCONTOS = 'S', "
                                  "IPIINCIDEFRETE = 'N', NAOGERAPISCOFINS = 1 WHERE CODOPER = '500'"));
    TParametrosBO::destruirInstancia();
    item(QStringLiteral("51"), QStringLiteral("00000001"), 1, 100);
    item(QStringLiteral("51"), QStringLiteral("00000002"), 1, 100);
    // Only the first order has discounts of its own: 3 plus 10 % of its 100 makes 13, and the 2 of
    // the header brings the document to 15.
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET DESCONTOVLR = 3, DESCONTOPERC = 10 WHERE CODPEDIDO = '00000001'"));
    // The surcharges are set in the list in dados, not in the database; 4 + 1 gives the 5 of
    // Encargos.
    dados.Pedidos[0].ValorAcrescimo = 4;
    dados.Pedidos[1].ValorAcrescimo = 1;
    dados.DescontoVlr = 2;
    percorre();
    TVariosPedidosBO* d = documento();
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(d->DescontoVlr(), 2 + 3 + 10);
    EXPECT_DOUBLE_EQ(d->Encargos, 5);
    EXPECT_EQ(d->TipoFrete(), 6);
    EXPECT_DOUBLE_EQ(d->PercPis, 0.65);
    EXPECT_TRUE(d->Incidencias.PisCofinsIncideFrete);
    EXPECT_TRUE(d->Incidencias.PisCofinsIncideDescontos);
    EXPECT_FALSE(d->Incidencias.PisCofinsIncideSeguro);
    TIncidenciasOperacaoNfVarPed f;
    // Static and given a fresh struct, so the flags checked come from this load alone and not from
    // the walk above.
    TFaturamentoNfVarPed::PCarregaIncidenciasOperacao(QStringLiteral("500"), f);
    EXPECT_FALSE(f.IpiIncideFrete);
    EXPECT_EQ(f.NaoGeraPisCofins, 1);
    // The operation generates no PIS/COFINS: "99" at 0.
    EXPECT_EQ(itemDoc()->CstPis, QStringLiteral("99"));
}

// The discount of one order: its value plus its percentage over its items
// (of one product when asked), nothing for an order set aside.
TEST_F(DocumentosNfVarPedTeste, AnOrdersDiscountIsItsValueAndItsPercentageOverItsItems)
{
    item(QStringLiteral("51"), QStringLiteral("00000001"), 2, 50, 5);
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                                  "SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, DESCONTOVLR, CANCELADO) VALUES ('01', '51', "
                                  "'00000001', '00000001', '000002', '0000', 2, 2, 1, 30, 0, 'N')"));
    // At 1000 this item would add 100 to the discount if it were counted.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                                  "SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, DESCONTOVLR, CANCELADO) VALUES ('01', '51', "
                                  "'00000001', '00000001', '000003', '0000', 3, 3, 1, 1000, 0, 'S')"));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET DESCONTOVLR = 1, DESCONTOPERC = 10 WHERE CODPEDIDO = '00000001'"));
    // 1 + 10 % of (2 x 45 + 30); the cancelled item counts for nothing.
    EXPECT_DOUBLE_EQ(faturamento().FDescontoPedido(QStringLiteral("00000001"), QStringLiteral("51")), 13);
    // For one product the percentage takes that product's 30 only, but the order's value of 1
    // still counts in full: 1 + 3 = 4.
    EXPECT_DOUBLE_EQ(faturamento().FDescontoPedido(QStringLiteral("00000001"), QStringLiteral("51"),
                                                   QStringLiteral("000002")),
                     4);
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'X' WHERE CODPEDIDO = '00000001'"));
    EXPECT_DOUBLE_EQ(faturamento().FDescontoPedido(QStringLiteral("00000001"), QStringLiteral("51")), 0);
}

// The spread goods value of the marked orders: services and an order whose
// sum is not above 0 add nothing.
TEST_F(DocumentosNfVarPedTeste, TheSpreadGoodsValueLeavesServicesAndOrdersNotAboveZeroOut)
{
    // A product of type S is a service here; it is stored first so that the sum can tell its item
    // from the goods.
    vendaImpostos::ProdutoImpostos servico;
    servico.codigo = QStringLiteral("000009");
    servico.tipo = QStringLiteral("S");
    vendaImpostos::gravarProduto(banco, servico);
    item(QStringLiteral("51"), QStringLiteral("00000001"), 1, 10);
    item(QStringLiteral("51"), QStringLiteral("00000002"), 1, 10);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET TOTALRATEADO = 8 WHERE CODPEDIDO = '00000001'"));
    // The order is left out as a whole: taken in, its -2 would bring the result to 6.
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET TOTALRATEADO = -2 WHERE CODPEDIDO = '00000002'"));
    // The service shares an order with the goods, so its 50 must be dropped by item: 8, not 58.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                                  "SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALRATEADO, CANCELADO) VALUES ('01', '51', "
                                  "'00000001', '00000001', '000009', '0000', 2, 2, 1, 50, 50, 'N')"));
    EXPECT_DOUBLE_EQ(faturamento().FTotalRateadoProdutos(), 8);
}

// The invoice's document carries whether its ISS is withheld: only when the
// branch withholds ISS and the customer does too.
struct CasoIssRetido {
    const char* nome;
    int filial;
    const char* cliente;
    bool retido;
};

class IssRetidoDocumentoNfVarPed : public DocumentosNfVarPedTeste,
                                   public ::testing::WithParamInterface<CasoIssRetido> {};

TEST_P(IssRetidoDocumentoNfVarPed, TheInvoicesDocumentCarriesTheIssWithholding)
{
    const CasoIssRetido& c = GetParam();
    banco.executar(QStringLiteral("UPDATE FILIAIS SET GERARETENCAOISS = %1 WHERE CODEMPRESA = '01'").arg(c.filial));
    banco.executar(QStringLiteral("UPDATE CLIENTE SET RETEMISS = '%1' WHERE CODCLIENTE = '00000001'")
                       .arg(QLatin1String(c.cliente)));
    banco.executar(QStringLiteral("INSERT INTO NUMERNF (CODEMPRESA, NUMNF) VALUES ('01', 0)"));
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    dados.DataEmissao = dados.DataMovimento = QDate(2026, 12, 19);
    item(QStringLiteral("51"), QStringLiteral("00000001"), 2, 10);
    TResultadoFaturamentoNfVarPed resultado;
    faturamento().PGravaNotaVariosPedidos(resultado);
    // front() below is valid only if the run recorded an invoice, hence the assertion.
    ASSERT_EQ(faturamento().Notas().size(), 1u);
    const TNotaFaturamentoNfVarPed& n = faturamento().Notas().front();
    // Looked up by the number the run recorded, since it need not be the 00000007 of dados.
    TVariosPedidosBO* d = documento(n.Nota);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->RetemISS, c.retido);
    EXPECT_EQ(resultado.RetencaoISS, c.retido);
}

// Each false row switches off one side alone, which shows that both are required.
INSTANTIATE_TEST_SUITE_P(Casos, IssRetidoDocumentoNfVarPed,
                         ::testing::Values(CasoIssRetido{"both", 1, "S", true},
                                           CasoIssRetido{"customer_does_not", 1, "N", false},
                                           CasoIssRetido{"branch_does_not", 0, "S", false}),
                         [](const auto& Info) { return std::string(Info.param.nome); });

// --- PIS/COFINS and the withholding written into the stored invoice ---------

// Invoice 00000007 stored with a goods item and a service item of 100 each,
// and its document holding both, the service withheld on.
class RetencoesNotaNfVarPedTeste : public DocumentosNfVarPedTeste {
protected:
    // Sets up both sides the billing works on: the rows it updates in NFSAIDC and NFSAIDI, and the
    // document it takes the figures from. Both must hold the same products, as the document's
    // items are built here by hand.
    void nota(double TotalNf, double Irrf, double Minimo)
    {
        // Written before the instance is destroyed, or the old minimum could still apply.
        banco.executar(QStringLiteral("UPDATE PARATLM SET VLRMINPISCOFINS = %1").arg(Minimo));
        TParametrosBO::destruirInstancia();
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TOTALNF, IRRF, DADOSADIC) VALUES "
                                      "('01', '00000007', '1', %1, %2, 'PEDIDOS 51-1')")
                           .arg(TotalNf)
                           .arg(Irrf));
        // p[5] is the last of the six digits: 000001 gets ID_ITEM 1 and 000009 gets 2, the order
        // the PIS check sorts by.
        for (const char* p : {"000001", "000009"})
            banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                          "QUANTIDADE, PRECOUNIT) VALUES ('01', '00000007', '1', '%1', '0000', %2, 1, "
                                          "100)")
                               .arg(QLatin1String(p))
                               .arg(p[5] == '1' ? 1 : 2));
        TVariosPedidosBO* d = faturamento().FDocumentoDaNota(dados.NumerNf, dados.Serie);
        faturamento().PPreencheDocumentoNota(*d, dados.NumerNf, dados.Serie);
        const auto novo = [&](const char* Produto, const char* Tipo, bool Retem) {
            auto i = std::make_shared<TItemDocumento>(d);
            i->CodProd = QLatin1String(Produto);
            i->SetTipoProd(QLatin1String(Tipo));
            i->SetQuantidade(1);
            i->SetPrecoUnit(100);
            i->CstPis = i->CstCofins = QStringLiteral("01");
            i->AliqPis = 1.65;
            i->AliqCofins = 7.6;
            i->RetemPisCofins = Retem;
            d->AdicionarItem(i);
        };
        novo("000001", "R", false);
        // Only the service is withheld on, so the base of the withholding is 100 and not the 200
        // of both items.
        novo("000009", "S", true);
    }
    // Flattens the header into one line of hundredths, so 4.65 reads 465 and no decimal format
    // comes into it: total withheld, PIS, COFINS, CSLL, the two bases, the three rates, then
    // TOTALNF. There is no WHERE, so the table must hold a single invoice.
    std::string cabecalho() const
    {
        return banco
            .valor(QStringLiteral(
                "SELECT CAST(VLRRETPISCOFINS * 100 AS INTEGER) || '|' || CAST(VALORPISRETIDO * 100 AS INTEGER) || '|' "
                "|| CAST(VALORCOFINSRETIDO * 100 AS INTEGER) || '|' || CAST(VALORCSLL * 100 AS INTEGER) || '|' || "
                "CAST(VALORBASEPISCOFINSRETIDO * 100 AS INTEGER) || '|' || CAST(VALORBASECSLL * 100 AS INTEGER) || "
                "'|' || CAST(ALIQUOTAPISRETIDO * 100 AS INTEGER) || '|' || CAST(ALIQUOTACOFINSRETIDO * 100 AS INTEGER) "
                "|| '|' || CAST(ALIQUOTACSLL * 100 AS INTEGER) || '|' || CAST(TOTALNF * 100 AS INTEGER) FROM NFSAIDC"))
            .toString()
            .toStdString();
    }
};

// Every item gets its PIS and COFINS, withheld on or not.
TEST_F(RetencoesNotaNfVarPedTeste, EveryItemGetsItsPisAndCofins)
{
    nota(200, 0, 0);
    faturamento().PGravaPisCofinsRetencoesNota(QStringLiteral("01"), QStringLiteral("00000007"), QStringLiteral("1"));
    // The inner ORDER BY is there to fix the order in which LIST joins the rows. Amounts are in
    // hundredths, bases in whole units: 1.65 % of 100 is 165 and 7.6 % is 760.
    EXPECT_EQ(banco
                  .valor(QStringLiteral("SELECT LIST(CODPROD || ':' || CSTPIS || ':' || CAST(ALIQPIS * 100 AS INTEGER) "
                                        "|| ':' || CAST(BASEPIS AS INTEGER) || ':' || CAST(VLRPIS * 100 AS INTEGER) || "
                                        "':' || CSTCOFINS || ':' || CAST(BASECOFINS AS INTEGER) || ':' || "
                                        "CAST(VLRCOFINS * 100 AS INTEGER), ' ') FROM (SELECT * FROM NFSAIDI ORDER BY "
                                        "ID_ITEM)"))
                  .toString()
                  .toStdString(),
              "000001:01:165:100:165:01:100:760 000009:01:165:100:165:01:100:760");
}

// The withholding of a service of 100 at 0.65 + 3 + 1 % is 4.65: withheld
// from a minimum of 4.65 down, with its line in the additional data and
// the invoice's total lowered, unless that leaves nothing; a higher minimum
// writes zeros. The invoice's IRRF lowers the run's total either way.
struct CasoRetencao {
    const char* nome;
    double totalNf;
    double minimo;
    const char* cabecalho;
    // True when the withholding applies: the line is expected in DADOSADIC and the run's total
    // falls by 4.65.
    bool linha;
};

class RetencaoNotaNfVarPed : public RetencoesNotaNfVarPedTeste,
                             public ::testing::WithParamInterface<CasoRetencao> {};

TEST_P(RetencaoNotaNfVarPed, TheWithholdingIsWrittenFromTheMinimumOnAndLowersTheTotals)
{
    const CasoRetencao& c = GetParam();
    // IRRF is 1.5 in every row, below the minimum too, so the run's total shows it apart from the
    // withholding.
    nota(c.totalNf, 1.5, c.minimo);
    faturamento().PGravaPisCofinsRetencoesNota(QStringLiteral("01"), QStringLiteral("00000007"), QStringLiteral("1"));
    EXPECT_EQ(cabecalho(), c.cabecalho);
    const QString dadosAdic = banco.valor(QStringLiteral("SELECT DADOSADIC FROM NFSAIDC")).toString();
    EXPECT_EQ(dadosAdic, c.linha ? QStringLiteral("PEDIDOS 51-1\r\nValor do PIS/COFINS/CSLL retido: R$ 4,65")
                                 : QStringLiteral("PEDIDOS 51-1"));
    EXPECT_EQ(dados.DadosAdic, dadosAdic);
    // The total starts at 0, since nota() stores the invoice without billing it: -1.5 without the
    // withholding, -1.5 - 4.65 = -6.15 with it.
    EXPECT_NEAR(faturamento().TotalFaturado(), -1.5 - (c.linha ? 4.65 : 0), 1e-9);
}

// 4.65 against a minimum of 10 writes zeros and leaves 200.00. At a minimum of 4.65 it is
// withheld, and 200 - 4.65 gives 195.35. With a total of 4.65 nothing would remain, so TOTALNF
// stays 465 while the amounts and the line are still written.
INSTANTIATE_TEST_SUITE_P(
    Casos, RetencaoNotaNfVarPed,
    ::testing::Values(CasoRetencao{"below_minimum", 200, 10, "0|0|0|0|0|0|0|0|0|20000", false},
                      CasoRetencao{"at_minimum", 200, 4.65, "465|65|300|100|10000|10000|65|300|100|19535", true},
                      CasoRetencao{"whole_total", 4.65, 0, "465|65|300|100|10000|10000|65|300|100|465", true}),
    [](const auto& Info) { return std::string(Info.param.nome); });

// --- the ICMS totals of an invoice on pre-printed forms ---------------------

// Three items of 100.00 at 18 % on their base percentage, on a header with
// other expenses of 10.00: the items' ICMS alone is worked out (the taxed
// expenses are the apportionment's to add), with the IPI that enters the
// base and a reduced base recorded apart.
struct CasoIcmsNota {
    const char* nome;
    // A piece of SQL, the assignments of the UPDATE on CDOPERC, so a row can set several flags at
    // once.
    const char* operacao;
    // Percentage of the item's 100.00 that enters the base. The item's BASEICM holds this
    // percentage, while the header's BASEICM is an amount.
    double basePerc;
    double aliquota;
    double aliqIpi;
    const char* totais;  // base | ICMS | reduced base | reduced ICMS, in cents
};

class IcmsNotaNfVarPed : public DocumentosNfVarPedTeste, public ::testing::WithParamInterface<CasoIcmsNota> {};

TEST_P(IcmsNotaNfVarPed, TheHeadersIcmsIsWorkedOutFromItsItems)
{
    const CasoIcmsNota& c = GetParam();
    banco.executar(QStringLiteral("UPDATE CDOPERC SET %1 WHERE CODOPER = '500'").arg(QLatin1String(c.operacao)));
    TParametrosBO::destruirInstancia();
    // The 99 in both totals is there to be overwritten: the row without ICMS expects 0 and would
    // fail if the header were left alone.
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, OUTRASDESPESAS, FRETE, "
                                  "BASEICM, TOTALICM) VALUES ('01', '00000007', '1', '00000001', 10, 0, 99, 99)"));
    // Both the product's last digit and ID_ITEM come from %1, since one arg() call replaces every
    // occurrence of the marker; this gives 000001 to 000003.
    for (int i = 1; i <= 3; ++i)
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "QUANTIDADE, PRECOUNIT, DESCONTOVLR, BASEICM, ALIQICM, ALIQIPI) VALUES ('01', "
                                      "'00000007', '1', '00000%1', '0000', %1, 1, 100, 0, %2, %3, %4)")
                           .arg(i)
                           .arg(c.basePerc)
                           .arg(c.aliquota)
                           .arg(c.aliqIpi));
    faturamento().PRecalculaIcmsNota(QStringLiteral("01"), QStringLiteral("00000007"), QStringLiteral("1"));
    EXPECT_EQ(banco
                  .valor(QStringLiteral("SELECT CAST(BASEICM * 100 AS INTEGER) || '|' || CAST(TOTALICM * 100 AS "
                                        "INTEGER) || '|' || CAST(COALESCE(TOTALBASEICMSREDUCAO, 0) * 100 AS INTEGER) "
                                        "|| '|' || CAST(COALESCE(TOTALICMSREDUCAO, 0) * 100 AS INTEGER) FROM NFSAIDC"))
                  .toString()
                  .toStdString(),
              c.totais);
}

// With IPI in the base each item adds its 10 % of 100.00 and of its third
// of the taxed expenses: 110.33 at 18 % is 19.86.
INSTANTIATE_TEST_SUITE_P(
    Casos, IcmsNotaNfVarPed,
    ::testing::Values(
        CasoIcmsNota{"taxed_expenses_left_out", "OUTRASDESPESASTRIBUTADAS = 'S'", 100, 18, 0, "30000|5400|0|0"},
        CasoIcmsNota{"ipi_in_the_base", "OUTRASDESPESASTRIBUTADAS = 'S', IPISEMPREBASEICM = 'S', IPI = 'S'", 100, 18,
                     10, "33100|5958|0|0"},
        CasoIcmsNota{"reduced_base", "ICMSBASEREDUZIDA = 'S'", 60, 18, 0, "18000|3240|12000|2160"},
        CasoIcmsNota{"no_icms", "OUTRASDESPESASTRIBUTADAS = 'S'", 0, 0, 0, "0|0|0|0"}),
    [](const auto& Info) { return std::string(Info.param.nome); });

}  // namespace

}  // namespace teste_invoicing_several_orders_billing_documentos_impostos_nf_var_ped_test
