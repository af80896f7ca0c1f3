// Sale prices from markups and back, the cost of a purchased unit, the cost
// written for a product and the cost of the previous entry put back, on the
// business layer's shared connection.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/texto/avaliador_formula.h"
#include "model/produto/precos/markup_bo.h"
#include "model/produto/precos/preco_custo_bo.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/precos/ultimo_movimento_estoque.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <QDate>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace teste_model_produto_precos_markup_custo_test {

namespace {

// Markup here is a share of the sale price, not an addition to the cost: price = cost / (1 -
// markup/100), and back again markup = (1 - cost/price) * 100. Markup 25 on cost 75 gives 75 /
// 0.75 = 100, and 100 with 75 gives 25 again.
TEST(Markup, PrecoDeVendaEMarkupSaoInversos)
{
    struct Caso {
        double markup, custo, preco;
    };
    // Markup 0 leaves the price equal to the cost, and a negative markup sells below cost: -25 on
    // 100 gives 100 / 1.25 = 80.
    const Caso casos[] = {{0, 50, 50}, {25, 75, 100}, {20, 80, 100}, {30, 70, 100}, {-25, 100, 80}};
    TMarkupBO* bo = TMarkupBO::getInstancia();
    for (const Caso& c : casos) {
        EXPECT_DOUBLE_EQ(bo->CalculaPrecoVenda(c.markup, c.custo), c.preco) << c.markup;
        // The way back may miss the exact double by a rounding step, so it is compared with a
        // tolerance.
        EXPECT_NEAR(bo->CalculaMarkup(c.preco, c.custo), c.markup, 1e-9) << c.markup;
    }
    // Markup 100 would make the divisor 1 - 100/100 zero; the method answers 0 instead.
    EXPECT_DOUBLE_EQ(bo->CalculaPrecoVenda(100, 70), 0);  // no division error
    EXPECT_DOUBLE_EQ(bo->CalculaMarkup(0, 70), 0);
    // With cost 0 the formula alone would give 100; the method returns 0, so a product without a
    // cost does not look like one sold at full margin.
    EXPECT_DOUBLE_EQ(bo->CalculaMarkup(100, 0), 0);
}

TEST(PrecoCusto, CustoUnitarioComSuaParteDasDespesas)
{
    TPrecoCustoBO* bo = TPrecoCustoBO::getInstancia();
    // The unit price 10 carries its share of the expenses by value: 5 over a goods total of 100 is
    // 5 %, so 10 + 0.5 = 10.5. Seen by line, 2 units worth 20 take 1 of the 5, which is 0.5 per
    // unit.
    EXPECT_DOUBLE_EQ(bo->CalculaCustoUnitario(10, 2, 5, 0, 0, 100, 0), 10.5);
    // The expenses 1 + 2 + 3 + 4 = 10 weigh 10 % on goods of 100 and add 1 to the unit price.
    EXPECT_DOUBLE_EQ(bo->CalculaCustoUnitario(10, 2, 1, 2, 3, 100, 4), 11);
    // A zero quantity or goods total is an error, never an infinite cost.
    EXPECT_THROW(bo->CalculaCustoUnitario(10, 0, 5, 0, 0, 100, 0), formula::EZeroDivide);
    EXPECT_THROW(bo->CalculaCustoUnitario(10, 2, 5, 0, 0, 0, 0), formula::EZeroDivide);
}

// The movements the stock code would give: the cost of the newest one.
class MovimentosFalsos : public IUltimoMovimentoEstoque {
public:
    // Left empty, it stands for a product with no earlier movement; a test sets it to choose the
    // cost answered next.
    std::optional<double> custo;
    // Holds one entry per question asked, so a test can check the arguments and also that nothing
    // was asked.
    QStringList pedidos;
    std::optional<double> PrecoCustoUltimoMovimento(const QString& CodProd, const QString& CodGrade,
                                                    const QString& CodEmpresa, const QString& TipoMov,
                                                    const QString& TipoAgente, const QDateTime& Data) override
    {
        // The arguments are joined in the order of the signature, with the date cut to its day, so
        // one string comparison covers them all.
        pedidos << QStringList{CodProd, CodGrade, CodEmpresa, TipoMov, TipoAgente, Data.toString("dd/MM/yyyy")}.join('|');
        return custo;
    }
};

// Product 000001 with grades 0001 and 0002 in branch 01 (costs 10 and 20)
// and prices 12, 15, 0, 30; product 000002 without grade.
class CustoProduto : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Markups 10 and -10 cancel out, and the PossuiMarkup test relies on that sum of zero;
        // changing one of them changes its first answer.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, PRECO2, PRECO3, PRECO4, MARKUPPRECO1, "
                       "MARKUPPRECO2) VALUES ('000001', 'CAMISA', 12, 15, 0, 30, 10, -10)");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, MARKUPPRECO3) VALUES ('000002', 'MEIA', 5)");
        // The cost rows differ in product, branch or grade and hold different costs, so a write
        // that reaches the wrong row shows in the value read back.
        banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) VALUES ('000001', '01', '0001', 10)");
        banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) VALUES ('000001', '01', '0002', 20)");
        banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) VALUES ('000001', '02', '0001', 30)");
        banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) VALUES ('000002', '01', '0000', 40)");
        banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('MARIA', 'MARIA')");
        TSessao* s = TSessao::getInstancia();
        s->DefineFilial(QStringLiteral("01"));
        s->DefineUsuario(QStringLiteral("MARIA"));
        movimentos = std::make_shared<MovimentosFalsos>();
        // The business object is a singleton that outlives the test, so the fake put in place here
        // has to be taken out in TearDown.
        TPrecoCustoBO::getInstancia()->DefinirMovimentosEstoque(movimentos);
    }
    void TearDown() override
    {
        TPrecoCustoBO::getInstancia()->DefinirMovimentosEstoque(nullptr);
        TSessao::destruirInstancia();
    }
    // Changes a setting and drops the parameters singleton, so that its next use builds a new one
    // instead of answering from an instance created before the update.
    void parametros(const QString& Sql)
    {
        banco.executar(Sql);
        TParametrosBO::destruirInstancia();
    }
    // Reads the table itself, not the object under test. The argument order is product, branch,
    // grade, while GravaPrecoCusto takes branch, grade, product.
    double custo(const char* Produto, const char* Empresa, const char* Grade) const
    {
        return banco
            .valor(QStringLiteral("SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = '%1' AND CODEMPRESA = '%2' "
                                  "AND CODGRADE = '%3'")
                       .arg(QLatin1String(Produto), QLatin1String(Empresa), QLatin1String(Grade)))
            .toDouble();
    }
    // valor gives a single value, so the rows are fetched one at a time with ROWS i TO i, which
    // counts from 1. Sorting by CHAVE gives rows with different keys the same position in each
    // query.
    QStringList logs() const
    {
        QStringList l;
        const int n = banco.valor("SELECT COUNT(*) FROM MOVLOG").toInt();
        for (int i = 0; i < n; ++i)
            l << banco.valor(QStringLiteral("SELECT NOMETAB || ' ' || CHAVE || ' ' || OBSERVACAO FROM MOVLOG "
                                            "ORDER BY CHAVE ROWS %1 TO %1").arg(i + 1)).toString();
        return l;
    }
    // Loads a new object on each call, so a test sees what is stored and not what an earlier
    // object still holds in memory.
    std::unique_ptr<TProduto> produto(const char* Codigo)
    {
        return TProdutoDaoImpl(TConexao::getInstancia()->GetConexao()).RetornaProduto(QLatin1String(Codigo));
    }

    ConexaoDosParametros conexaoParametros;
    // The test and the business object share this one object, so setting custo here changes the
    // next answer the business object gets.
    std::shared_ptr<MovimentosFalsos> movimentos;
};

}  // namespace

