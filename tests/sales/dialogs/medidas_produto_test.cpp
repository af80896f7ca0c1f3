#include "sales/dialogs/medidas_produto.h"

#include <gtest/gtest.h>

namespace teste_sales_dialogs_medidas_produto_test {

using namespace Qt::Literals::StringLiterals;
using Campo = TMedidasProduto::Campo;

namespace {

// "M2" asks no thickness, which counts as 1; any other unit multiplies it.
TEST(MedidasProduto, QuantidadePelaUnidade)
{
    const struct {
        QString unidade;
        TMedidasProduto::TValores valores;
        double quantidade;
        QString texto;
    } casos[] = {
        {u"M2"_s, {2, 1.5, 0.8, 0}, 2.4, u"Quantidade: 2,400 M2"_s},
        {u"M3"_s, {2, 1.5, 0.8, 0.1}, 0.24, u"Quantidade: 0,240 M3"_s},
        {u"UN"_s, {1000, 1000, 1, 2}, 2000000, u"Quantidade: 2.000.000,000 UN"_s},
    };
    for (auto c : casos) {
        const TMedidasProduto medidas(c.unidade);
        EXPECT_EQ(medidas.EspessuraVisivel(), c.unidade != u"M2"_s);
        EXPECT_EQ(medidas.TextoQuantidade(c.valores), c.texto);
        ASSERT_EQ(medidas.VerificarTodos(c.valores).has_value(), c.quantidade > TMedidasProduto::kQuantidadeMaxima);
        if (c.quantidade <= TMedidasProduto::kQuantidadeMaxima) {
            // What the caller multiplies: all four, the hidden one set to 1.
            const auto& v = c.valores;
            EXPECT_NEAR(v.NumPecas * v.Comprimento * v.Largura * v.Espessura, c.quantidade, 1e-9) << c.unidade.toStdString();
        }
    }
}

TEST(MedidasProduto, RecusasDosCampos)
{
    const TMedidasProduto m3(u"M3"_s);
    TMedidasProduto::TValores v{0, 1, 1, -1};
    auto r = m3.Verificar(Campo::NumPecas, v);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, u"Informe o número de peças do produto."_s);
    EXPECT_FALSE(r->Alerta);
    EXPECT_FALSE(r->Limpa);
    r = m3.Verificar(Campo::Espessura, v);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, u"O valor da espessura não pode ser negativo."_s);
    EXPECT_TRUE(r->Alerta);
    EXPECT_TRUE(r->Limpa);

    // 1000 x 1000 x 1000 x 0.001 passes the limit: the first field checked
    // by OK is the one refused and emptied.
    v = {1000, 1000, 1000, 0.001};
    const auto todos = m3.VerificarTodos(v);
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->first, Campo::NumPecas);
    EXPECT_EQ(todos->second.Mensagem, u"A quantidade ultrapassou o valor máximo de 999.999,999."_s);
    EXPECT_TRUE(todos->second.Limpa);
    // The width's own wording.
    EXPECT_EQ(m3.Verificar(Campo::Largura, v)->Mensagem, u"A quantidade ultrapassou o valor máximo de999.999,999."_s);
    // Exactly at the limit passes.
    v = {999999.999, 1, 1, 1};
    EXPECT_FALSE(m3.VerificarTodos(v));
}

}  // namespace

}  // namespace teste_sales_dialogs_medidas_produto_test
