// The sale and its items in memory: the item's totals, the list's partial
// totals and grand total by the header's letter, running totals against a
// full recomputation, item lookups and identity, and a sale started over.
#include "model/fiscal/emissao/municipionfse.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/produto.h"

#include <gtest/gtest.h>
#include <random>

namespace teste_model_pedidos_venda_venda_itens_test {

namespace {

// Leaves everything but code and stock type at the defaults. EstoqueSimples suits tests where the
// stock kind plays no part; the kit and identity tests pass another.
std::shared_ptr<TProduto> produto(const char* Codprod, uint8_t TipoEstoque = TProduto::EstoqueSimples)
{
    auto p = std::make_shared<TProduto>();
    p->SetCodprod(QLatin1String(Codprod));
    p->SetTipoEstoque(TipoEstoque);
    return p;
}

// Sets neither product, id, sequence nor stock variation, so tests that look items up must fill
// those in themselves. Discount and surcharge are amounts per unit price, not percentages.
std::shared_ptr<TItem> item(double Preco, double Quantidade, double Desconto = 0, double Acrescimo = 0,
                            TStatusItem Status = tsAtivo, bool Trunca = false)
{
    auto i = std::make_shared<TItem>();
    i->SetPrecoVenda(Preco);
    i->SetQuantidade(Quantidade);
    i->SetDesconto(Desconto);
    i->SetAcrescimo(Acrescimo);
    i->SetStatus(Status);
    i->SetTruncaValorItem(Trunca);
    return i;
}

// The grade code travels inside a TCompprod, which TVariacaoGrade wraps, so an item given this
// variation reports the complement's grade.
std::shared_ptr<IVariacaoEstoque> grade(const char* Codgrade)
{
    auto c = std::make_shared<TCompprod>();
    c->SetCodgrade(QLatin1String(Codgrade));
    return std::make_shared<TVariacaoGrade>(c);
}

// Stands in for a stock variation made of lots. The grade code is empty, so an item holding it
// must report "0000", and the second lot has an empty second field to show that it adds nothing to
// the item's identity.
class LotesFalsos : public IVariacaoEstoque {
public:
    QString Codgrade() const override { return {}; }
    QList<TLoteItem> Lotes() const override { return {{"L1", "F9"}, {"L2", ""}}; }
};

class SeriesFalsas : public IVariacaoEstoque {
public:
    QString Codgrade() const override { return {}; }
    QStringList Series() const override { return {"S01", "S02"}; }
};

}  // namespace

TEST(TotaisItem, LiquidoSomaAcrescimoUmaVezELiquidoDavPorUnidade)
{
    auto i = item(10, 3, 1, 2);
    // The discount counts per unit and the surcharge once: 10 * 3 - 1 * 3 + 2 = 29. The DAV total
    // applies both to the unit price first: (10 - 1 + 2) * 3 = 33.
    EXPECT_DOUBLE_EQ(i->GetTotalLiquido(), 29);
    EXPECT_DOUBLE_EQ(i->GetTotalLiquidoDAV(), 33);
    EXPECT_DOUBLE_EQ(i->GetTotalBruto(), 30);
    i->SetDescontoRateado(0.5);
    // The prorated discount is an amount for the whole item: 1 * 3 + 0.5 = 3.5, not (1 + 0.5) * 3.
    EXPECT_DOUBLE_EQ(i->GetTotalDescontos(), 3.5);

    // Cut or rounded by the item's own rule; the DAV total always rounds.
    auto t = item(10.005, 1);
    // 10.005 has no exact double, so the cent gained here depends on how the rounding treats a
    // half that is stored inexactly.
    EXPECT_DOUBLE_EQ(t->GetTotalLiquido(), 10.01);
    t->SetTruncaValorItem(true);
    EXPECT_DOUBLE_EQ(t->GetTotalLiquido(), 10.00);
    EXPECT_DOUBLE_EQ(t->GetTotalLiquidoDAV(), 10.01);
}

TEST(TotaisItem, ValoresDoItemNovoEAcessores)
{
    TItem i;
    EXPECT_EQ(i.GetStatus(), tsAtivo);
    ASSERT_TRUE(i.GetDevolucaoItens() && i.GetItensRelacionados());
    EXPECT_FALSE(i.GetDocumentosAmbiente());
    // No product is set yet, and the weight must come out as 0 instead of failing on the missing
    // product.
    EXPECT_DOUBLE_EQ(i.GetPesoTotal(), 0);

    i.SetIdItem(5);
    i.SetIdItem(7);
    // Changing the id keeps the one it replaces: after 5 and then 7, the old id is 5.
    EXPECT_EQ(i.GetOldIdItem(), 5);

    i.SetImpostos(nullptr);
    // Setting null taxes does not make the getter return null, so callers can use the result
    // without a check.
    EXPECT_TRUE(i.GetImpostos());

    auto p = produto("000001");
    p->SetPeso(1.5);
    i.SetProduto(p);
    i.SetQuantidade(4);
    // Unit weight times quantity: 1.5 * 4 = 6.
    EXPECT_DOUBLE_EQ(i.GetPesoTotal(), 6);
}

TEST(TotaisItem, PercentualDevolvido)
{
    TItem i;
    EXPECT_DOUBLE_EQ(i.GetQtdePercDevolvida(), 0);
    auto linha = std::make_shared<TPedidoidevolucao>();
    linha->SetQuantidade(2);
    i.GetDevolucaoItens()->Adiciona(linha);
    EXPECT_DOUBLE_EQ(i.GetQtdePercDevolvida(), 0);  // origin quantity 0
    // The line is changed after it was added. The list shares the object, so the next percentage
    // already sees the new origin quantity.
    linha->SetQuantidadeOrigem(5);
    auto outra = std::make_shared<TPedidoidevolucao>();
    outra->SetQuantidade(1);
    outra->SetQuantidadeOrigem(3);
    i.GetDevolucaoItens()->Adiciona(outra);
    // Quantities are summed before dividing: (2 + 1) * 100 / (5 + 3) = 37.5. Averaging the two
    // lines' own percentages, 40 and 33.3, would give another figure.
    EXPECT_DOUBLE_EQ(i.GetQtdePercDevolvida(), 3.0 * 100 / 8);
    // A missing list of returns counts as nothing returned.
    i.SetDevolucaoItens(nullptr);
    EXPECT_DOUBLE_EQ(i.GetQtdePercDevolvida(), 0);
}

// The same items under each header letter: the DAV letters sum item by
// item, any other letter sums gross, surcharge and discount apart; both
// leave cancelled items out.
TEST(TotaisVenda, TotalPelaLetraDoCabecalho)
{
    struct Caso {
        const char* letra;
        double total;
    } casos[] = {
        {"D", 5.33}, {"O", 5.33}, {"P", 5.33}, {"F", 5.33}, {"X", 5.34}, {"", 5.34}, {"d", 5.34},
    };
    for (const Caso& c : casos) {
        TVenda venda;
        venda.vCabecalho->SetTipodav(QLatin1String(c.letra));
        TColItens& itens = *venda.vItens;
        itens.Adiciona(item(0.335, 1, 0.004));
        // Worth 100 if it were counted, so a cancelled item that slipped into any of the sums
        // would show at once.
        itens.Adiciona(item(50, 2, 0, 0, tsCancelado));
        itens.Adiciona(item(2, 2, 0, 0.5));
        EXPECT_DOUBLE_EQ(itens.RetornaTotal(), c.total) << c.letra;
        // The header's total was built up by the adds, while RetornaTotal answers from the list;
        // both must follow the letter.
        EXPECT_DOUBLE_EQ(venda.vCabecalho->GetTotalpedido(), c.total) << c.letra;
        EXPECT_DOUBLE_EQ(itens.RetornaTotalBruto(), 4.34);
        // The active items' discounts come to 0.004, which is below half a cent and rounds away.
        EXPECT_DOUBLE_EQ(itens.RetornaTotalDesconto(), 0);
        EXPECT_DOUBLE_EQ(itens.RetornaTotalAcrescimo(), 1);
    }
}

TEST(TotaisVenda, TruncarOuArredondarOTotalBruto)
{
    TVenda venda;
    venda.vItens->Adiciona(item(3.335, 3, 0, 0, tsAtivo, true));
    // 3.335 * 3 = 10.005, cut to 10.00 while the item truncates and rounded to 10.01 once it does
    // not. The flag is changed on an item already in the list, so the gross must follow the item's
    // current state.
    EXPECT_DOUBLE_EQ(venda.vItens->RetornaTotalBruto(), 10.00);
    venda.vItens->GetItem(0)->SetTruncaValorItem(false);
    EXPECT_DOUBLE_EQ(venda.vItens->RetornaTotalBruto(), 10.01);
}

TEST(TotaisVenda, ListaVaziaERemocaoDoUltimoItem)
{
    TVenda venda;
    TColItens& itens = *venda.vItens;
    EXPECT_DOUBLE_EQ(itens.RetornaTotal(), 0);
    EXPECT_DOUBLE_EQ(itens.RetornaTotalBruto(), 0);
    EXPECT_DOUBLE_EQ(itens.RetornaTotalDesconto(), 0);
    EXPECT_DOUBLE_EQ(itens.RetornaTotalAcrescimo(), 0);

    auto a = item(7, 2);
    auto b = item(3, 1);
    itens.Adiciona(a);
    itens.Adiciona(b);
    EXPECT_DOUBLE_EQ(venda.vCabecalho->GetTotalpedido(), 17);
    // Removal goes by the object's address, not by product or id, and takes its 14 out of the
    // header's total, leaving 3.
    itens.Remove(a.get());
    EXPECT_DOUBLE_EQ(venda.vCabecalho->GetTotalpedido(), 3);
    EXPECT_DOUBLE_EQ(a->GetTotalBruto(), 14);  // the removed item lives on with its holder
    itens.Remove(b.get());
    EXPECT_DOUBLE_EQ(venda.vCabecalho->GetTotalpedido(), 0);

    // Neither an index outside the list nor a null item is tolerated: both throw, so a null never
    // enters the list.
    EXPECT_THROW(itens.GetItem(0), std::exception);
    EXPECT_THROW(itens.Adiciona(nullptr), std::exception);
}

// Adding keeps running sums; the header's total after every add must be
// exactly what walking the whole list gives, also when items of the list
// or the header's letter change between adds.
TEST(TotaisVenda, TotalAcumuladoIgualAoRecalculado)
{
    // No expected number depends on the values drawn: each comparison sets the running total
    // against a recomputation of the same list. The order in which the arguments of item() draw
    // their numbers is therefore irrelevant.
    std::mt19937 gerador(19);
    std::uniform_int_distribution<int> centavos(0, 99999);
    std::uniform_int_distribution<int> dado(0, 9);
    for (const char* letra : {"D", "X"}) {
        TVenda venda;
        venda.vCabecalho->SetTipodav(QLatin1String(letra));
        TColItens& itens = *venda.vItens;
        for (int n = 0; n < 1000; ++n) {
            // At the start of round n the list holds n items, so n / 2 and n / 3 are valid indexes
            // from n = 1 on. The remainder of 1 keeps round 0, when the list is still empty, out
            // of both edits.
            if (n % 97 == 1)
                itens.GetItem(n / 2)->SetQuantidade(2.5);
            if (n % 89 == 1)
                itens.GetItem(n / 3)->SetStatus(tsCancelado);
            // Switching the letter halfway changes the summing rule for the items already added,
            // so sums kept for the old letter no longer do.
            if (n == 500)
                venda.vCabecalho->SetTipodav(QLatin1String(*letra == 'D' ? "X" : "D"));
            // Prices with three decimals and fractional quantities, discounts and surcharges make
            // roundings frequent; about one item in ten is cancelled and three in ten truncate.
            itens.Adiciona(item(centavos(gerador) / 1000.0, 1 + dado(gerador) / 3.0, dado(gerador) / 7.0,
                                dado(gerador) / 9.0, dado(gerador) == 0 ? tsCancelado : tsAtivo, dado(gerador) < 3));
            if (n % 25 == 0 || n == 999) {
                // Exact equality, with no tolerance, since both paths must round the same way. The
                // item edited in round 98 is checked in round 100, and the change of letter in
                // round 500 itself.
                ASSERT_EQ(venda.vCabecalho->GetTotalpedido(), itens.RetornaTotal()) << letra << " item " << n;
            }
        }
    }
}

TEST(BuscaItens, UltimoQueCombinaComProdutoGradeEId)
{
    TVenda venda;
    TColItens& itens = *venda.vItens;
    auto p = produto("000010");
    auto a = item(1, 1);
    a->SetProduto(p);
    a->SetEstoqueVariacao(grade("0101"));
    a->SetIdItem(11);
    auto b = item(1, 1);
    b->SetProduto(p);
    b->SetEstoqueVariacao(grade("0101"));
    b->SetIdItem(12);
    auto semVariacao = item(1, 1);
    semVariacao->SetProduto(p);
    semVariacao->SetIdItem(13);
    itens.Adiciona(a);
    itens.Adiciona(b);
    itens.Adiciona(semVariacao);

    // Id 0 means any id, and then the later of two equal items wins; a real id picks its own item
    // even when a later one matches too.
    EXPECT_EQ(itens.BuscaItem("000010", "0101", 0), b.get());
    EXPECT_EQ(itens.BuscaItem("000010", "0101", 11), a.get());
    // An item without a stock variation is found under grade "0000".
    EXPECT_EQ(itens.BuscaItem("000010", "0000", 0), semVariacao.get());
    EXPECT_EQ(itens.BuscaItem("000010", "0202", 0), nullptr);
    EXPECT_EQ(itens.BuscaItem("000099", "0000", 0), nullptr);
    EXPECT_EQ(itens.BuscaItemPorIdItem(12), b.get());
    EXPECT_EQ(itens.BuscaItemPorIdItem(99), nullptr);

    // Kits: a lot or serial product counts as grade "0000".
    auto lote = produto("000020", TProduto::EstoqueLote);
    lote->SetControlelote(QStringLiteral("S"));
    auto k1 = item(1, 1);
    k1->SetProduto(lote);
    k1->SetSequencialKit(3);
    // The kit number is set after b joined the list, so the kit search must read the items'
    // present values. Both b and k1 now belong to kit 3 and are told apart by product and grade.
    b->SetSequencialKit(3);
    itens.Adiciona(k1);
    EXPECT_EQ(itens.BuscaItemKit(3, "000020", "0000"), k1.get());
    EXPECT_EQ(itens.BuscaItemKit(3, "000010", "0101"), b.get());
    EXPECT_EQ(itens.BuscaItemKit(4, "000010", "0101"), nullptr);

    a->SetAlterado(true);
    // Clears the changed mark of the items in the list.
    itens.NormalizaItens();
    EXPECT_FALSE(a->GetAlterado());
}

TEST(BuscaItens, IdentidadeDoItemPeloEstoque)
{
    auto g = item(1, 1);
    g->SetProduto(produto("000010", TProduto::EstoqueGradeComum));
    g->SetSequencial(4);
    // Without a variation the identity is the product code alone and the sequence 4 is left out.
    // With a grade it becomes product, grade and sequence: 000010, 0102, 4.
    EXPECT_EQ(g->GetHashCode(), QStringLiteral("000010"));
    g->SetEstoqueVariacao(grade("0102"));
    EXPECT_EQ(g->GetHashCode(), QStringLiteral("00001001024"));
    EXPECT_EQ(g->GetCodGrade(), QStringLiteral("0102"));

    auto l = item(1, 1);
    l->SetProduto(produto("000020", TProduto::EstoqueLote));
    l->SetSequencial(2);
    l->SetEstoqueVariacao(std::make_shared<LotesFalsos>());
    // The sequence follows each lot: 000020, then L1 F9 2, then L2 and 2 again.
    EXPECT_EQ(l->GetHashCode(), QStringLiteral("000020L1F92L22"));
    EXPECT_EQ(l->GetCodGrade(), QStringLiteral("0000"));

    auto s = item(1, 1);
    s->SetProduto(produto("000030", TProduto::EstoqueSerie));
    s->SetSequencial(1);
    s->SetEstoqueVariacao(std::make_shared<SeriesFalsas>());
    // Unlike lots, serials are joined first and the sequence comes once at the end: 000030, S01,
    // S02, 1.
    EXPECT_EQ(s->GetHashCode(), QStringLiteral("000030S01S021"));
    EXPECT_EQ(s->GetCodGrade(), QStringLiteral("0000"));
}

TEST(Venda, InicializaDaNovosMembrosPeloTipo)
{
    // Type 10 starts with document type 55, while a sale built without arguments gets type 9.
    TVenda quote(10, nullptr, nullptr);
    EXPECT_EQ(quote.vCabecalho->GetTipodocto(), QStringLiteral("55"));
    EXPECT_EQ(quote.vTipoDAV, 10);

    TVenda venda;
    EXPECT_EQ(venda.vTipoDAV, 9);
    venda.vCabecalho->SetCodpedido(QStringLiteral("00000001"));
    venda.vGravado = true;
    venda.vIndexLista = 3;
    venda.vItens->Adiciona(item(1, 1));
    // Holding the old header and list keeps them alive, so a new object cannot land on the same
    // address and make the comparison below misleading.
    auto cabecalhoAntigo = venda.vCabecalho;
    auto itensAntigos = venda.vItens;
    venda.Inicializa(0);
    EXPECT_NE(venda.vCabecalho, cabecalhoAntigo);
    EXPECT_TRUE(venda.vCabecalho->GetTipodocto().isEmpty());
    EXPECT_EQ(venda.vItens->Count(), 0);
    EXPECT_EQ(itensAntigos->Count(), 1);  // whoever shares the old list keeps it
    EXPECT_FALSE(venda.vGravado);
    EXPECT_EQ(venda.vIndexLista, 0);
    EXPECT_TRUE(venda.vPagamentos && venda.vFretes && venda.vDocumentosKit);
    // These parts stay null until needed, so code reading the members directly must check them.
    // The getter for the municipality still returns an object.
    EXPECT_FALSE(venda.vComplemento || venda.vReservasC || venda.vMunicipioNFSe || venda.vValoresDescontoAtacado);
    EXPECT_EQ(venda.vGravaFatura, TGravaFatura::toNenhum);
    EXPECT_TRUE(venda.GetMunicipioNFSe());
}

TEST(Venda, LimpaNumeracaoSoDeVendaNaoGravada)
{
    TVenda venda;
    venda.vCabecalho->SetCodpedido(QStringLiteral("00000007"));
    venda.vCabecalho->SetId_davpv(QStringLiteral("0000000012"));
    // A saved sale keeps its order number and DAV number, because the call does nothing while the
    // mark is set; with the mark off, both are emptied.
    venda.SetGravado(true);
    venda.LimpaNumeracao();
    EXPECT_EQ(venda.GetCodpedido(), QStringLiteral("00000007"));
    EXPECT_EQ(venda.GetId_davpv(), QStringLiteral("0000000012"));
    venda.SetGravado(false);
    venda.LimpaNumeracao();
    EXPECT_TRUE(venda.GetCodpedido().isEmpty());
    EXPECT_TRUE(venda.GetId_davpv().isEmpty());
}

}  // namespace teste_model_pedidos_venda_venda_itens_test
