// The document tax model of the invoice screens: item values and shares, the
// PIS/COFINS base with the header amounts, the withholding on services and
// the several-orders spread of the header discount. Pure computation.
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/varios_pedidos_bo.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_motor_documento_test {

using namespace documentoImpostos;

namespace {

// Builds an item and adds it to the document. Desconto is per unit: 3 units at 10 with a discount
// of 1 are worth 27 net. The grade is not set, so the item is found under "0000".
std::shared_ptr<TItemDocumento> item(TDocumento& Doc, const char* CodProd, double Quantidade, double Preco,
                                     const char* TipoProd = "P", double Desconto = 0)
{
    auto i = std::make_shared<TItemDocumento>(&Doc);
    i->CodProd = QLatin1String(CodProd);
    i->SetTipoProd(QLatin1String(TipoProd));
    i->SetQuantidade(Quantidade);
    i->SetPrecoUnit(Preco);
    i->SetDescontoVlr(Desconto);
    Doc.AdicionarItem(i);
    return i;
}

// Reads the PIS/COFINS base of a product through the entry the document keeps for it. The product
// must have been added first, as the result of the lookup is used without a check.
double base(TDocumento& Doc, const char* CodProd)
{
    return Doc.ColPisCofins.LocalizarItem({QLatin1String(CodProd), QStringLiteral("0000")})->Base();
}

// The items are worth 30, 50 and 20 gross, 100 in all. Participacao divides by that total, while
// the shares of goods divide by the 50 of A and X.
TEST(DocumentoImpostos, ValoresEParticipacoesDosItens)
{
    TDigitacaoEmissaoNfBO doc;
    auto a = item(doc, "A", 3, 10, "P", 1);
    auto s = item(doc, "S", 1, 50, "S");
    auto x = item(doc, "X", 2, 10, "X");
    x->SetAliqIcm(18);
    a->SetAliqIcm(12);

    // The gross value ignores the discount of the item; only the net value takes off 3 * 1.
    EXPECT_DOUBLE_EQ(a->ValorTotal(), 30);
    EXPECT_DOUBLE_EQ(a->ValorLiquido(), 27);
    EXPECT_EQ(x->TipoItem(), 4);  // counted with the goods
    EXPECT_EQ(s->TipoItem(), 3);
    EXPECT_DOUBLE_EQ(doc.TotalItens(), 100);
    EXPECT_DOUBLE_EQ(doc.TotalProdutos(), 50);
    EXPECT_DOUBLE_EQ(doc.TotalLiquidoProdutos(), 47);
    EXPECT_DOUBLE_EQ(doc.TotalLiquidoServicos(), 50);
    EXPECT_DOUBLE_EQ(a->Participacao(), 0.3);
    EXPECT_DOUBLE_EQ(a->ParticipacaoProdutos(), 0.6);
    EXPECT_DOUBLE_EQ(s->ParticipacaoProdutos(), 1);  // its own total over the goods' total
    // Same divisor as the share of goods: 30 / 50. The expenses of 10 below then give X 10 * 20 /
    // 50 = 4.
    EXPECT_DOUBLE_EQ(a->ParticipacaoICMS(), 0.6);
    EXPECT_DOUBLE_EQ(s->ParticipacaoICMS(), 1);
    doc.SetOutrasDespesas(10);
    EXPECT_DOUBLE_EQ(x->OutrasDespesasICMS(), 4);

    // A changed price reaches the document's sums at once.
    a->SetPrecoUnit(20);
    // A is now worth 60, so the total is 60 + 50 + 20 = 130 and its share of the goods is 60 / 80.
    EXPECT_DOUBLE_EQ(doc.TotalItens(), 130);
    EXPECT_DOUBLE_EQ(a->ParticipacaoProdutos(), 0.75);
}

// The percentage comes off the total first, then the fixed amount, and the item takes its
// proportion of what is left. The argument selects the total: 1 the goods (150), 3 the services
// (40), 4 everything (190).
TEST(DocumentoImpostos, ValorLiquidoRateadoPeloDescontoDoCabecalho)
{
    TDigitacaoEmissaoNfBO doc;
    auto a = item(doc, "A", 1, 100);
    auto b = item(doc, "B", 1, 50);
    auto s = item(doc, "S", 1, 40, "S");
    doc.SetDescontoPerc(10);
    doc.SetDescontoVlr(5);
    // Over the goods: 100 x (0.9 x 150 - 5) / 150, not rounded.
    EXPECT_DOUBLE_EQ(a->ValorLiquidoRateado(1), 100 * (0.9 * 150 - 5) / 150);
    EXPECT_NEAR(a->ValorLiquidoRateado(1), 86.6667, 0.0001);
    EXPECT_DOUBLE_EQ(a->ValorLiquidoRateado(4), 100 * (0.9 * 190 - 5) / 190);
    EXPECT_DOUBLE_EQ(s->ValorLiquidoRateado(3), 40 * (0.9 * 40 - 5) / 40);
    // The header discount counts over goods and services together: 19 + 5 = 24.
    EXPECT_DOUBLE_EQ(doc.TotalDescontos(), 0.1 * 190 + 5);
    (void)b;
}

// Each header amount enters the base only when its flag is on. Freight, insurance, expenses, IPI
// and ST are spread over the goods alone, 400 here, while discounts are spread over all 600 and so
// reach the service too.
TEST(DocumentoImpostos, BaseDePisCofinsComAsIncidencias)
{
    struct Caso {
        const char* nome;
        std::function<void(TDigitacaoEmissaoNfBO&)> prepara;
        double baseA, baseB, baseServico;
    };
    const Caso casos[] = {
        {"nada incide", [](TDigitacaoEmissaoNfBO&) {}, 100, 300, 200},
        {"frete de 20,00 sobre os bens", [](TDigitacaoEmissaoNfBO& d) {
             // 20 over goods of 400 is 5 for A and 15 for B. The service keeps its 200.
             d.Incidencias.PisCofinsIncideFrete = true;
             d.SetFrete(20);
         },
         105, 315, 200},
        {"frete sem a incidência", [](TDigitacaoEmissaoNfBO& d) { d.SetFrete(20); }, 100, 300, 200},
        {"seguro, outras despesas e encargos (que não entram)", [](TDigitacaoEmissaoNfBO& d) {
             d.Incidencias.PisCofinsIncideSeguro = true;
             d.Incidencias.PisCofinsIncideOutrasDespesas = true;
             d.Incidencias.PisCofinsIncideEncargos = true;
             // The charges add nothing even with their flag on. The other two amounts make 8,
             // which is 2 for A and 6 for B.
             d.Encargos = 100;
             d.SetSeguro(4);
             d.SetOutrasDespesas(4);
         },
         102, 306, 200},
        {"IPI e ST das entradas", [](TDigitacaoEmissaoNfBO& d) {
             d.Incidencias.PisCofinsIncideIpi = true;
             d.Incidencias.PisCofinsIncideIcmsst = true;
             // The IPI belongs to A and the ST to B, yet the base takes their sum of 40 by share:
             // 10 for A and 30 for B.
             d.LocalizarItem({QStringLiteral("A"), QStringLiteral("0000")})->SetVlrIPI(10);
             d.ColIcmsST.LocalizarItem({QStringLiteral("B"), QStringLiteral("0000")})->SetValor(30);
         },
         110, 330, 200},
        {"descontos", [](TDigitacaoEmissaoNfBO& d) {
             d.Incidencias.PisCofinsIncideDescontos = true;
             d.SetDescontoPerc(10);
             // The 6 is divided over the full 600, giving 1, 3 and 2, on top of 10% of each item's
             // value.
             d.SetDescontoVlr(6);
         },
         100 - 10 - 1, 300 - 30 - 3, 200 - 20 - 2},
        {"desconto sem a incidência", [](TDigitacaoEmissaoNfBO& d) { d.SetDescontoPerc(10); }, 100, 300, 200},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDigitacaoEmissaoNfBO doc;
        item(doc, "A", 1, 100);
        item(doc, "B", 3, 100);
        item(doc, "S", 2, 100, "S");
        // Runs after the items are in, because the IPI and ST case looks up A and B in the
        // document.
        c.prepara(doc);
        EXPECT_DOUBLE_EQ(base(doc, "A"), c.baseA);
        EXPECT_DOUBLE_EQ(base(doc, "B"), c.baseB);
        EXPECT_DOUBLE_EQ(base(doc, "S"), c.baseServico);
    }
}

TEST(DocumentoImpostos, BaseDaDeclaracaoDeImportacao)
{
    TDigitacaoEmissaoNfBO doc;
    auto a = item(doc, "A", 1, 100);
    a->AliqPis = 1.65;
    a->AliqCofins = 7.6;
    // The entry was created when the item was added, before the rates above were set. It is held
    // by reference, so each check below sees the current state.
    TPisCofins& e = *doc.ColPisCofins.LocalizarItem({QStringLiteral("A"), QStringLiteral("0000")});
    EXPECT_DOUBLE_EQ(e.Base(), 100);  // -1: no declaration base
    // Zero is a real declared base and replaces the item's value; only -1 stands for none.
    a->SetBasePisCofinsDI(0);
    EXPECT_DOUBLE_EQ(e.Base(), 0);
    a->SetBasePisCofinsDI(123.45);
    EXPECT_DOUBLE_EQ(e.Base(), 123.45);
    // The PIS value uses the rate the item has now, 1.65, unlike the COFINS value below.
    EXPECT_DOUBLE_EQ(e.ValorPisItem(), 123.45 * 1.65 / 100);
    EXPECT_DOUBLE_EQ(e.ValorCofins(), 0);  // at the rates copied when the entry was made
}

// The service withholds 0.65%, 3% and 1% of 1000, or 46.5 together. The three minimums lie below,
// at and above that sum.
TEST(DocumentoImpostos, RetencaoDosServicosComMinimo)
{
    for (const double minimo : {0.0, 46.5, 50.0}) {
        SCOPED_TRACE(minimo);
        TDigitacaoEmissaoNfBO doc;
        doc.PercPis = 0.65;
        doc.PercCofins = 3;
        doc.PercCsll = 1;
        doc.VlrMinPisCofins = minimo;
        auto s = item(doc, "S", 1, 1000, "S");
        auto p = item(doc, "P", 1, 500);
        s->RetemPisCofins = true;
        p->RetemPisCofins = true;  // goods withhold nothing
        const TPisCofins& e = *doc.ColPisCofins.LocalizarItem({QStringLiteral("S"), QStringLiteral("0000")});
        // The single amounts are still reported when the minimum is not reached; only the total
        // falls to zero.
        EXPECT_DOUBLE_EQ(e.RetencaoPis(), 6.5);
        EXPECT_DOUBLE_EQ(e.RetencaoCofins(), 30);
        EXPECT_DOUBLE_EQ(e.RetencaoCsll(), 10);
        // A sum equal to the minimum is still withheld.
        const double esperado = minimo > 46.5 ? 0 : 46.5;
        EXPECT_DOUBLE_EQ(e.TotalRetencao(), esperado);
        EXPECT_DOUBLE_EQ(doc.ColPisCofins.LocalizarItem({QStringLiteral("P"), QStringLiteral("0000")})->TotalRetencao(),
                         0);
        // The total of the collection repeats the service's amount, so the goods item adds nothing
        // despite its flag.
        EXPECT_DOUBLE_EQ(doc.ColPisCofins.TotalRetencao(), esperado);
    }
}

TEST(DocumentoImpostos, RemoverItemLevaSuasEntradas)
{
    TDigitacaoEmissaoNfBO doc;
    doc.Incidencias.PisCofinsIncideIpi = true;
    auto a = item(doc, "A", 1, 100);
    auto b = item(doc, "B", 1, 100);
    auto c = item(doc, "C", 1, 100);
    b->SetVlrIPI(30);
    c->SetVlrIPI(6);
    EXPECT_DOUBLE_EQ(doc.IncIPI(), 36);

    // Removal takes the item and its entries in the tax collections together. The items left keep
    // their order, so C moves to index 1.
    doc.RemoverItem({QStringLiteral("B"), QStringLiteral("0000")});
    ASSERT_EQ(doc.Count(), 2);
    EXPECT_EQ(doc.Item(0), a.get());
    EXPECT_EQ(doc.Item(1), c.get());
    EXPECT_EQ(doc.ColIpi.LocalizarItem({QStringLiteral("B"), QStringLiteral("0000")}), nullptr);
    EXPECT_DOUBLE_EQ(doc.ColIpi.SomaValor(), 6);
    doc.Recalcular();
    EXPECT_DOUBLE_EQ(doc.TotalItens(), 200);
    // Only the IPI of C is left: 6 spread over 200 adds 3 to A.
    EXPECT_DOUBLE_EQ(base(doc, "A"), 103);
    // The removed item no longer reaches the document.
    b->SetVlrIPI(50);
    // The caller's pointer keeps the removed item alive, so it can still be changed, but the 50
    // must not show up in the sums of the document.
    EXPECT_DOUBLE_EQ(doc.IncIPI(), 6);
}

// The copy must bring the item's own data and IPI along while writing only to the new document.
TEST(DocumentoImpostos, CopiaDeItemParaOutroDocumento)
{
    TDigitacaoEmissaoNfBO origem, destino;
    auto a = item(origem, "A", 2, 10, "S", 1);
    a->CodGrade = QStringLiteral("0102");
    a->CstPis = QStringLiteral("01");
    a->SetVlrIPI(3);
    // The copy is bound to its new document when it is created and is then added like any other
    // item.
    auto copia = TItemDocumento::Copiar(&destino, *a);
    destino.AdicionarItem(copia);
    EXPECT_EQ(copia->Documento(), &destino);
    EXPECT_EQ(copia->CodGrade, QLatin1String("0102"));
    EXPECT_EQ(copia->CstPis, QLatin1String("01"));
    EXPECT_DOUBLE_EQ(copia->ValorLiquido(), 18);
    EXPECT_DOUBLE_EQ(destino.ColIpi.SomaValor(), 3);
    // Changing the copy updates the sum of destino alone; origem still holds 3.
    copia->SetVlrIPI(7);
    EXPECT_DOUBLE_EQ(origem.ColIpi.SomaValor(), 3);
    EXPECT_DOUBLE_EQ(destino.ColIpi.SomaValor(), 7);
}

TEST(DocumentoImpostos, DescontoDoCabecalhoEntreAsNotasDeVariosPedidos)
{
    TColecaoDocumentoVariosPedidos colecao;
    // Both documents keep a reference to the collection, so it is declared first and destroyed
    // last. They live on the stack, and the collection only points to them.
    TVariosPedidosBO primeira(colecao), segunda(colecao);
    colecao.Adicionar(&primeira);
    colecao.Adicionar(&segunda);
    documentoImpostos::TIncidenciasPisCofins incidencias;
    incidencias.PisCofinsIncideDescontos = true;
    // Each document carries its own flags, so both have to be given them.
    primeira.AtualizarIncidencias(incidencias);
    segunda.AtualizarIncidencias(incidencias);
    auto a = item(primeira, "A", 1, 100);
    item(segunda, "B", 1, 300);
    // 20.00 over the 400.00 of both invoices: 5.00 to the first.
    primeira.SetDescontoVlr(20);
    // A holds 100 of the 400 in the collection: 20 * 100 / 400 = 5, leaving a base of 95.
    EXPECT_DOUBLE_EQ(a->DescontoTotal(), 5);
    EXPECT_DOUBLE_EQ(base(primeira, "A"), 95);

    // Within the entry screen the share is over its own document.
    TDigitacaoEmissaoNfBO sozinha;
    sozinha.Incidencias.PisCofinsIncideDescontos = true;
    auto b = item(sozinha, "A", 1, 100);
    sozinha.SetDescontoVlr(20);
    // No collection is involved here and A is the only item, so it takes the whole 20.
    EXPECT_DOUBLE_EQ(b->DescontoTotal(), 20);
}

}  // namespace

}  // namespace teste_model_impostos_motor_documento_test
