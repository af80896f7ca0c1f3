// The maximum discount per product group against a real database: one line
// against its group's limit, and the items of a document once its own
// discount is spread over them.
#include "core/conexao/conexao.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "params/parametros_bo.h"
#include "sales/dialogs/desconto_grupo_bo.h"
#include "sales/dialogs/grupo_produto_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_sales_dialogs_desconto_grupo_bo_test {

namespace {

class DescontoGrupo : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Group 001 caps the discount at 10 %, while 002 stores 0, which counts as no limit, and
        // product 000003 has no group at all.
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO, DESCONTOMAXIMOGRUPO) VALUES ('001', 'DEZ', 10)");
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO, DESCONTOMAXIMOGRUPO) VALUES ('002', 'LIVRE', 0)");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000001', 'CAFE', '001')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000002', 'SAL', '002')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000003', 'SEM GRUPO')");
        regra(2);
    }
    // Changes the setting and then drops the parameter singleton, so that the next read sees the
    // new value. The UPDATE adds no row, so PARAFAT must already hold one.
    void regra(int Valor)
    {
        banco.executar(QStringLiteral("UPDATE PARAFAT SET ULTRAPASSARDESCONTOMAXIMOGRUPO = %1").arg(Valor));
        TParametrosBO::destruirInstancia();
    }
    static TDescontoGrupoBO& bo() { return *TDescontoGrupoBO::getInstancia(); }
    static TProdutoSimplificado linha(const QString& CodProd, double Quantidade, double Preco)
    {
        TProdutoSimplificado p;
        p.CodProd = CodProd;
        p.Quantidade = Quantidade;
        p.PrecoVenda = Preco;
        return p;
    }
    // DescontoUnitario is per unit: 2 units at 4.5 carry 9.00 of discount. The description differs
    // on purpose from the one in the PRODUTO table, so a result shows which of the two it came
    // from.
    void item(TColItens& Itens, const char* CodProd, double Quantidade, double Preco, double DescontoUnitario,
              const char* Grade, int Id)
    {
        auto produto = std::make_shared<TProduto>();
        produto->SetCodprod(QLatin1String(CodProd));
        produto->SetDescricao(QStringLiteral("PRODUTO ") + QLatin1String(CodProd));
        auto i = std::make_shared<TItem>();
        i->SetProduto(produto);
        i->SetQuantidade(Quantidade);
        i->SetPrecoVenda(Preco);
        i->SetDesconto(DescontoUnitario);
        i->SetCodGrade(QLatin1String(Grade));
        i->SetIdItem(Id);
        Itens.Adiciona(i);
    }

    // No test names this member; it is built before SetUp runs, so it is in place when regra is
    // first called.
    ConexaoDosParametros parametros;
};

}  // namespace

TEST_F(DescontoGrupo, ListaSomaQuantidadeVezesPreco)
{
    TColProdutoSimplificado lista;
    EXPECT_EQ(lista.ValorTotal(), 0);
    EXPECT_EQ(lista.Add(linha("000001", 2.5, 10)), 0);
    EXPECT_EQ(lista.Add(linha("000002", 1, 0.10)), 1);
    EXPECT_DOUBLE_EQ(lista.ValorTotal(), 25.10);
    EXPECT_EQ(lista.Items(1).CodProd, "000002");
}

TEST_F(DescontoGrupo, LinhaContraOLimiteDoGrupo)
{
    struct Caso {
        const char* codProd;
        double precoVenda;
        double precoFinal;
        bool passa;
    };
    // Only a discount above the limit fails: from 100 down to 89.99 is 10.01 %, just over the 10 %
    // of group 001.
    const Caso casos[] = {
        {"000001", 100, 90, true},      // 10 % is not above 10 %
        {"000001", 100, 89.99, false},  // above
        {"000001", 100, 110, true},     // a surcharge
        {"000002", 100, 10, true},      // a group without a limit
        {"000003", 100, 10, true},      // no group
        {"1", 100, 80, false},          // the code is padded to 6
        {"000001", 0, -5, true},        // no price: nothing to hold against
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.codProd)).arg(c.precoFinal).toStdString());
        EXPECT_EQ(bo().ValidaDescontoItem(linha(QLatin1String(c.codProd), 1, c.precoVenda), c.precoFinal), c.passa);
    }
    // The rule off: everything passes and no group is read.
    regra(0);
    TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
    // Counted after regra(0) and compared after both calls, so a single read of GRUPROD in either
    // one breaks the equality. The limit comes back as 0 although group 001 stores 10.
    const int antes = leiturasDaTabela(cn, QStringLiteral("GRUPROD"));
    EXPECT_TRUE(bo().ValidaDescontoItem(linha("000001", 1, 100), 50));
    EXPECT_EQ(TGrupoProdutoBO::getInstancia()->RetornaDescontoMaximo("000001"), 0);
    EXPECT_EQ(leiturasDaTabela(cn, QStringLiteral("GRUPROD")), antes);
}

