// The product families register without its window: codes, checks and
// writes each kept whole or not at all.
#include "core/conexao/conexao.h"

#include "core/funcoes/excecao.h"
#include "model/produto/tabelas/cadastro_familias_bo.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_produto_tabelas_cadastro_familias_bo_test {

namespace {

class CadastroFamiliasBO : public TesteComBanco {
protected:
    // A new object on the shared connection for each call, so the tests see what was stored and
    // not what an earlier object remembered.
    TCadastroFamiliasBO bo() { return TCadastroFamiliasBO(TConexao::getInstancia()->GetConexao()); }
    static TFamilia familia(const char* Codigo, const char* Descricao)
    {
        TFamilia f;
        f.SetCodigo(QLatin1String(Codigo));
        f.SetDescricao(QLatin1String(Descricao));
        f.SetCoeficienteseguranca(12.5);
        return f;
    }
};

}  // namespace

TEST_F(CadastroFamiliasBO, CoeficienteDeZeroACem)
{
    // Both ends are valid: 0 and 100 pass, while a hundredth beyond either is refused.
    for (double v : {0.0, 12.5, 100.0})
        EXPECT_TRUE(TCadastroFamiliasBO::CoeficienteValido(v)) << v;
    for (double v : {-0.01, 100.01})
        EXPECT_FALSE(TCadastroFamiliasBO::CoeficienteValido(v)) << v;
}

TEST_F(CadastroFamiliasBO, CodigoPropostoNavegacaoEGravacao)
{
    // The proposal is the highest code plus one in two digits. With 01 and 03 stored it is 04: the
    // gap at 02 is not filled, and navigation steps over it.
    EXPECT_EQ(bo().ProximoCodigo(), "01");
    bo().Grava(familia("01", "ANALGESICOS"), true);
    bo().Grava(familia("03", "VITAMINAS"), true);
    EXPECT_EQ(bo().ProximoCodigo(), "04");
    EXPECT_EQ(bo().Quantidade(), 2);
    EXPECT_EQ(bo().Proxima("01")->GetCodigo().trimmed(), "03");
    EXPECT_EQ(bo().Anterior("01"), nullptr);

    auto alterada = familia("03", "VITAMINAS C");
    bo().Grava(alterada, false);
    EXPECT_EQ(bo().Retorna("03")->GetDescricao().trimmed(), "VITAMINAS C");
    // Inserting a taken code must throw. Just the start of the message is compared, as the rest
    // may vary with the cause, and the shared connection must be left without an open transaction.
    try {
        bo().Grava(familia("01", "REPETIDA"), true);
        ADD_FAILURE() << "the code is taken";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("Ocorreu um erro durante a inclusão:\r"));
    }
    EXPECT_FALSE(TConexao::getInstancia()->GetConexao()->InTransaction());
}

TEST_F(CadastroFamiliasBO, FamiliaEmUsoPelosProdutos)
{
    bo().Grava(familia("01", "ANALGESICOS"), true);
    bo().Grava(familia("02", "VITAMINAS"), true);
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODFAMILIA) VALUES ('000001', 'DIPIRONA', '01')");
    // A single product with the family's code is enough to count as use; 02 has none and can be
    // deleted, leaving one family.
    EXPECT_TRUE(bo().TemProdutos("01"));
    EXPECT_FALSE(bo().TemProdutos("02"));
    bo().Exclui("02");
    EXPECT_FALSE(bo().Existe("02"));
    EXPECT_EQ(bo().Lista().size(), 1u);
}

}  // namespace teste_model_produto_tabelas_cadastro_familias_bo_test
