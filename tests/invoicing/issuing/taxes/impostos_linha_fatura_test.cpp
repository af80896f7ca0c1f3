// The lookups an invoice line's taxes are worked out from: its share in the
// stored invoice's and in the order's ICMS-taxed goods, the ICMS rate of
// the customer's state and the base of the Simples Nacional ICMS credit.
#include "invoicing/issuing/taxes/impostos_linha_fatura.h"

#include "core/texto/arredondamento.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/tributos/icms.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "invoicing/issuing/motor_fatura_teste.h"

#include <array>
#include <functional>

#include <gtest/gtest.h>

namespace teste_invoicing_issuing_taxes_impostos_linha_fatura_test {

namespace {

// The order's three goods items with apportioned totals 20, 30 and 50 (the
// third untaxed for ICMS), stored as invoice 00000001/U as well.
class ImpostosLinhaFatura : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(3);
        for (const auto& [id, total, aliq] : {std::tuple{1, 20, 18}, std::tuple{2, 30, 18}, std::tuple{3, 50, 0}}) {
            banco.executar(QStringLiteral("UPDATE PEDIDOI SET TOTALRATEADO = %1, ALIQICM = %2 WHERE ID_ITEM = %3")
                               .arg(total)
                               .arg(aliq)
                               .arg(id));
            banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                          "TOTALRATEADO, ALIQICM) VALUES ('01', '00000001', 'U', '%1', '0000', %2, "
                                          "%3, %4)")
                               .arg(id, 6, 10, QLatin1Char('0'))
                               .arg(id)
                               .arg(total)
                               .arg(aliq));
        }
        criaMotor();
    }
    double nota(int Produto, double Valor)
    {
        return TImpostosLinhaFatura(*motor).FRateioItemNota(QStringLiteral("01"), QStringLiteral("00000001"),
                                                            QStringLiteral("U"),
                                                            QStringLiteral("%1").arg(Produto, 6, 10, QLatin1Char('0')),
                                                            QStringLiteral("0000"), Valor);
    }
    double pedidoRateio(int Produto, double Valor, bool SoTributados)
    {
        return TImpostosLinhaFatura(*motor).FRateioItemPedido(
            QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("51"),
            QStringLiteral("%1").arg(Produto, 6, 10, QLatin1Char('0')), QStringLiteral("0000"), Valor, SoTributados);
    }
};

TEST_F(ImpostosLinhaFatura, ARateioDeUmValorSegueAParticipacaoDaLinha)
{
    // Among the taxed rows of the invoice (20 and 30); an untaxed row, a
    // service or a missing row takes nothing.
    EXPECT_NEAR(nota(1, 10), 4, 1e-9);
    EXPECT_NEAR(nota(2, 10), 6, 1e-9);
    EXPECT_DOUBLE_EQ(nota(3, 10), 0);
    EXPECT_DOUBLE_EQ(nota(9, 10), 0);
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000002'"));
    EXPECT_NEAR(nota(1, 10), 10, 1e-9);
    EXPECT_DOUBLE_EQ(nota(2, 10), 0);
    // Taxed rows that total 0 share nothing (and do not fail the billing).
    banco.executar(QStringLiteral("UPDATE NFSAIDI SET TOTALRATEADO = 0"));
    EXPECT_DOUBLE_EQ(nota(1, 10), 0);
}

TEST_F(ImpostosLinhaFatura, ARateioDoPedidoConsideraSoOsTributadosQuandoPedido)
{
    EXPECT_NEAR(pedidoRateio(1, 10, true), 4, 1e-9);
    EXPECT_NEAR(pedidoRateio(1, 10, false), 2, 1e-9);
    EXPECT_NEAR(pedidoRateio(3, 10, false), 5, 1e-9);
    EXPECT_DOUBLE_EQ(pedidoRateio(3, 10, true), 0);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CANCELADO = 'S' WHERE ID_ITEM = 1"));
    EXPECT_DOUBLE_EQ(pedidoRateio(1, 10, false), 0);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET TOTALRATEADO = 0"));
    EXPECT_DOUBLE_EQ(pedidoRateio(2, 10, true), 0);
}

