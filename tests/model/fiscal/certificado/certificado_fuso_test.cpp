// The certificate settings of each workstation and the UTC offsets the NF-e
// documents carry.
#include "core/datas/datas.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "model/fiscal/certificado/fuso_horario.h"
#include "model/fiscal/certificado/fuso_horario_bo.h"
#include "model/fiscal/certificado/fuso_horario_dao.h"
#include "model/fiscal/certificado/nfecert_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_certificado_certificado_fuso_test {

namespace {

// Checks the certificate settings kept in NFECERT by branch and workstation, and the UTC offset
// worked out from the state, the day and a summer time switch. Both business objects are reached
// through getInstancia, so the fixtures destroy the shared instances before and after each test.
// The offset tests also set the clock, so their results do not depend on the day they run. Rows
// are written and counted through banco, while the answers come from the objects under test.
class CertificadoDigital : public TesteComBanco {
protected:
    void SetUp() override { TCertificadoDigitalBO::destruirInstancia(); }
    void TearDown() override { TCertificadoDigitalBO::destruirInstancia(); }

    // Builds the settings in memory and checks nothing, which lets a test pass a flag too long for
    // its column.
    static TNfecert certificado(const char* filial, const char* serial, const char* a3, const char* serie = "")
    {
        TNfecert c;
        c.SetCodempresa(QLatin1String(filial));
        c.SetSerialHD(QLatin1String(serial));
        // The text holds the word NumeroSerie, which the failed save test later looks for in the
        // error message.
        c.SetTextocertificado(QStringLiteral("[Certificado]\r\nNumeroSerie=%1").arg(QLatin1String(serial)));
        c.SetCertificadoA3(QLatin1String(a3));
        c.SetSerieCertificado(QLatin1String(serie));
        return c;
    }
};

TEST_F(CertificadoDigital, GravaInsereDepoisAtualizaAMesmaEstacao)
{
    auto* bo = TCertificadoDigitalBO::getInstancia();
    // A null model answers true and adds no row: the count further down is still 1.
    EXPECT_TRUE(bo->GravaCertificado(nullptr));

    TNfecert c = certificado("01", "HD-A", "N", "1234");
    ASSERT_TRUE(bo->GravaCertificado(&c));
    // Branch and workstation stay the same while the other fields change, so the second save has
    // to update the row that the first one inserted.
    c.SetCertificadoA3(QStringLiteral("S"));
    c.SetSerieCertificado(QStringLiteral("5678"));
    // A long text shows that the settings come back whole and are not cut on the way.
    c.SetTextocertificado(QString(3000, QLatin1Char('x')));
    ASSERT_TRUE(bo->GravaCertificado(&c));

    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM NFECERT").toInt(), 1);
    auto lido = bo->RetornaCertificado(QStringLiteral("01"), QStringLiteral("HD-A"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->GetCertificadoA3(), QStringLiteral("S"));
    EXPECT_EQ(lido->GetSerieCertificado(), QStringLiteral("5678"));
    EXPECT_EQ(lido->GetTextocertificado(), QString(3000, QLatin1Char('x')));
    EXPECT_TRUE(bo->VerificaCertificadoA3(QStringLiteral("01"), QStringLiteral("HD-A")));
}

TEST_F(CertificadoDigital, EstacaoSemLinhaUsaADaFilialMasNaoASerie)
{
    // Branch 01 gets one workstation with the A3 flag on and a series; branch 02 gets one with the
    // flag off and no series.
    banco.executar("INSERT INTO NFECERT (CODEMPRESA, SERIALHD, TEXTOCERTIFICADO, CERTIFICADOA3, SERIECERTIFICADO) "
                   "VALUES ('01', 'HD-B', 'config B', 'S', '999')");
    banco.executar("INSERT INTO NFECERT (CODEMPRESA, SERIALHD, TEXTOCERTIFICADO, CERTIFICADOA3) "
                   "VALUES ('02', 'HD-C', 'config C', 'N')");
    auto* bo = TCertificadoDigitalBO::getInstancia();

    // HD-NOVO has no row, so the settings and the A3 flag come from HD-B, the row of the same
    // branch.
    auto outra = bo->RetornaCertificado(QStringLiteral("01"), QStringLiteral("HD-NOVO"));
    ASSERT_TRUE(outra);
    EXPECT_EQ(outra->GetTextocertificado(), QStringLiteral("config B"));
    EXPECT_TRUE(bo->VerificaCertificadoA3(QStringLiteral("01"), QStringLiteral("HD-NOVO")));

    // Starts with junk to prove that the call clears the output when it finds nothing. The series
    // belongs to the workstation itself, so HD-NOVO does not inherit the 999 of HD-B.
    QString serie = QStringLiteral("lixo");
    bo->RetornaSerieCertificado(QStringLiteral("01"), QStringLiteral("HD-NOVO"), serie);
    EXPECT_EQ(serie, QString());
    bo->RetornaSerieCertificado(QStringLiteral("01"), QStringLiteral("HD-B"), serie);
    EXPECT_EQ(serie, QStringLiteral("999"));
    // A branch of blanks counts as empty. The variable still holds 999 from the call before, so
    // the empty result shows that it was cleared again.
    bo->RetornaSerieCertificado(QStringLiteral("  "), QStringLiteral("HD-B"), serie);
    EXPECT_EQ(serie, QString());

    // The fallback stays inside the branch: HD-B exists, but under 01, and branch 03 has no row to
    // lend.
    EXPECT_FALSE(bo->RetornaCertificado(QStringLiteral("03"), QStringLiteral("HD-B")));
    // Here the row is found and its flag is N, so false is the stored answer and not a missing
    // row.
    EXPECT_FALSE(bo->VerificaCertificadoA3(QStringLiteral("02"), QStringLiteral("HD-C")));
    EXPECT_FALSE(bo->RetornaCertificado(QString(), QStringLiteral("HD-B")));
}

TEST_F(CertificadoDigital, FilialVaziaNaoLeOBanco)
{
    // With the table gone any read would fail: an empty branch asks nothing.
    banco.executar("DROP TABLE NFECERT");
    auto* bo = TCertificadoDigitalBO::getInstancia();
    EXPECT_FALSE(bo->VerificaCertificadoA3(QString(), QStringLiteral("HD-A")));
    try {
        // The same call with a branch does reach the table, which proves that the silence above
        // came from the empty branch.
        bo->VerificaCertificadoA3(QStringLiteral("01"), QStringLiteral("HD-A"));
        FAIL() << "a missing table must fail";
    } catch (const Exception& e) {
        // Each layer puts its own line before the cause, so the outer message comes first and a
        // carriage return ends each line. Just the start is compared, because the rest depends on
        // the database.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Não foi possível verificar tipo do certificado digital.\r")
                                           + QStringLiteral("Falha ao buscar os dados do certificado digital.\r")))
            << e.Message().toStdString();
    }
}

