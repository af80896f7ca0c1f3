// Apportioning of the header's discount, freight, other expenses, insurance,
// AFRMM and ISS base deduction over the items: each share rounded, one item
// absorbing the difference, cancelled items taking no part.
#include "model/impostos/motor/imposto_bo.h"

#include "model/impostos/tributos/ii.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/iss.h"
#include "refdata/fiscal/info_importacao_nfe.h"
#include "support/falha.h"
#include "support/venda_impostos_teste.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_motor_imposto_bo_rateio_test {

namespace {

class Rateio : public TesteVendaImpostos {
protected:
    void SetUp() override
    {
        TesteVendaImpostos::SetUp();
        gravarCenario();
        bo = motor();
    }

    // An item of a goods ("R") or service ("S") product worth Valor.
    TItem& item(const char* Tipo, double Valor, TStatusItem Status = tsAtivo)
    {
        auto produto = std::make_shared<TProduto>();
        produto->SetTipoprod(QLatin1String(Tipo));
        auto i = std::make_shared<TItem>();
        i->SetProduto(produto);
        i->SetQuantidade(1);
        i->SetPrecoVenda(Valor);
        i->SetStatus(Status);
        nf.vItens->Adiciona(i);
        return *i;
    }
    static QList<double> valores(const TVenda& Venda, double (TItem::*Campo)() const)
    {
        QList<double> v;
        for (const auto& i : Venda.vItens->Itens())
            v << (i.get()->*Campo)();
        return v;
    }

    TVendaNF nf;
    TImpostoBO* bo = nullptr;
};

using L = QList<double>;

// Lists equal to the tenth of a cent (the absorbed differences are not
// rounded).
void esperaValores(const L& Obtidos, const L& Esperados)
{
    ASSERT_EQ(Obtidos.size(), Esperados.size());
    for (qsizetype i = 0; i < Obtidos.size(); ++i)
        EXPECT_NEAR(Obtidos[i], Esperados[i], 1e-9) << "item " << i;
}

}  // namespace

TEST_F(Rateio, FreteDeCemEmTresItensIguais)
{
    item("R", 10);
    item("R", 10);
    item("R", 10);
    nf.vCabecalho->SetFrete(100);
    bo->RatearFrete(nf);
    esperaValores(valores(nf, &TItem::GetFreteRateado), L{33.33, 33.33, 33.34});
}

TEST_F(Rateio, ItemCanceladoNaoTomaParteDeNenhumRateio)
{
    item("R", 10);
    item("R", 10);
    TItem& cancelado = item("R", 10, tsCancelado);
    item("R", 10);
    item("S", 10);  // the last item of the list is a service
    for (TItem* i : {nf.vItens->GetItem(0), &cancelado}) {
        i->SetFreteRateado(5);
        i->SetSeguroRateado(5);
    }
    TVendaNF& v = nf;
    v.vCabecalho->SetFrete(100);
    v.vCabecalho->SetSeguro(10);
    v.vCabecalho->SetOutrasdespesas(1);
    v.vCabecalho->SetDescontovlr(3);
    v.GetInfoImportacaoNFE()->ValorAFRMM = 20;
    bo->RatearValores(v, false);
    esperaValores(valores(v, &TItem::GetFreteRateado), L{33.33, 33.33, 0, 33.34, 0});
    esperaValores(valores(v, &TItem::GetSeguroRateado), L{3.33, 3.33, 0, 10 - 6.66, 0});
    esperaValores(valores(v, &TItem::GetOutrasDespRateado), L{0.33, 0.33, 0, 1 - 0.66, 0});
    esperaValores(valores(v, &TItem::GetDescontoRateado), L{0.75, 0.75, 0, 0.75, 0.75});
    L afrmm;
    for (const auto& i : v.vItens->Itens())
        afrmm << i->GetImpostos()->GetII()->GetAFRMM();
    EXPECT_DOUBLE_EQ(afrmm[0] + afrmm[1] + afrmm[3], 20);
    EXPECT_EQ(afrmm[2], 0);
    EXPECT_EQ(afrmm[4], 0);
}

