// The product register's cost calculation without its window: the new cost
// of an invoice's figures, who may reprice, and the write of the cost rows.
#include "access/sessao/sessao.h"

#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/precos/calculo_custo_bo.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_produto_precos_calculo_custo_bo_test {

namespace {

// Product 000001 with cost rows in branches 01 (price 50, discount 2 %,
// calculated on 01/02/2026) and 02; user MARIA in branch 01.
class CalculoCustoBO : public TesteComBanco {
protected:
    // The two branches start with different costs, 49 and 30, so a test can tell which rows a
    // write reached. The branch and user are set both in the login values and in the session.
    void SetUp() override
    {
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'CAFÉ')");
        banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO, PRECONF, DESCONTOPERC, "
                       "DATACUSTOCALC) VALUES ('000001', '01', '0000', 49, 50, 2, '2026-02-01')");
        banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) VALUES ('000001', '02', '0000', 30)");
        banco.executar("INSERT INTO CADUSUA (USUARIO, NOME, PRECOSAALTERAR) VALUES ('MARIA', 'MARIA', '1/3/C')");
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().UsuarioLogado = QStringLiteral("MARIA");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("MARIA"));
        parametros("UPDATE PARAFAT SET CUSTOACUMULATIVO = 'N', PRECOCUSTOINT = 'N'");
    }
    // Runs even when an assertion ended the test early, so the integration switch and the login
    // values do not leak into later tests.
    void TearDown() override
    {
        ValoresLogin() = TValoresLogin();
        ValoresSistema().UsaIntegracao = false;
        TSessao::destruirInstancia();
    }
    // The parameters object is dropped after the update, so the next use builds it again from the
    // changed row. Changing a parameter through banco alone would leave an instance already built
    // in place.
    void parametros(const QString& Sql)
    {
        banco.executar(Sql);
        TParametrosBO::destruirInstancia();
    }
    // Expects one row per product and branch, which holds because the fixture inserts a single
    // CODGRADE for each.
    QVariant compprod(const char* Coluna, const char* Empresa = "01") const
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM COMPPROD WHERE CODPROD = '000001' AND CODEMPRESA = '%2'")
                               .arg(QLatin1String(Coluna), QLatin1String(Empresa)));
    }
    // A new object for each call, so no state passes from one call to the next within a test.
    TCalculoCustoBO bo() { return TCalculoCustoBO(TConexao::getInstancia()->GetConexao()); }

    ConexaoDosParametros conexaoParametros;
    const QDateTime dia{QDate(2026, 3, 10), QTime(0, 0)};
};

}  // namespace

// With "N" the percentages apply to the discounted price and are added up: 100 - 10 = 90, plus 5,
// plus 10 % of 90, is 104. With "S" each step builds on the running total: 90 + 5 = 95, plus 10 %
// of 95, is 104.5. In the last pair the 2 % is taken on 100, giving 112, or on 110, giving 112.2.
TEST_F(CalculoCustoBO, NovoCustoSomadoOuEmCascata)
{
    struct Caso {
        const char* acumulativo;
        double preco, descontoVlr, outras, outrasPerc, difIcms, financeiro, esperado;
    };
    const Caso casos[] = {
        {"N", 100, 0, 0, 0, 0, 0, 100},
        {"N", 100, 10, 5, 10, 0, 0, 104},
        {"S", 100, 10, 5, 10, 0, 0, 104.5},
        {"N", 100, 0, 0, 0, 10, 2, 112},
        {"S", 100, 0, 0, 0, 10, 2, 112.2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.acumulativo << " " << c.esperado);
        parametros(QStringLiteral("UPDATE PARAFAT SET CUSTOACUMULATIVO = '%1'").arg(QLatin1String(c.acumulativo)));
        TCompprod figuras;
        figuras.SetPreconf(c.preco);
        figuras.SetDescontovlr(c.descontoVlr);
        figuras.SetOutrasdespesas(c.outras);
        figuras.SetOutrasdespesasperc(c.outrasPerc);
        figuras.SetDificms(c.difIcms);
        figuras.SetFinanceiro(c.financeiro);
        // Compared with a tolerance, since the chained percentages are not exact in binary
        // floating point.
        EXPECT_NEAR(TCalculoCustoBO::CalculaNovoCusto(figuras), c.esperado, 1e-9);
    }
}