TEST_F(CertificadoDigital, FalhaDeGravacaoTrazOMotivo)
{
    TNfecert c = certificado("01", "HD-A", "NN");  // one character too many
    try {
        TCertificadoDigitalBO::getInstancia()->GravaCertificado(&c);
        FAIL() << "a value too long must fail";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Não foi possível gravar os dados do certificado pelo seguinte motivo:\r"
                           "Ocorreu um erro ao tentar inserir os dados da TNfecertDao.\rMotivo: ")))
            << e.Message().toStdString();
        // The settings text may carry the certificate's password.
        EXPECT_FALSE(e.Message().contains(QStringLiteral("NumeroSerie")));
    }
}

// The instances are asked for with this test's connection, so both the business object and its DAO
// are destroyed on each side of a test; otherwise the next test could meet one tied to an earlier
// connection.
class FusoHorario : public TesteComConexao {
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the one of the base, so it has to be called by hand, and
        // before anything uses the connection.
        TesteComConexao::SetUp();
        TFusoHorarioBO::destruirInstancia();
        TFusoHorarioDao::destruirInstancia();
    }
    void TearDown() override
    {
        // An empty time takes away the day set by the test, so that it does not reach the tests
        // that follow.
        relogio::fixar({});
        TFusoHorarioBO::destruirInstancia();
        TFusoHorarioDao::destruirInstancia();
    }
    void hoje(int ano, int mes, int dia) { relogio::fixar(QDateTime(QDate(ano, mes, dia), QTime(10, 0))); }
    // MATCHING on ID_DESCRICAO makes this an update when the switch row exists and an insert when
    // it does not, so repeated calls keep one row.
    void horarioVerao(int valor)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                      "VALUES ('HORARIO_VERAO_ATIVO', 'I', %1) MATCHING (ID_DESCRICAO)")
                           .arg(valor));
    }
    // Gives back the returned offset and drops the copy written to the output parameter.
    QString fuso(const char* uf)
    {
        QString f;
        return TFusoHorarioBO::getInstancia(cn.get())->RetornaFusoHorarioUF(QLatin1String(uf), f);
    }
};

