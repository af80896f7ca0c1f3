// The cash refund of a sale that could not take an exchange's deduction,
// and the rules of the "Financeiro Troca" question, without its window.
#include "access/sessao/sessao.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_login.h"
#include "model/pedidos/financeiro_troca_bo.h"
#include "params/vendas/paramtrocas.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_financeiro_troca_bo_test {

namespace {

// Customer ANA; the refund account 1010009; ADMIN's cash open today in
// branch 01.
class FinanceiroTrocaBO : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The clock, the login's movement date and the cash opening below must name the same day
        // for ADMIN's cash to count as open today.
        relogio::fixar(QDateTime(QDate(2026, 5, 4), QTime(15, 0)));
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
        // User and branch are kept in two shared places, the session and the login values, and
        // both are filled alike.
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("04/05/2026");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
        // An update, so it counts on the parameter row already being there. This account must turn
        // up in the movement.
        banco.executar("UPDATE PARAMTROCAS SET ABATERFINANCEIROCONTACXDEV = '1010009'");
        banco.executar("INSERT INTO ABERTURACAIXA (USUARIO, DT_ABERTURA, HORA_AB, CODEMPRESA, CODTURNO) "
                       "VALUES ('ADMIN', '2026-05-04', '08:00', '01', 'T1')");
    }
    // Session, login values and clock are shared by the whole process; left as they are, they
    // would leak into the next test.
    void TearDown() override
    {
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        relogio::fixar({});
    }
    // Tabela is joined on after FROM, so it may carry a WHERE as well.
    int linhas(const char* Tabela) { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela).toInt(); }
    TSQLConnection* cn() { return TConexao::getInstancia()->GetConexao(); }

    ConexaoDosParametros parametros;
};

}  // namespace

TEST_F(FinanceiroTrocaBO, RegrasDaDevolucaoEDoCredito)
{
    EXPECT_TRUE(TFinanceiroTrocaBO::PermiteDevolucao(0));
    EXPECT_FALSE(TFinanceiroTrocaBO::PermiteDevolucao(0.01)) << "something still open";
    TParamtrocas p;
    // Without parameters no credit is allowed; with them, 1 refuses it and 2 allows it.
    EXPECT_FALSE(TFinanceiroTrocaBO::PermiteCredito(nullptr));
    p.SetGeracreditofinaltroca(1);
    EXPECT_FALSE(TFinanceiroTrocaBO::PermiteCredito(&p));
    p.SetGeracreditofinaltroca(2);
    EXPECT_TRUE(TFinanceiroTrocaBO::PermiteCredito(&p));
    EXPECT_EQ(TFinanceiroTrocaBO::NomeCliente("00000001"), "ANA");
    // An unknown customer gives an empty name, not a failure.
    EXPECT_EQ(TFinanceiroTrocaBO::NomeCliente("00000009"), "");
}

TEST_F(FinanceiroTrocaBO, DevolucaoEmCaixaComSangriaDoTroco)
{
    TFinanceiroTrocaBO(cn()).DevolveEmCaixa("01", "55", "00000777", "00000001", "2600000001", 40);
    // The columns run together: account 1010009, then D, then the origin document 5500000777,
    // which is order type 55 followed by code 00000777.
    EXPECT_EQ(banco.valor("SELECT CONTACX || DC || NUMDOCORIG || '|' || HISTORICO FROM MOVIMEN").toString(),
              "1010009D5500000777|Ref. Devolução de troca nº 2600000001 do Pedido 55 - 00000777 de ANA;");
    EXPECT_EQ(banco.valor("SELECT TRIM(MOTIVO) FROM SANGRIA").toString(),
              "Troco referente a troca nº 2600000001 do pedido 00000777");
}

TEST_F(FinanceiroTrocaBO, SangriaRecusadaLevaODevolvidoSoDestaDevolucao)
{
    banco.executar("CREATE EXCEPTION E_SANGRIA_TESTE 'sangria recusada'");
    // Refuses any insert into SANGRIA, so the refund fails at its cash withdrawal.
    banco.executar("CREATE TRIGGER SANGRIA_TESTE FOR SANGRIA BEFORE INSERT AS BEGIN EXCEPTION E_SANGRIA_TESTE; END");
    EXPECT_ANY_THROW(TFinanceiroTrocaBO(cn()).DevolveEmCaixa("01", "55", "00000777", "00000001", "2600000001", 40));
    EXPECT_EQ(linhas("MOVIMEN"), 0);

    // Inside the exchange's transaction what the exchange wrote before stays.
    cn()->StartTransaction({});
    {
        // The block ends the query before the refund uses the same connection.
        TSQLQuery antes(cn());
        antes.SQL() << QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BIA')");
        antes.ExecSQL();
    }
    EXPECT_ANY_THROW(TFinanceiroTrocaBO(cn()).DevolveEmCaixa("01", "55", "00000777", "00000001", "2600000001", 40));
    // The refund may undo just its own writes. Rolling back everything would close the caller's
    // transaction and lose customer BIA with it.
    ASSERT_TRUE(cn()->InTransaction());
    cn()->Commit({});
    EXPECT_EQ(linhas("CLIENTE WHERE CODCLIENTE = '00000002'"), 1);
    EXPECT_EQ(linhas("MOVIMEN"), 0);
}

}  // namespace teste_model_pedidos_financeiro_troca_bo_test
