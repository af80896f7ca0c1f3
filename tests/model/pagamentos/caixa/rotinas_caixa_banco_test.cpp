// The cash (MOVIMEN) and bank (MOVIBAN) writers against a real database.
#include "core/datas/datas.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/conversao_texto.h"
#include "model/pagamentos/caixa/rotinas_caixa_banco.h"
#include "support/banco_dbmovanta.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_pagamentos_caixa_rotinas_caixa_banco_test {

using ::testing::ElementsAre;

namespace {

// Writes cash and bank movements through the older writers, which run on the shared connection,
// and through the Dbx writers, which take a query on a second connection, then reads the tables
// back with plain SQL. SetUp has to leave a starting balance for branch 01, a parameter row that
// turns auditing on, and an open balance query, because the cash writers take that query as an
// argument. The tests set the two families side by side: they differ in how they treat blank
// dates, the first day of the balance and account numbers that are not numeric.
class CaixaBanco : public TesteComDbMovanta {
protected:
    ConexaoDosParametros conexaoDosParametros;

    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        // Branch 01 started its cash balance on 01/03/2026.
        banco.executar("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL, SALDO) VALUES ('01', '01.03.2026', 'S', 0)");
        // usarLog updates without a WHERE, so on an empty PARACAD it would change nothing and the
        // audit setting would not exist; the row has to be there first.
        if (banco.valor("SELECT COUNT(*) FROM PARACAD").toInt() == 0)
            banco.executar("INSERT INTO PARACAD (USARLOG) VALUES ('N')");
        usarLog("S");
        saldos.SQL() << "SELECT * FROM SALDOST";
        saldos.Open();
        dbx = banco.novaConexao();
    }

    void usarLog(const char* valor) { banco.executar(QStringLiteral("UPDATE PARACAD SET USARLOG = '%1'").arg(valor)); }
    void caixaBde(const char* empresa, const char* data, const char* historico = "Pgto 123/45")
    {
        PGravaMovimen(empresa, data, "1010", historico, "000000000001", "C", "DOC1", "N", 50, &bde, saldos, "", "N", "CC1");
    }
    void caixaDbx(const char* empresa, const char* data)
    {
        TSQLQuery q(dbx.get());
        PGravaMovimenDbxTurno(empresa, data, "1010", "Pgto 123/45", "000000000002", "D", "DOC2", "N", 20, q, saldos, "02",
                              "N", "CC1", "T1");
    }
    // The column text goes straight into the SELECT, so an expression such as COALESCE(CODTURNO,
    // '') works too. There is no WHERE, so the answer is only clear while the table holds a single
    // row.
    QVariant movimen(const char* coluna) { return banco.valor(QStringLiteral("SELECT %1 FROM MOVIMEN").arg(coluna)); }
    QVariant moviban(const char* coluna) { return banco.valor(QStringLiteral("SELECT %1 FROM MOVIBAN").arg(coluna)); }
    int linhas(const char* tabela) { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)).toInt(); }

    TSQLQuery saldos{&bde};
    std::unique_ptr<TSQLConnection> dbx;
};

