/*
 * Checks the ICMS substitution tax (ST) of outgoing goods from the single item up to the invoice
 * total. The fixture stores regional rates for one product and an item of 10,00; the tests vary
 * customer, operation and parameters and then calculate the item alone or run the whole pass. That
 * pass reads the invoice total from the view, adds or removes the ST and writes it back, so the
 * field must hold the right starting value before each run. Other tests cover the additional data
 * lines, the stored invoice items and the comparison of the item sum with the document.
 */
#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "invoicing/issuing/motor_fatura_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_taxes_st_fatura_test {

using namespace Qt::StringLiterals;

namespace {

class STFatura : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(1);
        // Region 0 is the home state; the product has ST on exits in
        // region 0 (base 140%, 18%), 1 (150%, 17%), 3 (130%, 18%) and 4
        // (120%, 12%), none in region 2.
        banco.executar(u"UPDATE PARACAD SET ICMSPORREGIAO = 'S', SUBSTRIBSAIDA = 'S'"_s);
        banco.executar(u"UPDATE PARAFAT SET REGIAO00 = 'SP', REGIAO01 = 'RJ', REGIAO02 = 'PR', REGIAO03 = 'AM'"_s);
        banco.executar(u"UPDATE PRODUTO SET SUBSTRIBSAIDA = 'S', PERCBASESUBSTRIBSAIDA = 140, "
                       "PERCICMSSUBSTRIBSAIDA = 18, PERCIVASUBSTRIBSAIDA = 40, SUBSTRIBSAIDAR1 = 'S', "
                       "PERCBASESUBSTRIBSAIDAR1 = 150, PERCICMSSUBSTRIBSAIDAR1 = 17, SUBSTRIBSAIDAR2 = 'N', "
                       "PERCBASESUBSTRIBSAIDAR2 = 160, PERCICMSSUBSTRIBSAIDAR2 = 17, SUBSTRIBSAIDAR3 = 'S', "
                       "PERCBASESUBSTRIBSAIDAR3 = 130, PERCICMSSUBSTRIBSAIDAR3 = 18, SUBSTRIBSAIDAR4 = 'S', "
                       "PERCBASESUBSTRIBSAIDAR4 = 120, PERCICMSSUBSTRIBSAIDAR4 = 12"_s);
        // Reductions of 5 and 7 for regions 3 and 4. They differ so that the reported reduction
        // tells which of the two settings was used.
        banco.executar(u"UPDATE PRODUTODETALHE SET PERCBASEREDST3 = 5, PERCBASEREDST4 = 7"_s);
        item().SetTotalrateado(10);
        TParametrosBO::destruirInstancia();
        criaMotor();
        motor->DefinirCdOperc(std::make_unique<TCdoperc>(*entrada.cdOperc));
    }
    TPedidoi& item() { return entrada.pedidoI[0]; }
    TCliente& cliente() { return *entrada.cliente; }
    TImpostosFatura& impostos() { return motor->Impostos(); }
    // Each call starts again from entrada.cdOperc, so adjustments of an earlier call are not
    // carried over. A test that needs two flags together must set both in one call.
    void operacao(const std::function<void(TCdoperc&)>& Ajuste)
    {
        auto op = std::make_unique<TCdoperc>(*entrada.cdOperc);
        Ajuste(*op);
        motor->DefinirCdOperc(std::move(op));
    }
    // Drops the parameters first, since the tests change tables between calls, and hands in a
    // fresh result, so an item without ST comes back as zeros rather than with figures of the
    // previous case.
    TResultadoST calcula()
    {
        TParametrosBO::destruirInstancia();
        TResultadoST r;
        impostos().PCalculaSTItem(item(), r);
        return r;
    }
};