TEST_F(Rateio, DescontoPercentualDoCabecalhoECortadoNaoArredondado)
{
    item("R", 33.39);
    nf.vCabecalho->SetDescontoperc(10);
    bo->RatearDescontoCabecalho(nf);
    EXPECT_DOUBLE_EQ(nf.vItens->GetItem(0)->GetDescontoRateado(), 3.33);

    // Value and percentage together over goods and services: the shares
    // add up to the whole discount.
    TVendaNF outra;
    for (double valor : {60.0, 30.0, 10.0}) {
        auto p = std::make_shared<TProduto>();
        p->SetTipoprod(valor == 10.0 ? QStringLiteral("S") : QStringLiteral("R"));
        auto i = std::make_shared<TItem>();
        i->SetProduto(p);
        i->SetQuantidade(1);
        i->SetPrecoVenda(valor);
        outra.vItens->Adiciona(i);
    }
    outra.vCabecalho->SetDescontoperc(10);
    outra.vCabecalho->SetDescontovlr(10);
    bo->RatearDescontoCabecalho(outra);
    esperaValores(valores(outra, &TItem::GetDescontoRateado), L{12, 6, 2});
}

TEST_F(Rateio, DocumentoSemValorDeMercadoriasDaTodoOFreteAoUltimoItem)
{
    item("R", 0);
    item("R", 0);
    nf.vCabecalho->SetFrete(50);
    bo->RatearFrete(nf);
    esperaValores(valores(nf, &TItem::GetFreteRateado), L{0, 50});
    EXPECT_EQ(bo->RetornaPercentualRateio(*nf.vItens->GetItem(0), false), 0);
}

TEST_F(Rateio, OutrasDespesasDoItemSomamAoRateio)
{
    item("R", 10);
    TItem& segundo = item("R", 30);
    segundo.SetOutrasDespesasItem(2.5);
    nf.vCabecalho->SetOutrasdespesas(4);
    bo->RatearOutrasDespesas(nf, true);
    esperaValores(valores(nf, &TItem::GetOutrasDespRateado), L{1, 3 + 2.5});
}

TEST_F(Rateio, DeducaoDaBaseDoISS)
{
    TItem& s1 = item("S", 100);
    TItem& s2 = item("S", 100);
    const auto deducoes = [&] {
        return L{s1.GetImpostos()->GetISS()->GetVlrDeducaoBase(), s2.GetImpostos()->GetISS()->GetVlrDeducaoBase()};
    };
    // No goods: every share measured against them is 0, the last service
    // takes the whole deduction.
    nf.VlrDeducaoBaseIss = 30;
    bo->RatearDeducaoBaseISS(nf);
    esperaValores(deducoes(), L{0, 30});
    // No deduction: every service's deduction is cleared.
    nf.VlrDeducaoBaseIss = 0;
    bo->RatearDeducaoBaseISS(nf);
    esperaValores(deducoes(), L{0, 0});
    // A plain sale has neither AFRMM nor deduction.
    TVenda venda;
    EXPECT_NO_THROW(bo->RatearValores(venda, true));
}

TEST_F(Rateio, ValorDoItemCortadoOuArredondado)
{
    EXPECT_DOUBLE_EQ(TImpostoBO::CalcularValorItem(true, 3, 1.119, 0, 0, 0), 3.35);
    EXPECT_DOUBLE_EQ(TImpostoBO::CalcularValorItem(false, 3, 1.119, 0, 0, 0), 3.36);
    EXPECT_DOUBLE_EQ(TImpostoBO::CalcularValorItem(false, 2, 10, 1, 0.5, 3.333), 15.67);
}

TEST_F(Rateio, ListaVaziaNaoEscreveNada)
{
    nf.vCabecalho->SetFrete(10);
    nf.vCabecalho->SetDescontovlr(5);
    EXPECT_NO_THROW(bo->RatearValores(nf, true));
}

}  // namespace teste_model_impostos_motor_imposto_bo_rateio_test
