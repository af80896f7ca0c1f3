// Rules and writes of the product register's dialogs without their
// windows: the stock limits per branch, the grade checks and the barcodes
// of a product's units.
#include "core/conexao/conexao.h"

#include "core/funcoes/excecao.h"
#include "model/produto/cadastro/complementos/estoque_por_filial_bo.h"
#include "model/produto/grades/grades_produto_bo.h"
#include "model/produto/cadastro/relacao_produto_unidade_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_produto_cadastro_produto_cadastros_bo_test {

namespace {

// Product 000001 with grades 0001 and 0002 in branch 02 and grade 0001 in
// branch 01, stock 7 on 0001 only.
class CadastrosProdutoBO : public TesteComBanco {
protected:
    // Branch 02 has one COMPPROD row per grade and branch 01 only one, so a write by branch can be
    // told from a write by row.
    void SetUp() override
    {
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'CAMISA')");
        for (const char* c : {"'02', '0001', 7", "'02', '0002', 0", "'01', '0001', 7"})
            banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) "
                                          "VALUES ('000001', %1)")
                               .arg(QLatin1String(c)));
    }
    TSQLConnection* cn() { return TConexao::getInstancia()->GetConexao(); }
    // Onde is pasted after WHERE as it stands, so it must be a complete SQL condition.
    int linhas(const QString& Onde)
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM COMPPROD WHERE ") + Onde).toInt();
    }

    ConexaoDosParametros parametros;
};

}  // namespace

TEST_F(CadastrosProdutoBO, LimitesPorFilialLidosEGravadosEmCadaGrade)
{
    QList<TLimitesEstoqueFilial> limites;
    ASSERT_TRUE(TEstoquePorFilialBO(cn()).Limites("000001", limites));
    ASSERT_EQ(limites.size(), 2);
    EXPECT_EQ(limites[0].Filial, "01") << "by branch";
    // A product without rows makes Limites return false.
    EXPECT_FALSE(TEstoquePorFilialBO(cn()).Limites("000009", limites));

    // The values are positional. For branch 02 they put 20 in ESTMAXIMO, 4 in ESTMINIMO and 60 in
    // DIASESTMAXIMO, with Coeficiente last.
    limites = {{"01", 10, 2, 30, 5, 12.5}, {"02", 20, 4, 60, 10, 0}};
    TEstoquePorFilialBO(cn()).Grava("000001", limites);
    // One entry for branch 02 updates both of its grade rows, hence 2.
    EXPECT_EQ(linhas("CODEMPRESA = '02' AND ESTMAXIMO = 20 AND ESTMINIMO = 4 AND DIASESTMAXIMO = 60"), 2);
    EXPECT_EQ(linhas("CODEMPRESA = '01' AND COEFICIENTESEGURANCA = 12.5"), 1);

    // The result is the index of the first entry out of range, or -1 when 12.5 and 0 both pass.
    // Once entry 0 holds -1, the answer is 0 although entry 1 is still invalid.
    EXPECT_EQ(TEstoquePorFilialBO::CoeficienteInvalido(limites), -1);
    limites[1].Coeficiente = 100.5;
    EXPECT_EQ(TEstoquePorFilialBO::CoeficienteInvalido(limites), 1);
    limites[0].Coeficiente = -1;
    EXPECT_EQ(TEstoquePorFilialBO::CoeficienteInvalido(limites), 0);
}

TEST_F(CadastrosProdutoBO, GradeEspecialGuardaOEstoqueNaPadraoEGradeComEstoqueNaoSeDesativa)
{
    // With 2 as the first argument the movement goes to grade 0000, while 1 keeps the grade given.
    EXPECT_EQ(grades::TGradesProdutoBO::CodigoMovimento(2, "0007"), "0000");
    EXPECT_EQ(grades::TGradesProdutoBO::CodigoMovimento(1, "0007"), "0007");
    grades::TGradesProdutoBO bo(cn());
    EXPECT_FALSE(bo.PodeDesativar("1", "0001")) << "stock 7, the code completed with zeros";
    EXPECT_TRUE(bo.PodeDesativar("000001", "0002"));
    EXPECT_TRUE(bo.PodeDesativar("000001", "0009")) << "no row";
}

TEST_F(CadastrosProdutoBO, CodigoDeBarrasDasUnidades)
{
    // The base is trimmed and zero-filled to eight digits; longer input keeps its last eight, and
    // a letter throws.
    EXPECT_EQ(TRelacaoProdutoUnidadeBO::BaseCodigoBarra(" 123 "), "00000123");
    EXPECT_EQ(TRelacaoProdutoUnidadeBO::BaseCodigoBarra("1234567890"), "34567890");
    EXPECT_THROW(TRelacaoProdutoUnidadeBO::BaseCodigoBarra("12A"), Exception);

    TRelacaoProdutoUnidadeBO bo(cn());
    // 70 01 00000123 and its check digit 6 is held by the caller: the next.
    EXPECT_EQ(bo.CodigoBarraLivre("00000123", "01", [](const QString& c) { return c == "7001000001236"; }),
              "7002000001233");
    // When the caller holds every candidate the search ends with an empty string, which callers
    // must check for.
    EXPECT_EQ(bo.CodigoBarraLivre("00000123", "01", [](const QString&) { return true; }), "");
}

}  // namespace teste_model_produto_cadastro_produto_cadastros_bo_test