TEST_F(ImpostosLinhaFatura, AliquotaDoEstadoDoClienteEBaseDoCredito)
{
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('RJ', 20) MATCHING (ESTADO)"));
    banco.executar(QStringLiteral("UPDATE CLIENTE SET ESTADO = 'RJ'"));
    TImpostosLinhaFatura linha(*motor);
    EXPECT_DOUBLE_EQ(linha.FAliqIcmsEstadoCliente(QStringLiteral("00000001")), 20);
    EXPECT_DOUBLE_EQ(linha.FAliqIcmsEstadoCliente(QStringLiteral("99999999")), 0);
    // The line (20) and its share (40%) of freight 6 and expenses 4.
    EXPECT_DOUBLE_EQ(linha.FBaseAprovCreditoIcms(QStringLiteral("00000001"), QStringLiteral("U"),
                                                 QStringLiteral("000001"), QStringLiteral("0000"), 20, 6, 4),
                     24);
}

// The ICMS credit goes on the stored rows: each line's value and its share
// of the first invoice's freight and expenses among the stored taxed rows;
// a later invoice's lines take no header amount.
TEST_F(ImpostosLinhaFatura, CreditoDoSimplesGravadoNasLinhasDaNota)
{
    TImpostosLinhaFatura linha(*motor);
    TImpostosLinhaFatura::TRegrasLinha r;
    r.AliqCredito = 2;
    r.Frete = 6;
    r.OutrasDespesas = 4;
    for (const auto& [primeira, bases] : {std::pair{true, std::array{14.0, 16.0, 10.0}},
                                          std::pair{false, std::array{10.0, 10.0, 10.0}}}) {
        r.PrimeiraNota = primeira;
        linha.PGravaCreditoLinhas(QStringLiteral("00000001"), QStringLiteral("U"), r);
        for (int id = 1; id <= 3; ++id) {
            const QString onde = QStringLiteral(" FROM NFSAIDI WHERE ID_ITEM = %1").arg(id);
            EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT ALIQUOTAAPROVCREDITOICMS") + onde).toDouble(), 2);
            EXPECT_NEAR(banco.valor(QStringLiteral("SELECT VLRBASEAPROVCREDITOICMS") + onde).toDouble(), bases[id - 1],
                        1e-9)
                << primeira << id;
            EXPECT_NEAR(banco.valor(QStringLiteral("SELECT VLRAPROVCREDITOICMS") + onde).toDouble(),
                        bases[id - 1] * 0.02, 1e-9)
                << primeira << id;
        }
    }
}

// The lines of the sale (three at 10,00; the first two at 18% ICMS, the
// third a service), over the entry form's tax document or without it.
class ImpostosLinhasDaVenda : public ImpostosLinhaFatura {
protected:
    void SetUp() override
    {
        ImpostosLinhaFatura::SetUp();
        const auto itens = entrada.venda->vItens->Itens();
        for (int i = 0; i < 3; ++i) {
            TICMS& icms = *itens[i]->GetImpostos()->GetICMS();
            icms.SetAliquota(i < 2 ? 18 : 0);
            icms.SetBasePerc(100);
        }
        itens[2]->GetProduto()->SetTipoprod(QStringLiteral("S"));
    }
    // The entry form's document holding the three items, PIS at 1% and
    // COFINS at 3%, with other expenses of OutrasDespesas.
    void documento(double OutrasDespesas)
    {
        itensDocumento(3, [](int i, documentoImpostos::TItemDocumento& Item) {
            Item.AliqPis = 1;
            Item.AliqCofins = 3;
            Item.SetTipoProd(i == 3 ? QStringLiteral("S") : QStringLiteral("R"));
            Item.SetAliqIcm(i < 3 ? 18 : 0);
        });
        entrada.documento->SetOutrasDespesas(OutrasDespesas);
    }
    // The rules of the first of several invoices, which holds every line:
    // taxed other expenses of 6 and freight of 10 entering the ICMS at 12%.
    TImpostosLinhaFatura::TRegrasLinha regras()
    {
        TImpostosLinhaFatura::TRegrasLinha r = TImpostosLinhaFatura(*motor).FRegrasLinha();
        r.OutrasDespesasTributadas = true;
        r.OutrasDespesas = 6;
        r.OutrasDespesasTributadasNota = 6;
        r.FreteIncideIcms = 10;
        r.AliqIcmsFrete = 12;
        r.PercBaseIcmsFrete = 100;
        r.PrimeiraNota = true;
        r.TotalPrimeiraNota = 30;
        return r;
    }
    TImpostosLinhaFatura::TLinhasCalculadas calcula(const TImpostosLinhaFatura::TRegrasLinha& R)
    {
        return TImpostosLinhaFatura(*motor).FCalculaImpostosLinhas({}, R);
    }
};

