// The own ICMS of an item: its rates (regions, customer kinds, segments,
// interstate rates), its base and value (reduction, fixed base, purchase
// return truncation, deferral, freight, FCP, monophase fuels), its relief
// and the Simples Nacional credit, on a sale built here with a branch in SP.
//
// Some paths call steps of other taxes (the CSOSN text, the DIFAL due
// check, the PIS/COFINS exclusion, the import check). Until those steps are
// built they fail with their "ainda não está disponível" text, and a case
// that reaches one is skipped, saying which step stopped it.
#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/fcp.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "params/vendas/paratlm.h"
#include "refdata/localidades/estados.h"
#include "refdata/filiais/filiais.h"
#include "core/db/sql_connection.h"
#include "support/conexao_parametros.h"
#include "support/venda_impostos_teste.h"

#include <gtest/gtest.h>

#include <functional>

namespace teste_model_impostos_motor_imposto_bo_icms_test {

// An operation that bears ICMS and puts IPI, freight and expenses in the
// base (each 0 unless a test sets it); ICMS by region (RJ, MG, PR, SC, RS
// in region 1; BA, PE, CE, GO in region 2), the standard rate 17.
class ImpostoIcms : public TesteMotorImpostos {
protected:
    // Sets every switch the ICMS steps depend on, so each test states only what it changes and a
    // result can be traced to that change.
    void novoCalculo() override
    {
        TesteMotorImpostos::novoCalculo();
        bo->Paracad->SetIcmsporregiao(QStringLiteral("S"));
        bo->Paracad->SetIcmspadrao(17);
        bo->Parafat->SetRegiao01(QStringLiteral("RJ,MG,PR,SC,RS"));
        bo->Parafat->SetRegiao02(QStringLiteral("BA,PE,CE,GO"));
        bo->Paranf->SetDescabateicms(QStringLiteral("N"));
        // A new object is made for each calculation, because tests set its freight switches and
        // one left over would carry them into the next.
        bo->Paratlm = std::make_unique<TParatlm>();
        bo->Paratlm->SetIcmsfretemaioraliquota(QStringLiteral("N"));
        bo->Paratlm->SetIcmsfreteestado(QStringLiteral("N"));
        operacao->SetIcms(QStringLiteral("S"));
        operacao->SetIpisemprebaseicm(QStringLiteral("S"));
        operacao->SetFreteincideicms(QStringLiteral("S"));
        operacao->SetOutrasdespesastributadas(QStringLiteral("S"));
        operacao->SetSeguroincideicms(QStringLiteral("N"));
        operacao->SetIcmsbasereduzida(QStringLiteral("N"));
        operacao->SetImprimenf(QStringLiteral("S"));
        // A company by default; an individual in the branch's state would take the product's set
        // 03 instead of set 00.
        cliente->SetPessoa_fj(QStringLiteral("J"));
    }

    // The shared controller is destroyed before the base fixture goes, so that nothing it holds
    // from this test's database reaches the next test.
    void TearDown() override
    {
        TMotivoDesoneracaoController::destruirInstancia();
        TesteMotorImpostos::TearDown();
    }

    // A goods item worth `Valor` over its units whose product has a detail
    // row.
    TItem& item(double Valor, double Quantidade = 1, const char* CodProd = "000001")
    {
        // The argument order differs from the base method: here the total comes first and is
        // divided into a unit price, so item(40, 10) is ten units at 4.00. The quantity must not
        // be zero.
        return TesteMotorImpostos::item(Quantidade, Valor / Quantidade, QLatin1String(CodProd));
    }

