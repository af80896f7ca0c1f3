// The in-memory lists of a document being entered: lookups by exact code,
// removal of the first match, what each list frees and the index errors.
#include "model/estoque/series/col_serial.h"
#include "model/estoque/documentos/colecao_kit.h"
#include "model/estoque/documentos/lista_receituarios.h"
#include "model/estoque/lotes/lotes_selecionados.h"
#include "support/falha.h"

#include <gtest/gtest.h>
#include <memory>

namespace teste_model_estoque_documentos_listas_documento_test {

namespace {

// Builds the lists by hand from heap-allocated elements and checks them through their lookups,
// removals and getters, with no database involved. The tests pass raw pointers to Adicionar and
// later read through pointers they kept or fetched back, so the owner of an element decides how
// long such a pointer may be used. This helper feeds the first test with kits that carry nothing
// but a code. Out-of-range access is caught with falha, which turns the error into text that is
// compared whole.
TKit* kit(const char* Codigo)
{
    auto* k = new TKit;
    k->SetCodKit(QLatin1String(Codigo));
    return k;
}

TEST(ListasDocumento, KitsPorCodigoExato)
{
    TColecaoKit kits;
    EXPECT_EQ(kits.IndiceDoKit("1"), -1);
    kits.Adicionar(kit("1"));
    TKit* segundo = kit("0002");
    kits.Adicionar(segundo);
    // A second kit with code 0002 is accepted. The lookup must answer the first one, index 1, and
    // RemoverKit must take out just that one, which moves terceiro from index 2 to 1.
    TKit* terceiro = kit("0002");
    kits.Adicionar(terceiro);

    // Codes are compared as text: with "1" stored, neither the zero-padded form nor the one with a
    // trailing space matches.
    EXPECT_EQ(kits.IndiceDoKit("0001"), -1);
    EXPECT_EQ(kits.IndiceDoKit("1 "), -1);
    EXPECT_EQ(kits.IndiceDoKit("0002"), 1);
    kits.RemoverKit("0002");
    ASSERT_EQ(kits.Count(), 2);
    EXPECT_EQ(kits.GetItem(1), terceiro);
    // An unknown code is ignored without an error.
    kits.RemoverKit("9999");
    EXPECT_EQ(kits.Count(), 2);

    // The kit put aside by SetItem stays its holder's.
    std::unique_ptr<TKit> antigo(kits.GetItem(0));
    // antigo has to take over the old kit before the swap, because the list lets go of it here and
    // nothing else would free it.
    kits.SetItem(0, kit("0003"));
    EXPECT_EQ(antigo->GetCodKit(), QStringLiteral("1"));
    EXPECT_EQ(kits.IndiceDoKit("0003"), 0);
    EXPECT_EQ(falha([&] { kits.GetItem(2); }), QStringLiteral("List index out of bounds (2)"));
}

TEST(ListasDocumento, ComponentesNaoLevamAsSeries)
{
    // Created outside the inner scope and only lent to the component by raw pointer. If the
    // component freed it at the closing brace, the read of A1 below would touch dead memory and
    // this unique_ptr would free the list a second time.
    auto series = std::make_unique<TColSerial>();
    auto* s = new TSeries;
    s->SetNumSerie(QStringLiteral("A1"));
    EXPECT_EQ(series->Adicionar(s), 0);
    {
        auto componentes = std::make_unique<TComponentesKit>();
        auto* c = new TComponenteKit;
        c->SetCodProd(QStringLiteral("000001"));
        c->SetQuantidade(2);
        c->SetSeries(series.get());
        componentes->Adicionar(c);
        TKit k;
        // The component list moves into the kit, so from here on it is reached through the kit and
        // not through componentes.
        k.SetComponentes(std::move(componentes));
        EXPECT_EQ(k.GetComponentes()->GetItem(0)->GetSeries(), series.get());
    }
    EXPECT_EQ(series->GetItem(0)->GetNumSerie(), QStringLiteral("A1"));
    EXPECT_EQ(falha([&] { series->GetItem(-1); }), QStringLiteral("List index out of bounds (-1)"));
}

TEST(ListasDocumento, LotesEReceituarios)
{
    lotesSelecionados::TColProdsLotes produtos;
    auto* p = new lotesSelecionados::TProdColLotes;
    p->SetCodProd(QStringLiteral("000001"));
    auto* lote = new lotesSelecionados::TLotes;
    lote->SetCodLote(QStringLiteral("L1"));
    lote->SetQuantidade(4);
    p->GetLotes()->Adicionar(lote);
    produtos.Adicionar(p);
    EXPECT_EQ(produtos.IndiceDoProduto("000001"), 0);
    EXPECT_EQ(produtos.IndiceDoProduto("1"), -1);

    lotesSelecionados::TColLotes* lotes = produtos.GetItem(0)->GetLotes();
    EXPECT_EQ(lotes->GetItem(0)->GetCodLote(), QStringLiteral("L1"));
    // An index equal to Count() answers nullptr in this list, while a negative one raises. The kit
    // list above raises in both places.
    EXPECT_EQ(lotes->GetItem(lotes->Count()), nullptr);
    EXPECT_EQ(falha([&] { lotes->GetItem(-1); }), QStringLiteral("List index out of bounds (-1)"));

    TListaReceituarios receitas;
    for (const char* codigo : {"000001", "000002", "000001"}) {
        auto* r = new TProdutoReceituario;
        r->SetCodProd(QLatin1String(codigo));
        r->SetNumReceituario(QStringLiteral("R-") + QLatin1String(codigo));
        receitas.Adicionar(r);
    }
    // From 000001, 000002, 000001 only the first entry goes, so the other 000001 ends up at index
    // 1.
    receitas.RemoverProduto("000001");
    ASSERT_EQ(receitas.Count(), 2);
    EXPECT_EQ(receitas.GetItem(0)->GetCodProd(), QStringLiteral("000002"));
    EXPECT_EQ(receitas.IndiceDoProduto("000001"), 1);
    receitas.RemoverProduto("000003");
    EXPECT_EQ(receitas.Count(), 2);
}

}  // namespace

}  // namespace teste_model_estoque_documentos_listas_documento_test
