// The shared sale of the tax engine's tests carries what the engine reads:
// the customer's states and city, the branch's state, the operation type
// and each product's detail row and classification.
#include "model/impostos/codigos/classificacao/clasfisc.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/estados.h"
#include "support/venda_impostos_teste.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_motor_venda_impostos_fixture_test {

using vendaImpostos::ProdutoImpostos;

TEST_F(TesteVendaImpostos, VendaInterestadualProntaParaOCalculo)
{
    cenario.ufCliente = QStringLiteral("RJ");
    cenario.aliqIcmsCliente = 20;
    cenario.operacao = {{QStringLiteral("GERAICMSDESONERADO"), QStringLiteral("1")}};
    ProdutoImpostos mercadoria;
    mercadoria.ncm = QStringLiteral("84713012");
    // The text value carries its own quotes inside the string, while the numeric
    // GERAICMSDESONERADO above goes bare. It is read back below as a plain S, without them.
    mercadoria.detalhe = {{QStringLiteral("REDUZBCICMSFRETE"), QStringLiteral("'S'")}};
    ProdutoImpostos servico;
    servico.codigo = QStringLiteral("000002");
    servico.tipo = QStringLiteral("S");
    // Only the service gets a price here. The total of 150 checked at the end therefore needs the
    // goods item to bring 100 from the defaults of ProdutoImpostos.
    servico.preco = 50;
    auto v = venda({mercadoria, servico});

    TPedidoc& cab = *v->vCabecalho;
    // The asserts stop the test before a missing part would be dereferenced by the checks that
    // follow.
    ASSERT_TRUE(cab.GetCliente() && cab.GetCliente()->EstadoCliente && cab.GetCliente()->EstadoEntrega &&
                cab.GetCliente()->CidadeCliente);
    EXPECT_EQ(cab.GetCliente()->EstadoCliente->GetEstado(), QStringLiteral("RJ"));
    EXPECT_EQ(cab.GetCliente()->EstadoCliente->GetAliqicm(), 20);
    ASSERT_TRUE(cab.GetFilial() && cab.GetFilial()->GetUF());
    // SP is not set in this test, so it has to come from the fixture's own defaults and differ
    // from the customer's RJ for the sale to be interstate.
    EXPECT_EQ(cab.GetFilial()->GetUF()->GetEstado(), QStringLiteral("SP"));
    ASSERT_TRUE(cab.GetCdoperc());
    EXPECT_EQ(cab.GetCdoperc()->GetGeraicmsdesonerado(), 1);
    ASSERT_EQ(v->vItens->Count(), 2);
    TProduto* p = v->vItens->GetItem(0)->GetProduto().get();
    ASSERT_TRUE(p && p->GetProdutodetalhe());
    EXPECT_EQ(p->GetProdutodetalhe()->GetReduzbcicmsfrete(), QStringLiteral("S"));
    // The expected code equals the first four digits of the NCM given above: 84713012 gives 8471.
    EXPECT_EQ(p->GetCodclasfis(), QStringLiteral("8471"));
    // Items keep the order in which the products were passed to venda, so index 1 is the service.
    EXPECT_EQ(v->vItens->GetItem(1)->GetProduto()->GetTipoprod(), QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(v->vItens->RetornaTotal(), 150);
}

}  // namespace teste_model_impostos_motor_venda_impostos_fixture_test
