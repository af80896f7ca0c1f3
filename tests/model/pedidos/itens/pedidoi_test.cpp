// The order item and its list.
#include "model/pedidos/itens/pedidoi.h"
#include "model/produto/cadastro/produto.h"
#include "refdata/filiais/filiais.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_itens_pedidoi_test {

namespace {

// Checks TPedidoi and TColPedidoi in memory, without a database. The helper builds items that the
// list takes over on Add, and the tests cover a new item's defaults, a product shared with its
// owner, and the search by product, grade and item id.
std::unique_ptr<TPedidoi> item(const char* Codprod, const char* Codgrade, int IdItem, double Quantidade)
{
    auto i = std::make_unique<TPedidoi>();
    i->GetProduto()->SetCodprod(QString::fromLatin1(Codprod));
    i->SetCodgrade(QString::fromLatin1(Codgrade));
    i->SetId_Item(IdItem);
    i->SetQuantidade(Quantidade);
    return i;
}

}  // namespace

TEST(Pedidoi, NovoItemTemCanceladoNEObjetosVazios)
{
    const TPedidoi i;
    EXPECT_EQ(i.GetCancelado(), QStringLiteral("N"));
    EXPECT_EQ(i.GetQuantidade(), 0);
    EXPECT_FALSE(i.GetImportadoComReserva() || i.GetTributacaoAtualizada() || i.GetAlterado());
    ASSERT_TRUE(i.GetProduto() && i.GetProdutoAgrupado() && i.GetFilialPedidoAnt());
    EXPECT_TRUE(i.GetCodprod().isEmpty());
}

TEST(Pedidoi, ProdutoEmprestadoSobreviveAoItem)
{
    // The item shares ownership, so leaving the inner block must not destroy the product.
    auto produto = std::make_shared<TProduto>();
    produto->SetCodprod(QStringLiteral("000123"));
    {
        TPedidoi i;
        i.SetProduto(produto);
        EXPECT_EQ(i.GetCodprod(), QStringLiteral("000123"));
    }
    EXPECT_EQ(produto->GetCodprod(), QStringLiteral("000123"));  // the lender still holds it
}

TEST(Pedidoi, ListaAchaOUltimoItemDoProduto)
{
    TColPedidoi lista;
    // Index 0 of an empty list gives null, while an index past the end of a filled list throws.
    EXPECT_EQ(lista.GetItem(0), nullptr);
    lista.Add(item("000001", "0101", 10, 1));
    lista.Add(item("000001", "0102", 11, 2));
    lista.Add(item("000002", "0101", 12, 3));
    // Same product, grade and id as the second item; only quantity 4 tells them apart.
    lista.Add(item("000001", "0102", 11, 4));
    EXPECT_THROW(lista.GetItem(4), std::exception);

    // Grade "0000" and id 0 match anything, and the last match wins: product 000001 alone gives
    // quantity 4, with grade 0101 or id 10 it gives 1.
    EXPECT_EQ(lista.RetornaItemProduto(QStringLiteral("000001"), QStringLiteral("0000"), 0)->GetQuantidade(), 4);
    EXPECT_EQ(lista.RetornaItemProduto(QStringLiteral("000001"), QStringLiteral("0101"), 0)->GetQuantidade(), 1);
    EXPECT_EQ(lista.RetornaItemProduto(QStringLiteral("000001"), QStringLiteral("0000"), 10)->GetQuantidade(), 1);
    EXPECT_EQ(lista.RetornaItemProduto(QStringLiteral("000001"), QStringLiteral("0102"), 11)->GetQuantidade(), 4);
    EXPECT_EQ(lista.RetornaItemProduto(QStringLiteral("000003"), QStringLiteral("0000"), 0), nullptr);
}

}  // namespace teste_model_pedidos_itens_pedidoi_test
