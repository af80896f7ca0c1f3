// The tax code registers: fiscal classifications, ICMS CSTs, Simples
// Nacional codes (seeded by the new database), the products' CSOSN rows and
// the market segments.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/impostos/codigos/classificacao/cadsegm_dao.h"
#include "model/impostos/codigos/classificacao/clasfisc_dao.h"
#include "model/impostos/codigos/situacoes/csosn_dao.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto_dao.h"
#include "model/impostos/codigos/situacoes/cst_dao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_codigos_registros_fiscais_test {

namespace {

class RegistrosFiscais : public TesteComBanco {
protected:
    void SetUp() override { cn = banco.novaConexao(); }
    // Drops the shared connection, which the product's CSOSN test writes through, so that the next
    // test does not inherit it.
    void TearDown() override { TConexao::destruirInstancia(); }

    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

// Inserts nothing before reading: the rows must come from the creation of the database.
TEST_F(RegistrosFiscais, ONovoBancoTrazOsTrintaCsosn)
{
    TCsosnDao dao(cn.get());
    auto lista = dao.RetornarLista();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Count(), 30);
    for (const char* codigo : {"0101", "0900", "1203", "2900"})
        EXPECT_TRUE(lista->Localizar(QLatin1String(codigo))) << codigo;
    EXPECT_EQ(lista->Localizar(QStringLiteral("0500"))->GetDescricao(),
              QStringLiteral("ICMS COBRADO ANTERIORMENTE POR ST (SUBSTITUIDO) OU POR ANTECIPACAO"));
    // The search compares the whole four-digit code. "101" is not completed to "0101", which does
    // exist.
    EXPECT_FALSE(lista->Localizar(QStringLiteral("101")));
    EXPECT_FALSE(lista->Localizar(QStringLiteral("0104")));

    EXPECT_EQ(dao.RetornarCsosn(QStringLiteral("2202"))->GetDescricao(),
              QStringLiteral("TRIBUTADA PELO SIMPLES NACIONAL SEM PERMISSAO DE CREDITO E COBRANCA ICMS POR ST"));
    EXPECT_FALSE(dao.RetornarCsosn(QStringLiteral("0999")));
    // Callers pad a typed code before they ask.
    TCSOSNDao mesmaClasse(cn.get());
    EXPECT_TRUE(mesmaClasse.FExisteCsosn(QStringLiteral("0101")));
    EXPECT_FALSE(mesmaClasse.FExisteCsosn(QStringLiteral("101")));

