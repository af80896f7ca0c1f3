// The invoice totals (goods and services), the ICMS of freight hired from an
// autonomous carrier and the approximate tax burden of each item.
#include "model/impostos/motor/imposto_bo.h"

#include "model/impostos/codigos/cargatrib_dao.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/csll.h"
#include "model/impostos/tributos/fcp.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/inss.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/irrf.h"
#include "model/impostos/tributos/iss.h"
#include "model/impostos/tributos/pis.h"
#include "model/impostos/tributos/trib_aproximados.h"
#include "params/faturamento/paranf.h"
#include "params/vendas/paratlm.h"
#include "support/falha.h"
#include "support/venda_impostos_teste.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_motor_imposto_bo_totais_test {

using vendaImpostos::ProdutoImpostos;

namespace {

class Totais : public TesteVendaImpostos {
protected:
    // Returns a reference into the item, so values set through it are the ones the engine reads
    // later.
    static TImposto& imp(TItem& Item) { return *Item.GetImpostos(); }

    // The goods total needs the import test of the IPI step; until that
    // step is built the total cannot be asked for.
    bool semTesteDeImportacao(TImpostoBO& Bo, TVendaNF& Venda)
    {
        try {
            Bo.EhOperacaoExterior(Venda);
            return false;
        } catch (const std::exception& e) {
            // Only this one message answers true. Another failure answers false, so the test goes
            // on to ask for the total and the error shows up there instead of being hidden by a
            // skip.
            return MensagemDe(e).contains(QStringLiteral("ainda não está disponível"));
        }
    }

    void cargaTributaria(const char* Codigo, const char* Tabela, double Nac, double Imp, double Est, double Mun)
    {
        // The first arg call fills %1 and %2 together, then each later call fills the lowest
        // number left. The calls must therefore stay in the order of %3 to %6. The code goes in
        // without quotes, as a number, and EX is 0 for every row.
        banco.executar(QStringLiteral("INSERT INTO CARGATRIB (CODEMPRESA, CODIGO, EX, TABELA, ALIQNAC, ALIQIMP, "
                                      "ESTADUAL, MUNICIPAL, CHAVE, VIGENCIAINICIO) VALUES ('01', %1, 0, '%2', %3, %4, "
                                      "%5, %6, 'A1B2C3', '2026-01-01')")
                           .arg(QLatin1String(Codigo), QLatin1String(Tabela))
                           .arg(Nac)
                           .arg(Imp)
                           .arg(Est)
                           .arg(Mun));
    }
};

}  // namespace

