/*
 * Checks the offset text, such as "-03:00", that the time zone routine gives for a machine zone
 * and a moment. Each test first sets both through maquina and then asks with or without daylight
 * time. With it, the extra hour counts only when the zone is on daylight time at that moment and
 * the HORARIO_VERAO_ATIVO row of PARADIV holds 1. Zone, clock and parameter object are shared by
 * the whole process, so they are put back after each test.
 */
#include "params/faturamento/fuso_horario.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/rotinas_maquina.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace teste_params_faturamento_fuso_horario_test {

namespace {

class FusoHorario : public TesteComBanco {
protected:
    ConexaoDosParametros conexaoDosParametros;

    // These three outlive the fixture; left as they are, the next test would start with this one's
    // zone, date and parameters.
    void TearDown() override
    {
        DefinirFusoHorarioMaquina(QTimeZone());
        relogio::fixar(QDateTime());
        TParametrosBO::destruirInstancia();
    }

    void maquina(const char* zona, const QDateTime& agora)
    {
        DefinirFusoHorarioMaquina(QTimeZone(QByteArray(zona)));
        relogio::fixar(agora);
    }

    static QString fuso(bool ConsiderarHorarioVerao)
    {
        QString f;
        PRetornaFusoHorario(ConsiderarHorarioVerao, f);
        return f;
    }
};

const QDateTime kVerao2018(QDate(2018, 12, 10), QTime(12, 0));   // Brasília on daylight time
const QDateTime kInverno2018(QDate(2018, 7, 10), QTime(12, 0));

TEST_F(FusoHorario, BrasiliaComESemHorarioDeVerao)
{
    banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                  "VALUES ('HORARIO_VERAO_ATIVO', 'I', 1)"));
    maquina("America/Sao_Paulo", kVerao2018);
    EXPECT_TRUE(FHorarioVerao());
    EXPECT_TRUE(FHorarioVeraoAtivo());
    // Without daylight time the standard offset is given even in December 2018; with it, one hour
    // is added, from -3 to -2.
    EXPECT_EQ(fuso(false), QStringLiteral("-03:00"));
    EXPECT_EQ(fuso(true), QStringLiteral("-02:00"));

    maquina("America/Sao_Paulo", kInverno2018);  // daylight time not active
    EXPECT_FALSE(FHorarioVeraoAtivo());
    EXPECT_EQ(fuso(true), QStringLiteral("-03:00"));

    maquina("America/Sao_Paulo", QDateTime(QDate(2024, 12, 10), QTime(12, 0)));  // no daylight time since 2019
    EXPECT_FALSE(FHorarioVerao());
    EXPECT_EQ(fuso(true), QStringLiteral("-03:00"));

    maquina("America/Manaus", kVerao2018);
    EXPECT_FALSE(FHorarioVerao());
    EXPECT_EQ(fuso(true), QStringLiteral("-04:00"));
}

TEST_F(FusoHorario, SemOParametroDeHorarioDeVeraoNaoDescontaAHora)
{
    maquina("America/Sao_Paulo", kVerao2018);
    // Daylight time is in force on this date, so only the absent row keeps the hour out; a row
    // holding 0 must act the same below.
    EXPECT_EQ(fuso(true), QStringLiteral("-03:00"));
    banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                  "VALUES ('HORARIO_VERAO_ATIVO', 'I', 0)"));
    EXPECT_EQ(fuso(true), QStringLiteral("-03:00"));
}

TEST_F(FusoHorario, ZonasAlemDeGreenwich)
{
    maquina("UTC", kVerao2018);
    EXPECT_EQ(fuso(false), QStringLiteral("+00:00"));
    // Berlin is at +02:00 in July, so +01:00 shows that the standard offset is taken and not the
    // current one.
    maquina("Europe/Berlin", kInverno2018);
    EXPECT_EQ(fuso(false), QStringLiteral("+01:00"));
}

TEST_F(FusoHorario, FalhaDeLeituraViraErroDoFuso)
{
    maquina("America/Sao_Paulo", kVerao2018);
    // With the table gone the parameter cannot be read, and that failure must arrive under the
    // routine's own prefix, with the reason after it.
    banco.executar(QStringLiteral("DROP TABLE PARADIV"));
    try {
        fuso(true);
        FAIL() << "sem erro";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro ao buscar fuso horário:"))) << e.Message().toStdString();
        EXPECT_GT(e.Message().size(), QStringLiteral("Erro ao buscar fuso horário:").size());
    }
}

}  // namespace

}  // namespace teste_params_faturamento_fuso_horario_test
