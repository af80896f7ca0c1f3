// The product entity and its lookup by whatever a user types, over a real
// database: the branch's search order, the search keys, grade and unit
// barcodes, old references, codes tied to branches and generic products.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/impostos/codigos/classificacao/clasfisc.h"
#include "model/produto/precos/precofilial.h"
#include "model/produto/precos/precosespeciais.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <QDate>
#include <gtest/gtest.h>

namespace teste_model_produto_cadastro_produto_dao_test {

namespace {

// Product 000123 has three units, each under a different branch value: CX in 02, DZ in 01 and FD
// with none. Whichever unit comes back therefore tells which branch rule was applied.
class ProdutoDao : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The factor is stored as 0 and MULTDIVIDE is left out, so the tests can compare what the
        // full lookup and the short form make of them.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, REFERENCIA, PRECO, PRECO2, FATORCONVERSAO, "
                       "CODCLASFIS, CONTROLELOTE, UNIDADESAIDA) "
                       "VALUES ('000123', 'CAFÉ', 'TORRADO', 'REF-A', 10, 11, 0, '0001', 'S', 'UN')");
        // This product has no classification code and no unit rows, which gives the tests the
        // cases where nothing can be attached.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFFABRICANTE, GRADE, FATORCONVERSAO, MULTDIVIDE) "
                       "VALUES ('100002', 'CAMISA', '7891234567895', 1, 6, 'D')");
        // The first two digits of these codes match a branch number, which is what the cases tying
        // codes to branches need.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('020001', 'DA FILIAL 02')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('010001', 'DA FILIAL 01')");
        // The barcode is stored in lower case on purpose: the cases below find it by ABC123 and
        // not by abc123.
        banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES ('100002', '0102', 'abc123')");
        banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, CODBARRA, FATORCONVERSAO, MULTDIVIDE) "
                       "VALUES ('000123', 'CX', '02', '7890000000024', 12, 'M')");
        banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, FATORCONVERSAO, MULTDIVIDE) "
                       "VALUES ('000123', 'DZ', '01', 12, 'M')");
        banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, FATORCONVERSAO, MULTDIVIDE) "
                       "VALUES ('000123', 'FD', '', 5, 'M')");
        banco.executar("INSERT INTO RELACIONAREFANT (REFERENCIAANTIGA, REFERENCIAATUAL) VALUES ('OLD-1', 'REF-A')");
        // The DAO under test gets a connection of its own; the fixture owns it and lends the raw
        // pointer, so a DAO must not outlive the test.
        cn = banco.novaConexao();
        // The lookup needs a logged-in branch even when none is passed to it; without one it
        // fails, as SemFilialLogadaABuscaFalha shows.
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    }
    // The session is a singleton, so its branch and movement date would otherwise carry over into
    // the next test.
    void TearDown() override { TSessao::destruirInstancia(); }

    // Settings as the branch's configuration screens would leave them.
    void parametros(const char* CodEmpresaProd, const char* PrecoPorFilial, const char* ControleGrade = "N")
    {
        // Both statements are updates without a condition, so they count on the settings rows
        // being there already; on an empty table they would change nothing.
        banco.executar(QStringLiteral("UPDATE PARACAD SET CODEMPRESAPROD = '%1'").arg(QLatin1String(CodEmpresaProd)));
        banco.executar(QStringLiteral("UPDATE PARAFAT SET PRECOPORFILIAL = '%1', CONTROLEGRADE = '%2'")
                           .arg(QLatin1String(PrecoPorFilial), QLatin1String(ControleGrade)));
        // The settings are held by a singleton. Dropping it after the update makes the next use
        // read the new values instead of the ones from the previous case.
        TParametrosBO::destruirInstancia();
    }
    void ordemDePesquisa(const QStringList& Campos)
    {
        // Earlier positions are removed first, so an empty list leaves the branch with no search
        // order at all.
        banco.executar("DELETE FROM ORDEMPESQUISAPRODUTO");
        // Positions start at 1, and the same number fills both CODPESQ and ORDEMPESQ. The rows
        // belong to branch 01, the one SetUp logs in, so another session branch would not be
        // covered by them.
        for (int i = 0; i < Campos.size(); ++i)
            banco.executar(QStringLiteral("INSERT INTO ORDEMPESQUISAPRODUTO (CODEMPRESA, CODPESQ, ORDEMPESQ, CAMPOPESQUISA) "
                                          "VALUES ('01', %1, %1, '%2')")
                               .arg(i + 1)
                               .arg(Campos[i]));
    }

    ConexaoDosParametros conexaoParametros;
    // Members are destroyed in reverse order, so this connection goes before conexaoParametros and
    // before whatever the base class holds.
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(ProdutoDao, RetornaProdutoPorTudoQueSeDigita)
{
    // The four flags are positional in each case, and their order here is not the order of
    // RetornaProduto's parameters.
    struct Caso {
        const char* nome;
        const char* codEmpresaProd;
        const char* precoPorFilial;
        QStringList ordem;
        const char* codigo;
        bool somenteCodigo, semBuscaPorCodigo, resumido, semGenerico;
        const char* esperado;  // "" when nothing is found
        const char* grade;
    };
    // Some cases by their numbers: 9000123 keeps its last six digits, 000123; 1000020102 splits
    // into product 100002 and grade 0102; OLD-1 leads to REF-A and so to 000123. The barcode
    // 7890000000024 belongs to a unit of branch 02, so from branch 01 it is found only while
    // prices are not kept per branch.
    const Caso casos[] = {
        {"sem ordem, o código como digitado", "M", "N", {}, "123", false, false, false, false, "", ""},
        {"sem ordem, o código exato", "M", "N", {}, "000123", false, false, false, false, "000123", ""},
        {"só o código, completado com zeros", "M", "N", {}, "123", true, false, false, false, "000123", ""},
        {"só o código, os seis últimos", "M", "N", {}, "9000123", true, false, false, false, "000123", ""},
        {"ordem da filial: código completado", "M", "N", {"CodProd", "REFERENCIA"}, "123", false, false, false, false, "000123", ""},
        {"ordem da filial: pela referência", "M", "N", {"CodProd", "REFERENCIA"}, "REF-A", false, false, false, false, "000123", ""},
        {"código de barras pula o código", "M", "N", {"CodProd", "REFFABRICANTE"}, "7891234567895", false, false, false, false, "100002", ""},
        {"sem busca por código", "M", "N", {"CodProd"}, "123", false, true, false, false, "", ""},
        {"filial S: código de outra filial", "S", "N", {}, "020001", true, false, false, false, "", ""},
        {"filial S: código da filial", "S", "N", {}, "010001", true, false, false, false, "010001", ""},
        {"filial E: começa pelo 1", "E", "N", {}, "100002", true, false, false, false, "100002", ""},
        {"filial E: começa pelo 0", "E", "N", {}, "020001", true, false, false, false, "", ""},
        {"filial M: sem vínculo", "M", "N", {}, "020001", true, false, false, false, "020001", ""},
        {"barras da grade em maiúsculas", "M", "N", {}, "ABC123", false, false, false, false, "100002", "0102"},
        {"barras da grade em minúsculas", "M", "N", {}, "abc123", false, false, false, false, "", ""},
        {"produto seguido da grade", "M", "N", {}, "1000020102", false, false, false, false, "100002", "0102"},
        {"barras da unidade de outra filial", "M", "S", {}, "7890000000024", false, false, false, false, "", ""},
        {"barras da unidade de qualquer filial", "M", "N", {}, "7890000000024", false, false, false, false, "000123", ""},
        {"referência antiga", "M", "N", {}, "OLD-1", false, false, false, false, "000123", ""},
        {"referência antiga, resumido", "M", "N", {}, "OLD-1", false, false, true, false, "000123", ""},
        {"genérico P", "M", "N", {}, "P12345", false, false, false, false, "P12345", ""},
        {"genérico S", "M", "N", {}, "S00001", false, false, false, false, "S00001", ""},
        {"p minúsculo não é genérico", "M", "N", {}, "p12345", false, false, false, false, "", ""},
        {"X não é genérico", "M", "N", {}, "X12345", false, false, false, false, "", ""},
        {"sem produto genérico", "M", "N", {}, "P12345", false, false, false, true, "", ""},
    };
    // One DAO serves all the cases while the settings and the search order change under it, so it
    // must not keep either from an earlier call.
    TProdutoDaoImpl dao(cn.get());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        parametros(c.codEmpresaProd, c.precoPorFilial);
        ordemDePesquisa(c.ordem);
        // resumido goes before semBuscaPorCodigo here, the reverse of their order in Caso. All are
        // bool, so swapping them would compile and quietly test something else.
        auto p = dao.RetornaProduto(QString::fromUtf8(c.codigo), QStringLiteral("01"), false, c.somenteCodigo, c.resumido,
                                    c.semBuscaPorCodigo, c.semGenerico);
        // CodprodDe also takes the null pointer of a failed lookup and gives an empty code, so one
        // comparison covers both found and not found.
        EXPECT_EQ(TProduto::CodprodDe(p.get()), QString::fromLatin1(c.esperado));
        // The grade is known only through a product, so it is compared only when one was found;
        // for codes that name no grade it must be empty.
        if (p) {
            EXPECT_EQ(p->GetCodGradePesquisa(), QString::fromLatin1(c.grade));
        }
    }
}