// The answer comes from the sum of the markups: those of PRODUTO when PRECOPORFILIAL is N, those
// of the branch's PRECOFILIAL row when it is S.
TEST_F(CustoProduto, PossuiMarkupPelaSomaDoProdutoOuDaFilial)
{
    TMarkupBO* bo = TMarkupBO::getInstancia();
    parametros("UPDATE PARAFAT SET PRECOPORFILIAL = 'N'");
    EXPECT_FALSE(bo->PossuiMarkup(QStringLiteral("000001"), QStringLiteral("01")));  // 10 - 10
    // This product has a markup at level 3 alone, so the sum must reach past the first levels.
    EXPECT_TRUE(bo->PossuiMarkup(QStringLiteral("000002"), QStringLiteral("01")));
    EXPECT_FALSE(bo->PossuiMarkup(QStringLiteral("999999"), QStringLiteral("01")));
    EXPECT_FALSE(bo->PossuiMarkup(QStringLiteral("  "), QStringLiteral("01")));

    // The 8 at level 4 is enough for branch 02, although the product's own markups add up to zero.
    banco.executar("INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, MARKUPPRECO4) VALUES ('02', '000001', 8)");
    parametros("UPDATE PARAFAT SET PRECOPORFILIAL = 'S'");
    EXPECT_TRUE(bo->PossuiMarkup(QStringLiteral("000001"), QStringLiteral("02")));
    EXPECT_FALSE(bo->PossuiMarkup(QStringLiteral("000001"), QStringLiteral("01")));  // no row in the branch
    // The product's own markup of 5 does not count here: by branch there is no fall back to
    // PRODUTO.
    EXPECT_FALSE(bo->PossuiMarkup(QStringLiteral("000002"), QStringLiteral("01")));
}