// Other expenses and the freight go over the invoice's taxed goods (two
// lines of 10,00), whatever the order's rows say; without the entry form's
// document the sale's figures stand in for it.
TEST_F(ImpostosLinhasDaVenda, DespesasEFreteNaBaseDoIcmsDeCadaLinha)
{
    struct Caso {
        const char* nome;
        bool documento;
        double outrasDocumento;
        std::array<double, 3> bases;
    };
    // Freight 10 by the invoice's taxed goods: 5 and 5 (the order's rows
    // hold 20 and 30).
    const Caso casos[] = {
        {"sem o documento: despesas 6 pelos itens da venda", false, 0, {10 + 3 + 5, 10 + 3 + 5, 0}},
        {"despesas 8 do documento", true, 8, {10 + 4 + 5, 10 + 4 + 5, 0}},
    };
    for (const Caso& c : casos) {
        entrada.documento = std::make_unique<TDigitacaoEmissaoNfBO>(cn.get());
        criaMotor();
        if (c.documento)
            documento(c.outrasDocumento);
        const auto x = calcula(regras());
        for (int id = 1; id <= 3; ++id)
            EXPECT_NEAR(x.PorItem.value(id).VlrBaseIcms, c.bases[id - 1], 1e-9) << c.nome << " " << id;
    }

    // The first of several invoices holding only the first item: its line
    // takes the whole expenses and freight the invoice carries.
    entrada.documento = std::make_unique<TDigitacaoEmissaoNfBO>(cn.get());
    criaMotor();
    const TImpostosLinhaFatura::TRegrasLinha r = regras();
    const auto itens = entrada.venda->vItens->Itens();
    entrada.venda->vItens->Remove(itens[1].get());
    entrada.venda->vItens->Remove(itens[2].get());
    EXPECT_NEAR(calcula(r).PorItem.value(1).VlrBaseIcms, 10 + 6 + 10, 1e-9);
}