    // Left for the end, since the checks above need the seeded rows. An empty table gives a null
    // list.
    banco.executar("DELETE FROM CSOSN");
    EXPECT_FALSE(dao.RetornarLista());
}

// Fills the list by hand, without the DAO, so only the comparison made by Localizar is at stake.
TEST_F(RegistrosFiscais, LocalizarDistingueMaiusculas)
{
    TColCsosn lista;
    auto* linha = new TCsosn;
    linha->SetCodcsosn(QStringLiteral("0a01"));
    lista.Add(linha);
    // The search returns the very object that was added, not a copy.
    EXPECT_EQ(lista.Localizar(QStringLiteral("0a01")), linha);
    EXPECT_FALSE(lista.Localizar(QStringLiteral("0A01")));
}

TEST_F(RegistrosFiscais, ClassificacaoFiscal)
{
    // The three rows go in with neither their codes nor their NCMs in order. By NCM they come out
    // as 0007, 0002, 0001, while ordering by code would put 0001 first.
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODNBM, ALIQIPI, CODIGONCM, CODNATRECEITA, IDNATRECEITA) "
                   "VALUES ('0002', 'PARAFUSOS', 5, '73181500', '101', 9)");
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0001', '99999999')");
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0007', '01012100')");
    TClasfiscDao dao(cn.get());

    auto lista = dao.RetornarLista();
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 3);
    EXPECT_EQ(lista->GetItem(0)->GetCodclasfis(), QStringLiteral("0007"));  // by NCM
    EXPECT_EQ(lista->GetItem(1)->GetAliqipi(), 5);
    EXPECT_EQ(lista->GetItem(1)->GetIdNatReceita(), 9);

    EXPECT_EQ(dao.RetornarCodigoPorNCM(QStringLiteral("73181500")), QStringLiteral("0002"));
    // An unknown NCM gives an empty code, not an error.
    EXPECT_EQ(dao.RetornarCodigoPorNCM(QStringLiteral("12345678")), QString());
    // The code is completed with zeros before the search, so "7" finds "0007".
    EXPECT_TRUE(dao.ExisteCodigo(QStringLiteral("7")));
    EXPECT_FALSE(dao.ExisteCodigo(QStringLiteral("8")));

    // The generator's 7 is taken: 8 comes next.
    banco.executar("ALTER SEQUENCE GEN_COD_CLASFISC RESTART WITH 6");
    EXPECT_EQ(dao.GerarCodigo(), QStringLiteral("0008"));
    // 0008 was never inserted, yet it is not offered again: each call uses up a number of the
    // sequence, and a code given up leaves a gap.
    EXPECT_EQ(dao.GerarCodigo(), QStringLiteral("0009"));

    TClasfisc nova;
    // The third call, hence the "0010" looked up below.
    nova.SetCodclasfis(dao.GerarCodigo());
    nova.SetCodnbm(QStringLiteral("84713012"));
    nova.SetCodigoncm(QStringLiteral("84713012"));
    nova.SetPisconfretido(QStringLiteral("1"));
    EXPECT_TRUE(dao.Inserir(nova));
    EXPECT_EQ(dao.RetornarClasfisc(QStringLiteral("0010"))->GetCodigoncm(), QStringLiteral("84713012"));
    // The same object again, so its code is already taken. Only the start of the message is
    // compared, because what follows the reason is the database's own text.
    EXPECT_TRUE(falha([&] { dao.Inserir(nova); })
                    .startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TClasfiscDao.\rMotivo: ")));
}

// A new database carries the ICMS situation codes, each origin digit with
// each situation code, so that the first invoice's items find their CST.
TEST_F(RegistrosFiscais, BancoNovoTrazOsCstsDoIcms)
{
    // Nine origin digits, 0 to 8, times the eleven situation codes listed below for origin 0 make
    // 99.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CST").toInt(), 99);
    EXPECT_EQ(banco.valor("SELECT LIST(CODTRIBUT, ' ') FROM (SELECT CODTRIBUT FROM CST WHERE CODTRIBUT STARTING "
                          "WITH '0' ORDER BY CODTRIBUT)")
                  .toString(),
              QStringLiteral("000 010 020 030 040 041 050 051 060 070 090"));
    TCstDaoImpl csts(cn.get());
    for (const char* codigo : {"000", "041", "590", "860"}) {
        const auto cst = csts.RetornarCst(QLatin1String(codigo));
        ASSERT_TRUE(cst) << codigo;
        EXPECT_EQ(cst->GetNaogeracreditoicms(), QStringLiteral("N")) << codigo;
    }
    // 9 is not one of the origin digits, although "00" is a valid situation code.
    EXPECT_FALSE(csts.RetornarCst(QStringLiteral("900")));
}

