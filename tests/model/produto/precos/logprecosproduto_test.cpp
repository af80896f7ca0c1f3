/*
 * Checks the price change log, in which each price that differs from the stored one gets a row
 * with the old value, the new one and the percentage between them. The tests call the DAO on a
 * connection of its own and read the result back through the test database. The DAO compares and
 * logs but leaves the product's prices alone, so successive calls in a test are measured against
 * the same stored values. Prices come from the product, from the branch's own table when that
 * parameter is on, or from the sale unit. The last two tests cover a missing table, which is
 * tolerated, and a missing generator, which is an error.
 */
#include "model/produto/precos/logprecosproduto_dao.h"

#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_produto_precos_logprecosproduto_test {

namespace {

// Product 000001 with prices 10, 0, 10 and 3.33333, promotion 7 and a cost
// of 1.23456 in branch 01 (cost decimals 2); the clock is fixed.
class LogPrecos : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The parameters are written before the DAO and its connection are made, so they are in
        // place when it first looks at them.
        banco.executar(QStringLiteral("UPDATE PARACAD SET DECIMAISPRECOCUSTO = 2"));
        banco.executar(QStringLiteral("UPDATE PARAFAT SET PRECOPORFILIAL = 'N'"));
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, PRECO2, PRECO3, PRECO4, "
                                      "PRECOPROMO) VALUES ('000001', 'PARAFUSO', 10, 0, 10, 3.33333, 7)"));
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) "
                                      "VALUES ('000001', '01', '0000', 1.23456)"));
        // The seconds are there to show that the log keeps the hour and minute only.
        relogio::fixar(QDateTime(QDate(2024, 5, 17), QTime(9, 7, 42)));
        conexao = banco.novaConexao();
        dao = std::make_unique<TLogprecosprodutoDao>(conexao.get());
    }
    // Sets an empty date so that the fixed time does not reach the tests that follow.
    void TearDown() override { relogio::fixar(QDateTime()); }

    // Takes the new values in the order of the stored ones; -1 means the value is not informed.
    // Branch 01 is the default because it is the one with a stock row.
    void registrar(double p1, double p2, double p3, double p4, double promo, double custo,
                   const char* empresa = "01", bool todas = false)
    {
        dao->RegistraAlteracaoPrecos(QLatin1String(empresa), QStringLiteral("000001"), QStringLiteral("JOAO"), p1,
                                     p2, p3, p4, promo, custo, QStringLiteral("Cadastro de Produto. Custo: 1,24"),
                                     todas);
    }
    int linhas() const { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM LOGPRECOSPRODUTO")).toInt(); }
    // Looks a row up by its price type alone, so a test must have at most one row of a type when
    // it reads it.
    QVariant campo(const char* tipo, const char* coluna) const
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM LOGPRECOSPRODUTO WHERE TIPOPRECO = '%2'")
                               .arg(QLatin1String(coluna), QLatin1String(tipo)));
    }
    // An increment of 0 reads the generator without using up a number.
    int gerador() const
    {
        return banco.valor(QStringLiteral("SELECT GEN_ID(GEN_LOGPRECOSPRODUTO, 0) FROM RDB$DATABASE")).toInt();
    }

    ConexaoDosParametros conexaoDosParametros;
    // Declared before dao, which holds a plain pointer to it: members are destroyed in reverse
    // order, so the connection outlasts the DAO.
    std::unique_ptr<TSQLConnection> conexao;
    std::unique_ptr<TLogprecosprodutoDao> dao;
};