    // Puts in the rate, the taxed share and the CST that CarregarAliquotaICMS would load, so the
    // calculation can be tested without the rate rules. BasePerc is the share that is taxed: 60
    // means a reduction of 40.
    static void taxa(TItem& Item, double Aliquota, double BasePerc, const char* CST = "000")
    {
        icms(Item).SetAliquota(Aliquota);
        icms(Item).SetBasePerc(BasePerc);
        icms(Item).SetCST(QLatin1String(CST));
    }
};

// ---- interstate rates --------------------------------------------------------

TEST_F(ImpostoIcms, AliquotaInterestadualPorRegioes)
{
    struct Caso {
        const char* origem;
        const char* destino;
        double aliquota;
    };
    // The rate is 7 from the South and Southeast to the North, Northeast, Centre-West or ES, and
    // 12 otherwise. ES counts with the second group on both sides: 12 when it sells to BA, 7 when
    // it buys from SP. Case is ignored, and the unknown origin XX still gives 7 towards BA.
    const Caso casos[] = {
        {"SP", "BA", 7},  {"BA", "SP", 12}, {"ES", "BA", 12}, {"SP", "ES", 7},  {"PR", "MT", 7},  {"RS", "AM", 7},
        {"MG", "PE", 7},  {"RJ", "RS", 12}, {"SP", "SP", 12}, {"GO", "SP", 12}, {"sp", "ba", 7},  {"XX", "BA", 7},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(bo->RetornaAliquotaInterestadualRegioes(QLatin1String(c.origem), QLatin1String(c.destino)),
                  c.aliquota)
            << c.origem << " -> " << c.destino;
}

// The destination's internal rate of 19 has no part in the result. Product type "I" replaces the
// regional 7 by 4, and an item without a product gives 0.
TEST_F(ImpostoIcms, AliquotaInterestadualDoItem)
{
    TItem& i = item(100);
    clienteNoEstado("BA", 19);
    EXPECT_EQ(bo->RetornaAliquotaInterestadual(i), 7);
    i.GetProduto()->SetTipoprod(QStringLiteral("I"));
    EXPECT_EQ(bo->RetornaAliquotaInterestadual(i), 4);
    TItem semProduto;
    EXPECT_EQ(bo->RetornaAliquotaInterestadual(semProduto), 0);
}

// The question takes only the state, not a product, and a state without a row gives 0 rather than
// an error.
TEST_F(ImpostoIcms, AliquotaFCPDoEstado)
{
    banco.executar(QStringLiteral("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', 'RJ', 2)"));
    EXPECT_EQ(bo->RetornaAliquotaUF(QStringLiteral("RJ")), 2);
    EXPECT_EQ(bo->RetornaAliquotaUF(QStringLiteral("MG")), 0);
}

// ---- rates of an item without a profile --------------------------------------

TEST_F(ImpostoIcms, AliquotasPorRegiaoTipoESegmento)
{
    // The cases walk through the order of precedence. In case b the person, the customer kind and
    // the segment would each pick another set, yet set 00 wins because it is the only one used
    // within the state.
    struct Caso {
        const char* nome;
        const char* ufCliente;
        const char* pessoa;
        const char* tipoCliente;
        const char* segmento;
        const char* porRegiao;
        const char* unicaRegiao00;
        double aliquota;
        const char* cst;
    };
    // Set 00: 18% "000"; 01: 12% "020"; 02: 7% "040"; 03: 25% "010";
    // customer kind "2": 10% "051"; segment "77": 4% "090".
    const Caso casos[] = {
        {"a: sem regiões", "RJ", "J", "1", "", "N", "N", 18, "000"},
        {"b: região 00 única no estado", "SP", "F", "2", "77", "S", "S", 18, "000"},
        {"d: segmento", "SP", "J", "1", "77", "S", "N", 4, "090"},
        {"e: pessoa física no estado", "SP", "F", "1", "", "S", "N", 25, "010"},
        {"f: tipo de cliente", "SP", "J", "2", "", "S", "N", 10, "051"},
        {"g: no estado", "SP", "J", "1", "", "S", "N", 18, "000"},
        {"h: região 01", "RJ", "J", "1", "", "S", "N", 12, "020"},
        {"i: região 02", "BA", "J", "1", "", "S", "N", 7, "040"},
    };
    // Every case loads all six sets of the product with different rates, so the rate and the CST
    // found at the end tell which set was chosen.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TItem& i = item(100);
        TProduto& p = *i.GetProduto();
        p.SetAliqicmsreg00(18);
        p.SetBaseicmsreg00(100);
        p.SetCodtribut00(QStringLiteral("000"));
        p.SetAliqicmsreg01(12);
        p.SetBaseicmsreg01(100);
        p.SetCodtribut01(QStringLiteral("020"));
        p.SetAliqicmsreg02(7);
        p.SetBaseicmsreg02(100);
        p.SetCodtribut02(QStringLiteral("040"));
        p.SetAliqicmsreg03(25);
        p.SetBaseicmsreg03(100);
        p.SetCodtribut03(QStringLiteral("010"));
        p.SetAliqicmsdiversos(10);
        p.SetBaseicmsdiversos(100);
        p.SetCodtributdiversos(QStringLiteral("051"));
        // Customer kind "2" is what selects this set, as segment "77" selects the next one. Case b
        // matches both, case d only the segment and case f only the kind.
        p.SetTipodiversos(QStringLiteral("2"));
        p.SetPercPadraoDiferimento(33.33);
        p.SetAliqicmsdiversos2(4);
        p.SetBaseicmsdiversos2(100);
        p.SetCodtributdiversos2(QStringLiteral("090"));
        p.SetSegmentoicmdiversos(QStringLiteral("77"));
        clienteNoEstado(c.ufCliente, 18);
        cliente->SetPessoa_fj(QLatin1String(c.pessoa));
        cliente->SetTipocliente(QLatin1String(c.tipoCliente));
        cliente->SetCodsegmento(QLatin1String(c.segmento));
        // Case a turns the regions off, so a customer in RJ takes set 00 at 18 although RJ is
        // listed in region 01, whose rate is 12.
        bo->Paracad->SetIcmsporregiao(QLatin1String(c.porRegiao));
        bo->Parafat->SetTribunicaregiao00(QLatin1String(c.unicaRegiao00));
        bo->CarregarAliquotaICMS(i);
        EXPECT_EQ(icms(i).GetAliquota(), c.aliquota);
        EXPECT_EQ(icms(i).GetCST(), QLatin1String(c.cst));
        // Only a deferred CST takes the product's deferral percentage.
        EXPECT_EQ(icms(i).GetPercDiferimento(), QLatin1String(c.cst) == QLatin1String("051") ? 33.33 : 0);
    }
}

// AM is in neither region list, so the rate is the 20 of the customer's state with a full base of
// 100, not the standard 17.
TEST_F(ImpostoIcms, ForaDasRegioesTomaAAliquotaInternaDoDestino)
{
    TItem& i = item(100);
    i.GetProduto()->SetCodtribut00(QStringLiteral("000"));
    clienteNoEstado("AM", 20);
    bo->CarregarAliquotaICMS(i);
    EXPECT_EQ(icms(i).GetAliquota(), 20);
    EXPECT_EQ(icms(i).GetBasePerc(), 100);
}

// With ICMS turned off in the operation, the product's 18 is not loaded and the taxed share stays
// 0. The CST is still filled, since the item needs a tax situation even without tax.
TEST_F(ImpostoIcms, OperacaoSemICMSMantemAliquotaZeroEOCSTDoConjunto00)
{
    TItem& i = item(100);
    i.GetProduto()->SetAliqicmsreg00(18);
    i.GetProduto()->SetCodtribut00(QStringLiteral("041"));
    operacao->SetIcms(QStringLiteral("N"));
    bo->CarregarAliquotaICMS(i);
    EXPECT_EQ(icms(i).GetAliquota(), 0);
    EXPECT_EQ(icms(i).GetBasePerc(), 0);
    EXPECT_EQ(icms(i).GetCST(), QStringLiteral("041"));
}

// A product without its detail row must stop the loading of rates with an error, not carry on with
// zeros.
TEST_F(ImpostoIcms, ProdutoSemDetalheEstaDesatualizado)
{
    TItem& i = item(100);
    i.GetProduto()->SetProdutodetalhe(nullptr);
    i.GetProduto()->SetDescricao(QStringLiteral("PARAFUSO"));
    // Caught by hand because two parts of the message are checked: the sentence put in front by
    // the rate step, and the inner one that names the product by code and description.
    try {
        bo->CarregarAliquotaICMS(i);
        FAIL();
    } catch (const EMovanta& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Ocorreu um erro ao retornar alíquota de ICMS.\r\r")));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("000001 - PARAFUSO encontra-se desatualizado")));
    }
}

// RJ is in region 01, but with a profile in use the rate, the taxed share, the CST and the FCP all
// come from the profile's row for that state; the product's region sets are not consulted.
TEST_F(ImpostoIcms, PerfilForaDoEstadoTomaALinhaDoEstadoDoCliente)
{
    TItem& i = item(100);
    clienteNoEstado("RJ", 20);
    auto linhas = std::make_unique<TColPerfilimposto_tributacao_uf>();
    auto rj = new TPerfilimposto_tributacao_uf;
    rj->SetUf(QStringLiteral("RJ"));
    rj->SetCst(QStringLiteral("020"));
    rj->SetCsosn(QStringLiteral("0101"));
    rj->SetAliqicms(12);
    rj->SetBaseicms(80);
    rj->SetAliqfcp(2);
    linhas->Adiciona(rj);
    usarPerfil(std::move(linhas));
    bo->CarregarAliquotaICMS(i);
    EXPECT_EQ(icms(i).GetCST(), QStringLiteral("020"));
    EXPECT_EQ(icms(i).GetAliquota(), 12);
    EXPECT_EQ(icms(i).GetBasePerc(), 80);
    EXPECT_EQ(icms(i).GetFCP()->GetAliquota(), 2);
}

// ---- calculation -------------------------------------------------------------

TEST_F(ImpostoIcms, BaseEValorDoICMS)
{
    struct Caso {
        const char* nome;
        double valor;
        double quantidade;
        const char* unidade;
        double pauta;
        double aliquota;
        double basePerc;
        const char* devCompra;
        int trunca;
        double base;
        double icms;
    };
    // First case: 60 % of 1,000.00 is 600.00, and 18 % of that is 108.00. In the second the fixed
    // base is 2.50 x 10 units x the 12 of "CX12" = 300.00, halved to 150.00. The last three turn
    // on 17 % of 100.03 = 17.0051: it is cut to 17.00 only when the operation is a purchase return
    // and also asks for truncation.
    const Caso casos[] = {
        {"60% de 1.000,00 a 18%", 1000, 1, "UN", 0, 18, 60, "N", 0, 600, 108},
        {"pauta 2,50 x 10 x CX12", 40, 10, "CX12", 2.5, 12, 50, "N", 0, 150, 36},
        {"devolução de compra truncada", 100.03, 1, "UN", 0, 17, 100, "S", 1, 100.03, 17.00},
        {"devolução de compra arredondada", 100.03, 1, "UN", 0, 17, 100, "S", 0, 100.03, 17.01},
        {"venda arredondada", 100.03, 1, "UN", 0, 17, 100, "N", 1, 100.03, 17.01},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TItem& i = item(c.valor, c.quantidade);
        i.SetUnidade(QLatin1String(c.unidade));
        i.GetProduto()->GetProdutodetalhe()->SetVlrpautafiscal(c.pauta);
        // A fixed base ignores the shares that would go into the base.
        if (c.pauta > 0) {
            i.SetFreteRateado(5);
            i.SetOutrasDespRateado(3);
        }
        taxa(i, c.aliquota, c.basePerc);
        operacao->SetDevcmp(QLatin1String(c.devCompra));
        operacao->SetTruncaValoresDevCompra(c.trunca);
        bo->CalcularICMS(i);
        EXPECT_DOUBLE_EQ(icms(i).GetBase(), c.base);
        EXPECT_DOUBLE_EQ(icms(i).GetValor(), c.icms);
    }
}

// The freight is taxed apart, at the highest rate among the items not cancelled: 10.00 at 18 % is
// 1.80, plus 100.00 at 7 % = 7.00, so 8.80. Taxed with the goods it would have been 110.00 at 7 %
// = 7.70.
TEST_F(ImpostoIcms, DiferimentoEFreteNaMaiorAliquota)
{
    TItem& setePorCento = item(100);
    taxa(setePorCento, 7, 100);
    // This item is never calculated; it is in the sale only to supply the highest rate.
    TItem& outro = item(50);
    taxa(outro, 18, 100);
    TItem& cancelado = item(50);
    taxa(cancelado, 25, 100);
    cancelado.SetStatus(tsCancelado);
    setePorCento.SetFreteRateado(10);
    bo->Paratlm->SetIcmsfretemaioraliquota(QStringLiteral("S"));
    bo->CalcularICMS(setePorCento);
    EXPECT_DOUBLE_EQ(icms(setePorCento).GetFrete(), 1.80);
    EXPECT_DOUBLE_EQ(icms(setePorCento).GetValor(), 8.80);

    // The tax on 1,000.00 at 10 % is 100.00. CST 051 defers 33.33 % of it, which leaves 66.67 due.
    TItem& diferido = item(1000);
    taxa(diferido, 10, 100, "051");
    icms(diferido).SetPercDiferimento(33.33);
    bo->Paratlm->SetIcmsfretemaioraliquota(QStringLiteral("N"));
    bo->CalcularICMS(diferido);
    EXPECT_DOUBLE_EQ(icms(diferido).GetVlrICMSDiferido(), 33.33);
    EXPECT_DOUBLE_EQ(icms(diferido).GetValor(), 66.67);
}

// The item passed in only leads to its sale: the answer is the highest rate of the whole sale, 18,
// not the item's own 7. The cancelled item's 25 must not count, or freight would be taxed at the
// rate of goods that are not sold.
TEST_F(ImpostoIcms, MaiorAliquotaDeixaDeForaItensCancelados)
{
    TItem& a = item(10);
    taxa(a, 7, 100);
    taxa(item(10), 18, 100);
    TItem& cancelado = item(10);
    taxa(cancelado, 25, 100);
    cancelado.SetStatus(tsCancelado);
    EXPECT_EQ(bo->RetornaMaiorAliquotaICMS(a), 18);
}

// The values are filled in as if an earlier run had left them, since an item can be calculated
// again after its CST changes. CST 060 must then wipe the rate, the share, the base, the value and
// the message.
TEST_F(ImpostoIcms, CSTSemICMSProprioLimpaOsValores)
{
    TItem& i = item(100);
    taxa(i, 18, 100, "060");
    icms(i).SetBase(100);
    icms(i).SetValor(18);
    icms(i).SetMensagemTrib(QStringLiteral("ST"));
    icms(i).GetFCP()->SetAliquota(2);
    icms(i).GetFCP()->SetValor(2);
    operacao->SetDevcmp(QStringLiteral("S"));
    bo->CalcularICMS(i);
    EXPECT_EQ(icms(i).GetAliquota(), 0);
    EXPECT_EQ(icms(i).GetBasePerc(), 0);
    EXPECT_EQ(icms(i).GetBase(), 0);
    EXPECT_EQ(icms(i).GetValor(), 0);
    EXPECT_TRUE(icms(i).GetMensagemTrib().isEmpty());
    // A purchase return keeps its FCP; a sale loses it.
    EXPECT_EQ(icms(i).GetFCP()->GetValor(), 2);
    operacao->SetDevcmp(QStringLiteral("N"));
    // The same item is run again under a sale, and this time the FCP rate and value that survived
    // the return are cleared as well.
    bo->CalcularICMS(i);
    EXPECT_EQ(icms(i).GetFCP()->GetValor(), 0);
    EXPECT_EQ(icms(i).GetFCP()->GetAliquota(), 0);
}

// An earlier run under an operation with ICMS left a base and a value: the
// same item under an operation without ICMS has neither.
TEST_F(ImpostoIcms, OperacaoSemICMSLimpaBaseEValorDeUmCalculoAnterior)
{
    // Unlike the CST without own ICMS, an operation without ICMS clears only the base and the
    // value. The rate of 18 stays on the item.
    TItem& i = item(100);
    taxa(i, 18, 100);
    icms(i).SetBase(100);
    icms(i).SetValor(18);
    operacao->SetIcms(QStringLiteral("N"));
    bo->CalcularICMS(i);
    EXPECT_EQ(icms(i).GetBase(), 0);
    EXPECT_EQ(icms(i).GetValor(), 0);
    EXPECT_EQ(icms(i).GetAliquota(), 18);
}

// Both cases find the same row, SP with an FCP of 2, and differ only in the product's CST. That
// shows the ST rate depends on the CST and not merely on the row being there.
TEST_F(ImpostoIcms, FCPSTDoRegistroPorEstadoSoParaOCST010)
{
    banco.executar(
        QStringLiteral("INSERT INTO STNASAIDAPORUF (CODPROD, UF, ALIQUOTA, ALIQUOTAFCP) VALUES ('000001', 'SP', 18, 2)"));
    for (const char* cst : {"010", "000"}) {
        SCOPED_TRACE(cst);
        TItem& i = item(100);
        i.GetProduto()->SetAliqicmsreg00(18);
        i.GetProduto()->SetBaseicmsreg00(100);
        i.GetProduto()->SetCodtribut00(QLatin1String(cst));
        clienteNoEstado("SP", 18);
        cliente->SetTipocliente(QStringLiteral("0"));
        // Turning the regions off makes set 00 the source, so the CST under test is the one that
        // reaches the item.
        bo->Paracad->SetIcmsporregiao(QStringLiteral("N"));
        bo->CarregarAliquotaICMS(i);
        EXPECT_EQ(icms(i).GetCST(), QLatin1String(cst));
        EXPECT_EQ(icms(i).GetFCPST()->GetAliquota(), QLatin1String(cst) == QLatin1String("010") ? 2 : 0);
    }
}

// For a contributor in RJ the registered 2 % applies to the item itself: 2.00 on 100.00. For a
// customer who is no contributor the item's own FCP stays 0 even though the same row exists.
TEST_F(ImpostoIcms, FCPDeVendaAOutroEstado)
{
    banco.executar(QStringLiteral("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', 'RJ', 2)"));
    clienteNoEstado("RJ", 20);
    cliente->SetTipocliente(QStringLiteral("0"));
    cliente->SetContribuinteICMS(1);
    TItem& contribuinte = item(100);
    taxa(contribuinte, 12, 100);
    bo->CalcularICMS(contribuinte);
    EXPECT_EQ(icms(contribuinte).GetFCP()->GetAliquota(), 2);
    EXPECT_DOUBLE_EQ(icms(contribuinte).GetFCP()->GetValor(), 2);

    cliente->SetContribuinteICMS(0);
    // A new item is used, because the first one already carries an FCP rate and value.
    TItem& naoContribuinte = item(100);
    taxa(naoContribuinte, 12, 100);
    bo->CalcularICMS(naoContribuinte);
    EXPECT_EQ(icms(naoContribuinte).GetFCP()->GetAliquota(), 0);
    EXPECT_EQ(icms(naoContribuinte).GetFCP()->GetValor(), 0);
}

// Under this regime CSOSN 0900 keeps the ordinary calculation, 18 % of 100.00. With 0101 the rate
// and the value go to zero and the CST is rewritten from 000 to 041, so later steps that read the
// CST see an item without tax.
TEST_F(ImpostoIcms, SimplesNacionalSoMantemOICMSComCSOSN900)
{
    filialPedido->SetRegimetributario(QStringLiteral("S"));
    TItem& i900 = item(100);
    taxa(i900, 18, 100);
    icms(i900).SetCSOSN(QStringLiteral("0900"));
    bo->CalcularICMS(i900);
    EXPECT_DOUBLE_EQ(icms(i900).GetValor(), 18);

    TItem& i101 = item(100);
    taxa(i101, 18, 100);
    icms(i101).SetCSOSN(QStringLiteral("0101"));
    bo->CalcularICMS(i101);
    EXPECT_EQ(icms(i101).GetValor(), 0);
    EXPECT_EQ(icms(i101).GetAliquota(), 0);
    EXPECT_EQ(icms(i101).GetCST(), QStringLiteral("041"));
}

// A taxed share of 60 leaves a reduction of 40 %: 400.00 of the 1,000.00 goes untaxed, and 18 % of
// it, 72.00, is the tax not charged.
TEST_F(ImpostoIcms, ReducaoDaBase)
{
    TItem& i = item(1000);
    taxa(i, 18, 60);
    operacao->SetIcmsbasereduzida(QStringLiteral("S"));
    bo->CalcularReducaoBaseICMS(i);
    EXPECT_DOUBLE_EQ(icms(i).GetPercReducaoBase(), 40);
    EXPECT_DOUBLE_EQ(icms(i).GetBaseICMSReducao(), 400);
    EXPECT_DOUBLE_EQ(icms(i).GetValorICMSReducao(), 72);

    // Freight of an autonomous carrier stays out; a purchase return cuts.
    TItem& devolucao = item(1000.10);
    taxa(devolucao, 17, 60);
    devolucao.SetFreteRateado(50);
    // With freight kind 3 the 50.00 is not added: 40 % of 1,000.10 is 400.04, where 1,050.10 would
    // give 420.04. The tax of 68.0068 is cut to 68.00; rounding would give 68.01.
    venda->vCabecalho->SetTipofrete(QStringLiteral("3"));
    operacao->SetDevcmp(QStringLiteral("S"));
    operacao->SetTruncaValoresDevCompra(1);
    bo->CalcularReducaoBaseICMS(devolucao);
    EXPECT_DOUBLE_EQ(icms(devolucao).GetBaseICMSReducao(), 400.04);
    EXPECT_DOUBLE_EQ(icms(devolucao).GetValorICMSReducao(), 68.00);  // 68.0068

    // The first item still holds 400.00 and 72.00, so the zeros prove that turning the reduction
    // off clears old results.
    operacao->SetIcmsbasereduzida(QStringLiteral("N"));
    bo->CalcularReducaoBaseICMS(i);
    EXPECT_EQ(icms(i).GetBaseICMSReducao(), 0);
    EXPECT_EQ(icms(i).GetValorICMSReducao(), 0);
}

// For a monophase fuel the ordinary base and value give way to the retained ones. The retained
// base is the quantity, 100 units, not the 500.00 of value, and the registered 1.23456 is held to
// four places.
TEST_F(ImpostoIcms, MonofasicoPorCodigoANPInteiro)
{
    banco.executar(QStringLiteral("INSERT INTO PRODUTOANP (CODPRODANP, ADREMICMS) VALUES ('320101001', 1.23456)"));
    TItem& i = item(500, 100);
    taxa(i, 18, 100, "061");
    icms(i).SetBase(500);
    icms(i).SetValor(90);
    i.GetProduto()->SetCodprodanp(QStringLiteral("320101001"));
    EXPECT_TRUE(bo->CalcularICMSMonofasico(i));
    EXPECT_EQ(icms(i).GetBase(), 0);
    EXPECT_EQ(icms(i).GetValor(), 0);
    EXPECT_DOUBLE_EQ(icms(i).GetBCMonoRet(), 100);
    EXPECT_DOUBLE_EQ(icms(i).GetAdRemICMSRet(), 1.2346);
    EXPECT_DOUBLE_EQ(icms(i).GetICMSMonoRet(), 1.23);

    // Part of a registered code is no fuel code: the item is monophase but
    // keeps its values.
    TItem& parcial = item(500, 100);
    taxa(parcial, 18, 100, "061");
    icms(parcial).SetValor(90);
    // The result tells only that the CST is a monophase one. A code that is merely the start of a
    // registered one finds no row, so the 90.00 already there is not touched.
    parcial.GetProduto()->SetCodprodanp(QStringLiteral("3201010"));
    EXPECT_TRUE(bo->CalcularICMSMonofasico(parcial));
    EXPECT_EQ(icms(parcial).GetValor(), 90);
    EXPECT_EQ(icms(parcial).GetBCMonoRet(), 0);

    TItem& comum = item(500);
    taxa(comum, 18, 100, "000");
    EXPECT_FALSE(bo->CalcularICMSMonofasico(comum));
}

// ---- relief and credit -------------------------------------------------------

TEST_F(ImpostoIcms, CSTSemTributacao)
{
    // The first digit, the origin of the goods, is ignored: 140 and 250 count like 040 and 050.
    // The last two digits decide, and the code must have all three, so "40" alone is refused.
    for (const char* cst : {"030", "140", "041", "250", "090"})
        EXPECT_TRUE(TImpostoBO::EhCSTSemTributacaoICMS(QLatin1String(cst))) << cst;
    for (const char* cst : {"000", "020", "060", "051", "", "40"})
        EXPECT_FALSE(TImpostoBO::EhCSTSemTributacaoICMS(QLatin1String(cst))) << cst;
}

TEST_F(ImpostoIcms, ICMSDesonerado)
{
    struct Caso {
        const char* nome;
        const char* cst;
        double aliquota;
        double basePerc;
        int geraDesonerado;
        double aliqFilial;
        double padrao;
        double esperado;
    };
    // With a zero base the price is grossed up: 1,000.00 / 0.82 - 1,000.00 = 219.51. An operation
    // that generates relief takes the tax on the reduced part instead: 60 % of 1,000.00 at 18 % =
    // 108.00. Without a rate on the item, the branch state's 12 gives 120.00, then the standard 17
    // gives 170.00.
    const Caso casos[] = {
        {"base cheia", "020", 18, 100, 0, 18, 17, 0.00},
        {"base zero", "020", 18, 0, 0, 18, 17, 219.51},
        {"operação que gera desonerado", "020", 18, 40, 1, 18, 17, 108.00},
        {"sem alíquota: a interna da filial", "040", 0, 0, 0, 12, 17, 120.00},
        {"sem alíquota nem interna: a padrão", "040", 0, 0, 0, 0, 17, 170.00},
        {"sem nenhuma alíquota", "040", 0, 0, 0, 0, 0, 0.00},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TItem& i = item(1000);
        // This flag opens the calculation; without it the result is 0 whatever the rates, as the
        // item after the loop shows.
        i.SetTemICMSDesonerado(true);
        taxa(i, c.aliquota, c.basePerc, c.cst);
        operacao->SetGeraicmsdesonerado(c.geraDesonerado);
        ufFilial->SetAliqicm(c.aliqFilial);
        bo->Paracad->SetIcmspadrao(c.padrao);
        // The result is both returned and stored on the item, and the two must agree.
        EXPECT_DOUBLE_EQ(bo->CalcularICMSDesonerado(i), c.esperado);
        EXPECT_DOUBLE_EQ(icms(i).GetValorICMSDesonerado(), c.esperado);
    }

    TItem& semDesoneracao = item(1000);
    taxa(semDesoneracao, 18, 0);
    // A value left from an earlier run has to be cleared when the item no longer has relief, not
    // just left out of the returned figure.
    icms(semDesoneracao).SetValorICMSDesonerado(50);
    EXPECT_EQ(bo->CalcularICMSDesonerado(semDesoneracao), 0);
    EXPECT_EQ(icms(semDesoneracao).GetValorICMSDesonerado(), 0);
}

// The first figure, 219.5121, comes out the same cut or rounded, so the second item share is what
// tells the two apart.
TEST_F(ImpostoIcms, ICMSDesoneradoTruncadoOuSemArredondamento)
{
    TItem& i = item(1000);
    i.SetTemICMSDesonerado(true);
    taxa(i, 18, 0, "020");
    operacao->SetDevcmp(QStringLiteral("S"));
    operacao->SetTruncaValoresDevCompra(1);
    EXPECT_DOUBLE_EQ(bo->CalcularICMSDesonerado(i), 219.51);  // 219.5121...

    // Half the base taxed means an effective 9 %: 1,000.00 x 0.91 / 0.82 - 1,000.00 = 109.7560. It
    // is cut to 109.75 on a purchase return and rounded to 109.76 on a sale.
    taxa(i, 18, 50, "020");  // 109.7560...
    EXPECT_DOUBLE_EQ(bo->CalcularICMSDesonerado(i), 109.75);
    operacao->SetDevcmp(QStringLiteral("N"));
    EXPECT_DOUBLE_EQ(bo->CalcularICMSDesonerado(i), 109.76);

    // A sale to a public body keeps the value unrounded when the
    // installation asks for it.
    i.SetMotivoDesoneracao(8);
    banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                  "VALUES ('ICMS_DESONERADO_ORGAO_PUBLICO_SEM_ARREDONDAMENTO', 'I', 1)"));
    // The expected value is written as the formula and compared within a tiny tolerance, because a
    // figure of two decimals would hide whether rounding took place.
    EXPECT_NEAR(bo->CalcularICMSDesonerado(i), 1000 * (1 - 0.09) / 0.82 - 1000, 1e-9);
}

