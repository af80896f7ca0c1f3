/*
 * Runs the branch business object against a test database and checks its lookup by code, its full
 * listing and its error texts. The tests reach the object through getInstancia, which hands out
 * the same pointer on repeated calls, and change FILIAIS through banco before asking. A lookup or
 * listing that finds no row gives a null pointer, while a failed query surfaces as an error text
 * with a fixed prefix.
 */
#include "access/sessao/filial_bo.h"

#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_access_sessao_filial_bo_test {

namespace {

class FilialBO : public TesteComBanco {};

TEST_F(FilialBO, BuscaFilialOuNada)
{
    banco.executar(QStringLiteral("UPDATE FILIAIS SET NOMEEMPRESA = 'LOJA CENTRO' WHERE CODEMPRESA = '01'"));
    TFilialBO* bo = TFilialBO::getInstancia();
    EXPECT_EQ(TFilialBO::getInstancia(), bo);
    const auto filial = bo->BuscaFilial(QStringLiteral("01"));
    ASSERT_NE(filial, nullptr);
    EXPECT_EQ(filial->GetNomeempresa(), QStringLiteral("LOJA CENTRO"));
    EXPECT_EQ(bo->BuscaFilial(QStringLiteral("77")), nullptr);
}

TEST_F(FilialBO, ListaTodasPorCodigoOuNadaComTabelaVazia)
{
    banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('05', 'A')"));
    banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'B')"));
    auto lista = TFilialBO::getInstancia()->ListaFiliais();
    ASSERT_NE(lista, nullptr);
    // The database already holds branch 01, so two inserts make three. 05 goes in before 02 to
    // show that the order follows the code, not insertion.
    ASSERT_EQ(lista->Count(), 3);
    EXPECT_EQ(lista->GetItem(0)->GetCodempresa(), QStringLiteral("01"));
    EXPECT_EQ(lista->GetItem(1)->GetCodempresa(), QStringLiteral("02"));
    EXPECT_EQ(lista->GetItem(2)->GetCodempresa(), QStringLiteral("05"));
    banco.executar(QStringLiteral("DELETE FROM FILIAIS"));
    EXPECT_EQ(TFilialBO::getInstancia()->ListaFiliais(), nullptr);
}

TEST_F(FilialBO, FalhasVoltamComOPrefixo)
{
    banco.executar(QStringLiteral("ALTER TABLE FILIAIS DROP CADESPINSS_CEI"));
    EXPECT_TRUE(falha([] { TFilialBO::getInstancia()->BuscaFilial(QStringLiteral("01")); })
                    .startsWith(QStringLiteral("Falha ao buscar dados da Filial \"01\".\r")));
    EXPECT_TRUE(falha([] { TFilialBO::getInstancia()->ListaFiliais(); })
                    .startsWith(QStringLiteral("Falha ao buscar lista de filiais.\r")));
}

}  // namespace

}  // namespace teste_access_sessao_filial_bo_test
