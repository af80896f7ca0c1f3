/*
 * Checks that a CODTRIBUT/CFOP pair can be stored and found again, and what a refused insert
 * reports. Two cases drive TCst_cfopDao on the fixture's connection. The last one reaches the same
 * operations through the registered IVinculosCSTCFOP, where the connection is passed with each
 * call.
 */
#include "refdata/fiscal/cst_cfop_dao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/negocio/vinculos_cst_cfop.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_refdata_fiscal_cst_cfop_dao_test {

namespace {

class Cst_cfopDao : public TesteComBanco {
protected:
    void SetUp() override { conexao = banco.novaConexao(); }
    std::unique_ptr<TSQLConnection> conexao;
};

TEST_F(Cst_cfopDao, InsereEBuscaOVinculo)
{
    TCst_cfopDao dao(conexao.get());
    EXPECT_EQ(dao.Busca(QStringLiteral("060"), QStringLiteral("5405")), nullptr);
    TCst_cfop linha;
    linha.SetCodtribut(QStringLiteral("060"));
    linha.SetCfop(QStringLiteral("5405"));
    EXPECT_TRUE(dao.Insere(linha));
    const auto achado = dao.Busca(QStringLiteral("060"), QStringLiteral("5405"));
    ASSERT_NE(achado, nullptr);
    EXPECT_EQ(achado->GetCodtribut(), QStringLiteral("060"));
    EXPECT_EQ(achado->GetCfop(), QStringLiteral("5405"));
    // The CST is stored but with another CFOP, so a lookup matching only one half of the pair
    // would fail here.
    EXPECT_EQ(dao.Busca(QStringLiteral("060"), QStringLiteral("5102")), nullptr);
}

TEST_F(Cst_cfopDao, FalhaNaInclusaoDizOMotivo)
{
    TCst_cfopDao dao(conexao.get());
    TCst_cfop linha;
    linha.SetCodtribut(QStringLiteral("000"));
    linha.SetCfop(QStringLiteral("5102"));
    dao.Insere(linha);
    const QString erro = falha([&] { dao.Insere(linha); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TCst_cfopDao.\rMotivo: ")))
        << erro.toStdString();
    // The fixed prefix is 68 characters long, so at least three characters of actual reason must
    // follow it.
    EXPECT_GT(erro.size(), 70);
}

TEST_F(Cst_cfopDao, RegistradoComoOsVinculosDasRotinas)
{
    RegistrarVinculosCSTCFOP();
    IVinculosCSTCFOP& vinculos = vinculosCSTCFOP::atual();
    EXPECT_FALSE(vinculos.Existe(conexao.get(), QStringLiteral("000"), QStringLiteral("5102")));
    EXPECT_TRUE(vinculos.Insere(conexao.get(), QStringLiteral("000"), QStringLiteral("5102")));
    EXPECT_TRUE(vinculos.Existe(conexao.get(), QStringLiteral("000"), QStringLiteral("5102")));
    // The registration is global, so it is reset to keep it from outliving this test; failed
    // EXPECTs above do not stop the test and still reach this line.
    Registro<IVinculosCSTCFOP>::registrar(nullptr);
}

}  // namespace

}  // namespace teste_refdata_fiscal_cst_cfop_dao_test