TEST_F(ProdutoDao, ChavesDePesquisaDaInstalacao)
{
    parametros("M", "N");
    // No search order is set in this test, so the keys decide. 'Outra' finds nothing and must not
    // stop the search: the second key finds 100002 by its manufacturer's reference and the third
    // completes 123 to 000123.
    banco.executar(QStringLiteral("UPDATE PARAPESQ SET CHAVE1 = 'Outra', CHAVE2 = 'Referência Fabricante', "
                                  "CHAVE3 = 'Código Produto'"));
    // The keys were changed after parametros had dropped the settings, so they are dropped once
    // more to be sure the lookup reads the new keys.
    TParametrosBO::destruirInstancia();
    TProdutoDaoImpl dao(cn.get());
    EXPECT_EQ(TProduto::CodprodDe(dao.RetornaProduto(QStringLiteral("7891234567895")).get()), QStringLiteral("100002"));
    EXPECT_EQ(TProduto::CodprodDe(dao.RetornaProduto(QStringLiteral("123")).get()), QStringLiteral("000123"));
    // The last argument switches off the search by code, and it wins over the configured 'Código
    // Produto' key.
    EXPECT_FALSE(dao.RetornaProduto(QStringLiteral("123"), {}, false, false, false, true));

    // A search order naming no column of the product is refused, not put into SQL.
    ordemDePesquisa({QStringLiteral("CODPROD OR 1=1")});
    // falha returns the text of the error raised by the call, so the test can compare how the
    // message begins.
    EXPECT_TRUE(falha([&] { dao.RetornaProduto(QStringLiteral("X")); }).startsWith(QStringLiteral("Campo de pesquisa")));
}