TEST_F(CaixaBanco, CaixaDasTelasAntigasComDataVaziaEAuditoria)
{
    // The blank date mask is accepted here and stored as 10/03/2026 at midnight, a day the call
    // does not pass.
    caixaBde("01", "  /  /    ");
    EXPECT_EQ(movimen("DT_MOVIMENTO").toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    // The expense branch was passed blank and comes back filled in as 01.
    EXPECT_EQ(movimen("CODEMPRESADESPESA").toString(), "01");
    EXPECT_EQ(movimen("USUARIO").toString(), "ADMIN");
    EXPECT_EQ(movimen("VALORMOV").toDouble(), 50);
    EXPECT_EQ(movimen("CONTACX").toString(), "1010");
    EXPECT_EQ(movimen("COALESCE(CODTURNO, '')").toString(), "");
    // The audit key is run together without separators: 01, 000000000001, DOC1, then 12345, which
    // is the digits of "Pgto 123/45", and the user ADMIN. The full history goes into the remark.
    EXPECT_EQ(banco.valor("SELECT NOMETAB || '|' || ACAO || '|' || CHAVE || '|' || OBSERVACAO FROM MOVLOG").toString(),
              "MOVIMEN|Inclusão|01000000000001DOC112345ADMIN|Pgto 123/45");
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

TEST_F(CaixaBanco, DataNoInicioDoSaldoRecusadaSoPeloEscritorAntigo)
{
    // The date must be later than the start of the balance, so the start day itself, 01/03/2026,
    // is already refused, and nothing is stored.
    EXPECT_EQ(falha([&] { caixaBde("01", "01/03/2026"); }),
              "A data do lançamento do caixa deve ser maior que a data de inicio do saldo da filial (01/03/2026).");
    EXPECT_EQ(linhas("MOVIMEN"), 0);
    // The Dbx writer takes that same day. It also keeps the expense branch it was given, 02, and
    // the shift T1, which the older writer leaves blank.
    caixaDbx("01", "01/03/2026");
    EXPECT_EQ(movimen("DT_MOVIMENTO").toDateTime(), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_EQ(movimen("CODEMPRESADESPESA").toString(), "02");
    EXPECT_EQ(movimen("CODTURNO").toString(), "T1");
    // The refused entry left no audit row; the one found here belongs to the Dbx entry.
    EXPECT_EQ(linhas("MOVLOG"), 1);
}

TEST_F(CaixaBanco, SaldoDaFilialLogadaDecideOInicio)
{
    // Another branch with a balance row passes the first check, but the start
    // that counts is the logged branch's.
    banco.executar("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL, SALDO) VALUES ('03', '01.01.2026', 'S', 0)");
    // The query was opened in SetUp, before branch 03 had a row, so it is opened again to bring
    // that row in.
    saldos.Open();
    // 01/02/2026 is after branch 03's own start of 01/01/2026 but before 01/03/2026, and the
    // message quotes the second date. 02/03/2026 is later than both and goes through.
    EXPECT_THAT(falha([&] { caixaBde("03", "01/02/2026"); }).toStdString(), ::testing::HasSubstr("(01/03/2026)."));
    caixaBde("03", "02/03/2026");
    EXPECT_EQ(linhas("MOVIMEN"), 1);
}

TEST_F(CaixaBanco, FilialSemSaldoIniciadoSoAvisa)
{
    caixaBde("02", "10/03/2026");
    caixaDbx("02", "10/03/2026");
    // A branch without a starting balance raises no exception: both calls return after an alert,
    // so a caller cannot tell from the return that nothing was written. The texts differ by writer
    // and are expected in call order.
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre("Saldo desta empresa não foi inicializado!\rO movimento de caixa não será realizado!",
                            "Saldo desta empresa não foi inicializado!\rEste movimento não será realizado!"));
    EXPECT_EQ(linhas("MOVIMEN"), 0);
    EXPECT_EQ(linhas("MOVLOG"), 0);
}

TEST_F(CaixaBanco, SemLogNaoAuditaEDbxNaoAceitaDataVazia)
{
    usarLog("N");
    caixaBde("01", "10/03/2026");
    EXPECT_EQ(linhas("MOVIMEN"), 1);
    EXPECT_EQ(linhas("MOVLOG"), 0);
    // Where the older writer fills in a blank date, the Dbx writer throws a conversion error, and
    // the count stays at the one row written before.
    EXPECT_THROW(caixaDbx("01", "  /  /    "), EConvertError);
    EXPECT_EQ(linhas("MOVIMEN"), 1);
}

TEST_F(CaixaBanco, BancoDasTelasAntigas)
{
    PGravaMoviBan(&bde, "02", "0001", "1234", "99-1", "  /  /    ", "N1", "DEP", "D1", "C", 100, "N", "S", "01", "CC",
                  "B1", "N2", "12A", "Depósito", QDateTime(QDate(2026, 3, 10), QTime(9, 30, 15)), "CCX", "ND", true,
                  "Liquidação");
    // The blank date becomes a day at midnight, while the time 09:30:15 survives in DATAHORA.
    EXPECT_EQ(moviban("DATAMOV").toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    EXPECT_TRUE(moviban("CTCONTAB").isNull());  // "12A" is no account number
    EXPECT_EQ(moviban("REFDEPOSITO").toInt(), 1);
    EXPECT_EQ(moviban("CODEMPRESAORIGEM").toString(), "01");  // always the logged branch
    EXPECT_EQ(moviban("NUMDOCORIG").toString(), "ND");
    EXPECT_EQ(moviban("DATAHORA").toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(9, 30, 15)));
    EXPECT_EQ(moviban("ROTINADEORIGEM").toString(), "Liquidação");

    // The second entry has a numeric account, "345", and the deposit flag off. With two rows in
    // the table the moviban helper no longer fits, so the checks below pick the row by NUMORD.
    PGravaMoviBan(&bde, "02", "0001", "1234", "99-1", "11/03/2026", "N2", "DEP", "D2", "D", 5, "N", "S", "01", "", "",
                  "", "345", "", datas::dataZero(), "", "", false, "");
    EXPECT_EQ(banco.valor("SELECT CTCONTAB FROM MOVIBAN WHERE NUMORD = 'N2'").toInt(), 345);
    EXPECT_EQ(banco.valor("SELECT REFDEPOSITO FROM MOVIBAN WHERE NUMORD = 'N2'").toInt(), 0);
}

TEST_F(CaixaBanco, BancoDasTelasNovasELocalizacao)
{
    TSQLQuery q(dbx.get());
    // The text "12A", which the older writer stores as NULL, is an error here.
    EXPECT_THROW(PGravaMoviBanDbx(q, "01", "0001", "1234", "99", "10/03/2026", "N1", "DEP", "D1", "C", 100, "N", "S", "01",
                                  "", "", "", "12A", "", QDateTime(), "", "01", "X"),
                 EConvertError);
    PGravaMoviBanDbx(q, "01", "0001", "1234", "99", "10/03/2026", "N1", "DEP", "D1", "C", 100, "N", "S", "01", "", "", "",
                     "", "Hist", QDateTime(QDate(2026, 3, 10), QTime(14, 25, 36)), "", "04", "Baixa");
    // An empty account is stored as 0, not NULL. The unfiltered helper can be used because the
    // failed call above left no row.
    EXPECT_EQ(moviban("CTCONTAB").toInt(), 0);
    // Seconds are dropped: 14:25:36 is stored as 14:25.
    EXPECT_EQ(moviban("DATAHORA").toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(14, 25)));
    // Here the origin branch is the argument, 04, not the logged branch.
    EXPECT_EQ(moviban("CODEMPRESAORIGEM").toString(), "04");

    TSQLQuery l(dbx.get());
    // Empty arguments do not narrow the search: with just bank, agency and account given, the row
    // is found. The next call fills in all the fields and still matches, while a single wrong one,
    // N9 or agency 9999, is enough for false.
    EXPECT_TRUE(FLocalizaMoviBan(l, "", "0001", "1234", "99", "", "", "", ""));
    EXPECT_TRUE(FLocalizaMoviBan(l, "01", "0001", "1234", "99", "10/03/2026", "N1", "DEP", "D1"));
    EXPECT_FALSE(FLocalizaMoviBan(l, "01", "0001", "1234", "99", "10/03/2026", "N9", "", ""));
    EXPECT_FALSE(FLocalizaMoviBan(l, "01", "0001", "9999", "99", "", "", "", ""));
    EXPECT_FALSE(FLocalizaMoviBan(l, "01", "0001", "1234", "99", "data", "", "", ""));  // the error is swallowed
}

}  // namespace

}  // namespace teste_model_pagamentos_caixa_rotinas_caixa_banco_test
