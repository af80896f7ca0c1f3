// A product's detail row, the fuel codes, the unit register and a product's
// alternative units over a real database.
#include "core/db/sql_connection.h"
#include "model/produto/unidades/produnid_dao.h"
#include "model/produto/cadastro/anp/produtoanp_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "model/produto/unidades/unidade_bo.h"
#include "model/produto/unidades/unidades_dao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_produto_unidades_unidades_test {

namespace {

// Gives each test a connection of its own for the DAOs, while banco prepares and inspects the rows
// from outside them.
class Unidades : public TesteComBanco {
protected:
    void SetUp() override { cn = banco.novaConexao(); }
    // The business object is a single shared instance, so it is destroyed after each test to keep
    // its state from reaching the next one. This also runs after tests that never asked for the
    // instance.
    void TearDown() override { TUnidadeBO::destruirInstancia(); }

    // Each row converts by dividing by 12 and costs 10 in PRECO and 30 in PRECO3. The tests below
    // rely on these values.
    void unidadeDoProduto(const char* produto, const char* unidade, const char* empresa, const char* barra = "")
    {
        banco.executar(QStringLiteral("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, CODBARRA, FATORCONVERSAO, "
                                      "MULTDIVIDE, PRECO, PRECO3) VALUES ('%1', '%2', '%3', '%4', 12, 'D', 10, 30)")
                           .arg(QLatin1String(produto), QLatin1String(unidade), QLatin1String(empresa),
                                QLatin1String(barra)));
    }
    int unidadesNoBanco(const char* empresa) const
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM PRODUNID WHERE CODEMPRESA = '%1'").arg(QLatin1String(empresa)))
            .toInt();
    }