TEST_F(ProdutoDao, ProdutoCompletoComAsLinhasDaFilial)
{
    banco.executar("INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO, PRECO2) VALUES ('01', '000123', 12.5, 13)");
    banco.executar("INSERT INTO PRODUTODETALHE (CODPROD, CODCSOSN) VALUES ('000123', '500')");
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0001', '09012100')");
    // Two adjoining periods, March and April, are stored so that the movement date has to choose
    // between them.
    banco.executar("INSERT INTO PRECOSESPECIAIS (CODPROD, CODCLIENTE_STATUS, DATAINICIAL, DATAFINAL, PRECO) "
                   "VALUES ('000123', 'ZZZZZZZZ', '2026-03-01', '2026-03-31', 9)");
    banco.executar("INSERT INTO PRECOSESPECIAIS (CODPROD, CODCLIENTE_STATUS, DATAINICIAL, DATAFINAL, PRECO) "
                   "VALUES ('000123', 'ZZZZZZZZ', '2026-04-01', '2026-04-30', 8)");
    // 31 March is the last day of the first period, so this also checks that DATAFINAL itself
    // still counts as valid.
    TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2026, 3, 31), QTime(0, 0)));
    TProdutoDaoImpl dao(cn.get());

    // Prices per branch: the branch's units only, and the branch's prices.
    parametros("M", "S");
    auto p = dao.RetornaProduto(QStringLiteral("000123"), QStringLiteral("01"), true);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetDescricao(), QStringLiteral("CAFÉ"));
    // The product keeps its own price of 10, and the branch's 12.5 is only on the attached row. A
    // caller that wants the branch price has to read it from there.
    EXPECT_DOUBLE_EQ(p->GetPreco(), 10);
    ASSERT_TRUE(p->GetPrecofilial());
    EXPECT_DOUBLE_EQ(p->GetPrecofilial()->GetPreco(), 12.5);
    ASSERT_TRUE(p->GetProdunids());
    // Of the three units only DZ belongs to branch 01; CX is of 02, and FD, without a branch, is
    // left out as well.
    ASSERT_EQ(p->GetProdunids()->Count(), 1);
    EXPECT_EQ(p->GetProdunids()->GetItem(0)->GetUnidade(), QStringLiteral("DZ"));
    ASSERT_TRUE(p->GetProdutodetalhe());
    EXPECT_EQ(p->GetProdutodetalhe()->GetCodcsosn(), QStringLiteral("500"));
    ASSERT_TRUE(p->GetClasfisc());
    EXPECT_EQ(p->GetClasfisc()->GetCodigoncm(), QStringLiteral("09012100"));
    ASSERT_TRUE(p->GetPrecosEspeciais());
    ASSERT_EQ(p->GetPrecosEspeciais()->Count(), 1);  // valid on the movement date
    EXPECT_DOUBLE_EQ(p->GetPrecosEspeciais()->GetItem(0)->GetPreco(), 9);
    // The full lookup replaces a zero factor by 1 and an unset MULTDIVIDE by M, so a conversion
    // leaves the quantity as it is.
    EXPECT_DOUBLE_EQ(p->GetFatorconversao(), 1);  // 0 in the row
    EXPECT_EQ(p->GetMultdivide(), QStringLiteral("M"));
    EXPECT_EQ(p->GetTipoEstoque(), TProduto::EstoqueLote);

    // Prices on the product: the units kept without branch; a branch without
    // its price row has none.
    parametros("M", "N");
    // Branch 02 is asked for and has unit CX of its own, yet with this setting only FD, the row
    // with an empty branch, comes back.
    p = dao.RetornaProduto(QStringLiteral("000123"), QStringLiteral("02"));
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->GetPrecofilial());
    ASSERT_TRUE(p->GetProdunids());
    ASSERT_EQ(p->GetProdunids()->Count(), 1);
    EXPECT_EQ(p->GetProdunids()->GetItem(0)->GetUnidade(), QStringLiteral("FD"));
    ASSERT_TRUE(p->GetProdutodetalhe());  // not asked for: the empty one stays
    EXPECT_TRUE(p->GetProdutodetalhe()->GetCodcsosn().isEmpty());

    // No branch: the empty price row stays; a missing classification is none.
    p = dao.RetornaProduto(QStringLiteral("100002"));
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->GetPrecofilial());
    EXPECT_TRUE(p->GetPrecofilial()->GetCodprod().isEmpty());
    ASSERT_TRUE(p->GetClasfisc());  // no code: the empty classification stays
    // Without unit rows there is no list at all, not an empty one, so callers must test the
    // pointer before counting.
    EXPECT_FALSE(p->GetProdunids());
    // A factor other than zero and its operation come back as stored; only the missing ones are
    // filled in.
    EXPECT_DOUBLE_EQ(p->GetFatorconversao(), 6);
    EXPECT_EQ(p->GetMultdivide(), QStringLiteral("D"));
    EXPECT_EQ(p->GetTipoEstoque(), TProduto::EstoqueGradeComum);
    // A code with no CLASFISC row gives a null classification, unlike a blank code, which leaves
    // the empty object checked above. The two cases must stay apart.
    banco.executar("UPDATE PRODUTO SET CODCLASFIS = '9999' WHERE CODPROD = '100002'");
    EXPECT_FALSE(dao.RetornaProduto(QStringLiteral("100002"))->GetClasfisc());

    // The short form: its columns only, nothing attached.
    auto r = dao.RetornaProduto(QStringLiteral("000123"), QStringLiteral("01"), true, false, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetDescricao2(), QStringLiteral("TORRADO"));
    EXPECT_DOUBLE_EQ(r->GetPreco(), 10);
    // PRECO2 is 11 in the row; 0 means the short form did not read it. A short product must
    // therefore never be written back whole, or AtualizaProduto would store such zeros.
    EXPECT_DOUBLE_EQ(r->GetPreco2(), 0);
    // The replacement of a zero factor by 1 belongs to the full lookup, so callers of the short
    // form must not divide by this value.
    EXPECT_DOUBLE_EQ(r->GetFatorconversao(), 0);
    EXPECT_FALSE(r->GetPrecosEspeciais());
    // The stock kind still comes out as lot, so the short form has to keep reading the column that
    // decides it.
    EXPECT_EQ(r->GetTipoEstoque(), TProduto::EstoqueLote);

    // A generic product carries nothing read.
    auto g = dao.RetornaProduto(QStringLiteral("P12345"), QStringLiteral("01"), true);
    ASSERT_TRUE(g);
    // The first letter decides the type: P gives R with product type 00, and S gives S with 09.
    // The remaining values are fixed defaults, as no PRODUTO row exists for these codes.
    EXPECT_EQ(g->GetTipoprod(), QStringLiteral("R"));
    EXPECT_EQ(g->GetCodtipoproduto(), QStringLiteral("00"));
    EXPECT_EQ(g->GetUnidadeent(), QStringLiteral("UN"));
    EXPECT_EQ(g->GetUnidadesaida(), QStringLiteral("UN"));
    EXPECT_EQ(g->GetAtivo(), QStringLiteral("S"));
    EXPECT_EQ(g->GetTipoEstoque(), TProduto::EstoqueSimples);
    auto s = dao.RetornaProduto(QStringLiteral("S00001"));
    EXPECT_EQ(s->GetTipoprod(), QStringLiteral("S"));
    EXPECT_EQ(s->GetCodtipoproduto(), QStringLiteral("09"));
}