// A previous price of zero or less counts as a full 100 %, which avoids the division. The
// fractions fit prices cut to four decimals and a result rounded to two: 3.6666 over 3.3333 is
// 9.9991 %, shown as 10, while 3.333389 and 3.33331 both become 3.3333 and give 0.
TEST_F(LogPrecos, PercentualDaDiferenca)
{
    struct Caso {
        double novo, anterior, esperado;
    } casos[] = {
        {12, 10, 20}, {8, 10, -20}, {5, 0, 100}, {5, -3, 100}, {3.66666, 3.33333, 10}, {3.333389, 3.33331, 0},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(TLogprecosprodutoDao::PercentualDiferenca(c.novo, c.anterior), c.esperado)
            << c.novo << " / " << c.anterior;
}

TEST_F(LogPrecos, CadaPrecoAlteradoGanhaUmaLinha)
{
    // Price 1 up, 2 from nothing, 3 down, 4 by a fraction; the promotion
    // not informed; the cost equal once cut to the cost decimals.
    registrar(12, 5, 8, 3.66666, -1, 1.23);
    EXPECT_EQ(linhas(), 4);
    struct Esperado {
        const char* tipo;
        double anterior, preco, percentual;
    } esperados[] = {{"1", 10, 12, 20}, {"2", 0, 5, 100}, {"3", 10, 8, -20}, {"4", 3.33333, 3.66666, 10}};
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.tipo);
        EXPECT_DOUBLE_EQ(campo(e.tipo, "PRECOANTERIOR").toDouble(), e.anterior);
        EXPECT_DOUBLE_EQ(campo(e.tipo, "PRECO").toDouble(), e.preco);
        EXPECT_DOUBLE_EQ(campo(e.tipo, "PERCENTUALDIFERENCA").toDouble(), e.percentual);
    }
    EXPECT_EQ(campo("1", "CODEMPRESA").toString(), QStringLiteral("01"));
    EXPECT_EQ(campo("1", "CODPROD").toString(), QStringLiteral("000001"));
    EXPECT_EQ(campo("1", "USUARIO").toString(), QStringLiteral("JOAO"));
    EXPECT_EQ(campo("1", "HORAALTERACAO").toString(), QStringLiteral("09:07"));
    // The date column holds midnight; the time of day goes to HORAALTERACAO as text.
    EXPECT_EQ(campo("1", "DATAALTERACAO").toDateTime(), QDateTime(QDate(2024, 5, 17), QTime(0, 0)));
    EXPECT_EQ(campo("1", "OBSERVACAO").toString(), QStringLiteral("Cadastro de Produto. Custo: 1,24"));
    EXPECT_EQ(campo("1", "LOTEPRODUTO").toString(), QString());
    // The numbers come from the generator, one per row written and with no gaps.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT ID FROM LOGPRECOSPRODUTO ORDER BY ID)"))
                  .toString(),
              QStringLiteral("1,2,3,4"));

    // A cost that differs after the cut is logged against the cost as stored.
    registrar(10, 0, 10, 3.33333, 7, 1.24);
    EXPECT_EQ(linhas(), 5);
    EXPECT_DOUBLE_EQ(campo("C", "PRECOANTERIOR").toDouble(), 1.23456);
    EXPECT_DOUBLE_EQ(campo("C", "PRECO").toDouble(), 1.24);
    // The percentage uses the stored cost, not the one cut to 1.23: with four decimals kept, (1.24
    // - 1.2345) / 1.2345 is 0.4455 %, rounded to 0.45. Against 1.23 it would be 0.81.
    EXPECT_DOUBLE_EQ(campo("C", "PERCENTUALDIFERENCA").toDouble(), 0.45);
}

TEST_F(LogPrecos, NadaAlteradoNadaRegistrado)
{
    registrar(10, 0, 10, 3.33333, 7, 1.23);
    registrar(-1, -1, -1, -1, -1, -1);
    // The prices differ from the product's, but without a COMPPROD row for the branch nothing is
    // logged.
    registrar(12, 5, 8, 1, 2, 3, "02");  // no stock row in branch 02
    EXPECT_EQ(linhas(), 0);
    // No number was drawn either, so calls that log nothing leave no gap in the IDs.
    EXPECT_EQ(gerador(), 0);
}

TEST_F(LogPrecos, PrecosPorFilialComparadosComOsDaFilial)
{
    banco.executar(QStringLiteral("UPDATE PARAFAT SET PRECOPORFILIAL = 'S'"));
    banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) "
                                  "VALUES ('000001', '02', '0000', 2)"));
    // The three sources hold different first prices, 10 in the product, 20 in branch 01 and 30 in
    // branch 02, so the old value logged shows which one was read.
    banco.executar(QStringLiteral("INSERT INTO PRECOFILIAL (CODPROD, CODEMPRESA, PRECO, PRECO2, PRECO3, PRECO4, "
                                  "PRECOPROMO) VALUES ('000001', '01', 20, 0, 0, 0, 0)"));
    banco.executar(QStringLiteral("INSERT INTO PRECOFILIAL (CODPROD, CODEMPRESA, PRECO, PRECO2, PRECO3, PRECO4, "
                                  "PRECOPROMO) VALUES ('000001', '02', 30, 0, 0, 0, 0)"));
    // Equal to the row of branch 02 throughout, cost included; compared with the product or with
    // branch 01 it would have left rows.
    registrar(30, 0, 0, 0, 0, 2, "02");
    EXPECT_EQ(linhas(), 0);
    // 33 against 30 is 10 %; against the 20 of branch 01 it would be 65 %.
    registrar(33, 0, 0, 0, 0, 2, "02");
    EXPECT_EQ(linhas(), 1);
    EXPECT_DOUBLE_EQ(campo("1", "PRECOANTERIOR").toDouble(), 30);
    EXPECT_DOUBLE_EQ(campo("1", "PERCENTUALDIFERENCA").toDouble(), 10);
    EXPECT_EQ(campo("1", "CODEMPRESA").toString(), QStringLiteral("02"));
}