// Sets 00 and 01 carry the same CST 040 with different motives, so the CST cannot tell them apart.
// The customer's state does: in SP set 00 gives 3, in RJ region 01 gives 7, and AM, outside both
// lists, gives 0.
TEST_F(ImpostoIcms, MotivoDaDesoneracao)
{
    operacao->SetGeraicmsdesonerado(1);
    TItem& i = item(100);
    taxa(i, 0, 0, "040");
    TProduto& p = *i.GetProduto();
    p.SetCodtribut00(QStringLiteral("040"));
    p.SetMotivoDesoneracao00(3);
    p.SetCodtribut01(QStringLiteral("040"));
    p.SetMotivoDesoneracao01(7);
    EXPECT_EQ(bo->RetornaMotivoDesoneracao(i), 3);
    clienteNoEstado("RJ", 20);
    EXPECT_EQ(bo->RetornaMotivoDesoneracao(i), 7);
    clienteNoEstado("AM", 20);
    EXPECT_EQ(bo->RetornaMotivoDesoneracao(i), 0);

    // An imported order whose profile row has no motive: 9.
    auto linhas = std::make_unique<TColPerfilimposto_tributacao_uf>();
    auto am = new TPerfilimposto_tributacao_uf;
    am->SetUf(QStringLiteral("AM"));
    linhas->Adiciona(am);
    usarPerfil(std::move(linhas));
    // The profile row has no motive and the order is not imported, so the result is still 0; only
    // the imported order number set next turns it into 9.
    EXPECT_EQ(bo->RetornaMotivoDesoneracao(i), 0);
    venda->vCabecalho->SetCodpedidoimportado(QStringLiteral("123"));
    EXPECT_EQ(bo->RetornaMotivoDesoneracao(i), 9);
    // The pointer still refers to the row now held by the profile, so the change is seen by the
    // next call. A motive on the row wins over the 9 of an imported order.
    am->SetMotivoDesoneracao(5);
    EXPECT_EQ(bo->RetornaMotivoDesoneracao(i), 5);

    // An operation that does not generate relief gives none.
    operacao->SetGeraicmsdesonerado(0);
    // The row still says 5, so the 0 shows that the operation's switch is decisive.
    EXPECT_EQ(bo->RetornaMotivoDesoneracao(i), 0);
}

