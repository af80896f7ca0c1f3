/*
 * Checks how a journal entry is written through TLogSistemaDao, against a real test database. Each
 * test fills a TLogSistema, passes it to Inserir over the fixture's connection and judges the
 * outcome by the returned flag or by reading the row back with SQL. The first test covers a normal
 * write, the second a database where the table is gone.
 */
#include "sales/exchanges/log_sistema.h"
#include "sales/exchanges/log_sistema_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_sales_exchanges_log_sistema {

using LogSistemaTrocas = TesteComConexao;

// The texts go cut to their columns, the number comes from the generator,
// and the customer and amounts stay empty and zero.
TEST_F(LogSistemaTrocas, GravaCortandoTextosENumeraPeloGerador)
{
    TLogSistema log;
    log.Codempresa = QStringLiteral("01X");
    log.Rotina = QString(40, QLatin1Char('R'));
    log.Numnf = QStringLiteral("0000012345");
    log.Serie = QStringLiteral("56A");
    log.IdCaixa = 3;
    log.Usuario = QStringLiteral("UM_USUARIO_LONGO");
    log.Data = QDateTime(QDate(2026, 3, 4), QTime(10, 11, 12, 500));
    log.Hora = QStringLiteral("10:11:12");
    log.Liberadopor = QStringLiteral("GERENTE");
    log.Tipoliberacao = QStringLiteral("DIGITADA");
    log.Descricao = QStringLiteral("DEVOLUCAO DE MERCADORIAS");
    log.Historico = QString(300, QLatin1Char('H'));

    TLogSistemaDao dao(cn.get());
    ASSERT_TRUE(dao.Inserir(log));
    // The same object goes in twice without an ID set here, so two distinct positive IDs show that
    // each insert gets its own number.
    ASSERT_TRUE(dao.Inserir(log));

    EXPECT_EQ(banco.valor("SELECT COUNT(DISTINCT ID) FROM LOGSISTEMA WHERE ID > 0").toInt(), 2);
    EXPECT_EQ(banco.valor("SELECT FIRST 1 ROTINA FROM LOGSISTEMA").toString(), QString(30, QLatin1Char('R')));
    // Cuts keep the leading characters: "0000012345" becomes "00000123" and "10:11:12" becomes
    // "10:11". Both rows hold the same texts, so FIRST 1 needs no ordering.
    EXPECT_EQ(banco.valor("SELECT FIRST 1 CODEMPRESA || '|' || NUMNF || '|' || SERIE || '|' || USUARIO || '|' || HORA "
                          "FROM LOGSISTEMA")
                  .toString(),
              QStringLiteral("01|00000123|56|UM_USUARIO|10:11"));
    EXPECT_EQ(banco.valor("SELECT FIRST 1 CHAR_LENGTH(HISTORICO) FROM LOGSISTEMA").toInt(), 300);
    EXPECT_EQ(banco.valor("SELECT FIRST 1 DATA FROM LOGSISTEMA").toDateTime(),
              QDateTime(QDate(2026, 3, 4), QTime(10, 11, 12)));
    // A null amount would turn the whole concatenation null and fail the match; only the customer
    // may be null.
    EXPECT_EQ(banco.valor("SELECT FIRST 1 COALESCE(CODCLIENTE, '') || '|' || CAST(VALORTOTALNFCE + DESCONTOGLOBAL "
                          "+ ACRESCIMOGLOBAL AS INTEGER) FROM LOGSISTEMA")
                  .toString(),
              QStringLiteral("|0"));
}

// An old database without the journal: false, nothing raised.
TEST_F(LogSistemaTrocas, FalhaDevolveFalsoSemLevantar)
{
    banco.executar("DROP TRIGGER GENLOGSISTEMA_BI0");
    banco.executar("DROP TABLE LOGSISTEMA");
    TLogSistema log;
    log.Rotina = QStringLiteral("CHECKOUT");
    // Starts true so that an exception, which would skip the assignment, cannot pass for a
    // returned false.
    bool gravou = true;
    EXPECT_NO_THROW(gravou = TLogSistemaDao(cn.get()).Inserir(log));
    EXPECT_FALSE(gravou);
}

}  // namespace teste_sales_exchanges_log_sistema