TEST_F(ProdutoDao, SemFilialLogadaABuscaFalha)
{
    // Destroying the session undoes the branch set by SetUp; the lookup then meets a session
    // without one and must fail rather than search with an empty branch.
    TSessao::destruirInstancia();
    TProdutoDaoImpl dao(cn.get());
    EXPECT_EQ(falha([&] { dao.RetornaProduto(QStringLiteral("000123")); }), QStringLiteral("Filial Logada não definida."));
}

// The row by column name: every column, or only those named; none for a
// missing product; a name that is not a column name is refused before any
// statement is built from it.
TEST_F(ProdutoDao, ColunasDoProdutoTodasOuAsNomeadas)
{
    TProdutoDaoImpl dao(cn.get());
    // Without a list of names every column is returned, keyed by the column name in upper case.
    const QHash<QString, QVariant> todas = dao.ColunasDoProduto(QStringLiteral("000123"));
    EXPECT_EQ(todas.value(QStringLiteral("DESCRICAO2")).toString(), QStringLiteral("TORRADO"));
    EXPECT_TRUE(todas.contains(QStringLiteral("UNIDADESAIDA")));

    const QHash<QString, QVariant> duas =
        dao.ColunasDoProduto(QStringLiteral("000123"), {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO2")});
    // Exactly the requested columns come back, with nothing added such as the code.
    EXPECT_EQ(duas.size(), 2);
    EXPECT_EQ(duas.value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("CAFÉ"));
    EXPECT_TRUE(dao.ColunasDoProduto(QStringLiteral("999999"), {QStringLiteral("DESCRICAO")}).isEmpty());

    EXPECT_FALSE(falha([&] {
                     // The text begins with a real column name, so checking only its start would
                     // let it through; the name has to be refused as a whole.
                     dao.ColunasDoProduto(QStringLiteral("000123"), {QStringLiteral("DESCRICAO FROM CLIENTE --")});
                 }).isEmpty());
}

}  // namespace teste_model_produto_cadastro_produto_dao_test
