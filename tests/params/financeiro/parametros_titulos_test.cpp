/*
 * Tests LerParametrosTitulos, which fills one TParametrosTitulos with switches drawn from five
 * parameter tables, against the full read of each table. SetUp writes known values through the
 * test database, and each test then builds a TParametrosBO on the fixture's connection and reads
 * through it. The cases cover agreement with the full reads, tables that have no row, and a table
 * that lacks a column.
 */
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "params/faturamento/parafat.h"
#include "params/financeiro/parametros_titulos.h"
#include "params/financeiro/parapag.h"
#include "params/financeiro/pararec.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_params_financeiro_parametros_titulos_test {

namespace {

class ParametrosTitulos : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = banco.novaConexao();
        // The codes differ from one another ('007', 'CC', '101', '202'), so a value taken from the
        // wrong table or column shows up as a mismatch.
        for (const char* sql :
             {"UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = 'S', USARLOG = 'N', DADOSOFTALMOLOGICOSCLI = 'S', "
              "GRAVARRECEITAS = 'N', HABILITACAMPOSINTEGCONDPAG = 'S', LIQUIDARDOCAVISTAPAGAR = 'S'",
              "UPDATE PARATLM SET IMPVENCTONFSEMCR = 'S'", "UPDATE PARAFAT SET CARTCARTAO = '007', TPDOCPDVCART = 'CC'",
              "UPDATE PARAREC SET OPENTDOCREC = '101'", "UPDATE PARAPAG SET OPENTDOCPAGAR = '202'"})
            banco.executar(QString::fromLatin1(sql));
    }

    std::unique_ptr<TSQLConnection> conexao;
};

// The one statement answers what each table's full read holds.
TEST_F(ParametrosTitulos, LeOQueALeituraDeCadaTabelaLe)
{
    const auto parametros = TParametrosBO::NovaInstancia(conexao.get());
    const TParametrosTitulos p = LerParametrosTitulos(*parametros);
    const auto paracad = parametros->BuscaParacad();
    const auto paratlm = parametros->BuscaParatlm();
    const auto parafat = parametros->BuscaParafat();
    const auto pararec = parametros->BuscaPararec();
    const auto parapag = parametros->BuscaParapag();
    // Fatal on purpose: the comparisons below dereference all five pointers.
    ASSERT_TRUE(paracad && paratlm && parafat && pararec && parapag);
    EXPECT_EQ(p.Liquidardocavistarec, paracad->GetLiquidardocavistarec());
    EXPECT_EQ(p.Usarlog, paracad->GetUsarlog());
    EXPECT_EQ(p.Dadosoftalmologicoscli, paracad->GetDadosoftalmologicoscli());
    EXPECT_EQ(p.Gravarreceitas, paracad->GetGravarreceitas());
    EXPECT_EQ(p.Habilitacamposintegcondpag, paracad->GetHabilitacamposintegcondpag());
    EXPECT_EQ(p.Liquidardocavistapagar, paracad->GetLiquidardocavistapagar());
    EXPECT_EQ(p.Impvenctonfsemcr, paratlm->GetImpvenctonfsemcr());
    EXPECT_EQ(p.Cartcartao, parafat->GetCartcartao());
    EXPECT_EQ(p.Tpdocpdvcart, parafat->GetTpdocpdvcart());
    EXPECT_EQ(p.Opentdocrec, pararec->GetOpentdocrec());
    EXPECT_EQ(p.Opentdocpagar, parapag->GetOpentdocpagar());
    // Comparing two reads would also pass if both came back empty, so these literals tie a sample
    // to what SetUp wrote.
    EXPECT_EQ(p.Liquidardocavistarec, QStringLiteral("S"));
    EXPECT_EQ(p.Usarlog, QStringLiteral("N"));
    EXPECT_EQ(p.Cartcartao, QStringLiteral("007"));
    EXPECT_EQ(p.Opentdocpagar, QStringLiteral("202"));
}

// A table without a row leaves only its own switches empty.
TEST_F(ParametrosTitulos, TabelaSemLinhaDeixaSoOsSeusVazios)
{
    banco.executar(QStringLiteral("DELETE FROM PARAREC"));
    banco.executar(QStringLiteral("DELETE FROM PARAFAT"));
    const TParametrosTitulos p = LerParametrosTitulos(*TParametrosBO::NovaInstancia(conexao.get()));
    EXPECT_TRUE(p.Opentdocrec.isEmpty());
    EXPECT_TRUE(p.Cartcartao.isEmpty());
    EXPECT_TRUE(p.Tpdocpdvcart.isEmpty());
    // PARACAD, PARATLM and PARAPAG still have their rows, so their values must survive the two
    // missing ones.
    EXPECT_EQ(p.Liquidardocavistarec, QStringLiteral("S"));
    EXPECT_EQ(p.Impvenctonfsemcr, QStringLiteral("S"));
    EXPECT_EQ(p.Opentdocpagar, QStringLiteral("202"));
}

// A column the table lacks fails as the facade's read of that table fails.
TEST_F(ParametrosTitulos, FalhaContadaComoALeituraDaTabela)
{
    // The column is dropped while the fixture holds no connection, and the connection used for the
    // read is opened afterwards, so it meets the table already without OPENTDOCPAGAR.
    conexao.reset();
    banco.executar(QStringLiteral("ALTER TABLE PARAPAG DROP OPENTDOCPAGAR"));
    conexao = banco.novaConexao();
    try {
        LerParametrosTitulos(*TParametrosBO::NovaInstancia(conexao.get()));
        FAIL() << "a leitura não falhou";
    } catch (const std::exception& e) {
        // Only the prefix is compared; whatever follows the \r is left open and is printed if the
        // check fails.
        EXPECT_TRUE(MensagemDe(e).startsWith(QStringLiteral("Falha ao buscar parapag.\r"))) << qPrintable(MensagemDe(e));
    }
}

}  // namespace

}  // namespace teste_params_financeiro_parametros_titulos_test