TEST_F(CustoProduto, GravaPrecoCustoDaLinhaComSeuRastro)
{
    parametros("UPDATE PARACAD SET USARLOG = 'S'");
    TPrecoCustoBO* bo = TPrecoCustoBO::getInstancia();
    // True does not say that a row changed: the call for branch 03 below finds no row and returns
    // true as well.
    EXPECT_TRUE(bo->GravaPrecoCusto(QStringLiteral("01"), QStringLiteral("0002"), QStringLiteral("000001"), 12.5));
    EXPECT_DOUBLE_EQ(custo("000001", "01", "0002"), 12.5);
    EXPECT_DOUBLE_EQ(custo("000001", "01", "0001"), 10);
    EXPECT_DOUBLE_EQ(custo("000001", "02", "0001"), 30);
    // The trace key joins branch and product, then comes the new cost; the grade is not in it.
    EXPECT_EQ(logs(), QStringList{QStringLiteral("COMPPROD 01000001|12.5 Grava Preco Custo")});

    // No row: nothing written, no trace.
    EXPECT_TRUE(bo->GravaPrecoCusto(QStringLiteral("03"), QStringLiteral("0000"), QStringLiteral("000001"), 7));
    EXPECT_EQ(logs().size(), 1);

    // A cost that is no number is refused and nothing is kept.
    EXPECT_TRUE(falha([&] {
                    bo->GravaPrecoCusto(QStringLiteral("01"), QStringLiteral("0001"), QStringLiteral("000001"),
                                        std::numeric_limits<double>::infinity());
                }).startsWith(QStringLiteral("Falha ao recalcular preco de custo dos itens.")));
    EXPECT_DOUBLE_EQ(custo("000001", "01", "0001"), 10);
    EXPECT_EQ(logs().size(), 1);
}

TEST_F(CustoProduto, RetornaPrecoCustoAnteriorDoUltimoMovimento)
{
    parametros("UPDATE PARACAD SET USARLOG = 'S'");
    parametros("UPDATE PARANF SET ATUALIZATODASGRADES = 'N'");
    // With this setting the call also recalculates the profits of the product passed in and writes
    // them.
    parametros("UPDATE PARAFAT SET CALCTXLUCRO = 'S'");
    TPrecoCustoBO* bo = TPrecoCustoBO::getInstancia();
    const QDateTime dia(QDate(2026, 3, 10), QTime(0, 0));
    auto p = produto("000001");
    QString mensagem;

    movimentos->custo = 8;
    EXPECT_TRUE(bo->RetornaPrecoCustoAnterior(QStringLiteral("01"), QStringLiteral("06"), QStringLiteral("C"), dia,
                                              *p, QStringLiteral("0002"), mensagem));
    EXPECT_EQ(movimentos->pedidos, QStringList{QStringLiteral("000001|0002|01|06|C|10/03/2026")});
    EXPECT_DOUBLE_EQ(custo("000001", "01", "0002"), 8);
    EXPECT_DOUBLE_EQ(custo("000001", "01", "0001"), 10);
    EXPECT_TRUE(mensagem.isEmpty());
    EXPECT_EQ(logs(), QStringList{QStringLiteral("COMPPROD 01000001|8 Preco Custo Anterior")});
    // Profits over the restored cost, written with the product.
    auto lido = produto("000001");
    // Profit is counted over the cost, unlike markup: (price - cost) / cost * 100. From cost 8,
    // price 12 gives 50, 15 gives 87.5, 0 gives -100 and 30 gives 275.
    EXPECT_DOUBLE_EQ(lido->GetLucro(), 50);
    EXPECT_DOUBLE_EQ(lido->GetLucro2(), 87.5);
    EXPECT_DOUBLE_EQ(lido->GetLucro3(), -100);
    EXPECT_DOUBLE_EQ(lido->GetLucro4(), 275);

    // Every grade of the branch when the invoice settings say so.
    parametros("UPDATE PARANF SET ATUALIZATODASGRADES = 'S'");
    movimentos->custo = 9;
    bo->RetornaPrecoCustoAnterior(QStringLiteral("01"), QStringLiteral("06"), QStringLiteral("C"), dia, *p,
                                  QStringLiteral("0002"), mensagem);
    // Both grades of branch 01 take 9 although the call names grade 0002; branch 02 keeps its 30.
    EXPECT_DOUBLE_EQ(custo("000001", "01", "0001"), 9);
    EXPECT_DOUBLE_EQ(custo("000001", "01", "0002"), 9);
    EXPECT_DOUBLE_EQ(custo("000001", "02", "0001"), 30);
}