// The first invoice's freight entering the ICMS and its other expenses go
// over its goods lines with ICMS over a base, by value, and add up to the
// whole amounts: an NF-e's freight to the item decimals, the last line
// taking what the rounding leaves. The order's rows play no part (an NF-e
// line the order's taxed rows lack no longer takes the whole freight), nor
// does a later invoice share anything.
TEST_F(ImpostosLinhasDaVenda, RateioDoCabecalhoPelosTributadosDaNota)
{
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET ALIQICM = 0"));
    struct Caso {
        const char* nome;
        std::function<void(TImpostosLinhaFatura::TRegrasLinha&)> ajusta;
        std::array<double, 3> valores;  // of the line's value 10, 20, 30
        std::array<double, 3> fretes;
        std::array<double, 3> outras;
    };
    using R = TImpostosLinhaFatura::TRegrasLinha;
    const Caso casos[] = {
        {"papel", [](R&) {}, {10, 10, 10}, {5, 5, 0}, {3, 3, 0}},
        {"papel, valores 10 e 30", [](R&) {}, {10, 30, 10}, {2.5, 7.5, 0}, {1.5, 4.5, 0}},
        {"NF-e: 0,07 em 0,02 e o resto", [](R& r) { r.UsaNFe = true; r.FreteIncideIcms = 0.07; }, {10, 20, 10},
         {0.02, 0.05, 0}, {2, 4, 0}},
        {"NF-e: 10 em 3,33 e o resto", [](R& r) { r.UsaNFe = true; }, {10, 20, 10}, {3.33, 6.67, 0}, {2, 4, 0}},
        {"NFS-e: como cai", [](R& r) { r.UsaNFe = r.UsaNFSe = true; r.FreteIncideIcms = 0.07; }, {10, 10, 10},
         {0.035, 0.035, 0}, {3, 3, 0}},
        {"nota seguinte", [](R& r) { r.PrimeiraNota = false; }, {10, 10, 10}, {0, 0, 0}, {0, 0, 0}},
        {"sem frete", [](R& r) { r.FreteIncideIcms = 0; }, {10, 10, 10}, {0, 0, 0}, {3, 3, 0}},
    };
    for (const Caso& c : casos) {
        const auto itens = entrada.venda->vItens->Itens();
        for (int i = 0; i < 3; ++i)
            itens[i]->SetPrecoVenda(c.valores[i]);
        TImpostosLinhaFatura::TRegrasLinha r = regras();
        c.ajusta(r);
        const auto rateio = TImpostosLinhaFatura(*motor).FRateioCabecalhoLinhas(r);
        for (int id = 1; id <= 3; ++id) {
            EXPECT_NEAR(rateio.value(id).Frete, c.fretes[id - 1], 1e-9) << c.nome << " " << id;
            EXPECT_NEAR(rateio.value(id).OutrasDespesas, c.outras[id - 1], 1e-9) << c.nome << " " << id;
        }
    }

    // A line without ICMS base takes nothing; many small lines whose
    // rounded shares would pass the freight never hand out more than it.
    auto itens = entrada.venda->vItens->Itens();
    itens[1]->GetImpostos()->GetICMS()->SetBasePerc(0);
    TImpostosLinhaFatura::TRegrasLinha r = regras();
    EXPECT_NEAR(TImpostosLinhaFatura(*motor).FRateioCabecalhoLinhas(r).value(1).Frete, 10, 1e-9);
    EXPECT_DOUBLE_EQ(TImpostosLinhaFatura(*motor).FRateioCabecalhoLinhas(r).value(2).Frete, 0);
    itens[1]->GetImpostos()->GetICMS()->SetBasePerc(100);
    itens[2]->GetProduto()->SetTipoprod(QStringLiteral("R"));
    itens[2]->GetImpostos()->GetICMS()->SetAliquota(18);
    for (const auto& item : itens)
        item->SetPrecoVenda(10);
    r.UsaNFe = true;
    for (const auto& [frete, fretes] : {std::pair{10.0, std::array{3.33, 3.33, 3.34}},
                                        // 0,0067 a line, each rounded to 0,01
                                        std::pair{0.02, std::array{0.01, 0.01, 0.0}}}) {
        r.FreteIncideIcms = frete;
        const auto rateio = TImpostosLinhaFatura(*motor).FRateioCabecalhoLinhas(r);
        for (int id = 1; id <= 3; ++id)
            EXPECT_NEAR(rateio.value(id).Frete, fretes[id - 1], 1e-9) << frete << " " << id;
    }
}

// PIS and COFINS come from the document's entries; the customer withholds
// them (and the CSLL) on the service; the document items take the lines' ST.
TEST_F(ImpostosLinhasDaVenda, PisCofinsRetencaoEStDoDocumento)
{
    banco.executar(QStringLiteral("UPDATE CLIENTE SET RETEMPISCONFIS = 'S', OPTANTESIMPLES = 'N'"));
    entrada.cliente = TClienteDao(cn.get()).RetornaCliente(QStringLiteral("00000001"));
    entrada.tpOperacao = QStringLiteral("1");
    entrada.pedidoI[0].SetVlricmsst(5);
    entrada.pedidoI[0].SetVlrbaseicmsst(50);
    entrada.pedidoI[0].SetAliqicmsst(17);
    entrada.pedidoC->SetDescontoperc(20);
    criaMotor();
    documento(0);
    TImpostosLinhaFatura::TRegrasLinha r = regras();
    EXPECT_DOUBLE_EQ(r.DescontoPercPedido, 20);
    r.SubsTribManual = true;
    const auto x = calcula(r);
    for (int id = 1; id <= 3; ++id) {
        EXPECT_NEAR(x.PorItem.value(id).VlrPis, 0.1, 1e-9) << id;
        EXPECT_NEAR(x.PorItem.value(id).BaseCofins, 10, 1e-9) << id;
        EXPECT_NEAR(x.PorItem.value(id).VlrCofins, 0.3, 1e-9) << id;
        EXPECT_EQ(x.PorItem.value(id).CstPis, QStringLiteral("01")) << id;
    }
    // 10 of the service: PIS 0,10, COFINS 0,30 and CSLL 0,10 withheld.
    EXPECT_NEAR(x.Totais.TotalRetencaoPisCofins, 0.5, 1e-9);
    const TDigitacaoEmissaoNfBO& d = *entrada.documento;
    EXPECT_FALSE(d.Item(0)->RetemPisCofins);
    EXPECT_TRUE(d.Item(2)->RetemPisCofins);
    EXPECT_DOUBLE_EQ(d.Item(0)->VlrIcmsST(), 5);
    EXPECT_DOUBLE_EQ(d.Item(0)->VlrBaseIcmsST(), 50);
    EXPECT_DOUBLE_EQ(d.Item(0)->AliqIcmsST, 17);
    EXPECT_DOUBLE_EQ(d.Item(1)->VlrIcmsST(), 0);

    // An operation that generates no PIS/COFINS withholds nothing.
    r.NaoGeraPisCofins = true;
    const auto y = calcula(r);
    EXPECT_DOUBLE_EQ(y.Totais.TotalRetencaoPisCofins, 0);
    EXPECT_DOUBLE_EQ(y.PorItem.value(3).VlrPis, 0);
    EXPECT_NEAR(y.PorItem.value(3).BasePis, 10, 1e-9);
}