TEST_F(DescontoGrupo, RateioDoDescontoDoDocumento)
{
    struct Caso {
        QList<double> totais;
        double desconto;
        QList<double> esperados;
    };
    // Each total becomes a line of quantity 1. For 10 and 20 the rounded 33.33 % gives 3.333 and
    // 6.666, which add up to 9.999; the missing 0.001 goes to the larger line, making 6.667. A
    // discount of 0.0009 is too small to spread and leaves both lines at 0.
    const Caso casos[] = {
        {{30, 70}, 10, {3, 7}},
        {{30, 40, 30}, 10, {3, 4, 3}},
        {{30, 70}, 0.0009, {0, 0}},
        // 10 / 30 = 33.33 %: the cent left goes to the line with the most.
        {{10, 20}, 10, {3.333, 6.667}},
        // Nothing to spread over: no failure, nothing spread.
        {{0, 0}, 10, {0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desconto);
        TColProdutoSimplificado linhas;
        for (double t : c.totais)
            linhas.Add(linha("000001", 1, t));
        TDescontoGrupoBO::RateiaDescontoDocumento(linhas, c.desconto);
        for (int i = 0; i < c.esperados.size(); ++i)
            EXPECT_NEAR(linhas.Items(i).Desconto, c.esperados.at(i), 1e-9) << i;
    }
}

TEST_F(DescontoGrupo, ItensAcimaDoLimiteDepoisDoRateio)
{
    TColItens itens(nullptr);
    // An empty document has no total to divide by, so even a discount of 50 lists nothing.
    EXPECT_TRUE(bo().ValidaDescontoItens(itens, 50).isEmpty());
    // 000001 limit 10 % of 100.00 = 10.00: its own 9.00 passes, and with
    // its 3.00 share of the document's 10.00 it fails; 000002 has no limit.
    item(itens, "000001", 2, 50, 4.5, "", 7);
    item(itens, "000002", 1, 200, 150, "0002", 8);
    item(itens, "000001", 1, 100, 10, "0", 9);  // exactly at its limit
    TColProdutoSimplificado acima = bo().ValidaDescontoItens(itens, 0);
    EXPECT_TRUE(acima.isEmpty());

    // The lines total 100 + 200 + 100 = 400, so 40 adds 10 % to each. Item 7 rises to 19 and item
    // 9 to 20, both over their 10.00. Item 8 takes 20 more but stays out, as group 002 has no
    // limit.
    acima = bo().ValidaDescontoItens(itens, 40);
    ASSERT_EQ(acima.Count(), 2);
    EXPECT_EQ(acima.Items(0).Item, 7);
    EXPECT_EQ(acima.Items(0).CodProd, "000001");
    EXPECT_EQ(acima.Items(0).Descricao, "PRODUTO 000001");
    // The item was added with an empty grade code, which is listed as grade 0000.
    EXPECT_EQ(acima.Items(0).Grade, QStringLiteral("0000 - GRADE PADRÃO"));
    EXPECT_NEAR(acima.Items(0).Desconto, 9 + 10, 1e-9);  // 40 / 400 = 10 %
    EXPECT_EQ(acima.Items(1).Item, 9);

    // The rule off: nothing is listed.
    regra(0);
    EXPECT_TRUE(bo().ValidaDescontoItens(itens, 40).isEmpty());
}

TEST_F(DescontoGrupo, DescontoIgualAoLimiteArredondadoNaoEListado)
{
    TColItens itens(nullptr);
    // Limit 10 % of 3 × 33.33 = 9.999 → 10.00; discount 3 × 3.3334 = 10.0002 → 10.00.
    item(itens, "000001", 3, 33.33, 3.3334, "0001", 1);
    // Compared unrounded, 10.0002 would exceed 9.999 and the line would be listed, so both sides
    // have to be rounded to cents first.
    EXPECT_TRUE(bo().ValidaDescontoItens(itens, 0).isEmpty());
    TColItens semPreco(nullptr);
    // With a price of 0 the document total and the limit are both 0, and the discount of 10 has
    // nothing to fall on.
    item(semPreco, "000001", 1, 0, 0, "", 1);
    EXPECT_TRUE(bo().ValidaDescontoItens(semPreco, 10).isEmpty());
}

}  // namespace teste_sales_dialogs_desconto_grupo_bo_test
