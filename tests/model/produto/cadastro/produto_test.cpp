// The product entity: its stock kind and what a new product holds.
#include "model/impostos/codigos/classificacao/clasfisc.h"
#include "model/produto/cadastro/produto.h"

#include <gtest/gtest.h>

namespace teste_model_produto_cadastro_produto_test {

TEST(Produto, TipoDeEstoqueEValoresIniciais)
{
    // The rows pin down precedence. A series of "S" wins over lot and grade (S, S, 2 gives
    // EstoqueSerie), a lot of "S" wins over grade 3, and only then does the grade decide.
    // Lowercase "s" does not count as a series, so that row falls to the lot. Grades 0 and 4 end
    // in EstoqueSimples.
    struct Caso {
        const char* serie;
        const char* lote;
        int grade;
        uint8_t tipo;
    } casos[] = {
        {"S", "S", 2, TProduto::EstoqueSerie}, {"s", "S", 0, TProduto::EstoqueLote},
        {"", "S", 3, TProduto::EstoqueLote},   {"N", "N", 1, TProduto::EstoqueGradeComum},
        {"", "", 2, TProduto::EstoqueGradeEspecial}, {"", "", 3, TProduto::EstoqueGradeComposta},
        {"", "", 4, TProduto::EstoqueSimples}, {"", "", 0, TProduto::EstoqueSimples},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TProduto::CalcularTipoEstoque(QString::fromLatin1(c.serie), QString::fromLatin1(c.lote), c.grade), c.tipo)
            << c.serie << c.lote << c.grade;

    TProduto p;
    EXPECT_EQ(p.GetTipoEstoque(), TProduto::EstoqueSimples);
    EXPECT_EQ(p.GetEscalaRelevante(), 1);
    EXPECT_EQ(p.GetEnviarGTIN(), 1);
    EXPECT_EQ(p.GetImportarParaLandix(), 0);
    EXPECT_TRUE(p.GetPrecofilial() && p.GetProdutodetalhe() && p.GetClasfisc());
    EXPECT_FALSE(p.GetProdunid() || p.GetProdunids() || p.GetDescontoAtacado() || p.GetPrecosEspeciais());
    EXPECT_TRUE(TProduto::CodprodDe(nullptr).isEmpty());
    // There is no expectation here: the line passes if the setter takes null and p is then
    // destroyed normally at the end of the test.
    p.SetClasfisc(nullptr);  // a product without classification goes like any other
}

}  // namespace teste_model_produto_cadastro_produto_test