TEST_F(CustoProduto, SemMovimentoAnteriorOProdutoVaiParaAMensagem)
{
    parametros("UPDATE PARAFAT SET CALCTXLUCRO = 'S'");
    TPrecoCustoBO* bo = TPrecoCustoBO::getInstancia();
    const QDateTime dia(QDate(2026, 3, 10), QTime(0, 0));
    // Profits other than zero are stored first, so the zeros read back later prove that the call
    // wrote them.
    banco.executar("UPDATE PRODUTO SET LUCRO = 5, LUCRO2 = 6");
    auto camisa = produto("000001");
    auto meia = produto("000002");
    // The message is added to, not replaced: the text already there must still open the result.
    QString mensagem = QStringLiteral("Sem custo:");
    bo->RetornaPrecoCustoAnterior(QStringLiteral("01"), QStringLiteral("06"), QStringLiteral("C"), dia, *camisa,
                                  QStringLiteral("0001"), mensagem);
    bo->RetornaPrecoCustoAnterior(QStringLiteral("01"), QStringLiteral("06"), QStringLiteral("C"), dia, *meia,
                                  QStringLiteral("0000"), mensagem);
    // An entry starts with one blank and ends with another after its semicolon, hence the two
    // blanks between entries. Grade 0000 is left out of the text.
    EXPECT_EQ(mensagem, QStringLiteral("Sem custo: Cód.: 000001 | Grade.: 0001;  Cód.: 000002; "));
    // Without an earlier movement the present cost stays, while the profits are set to zero.
    EXPECT_DOUBLE_EQ(custo("000001", "01", "0001"), 10);
    EXPECT_DOUBLE_EQ(produto("000001")->GetLucro(), 0);
    EXPECT_DOUBLE_EQ(produto("000001")->GetLucro2(), 0);

    // A product without a row in the branch is left alone.
    mensagem.clear();
    movimentos->pedidos.clear();
    EXPECT_TRUE(bo->RetornaPrecoCustoAnterior(QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("C"), dia,
                                              *camisa, QStringLiteral("0001"), mensagem));
    EXPECT_TRUE(mensagem.isEmpty());
    // The branch's row is looked for before the stock is asked, so no question reaches the fake.
    EXPECT_TRUE(movimentos->pedidos.isEmpty());
}

TEST_F(CustoProduto, FalhaNoMeioNaoDeixaNadaDoRetorno)
{
    parametros("UPDATE PARAFAT SET CALCTXLUCRO = 'S'");
    movimentos->custo = 8;
    auto p = produto("000001");
    // The value is set in memory alone, so the failure comes when the call writes the product, at
    // a point where the cost row has already been changed to 8.
    p->SetAtivo(QStringLiteral("VALOR QUE NÃO CABE"));  // the product's write fails after the cost's
    QString mensagem;
    EXPECT_TRUE(falha([&] {
                    TPrecoCustoBO::getInstancia()->RetornaPrecoCustoAnterior(
                        QStringLiteral("01"), QStringLiteral("06"), QStringLiteral("C"),
                        QDateTime(QDate(2026, 3, 10), QTime(0, 0)), *p, QStringLiteral("0001"), mensagem);
                }).startsWith(QStringLiteral("Falha ao retornar preço de custo do item.\r")));
    // Cost and product are one unit of work: reading 10 and not 8 shows that the first write was
    // undone with the second.
    EXPECT_DOUBLE_EQ(custo("000001", "01", "0001"), 10);
}

}  // namespace teste_model_produto_precos_markup_custo_test