TEST_F(FusoHorario, TabelaDosEstadosNoDiaInjetado)
{
    // One line per day, switch and state. With the switch on, SP and RJ give -02:00 from 18
    // October, that day included, and DF is back at -03:00 on 15 February. A switch of 0 or no row
    // keeps standard time. BA, AC and AM do not move in December. An empty or unknown state gives
    // -03:00, but lower case "sp" gives -04:00, so the case of the letters matters.
    struct Caso {
        int mes, dia;
        int verao;  // HORARIO_VERAO_ATIVO, -1 for no row
        const char* uf;
        const char* esperado;
    };
    // 2026: third Sundays on 18 October and 15 February.
    const Caso casos[] = {
        {10, 20, 1, "SP", "-02:00"}, {10, 10, 1, "SP", "-03:00"}, {10, 18, 1, "RJ", "-02:00"},
        {10, 17, 1, "RJ", "-03:00"}, {10, 20, 0, "SP", "-03:00"}, {10, 20, -1, "SP", "-03:00"},
        {2, 14, 1, "DF", "-02:00"},  {2, 15, 1, "DF", "-03:00"},  {12, 25, 1, "RS", "-02:00"},
        {1, 5, 1, "MT", "-03:00"},   {7, 10, 1, "MT", "-04:00"},  {7, 10, 0, "MT", "-04:00"},
        {12, 1, 1, "", "-03:00"},    {12, 1, 1, "XX", "-03:00"},  {12, 1, 1, "BA", "-03:00"},
        {12, 1, 1, "AC", "-05:00"},  {12, 1, 1, "AM", "-04:00"},  {7, 1, 0, "RR", "-04:00"},
        {7, 1, 0, "sp", "-04:00"},
    };
    for (const Caso& c : casos) {
        // Removes the switch left by the case before, so that -1 really runs with no row.
        banco.executar("DELETE FROM PARADIV WHERE ID_DESCRICAO = 'HORARIO_VERAO_ATIVO'");
        if (c.verao >= 0)
            horarioVerao(c.verao);
        hoje(2026, c.mes, c.dia);
        EXPECT_EQ(fuso(c.uf), QLatin1String(c.esperado))
            << c.uf << " on " << c.dia << "/" << c.mes << " switch " << c.verao;
    }
}

TEST_F(FusoHorario, FusoDoDiaSoValeNoDiaEmQueFoiGravado)
{
    auto* bo = TFusoHorarioBO::getInstancia(cn.get());
    QString f = QStringLiteral("x");
    // The table has no row yet, and that gives an empty text instead of an error.
    EXPECT_EQ(bo->RetornaFusoHorarioDoDia(f), QString());

    hoje(2026, 3, 9);
    bo->GravaFusoHorario(QStringLiteral("-03:00"), QStringLiteral("09/03/2026"), QStringLiteral("14:05:10"));
    EXPECT_EQ(bo->RetornaFusoHorarioDoDia(f), QStringLiteral("-03:00"));
    EXPECT_EQ(f, QStringLiteral("-03:00"));

    // A second save keeps the one row, and an answer date that is no date is
    // stored as the zero date.
    bo->GravaFusoHorario(QStringLiteral("-02:00"), QStringLiteral("sem data"), QStringLiteral("15:00"));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM FUSOHORARIO").toInt(), 1);
    auto linha = TFusoHorarioDao::getInstancia(cn.get())->Busca();
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->GetId(), 1);
    // The second save was given "sem data" and the row still carries 9 March, so this date comes
    // from the clock and not from the argument.
    EXPECT_EQ(linha->GetData().date(), QDate(2026, 3, 9));
    EXPECT_TRUE(datas::ehDataZero(linha->GetUltimaDataSefaz()));
    EXPECT_EQ(linha->GetUltimaHoraSefaz(), QStringLiteral("15:00"));

    // The row is still there, but a day later its offset no longer counts. The output held -03:00
    // and must be emptied too, or the caller would go on with yesterday's offset.
    hoje(2026, 3, 10);
    EXPECT_EQ(bo->RetornaFusoHorarioDoDia(f), QString());
    EXPECT_EQ(f, QString());
}

TEST_F(FusoHorario, FalhaDeLeituraTrazSoOMotivo)
{
    banco.executar("DROP TABLE FUSOHORARIO");
    QString f;
    try {
        TFusoHorarioBO::getInstancia(cn.get())->RetornaFusoHorarioDoDia(f);
        FAIL() << "a missing table must fail";
    } catch (const Exception& e) {
        // The cause names the missing table, and the message must not open with a carriage return,
        // as it would if an empty heading were put before the cause.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("FUSOHORARIO"))) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().startsWith(QStringLiteral("\r")));
    }
}

}  // namespace

}  // namespace teste_model_fiscal_certificado_certificado_fuso_test