// Unit prices are logged under their own types, U1 to U4, and carry the unit's code.
TEST_F(LogPrecos, PrecosDaUnidadeDeVenda)
{
    // A new unit: only the prices given are logged, each against nothing.
    dao->RegistraAlteracaoPrecosUnidade(QStringLiteral("01"), QStringLiteral("000001"), QStringLiteral("JOAO"),
                                        QStringLiteral("CX"), 5, 0, 0, 0);
    EXPECT_EQ(linhas(), 1);
    EXPECT_DOUBLE_EQ(campo("U1", "PRECOANTERIOR").toDouble(), 0);
    EXPECT_DOUBLE_EQ(campo("U1", "PERCENTUALDIFERENCA").toDouble(), 100);
    EXPECT_EQ(campo("U1", "UNIDADEPRODUTO").toString(), QStringLiteral("CX"));
    EXPECT_EQ(campo("U1", "OBSERVACAO").toString(), QString());

    // Clears the first U1 row, since campo looks up by type and would otherwise find two.
    banco.executar(QStringLiteral("DELETE FROM LOGPRECOSPRODUTO"));
    banco.executar(QStringLiteral("INSERT INTO PRODUNID (CODPROD, UNIDADE, PRECO, PRECO2, PRECO3, PRECO4) "
                                  "VALUES ('000001', 'CX', 50, 60, 70, 80)"));
    // 55 against 50 is 10 % up and 40 against 80 is 50 % down. The second price is unchanged. The
    // third is passed as 0 while 70 is stored and still gives no row, so a 0 here means not given,
    // not a price cut to nothing.
    dao->RegistraAlteracaoPrecosUnidade(QStringLiteral("01"), QStringLiteral("000001"), QStringLiteral("JOAO"),
                                        QStringLiteral("CX"), 55, 60, 0, 40);
    EXPECT_EQ(linhas(), 2);
    EXPECT_DOUBLE_EQ(campo("U1", "PERCENTUALDIFERENCA").toDouble(), 10);
    EXPECT_DOUBLE_EQ(campo("U4", "PRECOANTERIOR").toDouble(), 80);
    EXPECT_DOUBLE_EQ(campo("U4", "PERCENTUALDIFERENCA").toDouble(), -50);
}

// The fixture's DAO was made while the table existed, so the test builds another on a connection
// opened after the drop.
TEST_F(LogPrecos, TabelaAusenteNadaFaz)
{
    banco.executar(QStringLiteral("DROP TABLE LOGPRECOSPRODUTO"));
    auto outra = banco.novaConexao();
    TLogprecosprodutoDao semTabela(outra.get());
    EXPECT_FALSE(semTabela.ExisteTabela());
    EXPECT_NO_THROW(semTabela.RegistraAlteracaoPrecos(QStringLiteral("01"), QStringLiteral("000001"), {}, 12, 0, 0,
                                                       0, 0, 0, {}, false));
    EXPECT_NO_THROW(semTabela.RegistraAlteracaoPrecosUnidade(QStringLiteral("01"), QStringLiteral("000001"), {},
                                                              QStringLiteral("CX"), 1, 0, 0, 0));
}

// A missing generator is an error: making it again at 1 would give the rows
// of a log that already has some the numbers of rows it holds.
TEST_F(LogPrecos, GeradorAusenteEhErroENaoRecomecaANumeracao)
{
    // A row numbered 1 is already there, the number a generator started again would hand out.
    banco.executar(QStringLiteral("INSERT INTO LOGPRECOSPRODUTO (ID, CODPROD, TIPOPRECO) VALUES (1, '000001', '1')"));
    banco.executar(QStringLiteral("DROP SEQUENCE GEN_LOGPRECOSPRODUTO"));
    QString mensagem;
    try {
        // Only the first price differs, so a single insert is attempted. If nothing is thrown,
        // mensagem stays empty and the check on its beginning fails.
        registrar(13, 0, 10, 3.33333, 7, 1.23);
    } catch (const EMovanta& e) {
        mensagem = e.Message();
    }
    // Only the fixed beginning is compared; what follows the reason label is left open.
    EXPECT_TRUE(mensagem.startsWith(
        QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TLogprecosprodutoDao.\rMotivo: ")))
        << mensagem.toStdString();
    EXPECT_EQ(linhas(), 1);
    // The system table shows that the failed insert did not create the generator again.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS "
                                         "WHERE RDB$GENERATOR_NAME = 'GEN_LOGPRECOSPRODUTO'"))
                  .toInt(),
              0);
}

}  // namespace

}  // namespace teste_model_produto_precos_logprecosproduto_test