// The credit needs the branch's regime, its permission and a CSOSN that grants it. CSOSN 0101 does
// and 0500 does not.
TEST_F(ImpostoIcms, CreditoDoSimplesNacional)
{
    filialPedido->SetRegimetributario(QStringLiteral("S"));
    bo->Paranfe->SetCodregtribut(QStringLiteral("1"));
    bo->Paranfe->SetPermcredito(QStringLiteral("S"));
    bo->Paranfe->SetAliqcredito(2.56);

    TItem& i = item(100);
    icms(i).SetCSOSN(QStringLiteral("0101"));
    i.SetFreteRateado(10);
    i.SetOutrasDespRateado(5);
    // The base is the goods plus freight and expenses less the discount: 100 + 10 + 5 - 15 =
    // 100.00, and 2.56 % of it is 2.56.
    i.SetDescontoRateado(15);
    EXPECT_EQ(bo->RetornaAliquotaCreditoICMS(i), 2.56);
    // RetornaAliquotaCreditoICMS returns the rate without the test relying on it being stored, so
    // it is put on the item here for the calculation to use.
    icms(i).SetAliquotaAprovCreditoICMS(2.56);
    bo->CalcularAproveitamentoCreditoICMS(i);
    EXPECT_DOUBLE_EQ(icms(i).GetBaseAprovCreditoICMS(), 100);
    EXPECT_DOUBLE_EQ(icms(i).GetVlrAprovCreditoICMS(), 2.56);

    icms(i).SetCSOSN(QStringLiteral("0500"));
    EXPECT_EQ(bo->RetornaAliquotaCreditoICMS(i), 0);
    // With a CSOSN that grants no credit the calculation clears the rate and the value left by the
    // run above.
    bo->CalcularAproveitamentoCreditoICMS(i);
    EXPECT_EQ(icms(i).GetAliquotaAprovCreditoICMS(), 0);
    EXPECT_EQ(icms(i).GetVlrAprovCreditoICMS(), 0);

    // Without the branch's permission the values stay as they were.
    icms(i).SetCSOSN(QStringLiteral("0101"));
    // The value 1 is a marker: it tells a calculation that leaves the item alone from one that
    // clears it, as happened with CSOSN 0500.
    icms(i).SetVlrAprovCreditoICMS(1);
    bo->Paranfe->SetPermcredito(QStringLiteral("N"));
    EXPECT_EQ(bo->RetornaAliquotaCreditoICMS(i), 0);
    bo->CalcularAproveitamentoCreditoICMS(i);
    EXPECT_EQ(icms(i).GetVlrAprovCreditoICMS(), 1);
}

}  // namespace teste_model_impostos_motor_imposto_bo_icms_test
