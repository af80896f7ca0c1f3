/*
 * Checks how TPeriodoLanCxaBO keeps the range of dates stored in PERICXA for a branch.
 * AtualizaPeriodo takes a base date, subtracts the days before, adds the days after, and inserts
 * or updates the row according to a letter. The flag in PARACXA decides whether the base is the
 * date given by the caller or that of the database server.
 */
#include "refdata/financeiro/pericxa.h"
#include "refdata/financeiro/periodo_lan_cxa_bo.h"

#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_refdata_financeiro_periodo_lan_cxa_bo_test {

namespace {

class PeriodoLanCxa : public TesteComBanco {
protected:
    // With PARACXA empty the period is manual, and with PERICXA empty the first "I" has no older
    // row to meet.
    void SetUp() override
    {
        banco.executar(QStringLiteral("DELETE FROM PERICXA"));
        banco.executar(QStringLiteral("DELETE FROM PARACXA"));
    }
    void automatico(const char* valor)
    {
        banco.executar(QStringLiteral("INSERT INTO PARACXA (PERLANCAUT) VALUES ('%1')").arg(QLatin1String(valor)));
    }
    // Gives the stored range as one text, or an empty one unless branch 01 has exactly one row.
    // The dates are read without a branch filter, so this counts on the table holding no other
    // branch.
    QString janela()
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM PERICXA WHERE CODEMPRESA = '01'")).toInt() == 1
                   ? banco.valor(QStringLiteral("SELECT DATAINI FROM PERICXA")).toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"))
                         + QLatin1Char('-')
                         + banco.valor(QStringLiteral("SELECT DATAFIM FROM PERICXA")).toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"))
                   : QString();
    }
    // Asks the server, as the automatic period does; the clock of the test machine could be on
    // another day.
    QDate hojeServidor()
    {
        return banco.valor(QStringLiteral("SELECT CAST('NOW' AS DATE) FROM RDB$DATABASE")).toDateTime().date();
    }
    TPeriodoLanCxaBO* bo = TPeriodoLanCxaBO::getInstancia();
};

TEST_F(PeriodoLanCxa, PeriodoAutomaticoSomenteComS)
{
    // No parameter row at all counts as manual, the same as 'N'.
    EXPECT_FALSE(bo->PeriodoAutomatico());
    automatico("S");
    EXPECT_TRUE(bo->PeriodoAutomatico());
    banco.executar(QStringLiteral("UPDATE PARACXA SET PERLANCAUT = 'N'"));
    EXPECT_FALSE(bo->PeriodoAutomatico());
}

TEST_F(PeriodoLanCxa, ManualUsaADataInformada)
{
    // Two days before 15/03 and one after give 13/03 to 16/03. "I" inserts the row, "A" updates it
    // even with blanks around it, and another letter such as "X" leaves the stored range as it
    // was.
    bo->AtualizaPeriodo(QStringLiteral("01"), QStringLiteral("15/03/2024"), QStringLiteral("I"), 2, 1);
    EXPECT_EQ(janela(), QStringLiteral("13/03/2024-16/03/2024"));
    bo->AtualizaPeriodo(QStringLiteral("01"), QStringLiteral("01/01/2024"), QStringLiteral(" A "), 0, 0);
    EXPECT_EQ(janela(), QStringLiteral("01/01/2024-01/01/2024"));
    bo->AtualizaPeriodo(QStringLiteral("01"), QStringLiteral("10/05/2024"), QStringLiteral("X"), 0, 0);
    EXPECT_EQ(janela(), QStringLiteral("01/01/2024-01/01/2024"));
}

TEST_F(PeriodoLanCxa, AutomaticoUsaADataDoServidor)
{
    automatico("S");
    const QDate hoje = hojeServidor();
    const QString esperado = hoje.addDays(-3).toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('-')
                             + hoje.addDays(5).toString(QStringLiteral("dd/MM/yyyy"));
    // The date passed, 01/01/2000, must be ignored, as the expected range is counted from the
    // server's day.
    bo->AtualizaPeriodo(QStringLiteral("01"), QStringLiteral("01/01/2000"), QStringLiteral("I"), 3, 5);
    EXPECT_EQ(janela(), esperado);

    // Puts an old range in the row so that the update has something to change; otherwise the
    // result of the insert above would pass the check by itself.
    banco.executar(QStringLiteral("UPDATE PERICXA SET DATAINI = '01.01.2000', DATAFIM = '02.01.2000'"));
    bo->AtualizaPeriodo(QStringLiteral("01"), QStringLiteral("01/01/2000"), QStringLiteral("A"), 3, 5);
    EXPECT_EQ(janela(), esperado);
}

TEST_F(PeriodoLanCxa, DataInvalidaFalhaComOTextoDoCaixa)
{
    // The message must open with the cash text, with the cause after the line break, and no row
    // may be left behind.
    EXPECT_TRUE(falha([&] { bo->AtualizaPeriodo(QStringLiteral("01"), QStringLiteral("32/13/2024"), QStringLiteral("I"), 0, 0); })
                    .startsWith(QStringLiteral("Não foi possível atualizar as inf. de 'Dia Anter./Post.' de Caixa.\r")));
    EXPECT_TRUE(janela().isEmpty());
}

TEST_F(PeriodoLanCxa, PreencheSomenteQuandoHaLinha)
{
    // A null target must be tolerated and simply skipped.
    bo->PreenchePericxa(QStringLiteral("01"), QStringLiteral("01/02/2024"), nullptr, QStringLiteral("03/02/2024"));
    TPericxa p;
    // Only the object is filled, from the arguments alone: no row for branch 02 is stored, and the
    // dates are parsed as day/month/year.
    bo->PreenchePericxa(QStringLiteral("02"), QStringLiteral("01/02/2024"), &p, QStringLiteral("03/02/2024"));
    EXPECT_EQ(p.GetCodempresa(), QStringLiteral("02"));
    EXPECT_EQ(p.GetDataini().date(), QDate(2024, 2, 1));
    EXPECT_EQ(p.GetDatafim().date(), QDate(2024, 2, 3));
}

}  // namespace

}  // namespace teste_refdata_financeiro_periodo_lan_cxa_bo_test
