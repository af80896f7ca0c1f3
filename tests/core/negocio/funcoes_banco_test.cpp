/*
 * Checks the TFuncoes routines that need a database: the access level for a menu option, the
 * server's date and the next working day. The tests insert the rows a routine depends on, call it
 * with the fixture's connection and compare the result or, through falha, the error text. The
 * clock is pinned for the whole fixture, but the dates under test are passed in or come from the
 * server.
 */
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_core_negocio_funcoes_banco_test {

namespace {

class FuncoesBanco : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = banco.novaConexao();
        relogio::fixar(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));  // a Friday
    }
    void TearDown() override { relogio::fixar(QDateTime()); }

    std::unique_ptr<TSQLConnection> conexao;
};

TEST_F(FuncoesBanco, NivelDeAcessoDaOpcaoDeMenu)
{
    banco.executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, OPCAOMENU, NIVELACESS) VALUES ('admin', 'FCST', '1')"));
    banco.executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, OPCAOMENU, NIVELACESS) VALUES ('JOAO', 'FCST', '2')"));
    // The name decides in its exact case: ADMIN gets 3 despite the row for admin with level 1, and
    // lower-case admin gets that 1. MESTRE gets 3 without any row, while JOAO gets 0 where he has
    // none.
    EXPECT_EQ(TFuncoes::RetornarNivelAcesso(conexao.get(), QStringLiteral("ADMIN"), QStringLiteral("FCST")), 3);
    EXPECT_EQ(TFuncoes::RetornarNivelAcesso(conexao.get(), QStringLiteral("MESTRE"), QStringLiteral("FCLI")), 3);
    EXPECT_EQ(TFuncoes::RetornarNivelAcesso(conexao.get(), QStringLiteral("admin"), QStringLiteral("FCST")), 1);
    EXPECT_EQ(TFuncoes::RetornarNivelAcesso(conexao.get(), QStringLiteral("JOAO"), QStringLiteral("FCST")), 2);
    EXPECT_EQ(TFuncoes::RetornarNivelAcesso(conexao.get(), QStringLiteral("JOAO"), QStringLiteral("FCLI")), 0);
}

TEST_F(FuncoesBanco, DataDoServidor)
{
    // Compared with the machine's real date, not the pinned 15/03/2024, because the value comes
    // from the database server.
    EXPECT_EQ(TFuncoes::RetornarDataServidor(conexao.get()), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    conexao->Close();
    const QString erro = falha([&] { TFuncoes::RetornarDataServidor(nullptr); });
    // The message has parts separated by a carriage return: a fixed sentence first and the
    // exception's class name last.
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Não foi possível buscar a data do servidor de Dados.\r"))) << erro.toStdString();
    EXPECT_TRUE(erro.endsWith(QStringLiteral("\rException"))) << erro.toStdString();
}

TEST_F(FuncoesBanco, ProximoDiaUtilPulaFimDeSemanaEFeriadosDeTodoAno)
{
    // Holidays are stored as day and month without a year, which is why one row serves both 2024
    // and 2026 below.
    banco.executar(QStringLiteral("INSERT INTO FERIADOS (DATA) VALUES ('18/03')"));
    // Saturday 16/03/2024, the Monday after it a holiday: Tuesday.
    EXPECT_EQ(TFuncoes::RetornarProximoDiaUtil(conexao.get(), QDate(2024, 3, 16)), QDate(2024, 3, 19));
    // The holiday recurs: 18/03/2026 is a Wednesday.
    EXPECT_EQ(TFuncoes::RetornarProximoDiaUtil(conexao.get(), QDate(2026, 3, 18)), QDate(2026, 3, 19));
    // The starting day counts: a Friday that is no holiday is returned unchanged.
    EXPECT_EQ(TFuncoes::RetornarProximoDiaUtil(conexao.get(), QDate(2024, 3, 15)), QDate(2024, 3, 15));
}

TEST_F(FuncoesBanco, ProximoDiaUtilTerminaQuandoTodoDiaEFeriado)
{
    // Fills in all 366 days of a leap year, 29/02 included, so no date in any year is free. The
    // search must then give up with an error instead of running on forever. LPAD keeps the
    // two-digit form, such as 01/03.
    banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE D TIMESTAMP = '01.01.2024'; BEGIN "
        "WHILE (D < '01.01.2025') DO BEGIN "
        "INSERT INTO FERIADOS (DATA) VALUES (LPAD(EXTRACT(DAY FROM :D), 2, '0') || '/' || LPAD(EXTRACT(MONTH FROM :D), 2, '0')); "
        "D = D + 1; END END"));
    EXPECT_EQ(falha([&] { TFuncoes::RetornarProximoDiaUtil(conexao.get(), QDate(2024, 3, 16)); }),
              QStringLiteral("Não há dia útil no cadastro de feriados a partir de 16/03/2024."));
}

}  // namespace

}  // namespace teste_core_negocio_funcoes_banco_test