TEST_F(STFatura, TakesTheSettingsOfTheCustomersKindAndRegion)
{
    // A company takes the setting of its state's region: at home 10,00 x 140% = 14,00 and 18% of
    // it 2,52. A person takes region 3 at home and region 4 elsewhere, even in a state outside
    // every region: 10,00 x 120% = 12,00 at 12% gives 1,44. Consumers have no ST, nor does a
    // company whose segment differs from the product's. The reduction is only reported; the base
    // here is not lowered by it.
    struct Caso {
        const char* nome;
        QString tipoCliente, pessoa, estado, segmentoCliente, segmentoProduto;
        double base, valor, reducao;
    } casos[] = {
        {"consumer", u"0"_s, u"J"_s, u"SP"_s, {}, {}, 0, 0, 0},
        {"company, region 0", u"1"_s, u"J"_s, u"SP"_s, {}, {}, 14, 2.52, 0},
        {"company, region 0, same segment", u"1"_s, u"J"_s, u"SP"_s, u"001"_s, u"001"_s, 14, 2.52, 0},
        {"company, region 0, other segment", u"1"_s, u"J"_s, u"SP"_s, u"002"_s, u"001"_s, 0, 0, 0},
        {"company, region 1", u"1"_s, u"J"_s, u"RJ"_s, {}, {}, 15, 2.55, 0},
        {"company, region 2 without ST", u"1"_s, u"J"_s, u"PR"_s, {}, {}, 0, 0, 0},
        {"company outside every region", u"1"_s, u"J"_s, u"BA"_s, {}, {}, 0, 0, 0},
        {"person at home", u"1"_s, u"F"_s, u"SP"_s, {}, {}, 13, 2.34, 5},
        {"person elsewhere", u"1"_s, u"F"_s, u"RJ"_s, {}, {}, 12, 1.44, 7},
        {"person outside every region", u"1"_s, u"F"_s, u"BA"_s, {}, {}, 12, 1.44, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        cliente().SetTipocliente(c.tipoCliente);
        cliente().SetPessoa_fj(c.pessoa);
        // Both state fields get the same value, so the region does not depend on which of them is
        // read.
        cliente().SetEstado(c.estado);
        cliente().SetEstadoent(c.estado);
        cliente().SetCodsegmento(c.segmentoCliente);
        banco.executar(u"UPDATE PRODUTO SET CODSEGMENTOSUBTRIBSAIDA = '%1'"_s.arg(c.segmentoProduto));
        const TResultadoST r = calcula();
        EXPECT_DOUBLE_EQ(r.BaseST, c.base);
        EXPECT_DOUBLE_EQ(r.ValorST, c.valor);
        EXPECT_DOUBLE_EQ(r.PercReducao, c.reducao);
    }
}

TEST_F(STFatura, BaseFromTheMaximumPriceTheIPIAndTheItemsICMSRate)
{
    // A maximum price, when given, replaces the percentage base: at 12,00 the ST is 18% of the
    // 2,00 above the price, 0,36, at 10,00 it is zero, and below the price there is neither base
    // nor value. IPI in the base gives (10,00 + 1,00) x 140% = 15,40 and 2,77. On the item's ICMS
    // rate the value is 2,52 less 18% of the discounted 5,00, 0,90, which leaves 1,62.
    struct Caso {
        const char* nome;
        double precoMaximo, aliqIpi, descontoPerc;
        QString ipiNaBase;
        int pelaAliquotaIcms;
        double base, valor;
    } casos[] = {
        {"plain", 0, 0, 0, u"N"_s, 0, 14, 2.52},
        {"at or below the maximum price", 12, 0, 0, u"N"_s, 0, 12, 0.36},
        {"maximum price equal to the price", 10, 0, 0, u"N"_s, 0, 10, 0},
        {"above the maximum price", 8, 0, 0, u"N"_s, 0, 0, 0},
        {"IPI outside the base", 0, 10, 0, u"N"_s, 0, 14, 2.52},
        {"IPI in the base", 0, 10, 0, u"S"_s, 0, 15.4, 2.77},
        {"percentage discount leaves the base", 0, 0, 50, u"N"_s, 0, 14, 2.52},
        {"on the item's ICMS rate", 0, 0, 50, u"N"_s, 1, 14, 1.62},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.executar(u"UPDATE PRODUTODETALHE SET PRECOMAXVENDA = %1"_s.arg(c.precoMaximo));
        banco.executar(u"UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
                       "('CALCULASTPELAALIQUOTAICMS', 'I', %1) MATCHING (ID_DESCRICAO)"_s
                           .arg(c.pelaAliquotaIcms));
        item().SetAliqipi(c.aliqIpi);
        item().SetDescontopercentual(c.descontoPerc);
        item().SetAliqicm(18);
        item().SetBaseicm(100);
        operacao([&](TCdoperc& o) { o.SetIpibasest(c.ipiNaBase); });
        const TResultadoST r = calcula();
        EXPECT_NEAR(r.BaseST, c.base, 1e-9);
        EXPECT_NEAR(r.ValorST, c.valor, 1e-9);
    }
}

TEST_F(STFatura, TheInvoiceTakesTheItemsSTAndTheRunningTotalsRestart)
{
    // The document item is matched with the order row by its product code; the pass writes the ST
    // into it as well as into the totals.
    auto itemDoc = std::make_shared<documentoImpostos::TItemDocumento>(entrada.documento.get());
    itemDoc->CodProd = u"000001"_s;
    entrada.documento->AdicionarItem(itemDoc);
    visao.DefinirTexto(u"CheckImprimir"_s, u"S"_s);
    visao.DefinirTexto(u"ValorNotaFiscal"_s, u"10,00"_s);
    impostos().PCalculaSTSaida();
    EXPECT_DOUBLE_EQ(impostos().ValorSTNota(), 2.52);
    EXPECT_DOUBLE_EQ(impostos().BaseSTNota(), 14);
    EXPECT_EQ(visao.Texto(u"ValorNotaFiscal"_s), u"12,52"_s);
    EXPECT_DOUBLE_EQ(itemDoc->VlrIcmsST(), 2.52);
    EXPECT_DOUBLE_EQ(itemDoc->VlrBaseIcmsST(), 14);

    // A second pass counts the items once, not twice.
    visao.DefinirTexto(u"ValorNotaFiscal"_s, u"10,00"_s);
    // The total was set back to 10,00 because the pass adds to what the field holds. The running
    // total must restart at zero, or it would read 5,04 here.
    impostos().PCalculaSTSaida();
    EXPECT_DOUBLE_EQ(impostos().TotalValorST(), 2.52);

    // "Emitir NF" cleared: the invoice carries no ST, and the clerk's
    // click takes it out of the total.
    visao.DefinirTexto(u"CheckImprimir"_s, u"N"_s);
    // The focus stands for the clerk having just cleared the box. The 12,52 still contains the
    // earlier 2,52, which the pass has to take out again.
    visao.Focar(u"CheckImprimir"_s);
    visao.DefinirTexto(u"ValorNotaFiscal"_s, u"12,52"_s);
    impostos().PCalculaSTSaida();
    EXPECT_DOUBLE_EQ(impostos().ValorSTNota(), 0);
    EXPECT_EQ(visao.Texto(u"ValorNotaFiscal"_s), u"10,00"_s);
}

TEST_F(STFatura, TypedInSTIsTheSumOfTheItems)
{
    // With this flag the amounts typed into the rows are summed as they stand and the regional
    // rates are ignored: 10,00 + 3,50 = 13,50. The ST edit is locked meanwhile, because the items
    // are the source.
    operacao([](TCdoperc& o) { o.SetSubstribmanual(u"S"_s); });
    item().SetVlricmsst(3.5);
    item().SetVlrbaseicmsst(20);
    visao.DefinirTexto(u"CheckImprimir"_s, u"S"_s);
    visao.DefinirTexto(u"ValorNotaFiscal"_s, u"10,00"_s);
    impostos().PCalculaSTSaida();
    EXPECT_DOUBLE_EQ(impostos().ValorSTNota(), 3.5);
    EXPECT_DOUBLE_EQ(impostos().BaseSTNota(), 20);
    EXPECT_EQ(visao.Texto(u"ValorNotaFiscal"_s), u"13,50"_s);
    EXPECT_FALSE(visao.Habilitado(u"IcmsSubsTrib"_s));

    // Typed-in ST computes nothing per item.
    const TResultadoST r = calcula();
    EXPECT_DOUBLE_EQ(r.ValorST, 0);

    visao.DefinirTexto(u"CheckImprimir"_s, u"N"_s);
    // Clearing "Emitir NF" takes the 3,50 out of the 13,50 again, here without the focus being on
    // the box.
    impostos().PCalculaSTSaida();
    EXPECT_EQ(visao.Texto(u"ValorNotaFiscal"_s), u"10,00"_s);
    EXPECT_DOUBLE_EQ(impostos().ValorSTNota(), 0);
}

TEST_F(STFatura, AnSTLookupThatFailsStopsInsteadOfBillingWithoutST)
{
    banco.executar(u"UPDATE PARANF SET USASTNASAIDAPORUF = 'S'"_s);
    // The lookup by state is switched on and its table removed, so the query must fail. The error
    // has to reach the caller as an exception: the total stays at 10,00 and no dialog is shown.
    banco.executar(u"DROP TABLE STNASAIDAPORUF"_s);
    visao.DefinirTexto(u"CheckImprimir"_s, u"S"_s);
    visao.DefinirTexto(u"ValorNotaFiscal"_s, u"10,00"_s);
    TParametrosBO::destruirInstancia();
    try {
        impostos().PCalculaSTSaida();
        FAIL() << "the billing went on without the item's ST";
    } catch (const EMovanta& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Erro ao obter dados de Substituição Tributária do Estado SP\r\nMovito: "_s))
            << e.Message().toStdString();
    }
    EXPECT_EQ(visao.Texto(u"ValorNotaFiscal"_s), u"10,00"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(STFatura, NotHighlightedSTGoesIntoTheAdditionalDataOnce)
{
    entrada.tpOperacao = u"A"_s;
    // The flag also counts in lower case, but only together with the operation type: type A gives
    // true and type 2 false.
    operacao([](TCdoperc& o) { o.SetStnfnaodestaca(u"s"_s); });
    EXPECT_TRUE(impostos().FSTNaoDestacado());
    entrada.tpOperacao = u"2"_s;
    EXPECT_FALSE(impostos().FSTNaoDestacado());

    operacao([](TCdoperc& o) { o.SetStdadosadicnaodestacar(u"S"_s); });
    visao.DefinirTexto(u"CheckImprimir"_s, u"S"_s);
    // The message lines take their figures from this pass, so it has to run first. The second
    // message call then adds nothing, because the first one marked the lines as shown.
    impostos().PCalculaSTSaida();
    visao.DefinirLinhas(u"DadosAdic"_s, {u"OBSERVACAO"_s});
    impostos().PAdicionaMensagemST();
    impostos().PAdicionaMensagemST();
    EXPECT_THAT(visao.Linhas(u"DadosAdic"_s),
                testing::ElementsAre(u"OBSERVACAO"_s, u"Valor ICMS ST 2,52"_s, u"Base cálculo ST 14,00"_s));
    // Rebuilt by the freight and discount check: the lines come back once.
    impostos().DefinirMensagemSTExibida(false);
    impostos().PAdicionaMensagemST();
    EXPECT_EQ(visao.Linhas(u"DadosAdic"_s).size(), 3);
}

TEST_F(STFatura, ClearsTheSTOfTheStoredItemsOfOneInvoice)
{
    banco.executar(u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, VLRBASEICMSST, "
                   "VLRICMSST, PERCBASESUBSTRIBSAIDA, PERCICMSSUBSTRIBSAIDA) VALUES ('01', '00000010', 'U', "
                   "'000001', '0000', 1, 14, 2.52, 140, 18)"_s);
    banco.executar(u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, VLRBASEICMSST, "
                   "VLRICMSST) VALUES ('01', '00000011', 'U', '000001', '0000', 1, 14, 2.52)"_s);
    // The arguments are number, series and company. The second stored invoice differs in its
    // number alone, so its surviving 2,52 proves that the number limits the update.
    impostos().PZeraSTItensNota(u"00000010"_s, u"U"_s, u"01"_s);
    EXPECT_EQ(banco.valor(u"SELECT VLRICMSST + VLRBASEICMSST + PERCBASESUBSTRIBSAIDA + PERCICMSSUBSTRIBSAIDA "
                          "FROM NFSAIDI WHERE NUMNF = '00000010'"_s)
                  .toDouble(),
              0);
    EXPECT_EQ(banco.valor(u"SELECT VLRICMSST FROM NFSAIDI WHERE NUMNF = '00000011'"_s).toDouble(), 2.52);
}

TEST_F(STFatura, ItemsWhoseCSOSNKeepsThemOutOfTheSTSumAreListed)
{
    // The list is kept in memory outside the fixture, so entries of an earlier test must go before
    // lines are counted.
    listaInconsistencias::LimparEmMemoria();
    TVendaNF& venda = *entrada.venda;
    ASSERT_GE(venda.vItens->Count(), 1);
    TICMS* icms = venda.vItens->GetItem(0)->GetImpostos()->GetICMS();
    icms->SetCST(u"010"_s);
    icms->SetCSOSN(u"0102"_s);
    icms->SetBaseICMSST(14);
    const double totalDoDocumento = venda.GetTotalBaseICMSST();
    EXPECT_DOUBLE_EQ(totalDoDocumento, 14);
    // The document counts the base of 14 whatever the CSOSN, while the item sum leaves out 0102.
    // The two differ, so the check answers false and names the code.
    EXPECT_FALSE(impostos().FVerificaSomaST(&venda));
    ASSERT_EQ(listaInconsistencias::LinhasEmMemoria().size(), 1);
    EXPECT_EQ(listaInconsistencias::LinhasEmMemoria()[0].Mensagem,
              u"O CSOSN \"0102\" não entra no somatório de ST dos itens."_s);

    // A CSOSN that enters the sum agrees with the document.
    icms->SetCSOSN(u"0201"_s);
    EXPECT_TRUE(impostos().FVerificaSomaST(&venda));
    // The test did not clear the list in between: the check itself starts with an empty one, so an
    // old finding does not stay after a good result.
    EXPECT_TRUE(listaInconsistencias::LinhasEmMemoria().isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_issuing_taxes_st_fatura_test