TEST_F(Totais, TotalDaNotaDeMercadorias)
{
    ProdutoImpostos a;
    a.preco = 600;
    ProdutoImpostos b;
    b.codigo = QStringLiteral("000002");
    b.preco = 400;
    ProdutoImpostos c;
    c.codigo = QStringLiteral("000003");
    c.preco = 999;
    auto v = venda({a, b, c});
    v->vItens->GetItem(2)->SetStatus(tsCancelado);  // no part of the invoice
    TItem& i0 = *v->vItens->GetItem(0);
    TItem& i2 = *v->vItens->GetItem(2);
    imp(i0).GetIPI()->SetValor(50);
    imp(i0).GetICMS()->SetValorICMSST(30);
    imp(i0).GetICMS()->GetFCPST()->SetValor(2);
    imp(i0).GetICMS()->SetValorICMSDesonerado(18);
    i0.SetDescontoRateado(10);
    // The cancelled item carries taxes as well as a price. Counting it by mistake would add 999,
    // 70 and 40, so a slip in any one of the sums shows in the total.
    imp(i2).GetIPI()->SetValor(70);
    imp(i2).GetICMS()->SetValorICMSST(40);
    TPedidoc& cab = *v->vCabecalho;
    cab.SetFrete(20);
    cab.SetTipofrete(QStringLiteral("1"));
    cab.SetSeguro(5);
    cab.SetOutrasdespesas(3);
    TImpostoBO* bo = motor();
    if (semTesteDeImportacao(*bo, *v))
        GTEST_SKIP() << "o teste de importação do IPI ainda não existe";
    // Goods 600 + 400, plus IPI 50, ST 30 and FCP on ST 2, less the discount of 10, make 1072.
    // Freight 20, insurance 5 and other expenses 3 bring it to 1100. The relieved ICMS of 18 has
    // no effect yet.
    EXPECT_DOUBLE_EQ(bo->RetornaTotalNF(*v, false), 1100);
    // Under freight kind "3" the 20 of freight is left out of the total: 1100 - 20 = 1080.
    cab.SetTipofrete(QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(bo->RetornaTotalNF(*v, false), 1080);
    // The relieved ICMS of 18 is deducted only once the operation type says so: 1080 - 18 = 1062.
    cab.GetCdoperc()->SetGeraicmsdesonerado(1);
    EXPECT_DOUBLE_EQ(bo->RetornaTotalNF(*v, false), 1062);
    cab.SetDescontoAtacado(15);
    EXPECT_DOUBLE_EQ(bo->RetornaTotalNF(*v, false), 1047);
    // The second argument leaves the wholesale discount out, which gives back the 1062 from before
    // the 15 was set.
    EXPECT_DOUBLE_EQ(bo->RetornaTotalNF(*v, true), 1062);
}

TEST_F(Totais, TotalDaNotaDeServicoDescontaAsRetencoes)
{
    cenario.operacao = {};
    ProdutoImpostos s;
    s.tipo = QStringLiteral("S");
    s.preco = 1000;
    ProdutoImpostos cancelado = s;
    cancelado.codigo = QStringLiteral("000002");
    ProdutoImpostos mercadoria;
    mercadoria.codigo = QStringLiteral("000003");
    auto v = venda({s, cancelado, mercadoria});
    banco.executar(QStringLiteral("UPDATE FILIAIS SET GERARETENCAOISS = 1"));
    // The flag is written to the branch row before the session takes the branch up, so a branch
    // read at that point already carries it.
    TSessao::get()->DefineFilial(QStringLiteral("01"));
    v->vCabecalho->GetCliente()->SetRetemiss(QStringLiteral("S"));
    v->vCabecalho->GetCliente()->SetRetempisconfis(QStringLiteral("S"));
    // The second service gets the same withholdings and is cancelled afterwards. If its taxes were
    // still counted, a further 221.50 would leave the total.
    for (int n : {0, 1}) {
        TImposto& i = imp(*v->vItens->GetItem(n));
        i.GetIRRF()->SetValor(15);
        i.GetISS()->SetValor(50.004);
        i.GetCSLL()->SetValor(10);
        i.GetPIS()->SetValor(6.5);
        i.GetCOFINS()->SetValor(30);
        i.GetINSS()->SetValor(110);
    }
    v->vItens->GetItem(1)->SetStatus(tsCancelado);
    TImpostoBO* bo = motor();
    // Only the first service counts, neither the cancelled one nor the goods: 1000 - 15 - 50.00 -
    // 10 - 6.50 - 30 - 110 = 778.50. The ISS of 50.004 is taken as 50.00; unrounded, the result
    // would be 778.496.
    EXPECT_DOUBLE_EQ(bo->RetornaTotalNFServico(*v), 778.50);
    // The ISS taken out once, as the rounded sum over the items.
    bo->Paranf->SetCalcularVlrISSTotalServicos(1);
    // 50.006 rounds up to 50.01, one cent more than before, so the total falls from 778.50 to
    // 778.49.
    imp(*v->vItens->GetItem(0)).GetISS()->SetValor(50.006);
    EXPECT_DOUBLE_EQ(bo->RetornaTotalNFServico(*v), 778.49);
    // A customer that withholds nothing.
    v->vCabecalho->GetCliente()->SetRetemiss(QStringLiteral("N"));
    v->vCabecalho->GetCliente()->SetRetempisconfis(QStringLiteral("N"));
    // IRRF and INSS still come off, while ISS, PIS, COFINS and CSLL depend on the customer's two
    // withholding marks and drop out.
    EXPECT_DOUBLE_EQ(bo->RetornaTotalNFServico(*v), 1000 - 15 - 110);
}

TEST_F(Totais, IcmsDoFreteAutonomoSoNaVendaInterestadual)
{
    cenario.ufCliente = QStringLiteral("RJ");
    cenario.aliqIcmsCliente = 12;
    ProdutoImpostos reduzido;
    // Extra columns for the product's detail row. The value is written into SQL as it stands, so a
    // text needs its own quotes.
    reduzido.detalhe = {{QStringLiteral("REDUZBCICMSFRETE"), QStringLiteral("'S'")}};
    ProdutoImpostos inteiro;
    inteiro.codigo = QStringLiteral("000002");
    auto v = venda({reduzido, inteiro});
    TImpostoBO* bo = motor();
    v->vCabecalho->SetTipofrete(QStringLiteral("3"));
    for (const auto& i : v->vItens->Itens()) {
        i->SetFreteRateado(100);
        bo->CalcularFreteAutonomo(*i);
    }
    // References to the items' own ICMS objects, so the checks further down see the results of the
    // later calls without fetching them again.
    const TICMS& a = *imp(*v->vItens->GetItem(0)).GetICMS();
    const TICMS& b = *imp(*v->vItens->GetItem(1)).GetICMS();
    // The reduced item is taxed on 80 % of its 100.00 of freight, and 12 % of 80 is 9.60. The
    // other item keeps the full 100 and owes 12.00.
    EXPECT_DOUBLE_EQ(a.GetBaseFreteAutonomo(), 80);
    EXPECT_DOUBLE_EQ(a.GetFreteAutonomo(), 9.6);
    EXPECT_DOUBLE_EQ(b.GetBaseFreteAutonomo(), 100);
    EXPECT_DOUBLE_EQ(b.GetFreteAutonomo(), 12);

    // Freight of another kind, or at the highest rate: both cleared.
    bo->Paratlm->SetIcmsfretemaioraliquota(QStringLiteral("S"));
    bo->CalcularFreteAutonomo(*v->vItens->GetItem(0));
    EXPECT_EQ(a.GetFreteAutonomo(), 0);
    EXPECT_EQ(a.GetBaseFreteAutonomo(), 0);
    // Put back to "N" so that the freight kind set next is the one reason left for clearing the
    // value.
    bo->Paratlm->SetIcmsfretemaioraliquota(QStringLiteral("N"));
    v->vCabecalho->SetTipofrete(QStringLiteral("1"));
    bo->CalcularFreteAutonomo(*v->vItens->GetItem(1));
    EXPECT_EQ(b.GetFreteAutonomo(), 0);

    // Same state: the values stay as they were.
    v->vCabecalho->SetTipofrete(QStringLiteral("3"));
    v->vCabecalho->GetCliente()->SetEstado(QStringLiteral("SP"));
    // The last call left this value at 0, so a 1 is planted: without it, a value left alone could
    // not be told from one that was cleared.
    imp(*v->vItens->GetItem(1)).GetICMS()->SetFreteAutonomo(1);
    bo->CalcularFreteAutonomo(*v->vItens->GetItem(1));
    EXPECT_EQ(b.GetFreteAutonomo(), 1);
}

TEST_F(Totais, CargaTributariaAproximadaDoItem)
{
    ProdutoImpostos nacional;
    nacional.ncm = QStringLiteral("84713012");
    nacional.preco = 200;
    ProdutoImpostos soNaTabela2 = nacional;
    soNaTabela2.codigo = QStringLiteral("000002");
    soNaTabela2.ncm = QStringLiteral("22030000");
    ProdutoImpostos servico;
    servico.codigo = QStringLiteral("000003");
    servico.tipo = QStringLiteral("S");
    servico.preco = 100;
    ProdutoImpostos semNcm;
    semNcm.codigo = QStringLiteral("000004");
    auto v = venda({nacional, soNaTabela2, servico, semNcm});
    cargaTributaria("84713012", "0", 13.45, 21.77, 18, 0);
    cargaTributaria("22030000", "2", 10, 20, 5, 0);
    cargaTributaria("0", "1", 0, 0, 0, 2);
    TImpostoBO* bo = motor();
    for (const auto& i : v->vItens->Itens()) {
        i->SetDescontoRateado(20);
        imp(*i).GetICMS()->SetCST(QStringLiteral("000"));
        // -1 cannot come out of these rates, so finding it later means that the step left the item
        // alone.
        imp(*i).GetTributosAproximados()->SetTributoFederal(-1);
    }
    // Switched off: stale values stay.
    bo->Paranf->SetCalctributoaprox(QStringLiteral("N"));
    EXPECT_FALSE(bo->CalcularTributosAproximados(*v->vItens->GetItem(0)));
    EXPECT_EQ(imp(*v->vItens->GetItem(0)).GetTributosAproximados()->GetTributoFederal(), -1);

    bo->Paranf->SetCalctributoaprox(QStringLiteral("S"));
    bo->Paranf->SetFontetributoaprox(QStringLiteral("IBPT"));
    // The answer is false here too, although three of the four items do get their values. The
    // return value does not tell whether anything was calculated.
    for (const auto& i : v->vItens->Itens())
        EXPECT_FALSE(bo->CalcularTributosAproximados(*i));
    const TTribAproximados& t0 = *imp(*v->vItens->GetItem(0)).GetTributosAproximados();
    // The base is the price less the shared discount, 200 - 20 = 180. The national rate of 13.45 %
    // gives 24.21 and the state rate of 18 % gives 32.40.
    EXPECT_NEAR(t0.GetTributoFederal(), 24.21, 1e-9);
    EXPECT_NEAR(t0.GetTributoEstadual(), 32.4, 1e-9);
    EXPECT_EQ(t0.GetTributoMunicipal(), 0);
    EXPECT_EQ(t0.GetChaveIBPT(), QStringLiteral("A1B2C3"));
    EXPECT_EQ(t0.GetFonte(), QStringLiteral("IBPT"));
    EXPECT_EQ(t0.GetVigenciaInicio().date(), QDate(2026, 1, 1));
    EXPECT_NEAR(imp(*v->vItens->GetItem(1)).GetTributosAproximados()->GetTributoFederal(), 18, 1e-9);  // kind "2"
    EXPECT_NEAR(imp(*v->vItens->GetItem(2)).GetTributosAproximados()->GetTributoMunicipal(), 1.6, 1e-9);  // NBS 0
    EXPECT_EQ(imp(*v->vItens->GetItem(3)).GetTributosAproximados()->GetTributoFederal(), -1);  // no classification

    // Imported origin: the imported federal rate.
    imp(*v->vItens->GetItem(0)).GetICMS()->SetCST(QStringLiteral("100"));
    bo->CalcularTributosAproximados(*v->vItens->GetItem(0));
    // The first digit of the CST is the origin. Turning "000" into "100" swaps the federal rate
    // from 13.45 to 21.77, and 180 x 21.77 % = 39.186.
    EXPECT_NEAR(t0.GetTributoFederal(), 39.186, 1e-9);

    TCargatribDao dao(TConexao::get()->GetConexao());
    // The table kind is part of the key: this code exists under "0", so asking for it under "1"
    // finds nothing.
    EXPECT_FALSE(dao.Retornar(84713012, 0, QStringLiteral("01"), QStringLiteral("1")));
    // Searching by type "P" reaches a row of table "2", which is how the second item above found
    // its rates.
    auto linha = dao.RetornarPorTipo(QStringLiteral("01"), QStringLiteral("P"), 22030000);
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->GetTabela(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(linha->GetAliqimp(), 20);
}

}  // namespace teste_model_impostos_motor_imposto_bo_totais_test