// The list is parted by slashes and C stands for level 5. An empty list puts no limit on the user,
// and neither does a user with no row in CADUSUA, as NINGUEM shows.
TEST_F(CalculoCustoBO, NiveisQueOUsuarioPodeAlterar)
{
    const struct {
        const char* usuario;
        const char* lista;
        bool niveis[5];
    } casos[] = {
        {"MARIA", "1/3/C", {true, false, true, false, true}},
        {"MARIA", "2", {false, true, false, false, false}},
        {"MARIA", "", {true, true, true, true, true}},
        {"NINGUEM", "", {true, true, true, true, true}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.usuario << " '" << c.lista << "'");
        // Has no WHERE because the fixture holds a single user, MARIA.
        banco.executar(QStringLiteral("UPDATE CADUSUA SET PRECOSAALTERAR = '%1'").arg(QLatin1String(c.lista)));
        // Levels count from 1 and the array from 0, hence the shift by one.
        for (int nivel = 1; nivel <= 5; ++nivel)
            EXPECT_EQ(bo().PodeAlterarPreco(QLatin1String(c.usuario), nivel), c.niveis[nivel - 1]) << nivel;
    }
}

TEST_F(CalculoCustoBO, GravaNaFilialEADataSoQuandoAsFigurasMudam)
{
    TCompprod figuras;
    // The same price and discount as the stored row, so the only change in this first write is the
    // cost itself.
    figuras.SetPreconf(50);
    figuras.SetDescontoperc(2);
    ASSERT_TRUE(bo().GravaCusto("000001", "01", 60, figuras, dia));
    EXPECT_DOUBLE_EQ(compprod("PRECOCUSTO").toDouble(), 60);
    // The cost went from 49 to 60, yet the date stays at 1 February: a new cost alone does not
    // move it.
    EXPECT_EQ(compprod("DATACUSTOCALC").toDateTime(), QDateTime(QDate(2026, 2, 1), QTime(0, 0)));

    // One figure that differs from the row is enough to move the date to dia.
    figuras.SetCondicoes(QStringLiteral("30 DIAS"));
    ASSERT_TRUE(bo().GravaCusto("000001", "01", 61, figuras, dia));
    EXPECT_EQ(compprod("DATACUSTOCALC").toDateTime(), dia);
    EXPECT_EQ(compprod("CONDICOES").toString(), QStringLiteral("30 DIAS"));
    EXPECT_DOUBLE_EQ(compprod("PRECOCUSTO", "02").toDouble(), 30) << "cost not integrated";
    // Integration is off in the fixture, so neither write may queue a row.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVINTEG").toInt(), 0);
}

// With the cost integrated, a write for branch 01 also reaches branch 02, figures included. The
// cost is stored as passed in: 78.4 beside a price of 80, with no discount among the figures.
TEST_F(CalculoCustoBO, CustoIntegradoComRastroEIntegracaoEmCadaFilial)
{
    parametros("UPDATE PARACAD SET USARLOG = 'S'");
    parametros("UPDATE PARAFAT SET PRECOCUSTOINT = 'S'");
    ValoresSistema().UsaIntegracao = true;
    TCompprod figuras;
    figuras.SetPreconf(80);
    ASSERT_TRUE(bo().GravaCusto("000001", "01", 78.4, figuras, dia));
    EXPECT_DOUBLE_EQ(compprod("PRECOCUSTO", "02").toDouble(), 78.4);
    EXPECT_DOUBLE_EQ(compprod("PRECONF", "02").toDouble(), 80);
    // Both audit rows carry the same key, the branch given in the call followed by the product
    // code.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVLOG WHERE CHAVE = '01000001'").toInt(), 2);
    // The inner query fixes the order, because LIST promises none of its own. Each key is product,
    // branch and grade, each closed by a semicolon.
    EXPECT_EQ(banco.valor("SELECT LIST(CHAVE, ' ') FROM (SELECT CHAVE FROM MVINTEG ORDER BY CHAVE)").toString(),
              QStringLiteral("000001;01;0000; 000001;02;0000;"));
}

TEST_F(CalculoCustoBO, SemLinhaNaFilialNadaSeGravaENadaFicaDeUmaFalha)
{
    TCompprod figuras;
    // A branch without a stock row gets false and no new row; the write only updates.
    EXPECT_FALSE(bo().GravaCusto("000001", "03", 10, figuras, dia));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM COMPPROD WHERE CODEMPRESA = '03'").toInt(), 0);

    // The audit cannot be written (no logged user): the cost goes neither.
    parametros("UPDATE PARACAD SET USARLOG = 'S'");
    // Must come after the parameter change and right before the write, which needs the session's
    // user for the audit.
    TSessao::destruirInstancia();
    EXPECT_ANY_THROW(bo().GravaCusto("000001", "01", 10, figuras, dia));
    // Still the 49 from SetUp: the cost and its audit row stand or fall together.
    EXPECT_DOUBLE_EQ(compprod("PRECOCUSTO").toDouble(), 49);
}

}  // namespace teste_model_produto_precos_calculo_custo_bo_test
