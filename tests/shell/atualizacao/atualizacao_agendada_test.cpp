/*
 * Checks the scheduled system update: when the warning is due, how it is shown, which dates and
 * hours a user may choose, and how the choice is saved. The functions under test are free
 * functions that meet in one row of VERSOESCAB, which SetUp fills with 17 December 2026, 10:30 and
 * MARIA. The clock is fixed before each test, so every result depends only on that row, on the day
 * limit in the parameters and on the moment given. Messages end up in the scripted dialogs, where
 * the tests read them back in order.
 */
#include "core/funcoes/relogio.h"
#include "params/parametros_bo.h"
#include "shell/atualizacao/atualizacao_agendada.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>

namespace teste_shell_atualizacao_atualizacao_agendada_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The 30 seconds matter: the hour test accepts "09:40" at this moment, which shows that seconds
// are left out of the comparison.
const QDateTime kAgora(QDate(2026, 12, 17), QTime(9, 40, 30));

// The user and "10h30m" come from the row inserted in SetUp, so a change to that row must be made
// here too.
const QString kAviso = QStringLiteral(
    "Atenção\rConforme agendado pelo usuário MARIA,\ras 10h30m será iniciado a atualização automática do sistema "
    "Movanta.\rVocê tem apenas 5 minutos para fechar todo o sistema.");

class AtualizacaoAgendada : public TesteComBanco {
protected:
    ConexaoDosParametros conexaoDosParametros;

    void SetUp() override
    {
        relogio::fixar(kAgora);
        banco.executar(QStringLiteral("INSERT INTO VERSOESCAB (DT_AGENDAMENTO, HR_AGENDAMENTO, "
                                      "USUARIOAGENDOUATUALIZACAO) VALUES ('17.12.2026', '10:30', 'MARIA')"));
    }
    void TearDown() override
    {
        // The clock and the parameters object are shared by the whole process. Without these two
        // calls the fixed time, or the day limit one test writes, could reach the next test.
        relogio::fixar({});
        TParametrosBO::destruirInstancia();
    }
    DialogosRoteirizados dialogos;
};

TEST_F(AtualizacaoAgendada, AvisoSaiSoNoMinutoCincoAntesDoAgendado)
{
    const QDate hoje = kAgora.date();
    // 10:30 less five minutes is 10:25, and the whole of that minute counts, from 10:25:00 to
    // 10:25:59. One second before or after it gives an empty text, so a caller that checks less
    // than once a minute can miss the warning.
    EXPECT_EQ(MensagemAtualizacaoAgendada(QDateTime(hoje, QTime(10, 25, 0))), kAviso);
    EXPECT_EQ(MensagemAtualizacaoAgendada(QDateTime(hoje, QTime(10, 25, 59))), kAviso);
    EXPECT_TRUE(MensagemAtualizacaoAgendada(QDateTime(hoje, QTime(10, 24, 59))).isEmpty());
    EXPECT_TRUE(MensagemAtualizacaoAgendada(QDateTime(hoje, QTime(10, 26, 0))).isEmpty());
    EXPECT_TRUE(MensagemAtualizacaoAgendada(QDateTime(hoje.addDays(1), QTime(10, 25))).isEmpty());

    // An unreadable hour, an empty table and a missing table all give an empty text instead of an
    // exception. The order is needed, as each step destroys what the one before it used.
    banco.executar(QStringLiteral("UPDATE VERSOESCAB SET HR_AGENDAMENTO = '1x:30'"));
    EXPECT_TRUE(MensagemAtualizacaoAgendada(QDateTime(hoje, QTime(10, 25))).isEmpty());
    banco.executar(QStringLiteral("DELETE FROM VERSOESCAB"));
    EXPECT_TRUE(MensagemAtualizacaoAgendada(QDateTime(hoje, QTime(10, 25))).isEmpty());
    banco.executar(QStringLiteral("DROP TABLE VERSOESCAB"));
    EXPECT_TRUE(MensagemAtualizacaoAgendada(QDateTime(hoje, QTime(10, 25))).isEmpty());
}

TEST_F(AtualizacaoAgendada, VerificacaoDoRelogioMostraOAvisoComoInformacao)
{
    // At 09:40:30 the warning is not due, so the result is false; the clock then moves to
    // 10:25:10, inside the warning minute.
    EXPECT_FALSE(VerificaAgendamento());
    relogio::fixar(QDateTime(kAgora.date(), QTime(10, 25, 10)));
    EXPECT_TRUE(VerificaAgendamento());
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].tipo, TipoMensagem::Informacao);
    EXPECT_EQ(dialogos.mensagens()[0].texto, kAviso);
}

