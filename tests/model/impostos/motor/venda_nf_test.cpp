// The invoicing sale: built around an existing sale, its totals summed over
// the items' tax sets (cancelled items left out, stored values kept while
// there are no items), the service retentions and their summary, the ISS
// rate list, the approximate-tax sentence and the totals of several
// invoices.
#include "access/sessao/sessao.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/csll.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/inss.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/irrf.h"
#include "model/impostos/tributos/iss.h"
#include "model/impostos/tributos/pis.h"
#include "model/impostos/tributos/trib_aproximados.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>
#include <functional>

namespace teste_model_impostos_motor_venda_nf_test {

namespace {

// Adds an item of a goods ("P") or service ("S") product worth Valor.
TItem& item(TVenda& Venda, const char* Tipo, double Valor)
{
    auto produto = std::make_shared<TProduto>();
    produto->SetTipoprod(QLatin1String(Tipo));
    auto i = std::make_shared<TItem>();
    i->SetProduto(produto);
    i->SetQuantidade(1);
    i->SetPrecoVenda(Valor);
    // The local pointer ends with this function, so the returned reference stays usable only while
    // the list or another owner keeps the item.
    Venda.vItens->Adiciona(i);
    return *i;
}

TImposto& imp(TItem& Item)
{
    return *Item.GetImpostos();
}

// A service item with every retained tax filled.
TItem& servicoRetido(TVenda& Venda, double Base)
{
    // With a base of 1000 this gives IRRF 15, INSS 110, CSLL 10, PIS 6.5, COFINS 30 and ISS 50,
    // the figures the retention tests add up. Only IRRF and CSLL get a rate, because those are the
    // two rates the summary text prints.
    TItem& s = item(Venda, "S", Base);
    imp(s).GetIRRF()->SetValor(Base * 0.015);
    imp(s).GetIRRF()->SetAliquota(1.5);
    imp(s).GetINSS()->SetValor(Base * 0.11);
    imp(s).GetCSLL()->SetValor(Base * 0.01);
    imp(s).GetCSLL()->SetAliquota(1);
    imp(s).GetPIS()->SetValor(Base * 0.0065);
    imp(s).GetPIS()->SetBase(Base);
    imp(s).GetCOFINS()->SetValor(Base * 0.03);
    imp(s).GetISS()->SetValor(Base * 0.05);
    return s;
}

}  // namespace

TEST(VendaNF, CriadaDeUmaVendaCompartilhaSuasPartes)
{
    TVenda venda;
    // Added before the invoicing sale exists, so that the change of the item's owner can be
    // observed below.
    TItem& i = item(venda, "P", 10);
    venda.vObservacao = QStringLiteral("obs");
    auto nf = TVendaNF::CreateDeVenda(venda);
    EXPECT_EQ(nf->vCabecalho, venda.vCabecalho);
    EXPECT_EQ(nf->vItens, venda.vItens);
    EXPECT_EQ(nf->vPagamentos, venda.vPagamentos);
    EXPECT_EQ(nf->vFretes, venda.vFretes);
    EXPECT_EQ(nf->vDocumentosKit, venda.vDocumentosKit);
    // Building the invoicing sale redirects the back pointers of the shared list and its items to
    // itself; from then on the item no longer points at the source sale.
    EXPECT_EQ(i.GetVenda(), nf.get());
    EXPECT_EQ(nf->vItens->GetVenda(), nf.get());  // the list outlives the source with it
    EXPECT_TRUE(nf->GetGravado());
    EXPECT_EQ(nf->vObservacao, QStringLiteral("obs"));
    ASSERT_TRUE(venda.vMunicipioNFSe);  // made in the source, shared
    EXPECT_EQ(nf->vMunicipioNFSe, venda.vMunicipioNFSe);
    // The two ways of creating the object start this field differently: -1 when built from a sale,
    // 0 when default constructed.
    EXPECT_EQ(nf->TipoSaldoCredor, -1);
    EXPECT_EQ(TVendaNF().TipoSaldoCredor, 0);
    EXPECT_TRUE(nf->Imprimir);
    EXPECT_EQ(nf->GetTranspnf(), nf->GetTranspnf());  // made once, on first read
    EXPECT_TRUE(nf->GetInfoImportacaoNFE());
}

TEST(VendaNF, SemItensOsTotaisGuardadosValemOQueFoiDado)
{
    TVendaNF nf;
    EXPECT_EQ(nf.GetTotalICMS(), 0);
    nf.SetTotalICMS(100);
    nf.SetTotalBaseICMSST(40);
    // A marker text: the retention getter called below must leave the summary alone when there are
    // no items to sum.
    nf.TextoRetencoes = QStringLiteral("anterior");
    EXPECT_EQ(nf.GetTotalICMS(), 100);
    EXPECT_EQ(nf.GetTotalBaseICMSST(), 40);
    EXPECT_EQ(nf.GetTotalPIS(), 0);
    EXPECT_EQ(nf.GetTotalRetencoesServico(), 0);
    EXPECT_EQ(nf.TextoRetencoes, QStringLiteral("anterior"));
    // A null list has to behave like an empty one: the stored 100 still comes back and nothing is
    // dereferenced.
    nf.vItens.reset();  // no list at all
    EXPECT_EQ(nf.GetTotalICMS(), 100);
    EXPECT_EQ(nf.GetTotalISS(), 0);

    // With items the sum replaces the value given, also once they are gone.
    TVendaNF comItens;
    // The 100 is there to be overwritten. Reading the total with items sums 18 + 7.5 = 25.5 and
    // stores it, which is why 25.5 and not 100 remains after both items are removed.
    comItens.SetTotalICMS(100);
    TItem& a = item(comItens, "P", 10);
    imp(a).GetICMS()->SetValor(18);
    imp(item(comItens, "P", 10)).GetICMS()->SetValor(7.5);
    EXPECT_DOUBLE_EQ(comItens.GetTotalICMS(), 25.5);
    comItens.vItens->Remove(&a);
    // Once the first item is gone the second one has moved to index 0.
    comItens.vItens->Remove(comItens.vItens->GetItem(0));
    EXPECT_DOUBLE_EQ(comItens.GetTotalICMS(), 25.5);
}

TEST(VendaNF, ItensCanceladosFicamForaDeCadaTotal)
{
    TVendaNF nf;
    // Without this flag on the customer, CSLL, PIS and COFINS would drop out of the retention
    // checked further down.
    nf.vCabecalho->GetCliente()->SetRetempisconfis(QStringLiteral("S"));
    // Both rounds add the same goods and service amounts and the second pair is cancelled, so a
    // total that counted cancelled items would come out doubled.
    for (int n = 0; n < 2; ++n) {
        TItem& p = item(nf, "P", 100);
        imp(p).GetICMS()->SetValor(18);
        imp(p).GetICMS()->SetBaseICMSST(140);
        imp(p).GetICMS()->GetFCP()->SetValor(2);
        imp(p).GetIPI()->SetValor(5);
        imp(p).GetPIS()->SetValor(1.65);
        imp(p).GetTributosAproximados()->SetTributoFederal(10);
        TItem& s = servicoRetido(nf, 200);
        // The rates differ per round so that the cancelled service's 3 would show up in the rate
        // list, which must read just 2.
        imp(s).GetISS()->SetAliquota(n == 0 ? 2 : 3);
        if (n == 1) {
            p.SetStatus(tsCancelado);
            s.SetStatus(tsCancelado);
        }
    }
    EXPECT_DOUBLE_EQ(nf.GetTotalICMS(), 18);
    EXPECT_DOUBLE_EQ(nf.GetTotalBaseICMSST(), 140);
    EXPECT_DOUBLE_EQ(nf.GetTotalFCP(), 2);
    EXPECT_DOUBLE_EQ(nf.GetTotalIPI(), 5);
    // The PIS total covers goods and services, 1.65 + 1.3 = 2.95, whereas the retained PIS below
    // counts the service's 1.3 alone.
    EXPECT_DOUBLE_EQ(nf.GetTotalPIS(), 1.65 + 200 * 0.0065);
    EXPECT_DOUBLE_EQ(nf.GetTotalItensProduto(), 100);
    EXPECT_DOUBLE_EQ(nf.GetTotalItensServico(), 200);
    EXPECT_DOUBLE_EQ(nf.GetTotalISS(), 10);
    EXPECT_DOUBLE_EQ(nf.GetTotalINSS(), 22);
    EXPECT_DOUBLE_EQ(nf.GetTotalPISRetido(), 1.3);
    EXPECT_DOUBLE_EQ(nf.GetTotalTributoFederal(), 10);
    // The terms are IRRF, INSS, CSLL, PIS and COFINS of the one active service, 34.3 in all. Its
    // ISS of 10 is not part of the sum here.
    EXPECT_DOUBLE_EQ(nf.GetTotalRetencoesServico(), 3 + 22 + 2 + 1.3 + 6);
    QString aliquotas;
    nf.GetAliquotasISS(aliquotas);
    EXPECT_EQ(aliquotas, QStringLiteral("2"));
}

TEST(VendaNF, ImpostoAusenteNoItemFalhaComOAssuntoDoTotal)
{
    TVendaNF nf;
    imp(item(nf, "P", 10)).GetICMS()->SetValor(1);
    TImposto& semIcms = imp(item(nf, "P", 10));
    // The item without ICMS comes second, so the sum has already taken in the first item's 1 when
    // it fails.
    semIcms.SetICMS(nullptr);
    // A stored value that tells the outcomes apart at the end: a partial sum written back would
    // show 1 instead of 50.
    nf.SetTotalICMS(50);
    const struct {
        std::function<double()> total;
        const char* texto;
    } casos[] = {
        {[&] { return nf.GetTotalICMS(); }, "Ocorreu um erro ao calcular o total do ICMS:\rMotivo: "},
        {[&] { return nf.GetTotalBCMonoRet(); },
         "Ocorreu um erro ao calcular o total da quantidade tributada do ICMS monofásico retido anteriormente.\rMotivo: "},
    };
    // Only the start of the message is compared, since the reason after "Motivo: " is not fixed by
    // this test.
    for (const auto& c : casos) {
        const QString msg = falha(c.total);
        EXPECT_TRUE(msg.startsWith(QString::fromUtf8(c.texto))) << msg.toStdString();
    }
    EXPECT_EQ(nf.GetTotalICMSDesonerado(), 0);  // skips the item without ICMS
    // Removing from the end keeps index 0 valid for the next removal, and the emptied list makes
    // the getter return the stored value.
    nf.vItens->Remove(nf.vItens->GetItem(1));
    nf.vItens->Remove(nf.vItens->GetItem(0));
    EXPECT_EQ(nf.GetTotalICMS(), 50);  // the failed sum stored nothing
}

TEST(VendaNF, IssSomadoEArredondadoACentavos)
{
    TVendaNF nf;
    // Rounding happens after the sum: 0.333 + 0.333 = 0.666 becomes 0.67, while rounding each item
    // first would give 0.33 + 0.33 = 0.66.
    imp(item(nf, "S", 10)).GetISS()->SetValor(0.333);
    imp(item(nf, "S", 10)).GetISS()->SetValor(0.333);
    imp(item(nf, "P", 10)).GetISS()->SetValor(9);  // goods carry no ISS into the total
    EXPECT_DOUBLE_EQ(nf.GetTotalISS(), 0.67);
}

TEST(VendaNF, ClienteQueNaoRetemPisCofinsDeixaCsllPisECofinsForaDaRetencao)
{
    TVendaNF nf;
    // The customer is left without the PIS/COFINS retention flag. All taxes are filled in on the
    // item, so the zeros below come from that condition and not from missing values.
    servicoRetido(nf, 1000);
    EXPECT_EQ(nf.GetTotalCSLL(), 0);
    EXPECT_EQ(nf.GetTotalRetencaoPisCofins(), 0);
    // IRRF and INSS do not depend on the customer's flag. This call also rewrites TextoRetencoes,
    // so it has to run before the text is checked.
    EXPECT_DOUBLE_EQ(nf.GetTotalRetencoesServico(), 15 + 110);
    // The padding spaces and the carriage returns are part of the expected text. Taxes that are
    // not retained stay in it as zero, including the CSLL rate, although the item holds 1%.
    EXPECT_EQ(nf.TextoRetencoes.toStdString(),
              QStringLiteral("Alíquotas\r"
                             "CSLL: 0,00%               IRRF: 1,50%\r\r"
                             "Valores\r"
                             "INSS: R$ 110,00            ISS: R$ 0,00             IRRF.....: R$ 15,00      \r"
                             "CSLL: R$ 0,00             PIS: R$ 0,00             COFINS: R$ 0,00          ")
                  .toStdString());

    // The flag is changed on the same sale: the getters work the totals out again on each call, so
    // the CSLL of 10, PIS of 6.5 and COFINS of 30 now enter and the retention rises from 125 to
    // 171.5.
    nf.vCabecalho->GetCliente()->SetRetempisconfis(QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(nf.GetTotalCSLL(), 10);
    EXPECT_DOUBLE_EQ(nf.GetTotalRetencaoPisCofins(), 6.5 + 30 + 10);
    EXPECT_DOUBLE_EQ(nf.GetTotalRetencoesServico(), 15 + 110 + 10 + 6.5 + 30);
    EXPECT_TRUE(nf.TextoRetencoes.contains(QStringLiteral("CSLL: R$ 10,00")));
    EXPECT_TRUE(nf.TextoRetencoes.startsWith(QStringLiteral("Alíquotas\rCSLL: 1,00%")));
}

TEST(VendaNF, AliquotasIssDistintasPeloValor)
{
    // Each distinct rate is listed once, joined by a slash and written with a decimal comma.
    // Without services the list is empty.
    const struct {
        std::vector<double> aliquotas;
        const char* esperado;
    } casos[] = {
        {{2, 5, 2}, "2/5"},
        {{2.5, 5, 2.5}, "2,5/5"},  // "5" inside "2,5" is still a rate of its own
        {{}, ""},
    };
    for (const auto& c : casos) {
        TVendaNF nf;
        for (double a : c.aliquotas)
            imp(item(nf, "S", 10)).GetISS()->SetAliquota(a);
        imp(item(nf, "P", 10)).GetISS()->SetAliquota(7);  // goods are left out
        // The leftover text shows that the output parameter is replaced rather than appended to,
        // also when there is no rate to list.
        QString texto = QStringLiteral("lixo");
        nf.GetAliquotasISS(texto);
        EXPECT_EQ(texto, QLatin1String(c.esperado));
    }
}

TEST(VendaNF, FraseDosTributosAproximados)
{
    // A level of government with zero tax is left out of the sentence. The last two remaining
    // parts are joined by "e" and an earlier one by a comma; with all three at zero the text is
    // empty even though source and key are filled. The leading space belongs to the sentence.
    const struct {
        double f, e, m;
        const char* esperado;
    } casos[] = {
        {10.5, 3, 0, " Trib. aprox.: R$ 10,50 Federal e R$ 3,00 Estadual Fonte: IBPT ABC123"},
        {0, 2, 3, " Trib. aprox.: R$ 2,00 Estadual e R$ 3,00 Municipal Fonte: IBPT ABC123"},
        {1234.5, 2, 3, " Trib. aprox.: R$ 1.234,50 Federal, R$ 2,00 Estadual e R$ 3,00 Municipal Fonte: IBPT ABC123"},
        {0, 0, 0, ""},
    };
    for (const auto& c : casos) {
        TVendaNF nf;
        TTribAproximados* t = imp(item(nf, "P", 10)).GetTributosAproximados();
        t->SetFonte(QStringLiteral("IBPT"));
        t->SetChaveIBPT(QStringLiteral("ABC123"));
        t->SetTributoFederal(c.f);
        t->SetTributoEstadual(c.e);
        t->SetTributoMunicipal(c.m);
        QString texto;
        nf.GetTextoTributosAproximados(texto);
        EXPECT_EQ(texto, QString::fromUtf8(c.esperado));
    }
}

TEST(VendaNF, FcpDeDevolucaoSoParaSimplesOuDevolucaoDeCompra)
{
    // Either condition is enough on its own: regime S without a purchase return, or a purchase
    // return under regime R, gives 4. With neither, the total is 0.
    const struct {
        const char* regime;
        const char* devcmp;
        double esperado;
    } casos[] = {{"R", "N", 0}, {"S", "N", 4}, {"R", "S", 4}};
    for (const auto& c : casos) {
        TVendaNF nf;
        nf.vCabecalho->GetFilial()->SetRegimetributario(QLatin1String(c.regime));
        nf.vCabecalho->GetCdoperc()->SetDevcmp(QLatin1String(c.devcmp));
        // Only the returned FCP is set; the item's ordinary FCP value is left as it was.
        imp(item(nf, "P", 10)).GetICMS()->GetFCP()->SetValorDevol(4);
        EXPECT_DOUBLE_EQ(nf.GetTotalFCPDevolucao(), c.esperado) << c.regime << c.devcmp;
        // The item has to go before GetTotalFCP is read. With it in the list, that getter would
        // sum the items' ordinary FCP and not show what was stored.
        nf.vItens->Remove(nf.vItens->GetItem(0));
        EXPECT_DOUBLE_EQ(nf.GetTotalFCP(), c.esperado);  // stored as the FCP total, or untouched
    }
}

TEST(VendaNF, ObservacaoCortadaEAparada)
{
    TVendaNF nf;
    // The first 20 characters end in the space before "longo"; the expected result has 19 and no
    // trailing space.
    nf.SetObsCampo(QStringLiteral("campo de observacao longo"));  // 25 characters
    EXPECT_EQ(nf.GetObsCampo(), QStringLiteral("campo de observacao"));
    // The text has a longer limit than the field name: 70 characters come back as 60.
    nf.SetObsTexto(QString(70, QLatin1Char('x')));
    EXPECT_EQ(nf.GetObsTexto().size(), 60);
}

TEST(VendaNF, TotaisDeVariasNotasPorTipo)
{
    TColVendaNF lista;
    auto nfse = std::make_shared<TVendaNF>();
    nfse->TipoNota = 1;
    nfse->TotalNFSe = 50;
    // A decoy: a note of type 1 must count through TotalNFSe, so 999 may not appear in any total.
    nfse->TotalNF = 999;
    auto nfe = std::make_shared<TVendaNF>();
    nfe->TotalNF = 80;
    EXPECT_EQ(lista.Adiciona(nfse), 0);
    EXPECT_EQ(lista.Adiciona(nfe), 1);
    EXPECT_EQ(lista.RetornaTotal(0), 80);
    EXPECT_EQ(lista.RetornaTotal(1), 50);
    // The value 5 matches neither note's type and yields the sum over both, each with its own
    // total field: 50 + 80 = 130.
    EXPECT_EQ(lista.RetornaTotal(5), 130);
    EXPECT_EQ(lista.GetItem(1), nfe.get());
    // Two notes occupy indexes 0 and 1, so an index equal to the count must throw instead of
    // returning null.
    EXPECT_ANY_THROW(lista.GetItem(2));
}

namespace {

class VendaNFRetencaoIss : public TesteComBanco {
protected:
    // The session is a shared singleton. Destroying it after each test keeps the branch and the
    // retention flag set here from reaching other tests.
    void TearDown() override { TSessao::destruirInstancia(); }
};

}  // namespace

TEST_F(VendaNFRetencaoIss, IssSoQuandoFilialECliente)
{
    // The branch must be chosen before RetornaFilial is dereferenced in the loop.
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    // ISS needs both flags. With branch and customer agreeing, the 50 joins IRRF 15 and INSS 110
    // for 175; switching off either one brings it back to 125.
    const struct {
        int geraRetencao;
        const char* retemIss;
        double esperado;
    } casos[] = {{1, "S", 15 + 110 + 50}, {0, "S", 125}, {1, "N", 125}};
    for (const auto& c : casos) {
        // The flag is set on the session's branch, not on the branch held by the sale's header,
        // because the retention follows the former.
        TSessao::getInstancia()->RetornaFilial()->SetGeraRetencaoISS(c.geraRetencao);
        TVendaNF nf;
        nf.vCabecalho->GetCliente()->SetRetemiss(QLatin1String(c.retemIss));
        servicoRetido(nf, 1000);
        EXPECT_DOUBLE_EQ(nf.GetTotalRetencoesServico(), c.esperado);
        // The summary must agree with the sum: the ISS amount of 50 appears in the text only in
        // the case that adds it to the total.
        EXPECT_EQ(nf.TextoRetencoes.contains(QStringLiteral("ISS: R$ 50,00")), c.esperado > 125);
    }
}

}  // namespace teste_model_impostos_motor_venda_nf_test