TEST_F(RegistrosFiscais, CstESegmentos)
{
    // 040 is already seeded, so this changes that row. It touches only the columns it names, which
    // is why the credit flag is still "N" below.
    banco.executar("UPDATE OR INSERT INTO CST (CODTRIBUT, ISENTOOUTRAS, TIPOICMSDAPI) VALUES ('040', 'I', '02')");
    TCstDaoImpl csts(cn.get());
    auto cst = csts.RetornarCst(QStringLiteral("040"));
    ASSERT_TRUE(cst);
    EXPECT_EQ(cst->GetIsentooutras(), QStringLiteral("I"));
    EXPECT_EQ(cst->GetTipoicmsdapi(), QStringLiteral("02"));
    EXPECT_EQ(cst->GetNaogeracreditoicms(), QStringLiteral("N"));
    EXPECT_FALSE(csts.RetornarCst(QStringLiteral("999")));

    TCadsegmDao segmentos(cn.get());
    // A new database has no segments, and the list is null until the first is inserted.
    EXPECT_FALSE(segmentos.RetornarLista());
    banco.executar("INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO, RETEMPISCOFINS) VALUES ('001', 'ORGAOS PUBLICOS', 'S')");
    banco.executar("INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('002', 'VAREJO')");
    auto lista = segmentos.RetornarLista();
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 2);
    EXPECT_EQ(lista->GetItem(0)->GetRetempiscofins(), QStringLiteral("S"));
    // The insert of 002 left this column out, and it reads as "N", not as blank.
    EXPECT_EQ(lista->GetItem(1)->GetRetempiscofins(), QStringLiteral("N"));
}

TEST_F(RegistrosFiscais, CsosnDoProduto)
{
    TCSOSNPorProdutoDAO dao(cn.get());
    // With no rows in the table, the search without a condition and the one by product both give
    // null.
    EXPECT_FALSE(dao.Retornar());
    EXPECT_FALSE(dao.RetornarPorProduto(QStringLiteral("000001")));

    TColCSOSNPorProduto linhas;
    // The two rows share the product and differ in everything else, so a condition on operation
    // and person can single one out.
    for (auto [csosn, operacao, pessoa, padrao] : {std::tuple{"0102", 0, 0, 1}, std::tuple{"0500", 1, 1, 0}}) {
        auto* l = new TCSOSNPorProduto;
        l->SetCodcsosn(QLatin1String(csosn));
        l->SetCodprod(QStringLiteral("000001"));
        l->SetOperacao(operacao);
        l->SetTipopessoa(pessoa);
        l->SetPadrao(padrao);
        linhas.Add(l);
    }
    // The product register saves on the shared connection, whatever this
    // DAO holds.
    TCSOSNPorProdutoDAO(nullptr).GravarCsosnsProduto(linhas);
    // Counted with SQL and not through the DAO, so the check does not depend on the class under
    // test.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CSOSN_PROD WHERE CODPROD = '000001'").toInt(), 2);

    auto doProduto = dao.RetornarPorProduto(QStringLiteral("000001"));
    ASSERT_TRUE(doProduto);
    EXPECT_EQ(doProduto->Count(), 2);
    // A blank condition: the first row of the table.
    EXPECT_TRUE(dao.Retornar(TCondicaoSQL(QStringLiteral("  "))));
    // Only the row with 0500 has both operation and person equal to 1. A condition cut short after
    // the product would also match 0102.
    auto foraDoEstado = dao.Retornar(TCondicaoSQL(
        QStringLiteral("Csosn_Prod.Codprod = :CODPROD AND Csosn_Prod.Operacao = 1 AND Csosn_Prod.Tipopessoa = 1"),
        {{QStringLiteral("CODPROD"), QStringLiteral("000001")}}));
    ASSERT_TRUE(foraDoEstado);
    EXPECT_EQ(foraDoEstado->GetCodcsosn(), QStringLiteral("0500"));

    // This row was saved above, so inserting it again must fail with the DAO's own prefix before
    // the database's reason.
    EXPECT_TRUE(falha([&] { dao.Inserir(*linhas.GetItem(0)); })
                    .startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TCSOSNPorProdutoDAO.\rMotivo: ")));
    EXPECT_TRUE(dao.ExcluirPorProduto(QStringLiteral("000001")));
    // Shows that the delete took both rows: had one remained, it would be returned here.
    EXPECT_FALSE(dao.RetornarPrimeiroPorProduto(QStringLiteral("000001")));
}

}  // namespace teste_model_impostos_codigos_registros_fiscais_test