TEST_F(AtualizacaoAgendada, DataDoAgendamento)
{
    // With a limit of 3 days from the 17th, the 20th is the last day accepted and the 21st the
    // first one refused.
    TParametrosBO::getInstancia()->GravaParaDiv(QStringLiteral("DIASPARAATUALIZAR"), QStringLiteral("I"), 3);
    // A date mask left blank is no error: the argument is passed by reference and comes back
    // filled with today's date.
    QString texto = QStringLiteral("  /  /    ");
    EXPECT_TRUE(FValidaDataAgendamento(texto));
    EXPECT_EQ(texto, QStringLiteral("17/12/2026"));

    texto = QStringLiteral("20/12/2026");
    EXPECT_TRUE(FValidaDataAgendamento(texto));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    texto = QStringLiteral("21/12/2026");
    EXPECT_FALSE(FValidaDataAgendamento(texto));
    texto = QStringLiteral("16/12/2026");
    EXPECT_FALSE(FValidaDataAgendamento(texto));
    // The dialogs keep every message since the test began, so this also proves that the accepted
    // dates showed none.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("A data de agendamento não pode ter mais de 3 dia(s) a partir da data atual!"),
                            QStringLiteral("A data de agendamento não pode ser menor que a data atual!")));
    dialogos.limpar();
    // 31 February does not exist; it is refused with a single message, whose text is left
    // unchecked.
    texto = QStringLiteral("31/02/2027");
    EXPECT_FALSE(FValidaDataAgendamento(texto));
    EXPECT_EQ(dialogos.mensagens().size(), 1);
}

TEST_F(AtualizacaoAgendada, HoraDoAgendamento)
{
    const QDate hoje = kAgora.date();
    EXPECT_FALSE(FValidaHoraAgendamento(QStringLiteral("  :  "), hoje));
    EXPECT_TRUE(FValidaHoraAgendamento(QStringLiteral("09:40"), hoje));
    EXPECT_FALSE(FValidaHoraAgendamento(QStringLiteral("09:39"), hoje));
    // 08:00 is earlier than the current time of day, but the hour is compared with the clock only
    // when the date is today.
    EXPECT_TRUE(FValidaHoraAgendamento(QStringLiteral("08:00"), hoje.addDays(1)));
    EXPECT_FALSE(FValidaHoraAgendamento(QStringLiteral("25:00"), hoje.addDays(1)));
    // One message for each of the three refusals: the blank mask, 09:39 and 25:00.
    ASSERT_EQ(dialogos.textos().size(), 3);
    EXPECT_EQ(dialogos.textos()[0], QStringLiteral("Informe a hora de agendamento para atualização da versão."));
    EXPECT_EQ(dialogos.textos()[1], QStringLiteral("A hora deve ser superior a hora atual."));
}

TEST_F(AtualizacaoAgendada, GravacaoDoAgendamento)
{
    const QDate amanha = kAgora.date().addDays(1);
    EXPECT_TRUE(FGravaAgendamento(amanha, QStringLiteral("00:15"), QStringLiteral("JOAO")));
    // An hour of 00:15 is stored as 00:16, while 01:15 below is stored as given.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT HR_AGENDAMENTO FROM VERSOESCAB")).toString(), QStringLiteral("00:16"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT USUARIOAGENDOUATUALIZACAO FROM VERSOESCAB")).toString(),
              QStringLiteral("JOAO"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DT_AGENDAMENTO FROM VERSOESCAB")).toDateTime().date(), amanha);

    EXPECT_TRUE(FGravaAgendamento(amanha, QStringLiteral("01:15"), QStringLiteral("JOAO")));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT HR_AGENDAMENTO FROM VERSOESCAB")).toString(), QStringLiteral("01:15"));

    // Without a row in the table the save returns false, so a caller can't rely on it to create
    // the schedule.
    banco.executar(QStringLiteral("DELETE FROM VERSOESCAB"));
    EXPECT_FALSE(FGravaAgendamento(amanha, QStringLiteral("01:15"), QStringLiteral("JOAO")));
}

}  // namespace

}  // namespace teste_shell_atualizacao_atualizacao_agendada_test