// The margin ICMS of the first line (10,00 at a 30% margin, the customer's
// segment): at the product's internal rate inside the branch's state, at
// the customer's state rate outside it, 7% when that state has no rate.
TEST_F(ImpostosLinhasDaVenda, MargemDeLucroPelaAliquotaDoEstado)
{
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("USARICMLUCROPRODUTO = 'S'"));
    TSessao::get()->DefineFilial(QStringLiteral("01"));  // the branch in SP
    banco.executar(QStringLiteral("DELETE FROM ESTADOS WHERE ESTADO IN ('RJ', 'MG')"));
    banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('RJ', 12)"));
    TProduto& produto = *entrada.venda->vItens->Itens().first()->GetProduto();
    produto.SetPercicmmargemlucro(30);
    produto.SetAliqinternaicmlucro(17);
    produto.SetSegmentoicmlucro(QStringLiteral("01"));
    entrada.cliente->SetCodsegmento(QStringLiteral("01"));
    struct Caso {
        const char* estado;
        const char* segmento;
        double margem;
    };
    for (const Caso& c : {Caso{"SP", "01", 13 * 0.17}, Caso{"RJ", "01", 13 * 0.12}, Caso{"MG", "01", 13 * 0.07},
                          Caso{"MG", "02", 0}}) {
        entrada.cliente->SetEstado(QLatin1String(c.estado));
        entrada.cliente->SetCodsegmento(QLatin1String(c.segmento));
        criaMotor();
        EXPECT_NEAR(calcula(TImpostosLinhaFatura(*motor).FRegrasLinha()).Totais.IcmsMargemLucro,
                    FArredonda(2, c.margem), 1e-9)
            << c.estado << " " << c.segmento;
    }
}

}  // namespace

// --- the taxes of one line -------------------------------------------------