    // The DAOs receive only the raw pointer, so the connection must outlive them. As a member of
    // the fixture it lasts longer than the locals of a test.
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(Unidades, DetalheDoProdutoEOCodigoDeCombustivel)
{
    TProdutodetalheDao detalhes(cn.get());
    // A product without a detail row gives an empty result, not an object with default values.
    EXPECT_FALSE(detalhes.RetornaProdutodetalhe(QStringLiteral("000001")));
    banco.executar("INSERT INTO PRODUTODETALHE (CODPROD, PIS_CST, PIS_ST, ALIQCOFINS, CODCSOSN, PERCBASEREDST4, "
                   "VLRPAUTAFISCAL) VALUES ('000001', '01', 1, 7.6, '102', 33.33, 4.25)");
    auto d = detalhes.RetornaProdutodetalhe(QStringLiteral("000001"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetPis_cst(), QStringLiteral("01"));
    EXPECT_EQ(d->GetPis_st(), 1);
    EXPECT_DOUBLE_EQ(d->GetAliqcofins(), 7.6);
    EXPECT_EQ(d->GetCodcsosn(), QStringLiteral("102"));
    EXPECT_DOUBLE_EQ(d->GetPercbaseredst4(), 33.33);
    EXPECT_DOUBLE_EQ(d->GetVlrpautafiscal(), 4.25);
    // The insert did not name this column, and it is read as empty text.
    EXPECT_TRUE(d->GetCodigonbs().isEmpty());

    banco.executar("INSERT INTO PRODUTOANP (CODPRODANP, DESCPRODANP, ADREMICMS, ANPMONOFASICO, UNIDADETRIB) "
                   "VALUES ('210203001', 'GLP', 1.2571, 1, 'KG')");
    banco.executar("INSERT INTO PRODUTOANP (CODPRODANP, ANPMONOFASICO) VALUES ('820101001', 2)");
    TProdutoanpDAO anp(cn.get());
    // Spaces around the code are ignored in the search.
    auto glp = anp.RetornaProdutoANP(QStringLiteral("  210203001 "));
    ASSERT_TRUE(glp);
    EXPECT_TRUE(glp->GetAnpmonofasico());
    EXPECT_DOUBLE_EQ(glp->GetAdremicms(), 1.2571);
    EXPECT_EQ(glp->GetUnidadetrib(), QStringLiteral("KG"));
    EXPECT_FALSE(anp.RetornaProdutoANP(QStringLiteral("820101001"))->GetAnpmonofasico());  // only 1 is single-phase
    EXPECT_FALSE(anp.RetornaProdutoANP(QStringLiteral("999999999")));
}

TEST_F(Unidades, ConversaoPeloFatorEPelaMarca)
{
    // D divides and M multiplies, and an empty mark counts as M: 24 with factor 12 gives 2 or 288.
    // A factor of 0 leaves the quantity as it was, so 5 stays 5 and nothing is divided by zero.
    struct Caso {
        double quantidade, fator;
        const char* marca;
        double base;
    } casos[] = {
        {24, 12, "D", 2}, {24, 12, "M", 288}, {24, 12, "", 288}, {5, 0, "D", 5}, {5, 0, "M", 5}, {3, 0.5, "M", 1.5},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(QuantidadeNaUnidadeBase(c.quantidade, c.fator, QString::fromLatin1(c.marca)), c.base)
            << c.quantidade << " " << c.fator << c.marca;

    // A product without the unit converts with factor 1 and "M".
    TProdunidDao dao(cn.get());
    // The odd starting value proves that the call writes the mark even when it finds no row.
    QString marca = QStringLiteral("?");
    EXPECT_DOUBLE_EQ(dao.RetornaFatorConversao(QStringLiteral("000001"), QStringLiteral("CX"), {}, marca), 1);
    EXPECT_EQ(marca, QStringLiteral("M"));
    unidadeDoProduto("000001", "CX", "01");
    EXPECT_DOUBLE_EQ(dao.RetornaFatorConversao(QStringLiteral("000001"), QStringLiteral("CX"), QStringLiteral("01"), marca), 12);
    EXPECT_EQ(marca, QStringLiteral("D"));
    // Factor and mark read from the row go together into the conversion: 24 pieces in boxes of 12
    // are 2 boxes.
    EXPECT_DOUBLE_EQ(QuantidadeNaUnidadeBase(24, 12, marca), 2);
    // This row has no branch and is looked up with an empty one. Its missing factor must count as
    // 1, not as 0.
    banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, FATORCONVERSAO, MULTDIVIDE) VALUES ('000001', 'DZ', NULL, 'M')");
    EXPECT_DOUBLE_EQ(dao.RetornaFatorConversao(QStringLiteral("000001"), QStringLiteral("DZ"), {}, marca), 1);  // NULL factor

    // The unit is stored with a trailing space and searched with one, yet it must come back as
    // plain CX.
    banco.executar("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES ('CX ', 'CAIXA', 12, 'M')");
    banco.executar("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES ('UN', 'UNIDADE', 1, 'M')");
    auto cx = TUnidadeBO::getInstancia()->RetornaUnidade(QStringLiteral("CX "));
    ASSERT_TRUE(cx);
    EXPECT_EQ(cx->GetUnidade(), QStringLiteral("CX"));
    EXPECT_DOUBLE_EQ(cx->GetFatorconversao(), 12);
    TUnidadesDao unidades(cn.get());
    // The value for :F travels beside the condition as a parameter. Factors 12 and 1 both satisfy
    // >= 1, and the descending order puts UN before CX.
    auto todas = unidades.RetornaUnidades(TCondicaoSQL(QStringLiteral("Where FatorConversao >= :F Order By Unidade Desc"),
                                                       {{QStringLiteral("F"), 1}}));
    ASSERT_TRUE(todas);
    ASSERT_EQ(todas->Count(), 2);
    EXPECT_EQ(todas->GetItem(0)->GetUnidade(), QStringLiteral("UN"));
    // When no row matches, the result is empty as a whole and not a collection with zero items, so
    // callers must test it before calling Count().
    EXPECT_FALSE(unidades.RetornaUnidades(TCondicaoSQL(QStringLiteral("Where Unidade = 'KG'"))));
}

TEST_F(Unidades, LeiturasDasUnidadesDoProduto)
{
    // The same product and unit exist in two branches and differ only in the barcode, which lets
    // the lookups below show which row they took.
    unidadeDoProduto("000123", "CX", "01", "7890000000017");
    unidadeDoProduto("000123", "CX", "02", "7890000000024");
    TProdunidDao dao(cn.get());

    // The short code 123 finds product 000123. A code of seven digits and a blank one match
    // nothing and simply give false.
    EXPECT_TRUE(dao.UtilizaMultiplaUnidade(QStringLiteral("123")));
    EXPECT_FALSE(dao.UtilizaMultiplaUnidade(QStringLiteral("1234567")));
    EXPECT_FALSE(dao.UtilizaMultiplaUnidade(QStringLiteral("  ")));

    // The price column is chosen by name, in upper or lower case. An empty name or a unit the
    // product lacks gives 0.
    EXPECT_DOUBLE_EQ(dao.RetornaPrecoUnidade(QStringLiteral("000123"), QStringLiteral("CX"), QStringLiteral("preco3")), 30);
    EXPECT_DOUBLE_EQ(dao.RetornaPrecoUnidade(QStringLiteral("000123"), QStringLiteral("CX"), QString()), 0);
    EXPECT_DOUBLE_EQ(dao.RetornaPrecoUnidade(QStringLiteral("000123"), QStringLiteral("KG"), QStringLiteral("PRECO")), 0);
    // A text that is not just a column name does not give 0 like the empty one: the call fails
    // with this message.
    EXPECT_TRUE(falha([&] {
                    dao.RetornaPrecoUnidade(QStringLiteral("000123"), QStringLiteral("CX"), QStringLiteral("PRECO FROM RDB$DATABASE--"));
                }).startsWith(QStringLiteral("Falha consultar preço da multipla unidade do produto.")));

    auto daFilial2 = dao.RetornaProdunid(QStringLiteral("000123"), QStringLiteral("CX"), QStringLiteral("02"), true);
    ASSERT_TRUE(daFilial2);
    EXPECT_EQ(daFilial2->GetCodbarra(), QStringLiteral("7890000000024"));
    // Branch 03 has no row. With false as the last argument a row of another branch is accepted;
    // with true only the exact branch counts.
    EXPECT_TRUE(dao.RetornaProdunid(QStringLiteral("000123"), QStringLiteral("CX"), QStringLiteral("03"), false));
    EXPECT_FALSE(dao.RetornaProdunid(QStringLiteral("000123"), QStringLiteral("CX"), QStringLiteral("03"), true));
    EXPECT_EQ(dao.RetornaProdunidPorCodBarra(QStringLiteral("7890000000017"), QStringLiteral("01"))->GetCodempresa(),
              QStringLiteral("01"));
    // The barcode exists, but in branch 01, so asking for it in branch 02 finds nothing.
    EXPECT_FALSE(dao.RetornaProdunidPorCodBarra(QStringLiteral("7890000000017"), QStringLiteral("02")));

    auto todas = TUnidadeBO::getInstancia()->RetornaProdunids(QStringLiteral("000123"));
    ASSERT_TRUE(todas);
    EXPECT_EQ(todas->Count(), 2);
    // The search inside the loaded collection distinguishes capitals: CX is found and cx is not.
    EXPECT_TRUE(todas->Localiza(QStringLiteral("000123"), QStringLiteral("CX")));
    EXPECT_FALSE(todas->Localiza(QStringLiteral("000123"), QStringLiteral("cx")));
    EXPECT_FALSE(TUnidadeBO::getInstancia()->RetornaProdunids(QStringLiteral("000999")));
}

TEST_F(Unidades, CodigoDeBarrasDaUnidadeDoProduto)
{
    // The barcode is stored with a space on each side and must be returned without them. A unit
    // without a row gives empty text.
    unidadeDoProduto("000123", "CX", "01", " 17891234567892 ");
    TProdunidDao dao(cn.get());
    EXPECT_EQ(dao.RetornaCodigoBarraUnidade(QStringLiteral("000123"), QStringLiteral("CX")),
              QStringLiteral("17891234567892"));
    EXPECT_EQ(dao.RetornaCodigoBarraUnidade(QStringLiteral("000123"), QStringLiteral("UN")), QString());
}

TEST_F(Unidades, GravarAsUnidadesDeUmaFilialSubstituiSoAsDela)
{
    unidadeDoProduto("000001", "CX", "01");
    unidadeDoProduto("000001", "DZ", "01");
    unidadeDoProduto("000001", "CX", "02");

    TColProdunid novas;
    // The new units differ from the CX and DZ that branch 01 already has, so a leftover row would
    // show in the checks.
    for (const char* u : {"FD", "PC"}) {
        auto* p = new TProdunid;
        p->SetCodprod(QStringLiteral("000001"));
        p->SetUnidade(QString::fromLatin1(u));
        p->SetCodempresa(QStringLiteral("01"));
        p->SetFatorconversao(6);
        p->SetMultdivide(QStringLiteral("M"));
        novas.Adicionar(p);
    }
    TUnidadeBO* bo = TUnidadeBO::getInstancia();
    // The old units of the branch are removed first and the new ones written after. The other way
    // round, the exclusion would take the new rows too.
    EXPECT_TRUE(bo->ExcluirProdunids(QStringLiteral("000001"), QStringLiteral("01")));
    EXPECT_TRUE(bo->GravarProdunids(novas));
    EXPECT_EQ(unidadesNoBanco("01"), 2);
    // The CX of branch 02 belongs to the same product and must survive the exchange.
    EXPECT_EQ(unidadesNoBanco("02"), 1);
    // FD is the first in alphabetical order only if the old CX and DZ are gone.
    EXPECT_EQ(banco.valor("SELECT MIN(UNIDADE) FROM PRODUNID WHERE CODEMPRESA = '01'").toString(), QStringLiteral("FD"));
    // Saving an empty collection counts as success.
    EXPECT_TRUE(bo->GravarProdunids(TColProdunid()));

    // Units kept without branch are those of the empty branch code.
    banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE) VALUES ('000001', 'KG')");
    // An empty branch does not mean every branch: only KG goes, and FD, PC and the CX of branch 02
    // make up the 3 that remain.
    EXPECT_TRUE(bo->ExcluirProdunids(QStringLiteral("000001"), QString()));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PRODUNID").toInt(), 3);

    TProdunid codigoLongo;  // longer than the column
    codigoLongo.SetCodprod(QStringLiteral("0000001"));
    codigoLongo.SetUnidade(QStringLiteral("CX"));
    // The database refuses the row and the DAO puts its own sentence before the reason. Only that
    // fixed part is compared.
    EXPECT_TRUE(falha([&] { TProdunidDao(cn.get()).Inserir(codigoLongo); })
                    .startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TProdunidDao.\rMotivo: ")));
}

}  // namespace teste_model_produto_unidades_unidades_test