namespace {

using Regras = TImpostosLinhaFatura::TRegrasLinha;
using Linha = TImpostosLinhaFatura::TEntradaLinha;
using Totais = TImpostosLinhaFatura::TTotaisLinhas;

// Two units at 50,00 with 18% ICMS over the whole value and 10% IPI.
Linha linhaDeBens()
{
    Linha l;
    l.Quantidade = 2;
    l.PrecoUnit = 50;
    l.AliqIcm = 18;
    l.BaseIcm = 100;
    l.AliqIpi = 10;
    l.TotalRateado = 100;
    return l;
}

TImpostosLinhaFatura::TImpostosLinha calcula(const Regras& R, const Linha& L)
{
    Totais t;
    return TImpostosLinhaFatura::FCalculaImpostosLinha(R, L, t);
}

TEST(ImpostosDaLinha, IssDosServicosEAliquotasDaNota)
{
    Totais t;
    Linha servico;
    servico.Servico = true;
    servico.AliqIss = 5;
    servico.TotalRateado = 100;
    Linha bens = linhaDeBens();
    // A goods line first: its AliqIss is 0 and the ISS totals stay alone.
    const auto b = TImpostosLinhaFatura::FCalculaImpostosLinha({}, bens, t);
    EXPECT_DOUBLE_EQ(b.AliqIss, 0);
    EXPECT_DOUBLE_EQ(t.BaseISS, 0);
    EXPECT_EQ(t.AliquotasISS, QStringLiteral("0"));
    const auto s = TImpostosLinhaFatura::FCalculaImpostosLinha({}, servico, t);
    EXPECT_DOUBLE_EQ(s.ValorBaseISS, 100);
    EXPECT_DOUBLE_EQ(s.ValorISS, 5);
    servico.AliqIss = 2;
    servico.TotalRateado = 50;
    TImpostosLinhaFatura::FCalculaImpostosLinha({}, servico, t);
    servico.AliqIss = 2.5;
    TImpostosLinhaFatura::FCalculaImpostosLinha({}, servico, t);
    // A rate already listed is not repeated, though another rate holds its
    // digits ("2" in "2,5").
    servico.AliqIss = 2;
    TImpostosLinhaFatura::FCalculaImpostosLinha({}, servico, t);
    EXPECT_EQ(t.AliquotasISS, QStringLiteral("5/2/2,5"));
    EXPECT_DOUBLE_EQ(t.BaseISS, 250);
    EXPECT_DOUBLE_EQ(t.ValorISS, 5 + 1 + 1.25 + 1);
    EXPECT_DOUBLE_EQ(t.TotalServicosISS, 250);
}

TEST(ImpostosDaLinha, BaseDoIcmsPorClienteOperacaoEImportacao)
{
    struct Caso {
        const char* nome;
        std::function<void(Regras&, Linha&)> ajusta;
        double base, icms, reduzida, ipi;
    };
    const Caso casos[] = {
        {"empresa: o IPI fica fora da base", [](Regras&, Linha&) {}, 100, 18, 0, 10},
        {"pessoa física: o IPI entra na base", [](Regras& r, Linha&) { r.ClientePessoaFisica = true; }, 110, 19.8, 0,
         10},
        {"IpiSempreBaseIcm", [](Regras& r, Linha&) { r.IpiSempreBaseIcm = true; }, 110, 19.8, 0, 10},
        {"base reduzida a 60%",
         [](Regras& r, Linha& l) {
             r.IcmsBaseReduzida = true;
             l.BaseIcm = 60;
         },
         60, 10.8, 40, 10},
        {"base reduzida de 100% não reduz", [](Regras& r, Linha&) { r.IcmsBaseReduzida = true; }, 100, 18, 0, 10},
        {"base reduzida de 0,01% não reduz",
         [](Regras& r, Linha& l) {
             r.IcmsBaseReduzida = true;
             l.BaseIcm = 0.01;
         },
         0.01, 0, 0, 10},
        {"desconto abate o ICMS",
         [](Regras& r, Linha&) {
             r.DescAbateIcms = true;
             r.DescontoPerc = 10;
         },
         90, 16.2, 0, 10},
        {"desconto abate o IPI", [](Regras& r, Linha& l) {
             r.DescAbateIpi = true;
             l.TotalRateado = 80;
         },
         100, 18, 0, 8},
        {"importação modo 1: a base dividida por 0,82",
         [](Regras& r, Linha& l) {
             r.ModoImportacao = 1;
             r.OperacaoIcms = true;
             l.AliqIpi = 0;
             l.PrecoUnit = 41;
             r.TotalMercadoriasImportacao = 82;
         },
         100, 18, 0, 0},
        {"importação modo 1 com II: entra no IPI e na base",
         [](Regras& r, Linha& l) {
             r.ModoImportacao = 1;
             r.OperacaoIcms = true;
             r.TotalMercadoriasImportacao = 100;
             l.ValorII = 10;
         },
         FArredonda(2, (100 + 10 + 11) / 0.82), FArredonda(2, FArredonda(2, (100 + 10 + 11) / 0.82) * 0.18), 0, 11},
        {"importação modo 3: PIS e COFINS na base, frete pelo peso",
         [](Regras& r, Linha& l) {
             r.ModoImportacao = 3;
             r.OperacaoIcms = true;
             r.TotalMercadoriasImportacao = 200;
             r.Frete = 20;
             l.AliqIpi = 0;
             l.VlrPis = 1.65;
             l.VlrCofins = 7.6;
         },
         FArredonda(2, (100 + 10 + 9.25) / 0.82), FArredonda(2, FArredonda(2, (100 + 10 + 9.25) / 0.82) * 0.18), 0, 0},
        {"importação sem ICMS na operação", [](Regras& r, Linha&) { r.ModoImportacao = 1; }, 0, 0, 0, 10},
    };
    for (const Caso& c : casos) {
        Regras r;
        Linha l = linhaDeBens();
        c.ajusta(r, l);
        const auto x = calcula(r, l);
        EXPECT_NEAR(x.VlrBaseIcms, c.base, 0.005) << c.nome;
        EXPECT_NEAR(x.VlrIcms, c.icms, 0.005) << c.nome;
        EXPECT_NEAR(x.VlrBaseIcmsReducao, c.reduzida, 0.005) << c.nome;
        EXPECT_NEAR(x.ValorIpi, c.ipi, 0.005) << c.nome;
    }
}

TEST(ImpostosDaLinha, SoAsLinhasDaPrimeiraNotaRateiamOCabecalho)
{
    // The line is half of the first invoice's net value (200).
    Regras r;
    r.PrimeiraNota = true;
    r.TotalPrimeiraNota = 200;
    r.Frete = 10;
    r.Seguro = 4;
    r.OutrasDespesas = 6;
    r.DescontoVlr = 8;
    r.FreteNota = 10;
    r.FreteIncideIcms = 10;
    r.AliqIcmsFrete = 12;
    r.PercBaseIcmsFrete = 100;
    Linha l = linhaDeBens();
    l.FreteLinha = 5;
    Totais t;
    const auto x = TImpostosLinhaFatura::FCalculaImpostosLinha(r, l, t);
    EXPECT_DOUBLE_EQ(x.PercRateioItem, 50);
    EXPECT_DOUBLE_EQ(x.VlrRateioFrete, 5);
    EXPECT_DOUBLE_EQ(x.VlrRateioSeguro, 2);
    EXPECT_DOUBLE_EQ(x.VlrRateioODespesas, 3);
    EXPECT_DOUBLE_EQ(x.VlrRateioDesc, 4);
    EXPECT_DOUBLE_EQ(x.TotDescItem, 4);
    // The freight share enters the ICMS base at the freight's rate.
    EXPECT_DOUBLE_EQ(x.VlrBaseIcms, 105);
    EXPECT_DOUBLE_EQ(t.TotalIcms, 18 + 0.6);

    // On a later invoice nothing of the header is apportioned.
    r.PrimeiraNota = false;
    r.FreteNota = r.FreteIncideIcms = 0;
    const auto y = calcula(r, l);
    EXPECT_DOUBLE_EQ(y.PercRateioItem, 0);
    EXPECT_DOUBLE_EQ(y.VlrRateioFrete, 0);
    EXPECT_DOUBLE_EQ(y.VlrRateioSeguro, 0);
    EXPECT_DOUBLE_EQ(y.VlrRateioODespesas, 0);
    EXPECT_DOUBLE_EQ(y.VlrBaseIcms, 100);
}

TEST(ImpostosDaLinha, IpiSobreFreteEOutrasDespesas)
{
    Regras r;
    r.PrimeiraNota = true;
    r.TotalPrimeiraNota = 200;
    r.IpiIncideFrete = true;
    r.FreteNota = 10;
    Linha l = linhaDeBens();
    const auto x = calcula(r, l);
    EXPECT_DOUBLE_EQ(x.VlrBaseIpi, 105);
    EXPECT_DOUBLE_EQ(x.ValorIpi, 10.5);
    // The invoice's other expenses (less the line's discount share) too.
    r.IpiIncideFrete = false;
    r.OutrasDespesasTributadasNota = 20;
    r.DescontoNota = 4;
    const auto y = calcula(r, l);
    EXPECT_DOUBLE_EQ(y.VlrBaseIpi, 100 + (20 - 2) * 0.5);
    EXPECT_DOUBLE_EQ(y.ValorIpi, 10.9);
    // An NF-e that does not highlight the IPI moves it aside.
    r.UsaNFe = r.IpiNfNaoDestaca = true;
    Totais t;
    const auto z = TImpostosLinhaFatura::FCalculaImpostosLinha(r, l, t);
    EXPECT_DOUBLE_EQ(z.VlrIpiNDest, 10.9);
    EXPECT_DOUBLE_EQ(z.ValorIpi, 0);
    EXPECT_DOUBLE_EQ(z.AliqIpi, 0);
    EXPECT_DOUBLE_EQ(t.TotalIpi, 10.9);
}

TEST(ImpostosDaLinha, StCreditoMargemEPisCofins)
{
    Linha l = linhaDeBens();
    l.VlrIcmsSt = 7;
    l.VlrBaseIcmsSt = 70;
    l.AliqIcmsSt = 17;
    l.PercBaseST = 100;
    l.AliquotaST = 18;
    l.MVAST = 40;
    l.BaseST = 140;
    l.ValorST = 7.2;
    Regras r;
    r.SubsTribSaida = true;
    // The product's ST, with the customer's state rate for a Simples issuer.
    r.SimplesNacional = true;
    r.AliqIcmsEstadoCliente = 12;
    auto x = calcula(r, l);
    EXPECT_DOUBLE_EQ(x.VlrIcmsSt, 7.2);
    EXPECT_DOUBLE_EQ(x.VlrBaseIcmsSt, 140);
    EXPECT_DOUBLE_EQ(x.PercIcmsSubsTribSaida, 12);
    EXPECT_DOUBLE_EQ(x.PercIvaSubsTribSaida, 40);
    EXPECT_DOUBLE_EQ(x.VlrIcmsStNDest, 0);
    // Typed in on the order; not shown on the invoice.
    r.SubsTribManual = r.STNaoDestacado = true;
    x = calcula(r, l);
    EXPECT_DOUBLE_EQ(x.VlrIcmsSt, 7);
    EXPECT_DOUBLE_EQ(x.PercIcmsSubsTribSaida, 17);
    EXPECT_DOUBLE_EQ(x.VlrIcmsStNDest, 7);

    // The Simples credit and the margin ICMS.
    Regras c;
    c.AliqCredito = 2;
    l.BaseCreditoIcms = 120;
    l.PercMargemLucro = 30;
    l.AliqMargemLucro = 7;
    Totais t;
    x = TImpostosLinhaFatura::FCalculaImpostosLinha(c, l, t);
    EXPECT_DOUBLE_EQ(x.VlrBaseAprovCreditoICMS, 120);
    EXPECT_DOUBLE_EQ(x.VlrAprovCreditoICMS, 2.4);
    EXPECT_DOUBLE_EQ(t.IcmsMargemLucro, 9.1);

    // PIS and COFINS; an operation that generates none keeps the CSTs.
    l.VlrPis = 1.654;
    l.BasePis = 100;
    l.VlrCofins = 7.601;
    l.BaseCofins = 100;
    l.CstPis = l.CstCofins = QStringLiteral("01");
    x = calcula({}, l);
    EXPECT_DOUBLE_EQ(x.VlrPis, 1.65);
    EXPECT_DOUBLE_EQ(x.VlrCofins, 7.6);
    Regras sem;
    sem.NaoGeraPisCofins = true;
    x = calcula(sem, l);
    EXPECT_DOUBLE_EQ(x.VlrPis, 0);
    EXPECT_DOUBLE_EQ(x.VlrCofins, 0);
    EXPECT_EQ(x.CstPis, QStringLiteral("01"));
    EXPECT_EQ(x.CstCofins, QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(x.BasePis, 100);
    EXPECT_DOUBLE_EQ(x.BaseCofins, 100);
}

TEST(ImpostosDaLinha, MargemSobreOValorSemODescontoDoPedido)
{
    // The order's 20% discount counts, not the form's 10%.
    Regras r;
    r.DescontoPerc = 10;
    r.DescontoPercPedido = 20;
    Linha l = linhaDeBens();
    l.PercMargemLucro = 30;
    l.AliqMargemLucro = 7;
    Totais t;
    TImpostosLinhaFatura::FCalculaImpostosLinha(r, l, t);
    EXPECT_DOUBLE_EQ(t.IcmsMargemLucro, FArredonda(2, 80 * 1.3 * 0.07));
}

}  // namespace

}  // namespace teste_invoicing_issuing_taxes_impostos_linha_fatura_test
