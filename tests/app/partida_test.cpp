// The program's start-up as the desktop runs it: the real executable, in a
// program folder of the test's own, on the offscreen platform.
#include "access/login/login_bo.h"
#include "core/db/sql_connection.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/pasta_temporaria.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_app_partida_test {

using ::testing::IsEmpty;

namespace {

class Partida : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (programa.state() != QProcess::NotRunning) {
            programa.kill();
            programa.waitForFinished();
        }
    }

    void iniciar()
    {
        programa.setProgram(QStringLiteral(MOVANTA_PROGRAMA));
        programa.setStandardOutputFile(QProcess::nullDevice());
        programa.setStandardErrorFile(QProcess::nullDevice());
        programa.start();
        ASSERT_TRUE(programa.waitForStarted());
    }
    // What the program has logged so far, every day's file.
    QString log() const
    {
        QString texto;
        const QDir pastaLog(pasta.arquivo(QStringLiteral("log")));
        for (const QString& nome : pastaLog.entryList(QDir::Files, QDir::Name)) {
            QFile f(pastaLog.filePath(nome));
            if (f.open(QIODevice::ReadOnly))
                texto += QString::fromUtf8(f.readAll());
        }
        return texto;
    }
    bool aguardarNoLog(const QString& texto) const
    {
        return QTest::qWaitFor([&] { return log().contains(texto); }, 30000);
    }
    // The system asks the program to end, as the desktop session does on logout.
    void pedirEncerramento() { ::kill(static_cast<pid_t>(programa.processId()), SIGTERM); }

    PastaProgramaTemporaria pasta;
    QProcess programa;
};

}  // namespace

TEST_F(Partida, PrimeiraPartidaGuardaASenhaInicialDoAdminSoNoBanco)
{
    pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                   QStringLiteral("; configuração da loja\n[Instalacao]\nTempoEsperaBloqueio=5\n"
                                  "SenhaInicialAdministrador=Ini#2024\nCodigoCliente=77\n"));
    iniciar();
    ASSERT_TRUE(aguardarNoLog(QStringLiteral("Banco de dados criado em")));
    pedirEncerramento();
    ASSERT_TRUE(programa.waitForFinished(10000));

    // The settings keep everything else as it was written.
    QFile ini(pasta.arquivo(QStringLiteral("MovantaInstalacao.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(),
              QByteArray("; configura\xE7\xE3o da loja\r\n[Instalacao]\r\nTempoEsperaBloqueio=5\r\nCodigoCliente=77\r\n"));
    // ADMIN logs in with that password (the login's field is upper case).
    const auto conexao = consultaTeste::conectar(pasta.arquivo(QStringLiteral("dados/MOVANTA.FDB")));
    TLoginBO login(conexao.get());
    ASSERT_TRUE(login.LeUsuario(QStringLiteral("ADMIN")));
    EXPECT_EQ(login.ConfereCredenciais(QStringLiteral("INI#2024")), TResultadoCredenciais::Aceitas);
}

TEST_F(Partida, PedidoDeEncerramentoDuranteACriacaoDoBancoParaSemDeixarBancoPelaMetade)
{
    iniciar();
    const QString emConstrucao =
        pasta.arquivo(QStringLiteral("dados/MOVANTA.FDB.novo-%1").arg(programa.processId()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(emConstrucao); }, 30000));
    pedirEncerramento();
    ASSERT_TRUE(programa.waitForFinished(5000));
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 0);
    EXPECT_THAT(QDir(pasta.arquivo(QStringLiteral("dados"))).entryList(QDir::Files | QDir::Hidden), IsEmpty());
    EXPECT_TRUE(log().contains(QStringLiteral("Encerramento pedido pelo sistema (sinal 15) durante a partida.")));
}

TEST_F(Partida, BancoDanificadoVaiAoLogComOTextoDoMotorEOPedidoDeEncerramentoFechaOAviso)
{
    const QString caminho = pasta.arquivo(QStringLiteral("MOVANTA.FDB"));
    BancoDeTeste::copiaDanificada(caminho);
    pasta.escrever(QStringLiteral("Caminho.Dir"), caminho + QStringLiteral("\n"));
    iniciar();
    ASSERT_TRUE(aguardarNoLog(QStringLiteral("Mensagem do banco de dados: database file appears corrupt")));
    EXPECT_TRUE(log().contains(QStringLiteral("Não foi possível abrir o banco de dados %1.").arg(caminho)));
    // The same text waits in an error box for the user, who is not there.
    pedirEncerramento();
    EXPECT_TRUE(programa.waitForFinished(5000));
}

// A database an older build left (a table and a procedure missing, no
// structure mark) is brought up to date by the program's start before the
// login; every row stays, and the next start finds nothing to do.
TEST_F(Partida, BancoDeVersaoAnteriorEhAtualizadoNaPartidaEANovaPartidaNaoMudaNada)
{
    const QString caminho = pasta.arquivo(QStringLiteral("MOVANTA.FDB"));
    ASSERT_TRUE(QFile::copy(BancoDeTeste::modelo(), caminho));
    QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
    {
        const auto cn = consultaTeste::conectar(caminho);
        consultaTeste::executar(cn.get(), QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODPROD, CODLOTE) "
                                                         "VALUES ('01', '01', '000001', 'A1')"));
        consultaTeste::executar(cn.get(), QStringLiteral("DROP TABLE MOTIVO_DESONERACAO"));
        consultaTeste::executar(cn.get(), QStringLiteral("DROP PROCEDURE PKARDEX"));
        consultaTeste::executar(cn.get(), QStringLiteral("DELETE FROM SCRIPTS WHERE SCRIPT STARTING WITH 'ESTRUTURA '"));
    }
    pasta.escrever(QStringLiteral("Caminho.Dir"), caminho + QStringLiteral("\n"));

    iniciar();
    ASSERT_TRUE(aguardarNoLog(QStringLiteral("Atualização da estrutura do banco de dados concluída em")));
    EXPECT_TRUE(log().contains(QStringLiteral(", 0 erro(s).")));
    pedirEncerramento();
    ASSERT_TRUE(programa.waitForFinished(10000));
    {
        const auto cn = consultaTeste::conectar(caminho);
        EXPECT_EQ(consultaTeste::valor(cn.get(), QStringLiteral("SELECT COUNT(*) FROM MOTIVO_DESONERACAO")).toInt(), 13);
        EXPECT_EQ(consultaTeste::valor(cn.get(), QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE "
                                                                "RDB$PROCEDURE_NAME = 'PKARDEX'"))
                      .toInt(),
                  1);
        EXPECT_EQ(consultaTeste::valor(cn.get(), QStringLiteral("SELECT COUNT(*) FROM LOTES")).toInt(), 1);
    }

    // The next start finds the database up to date.
    QDir(pasta.arquivo(QStringLiteral("log"))).removeRecursively();
    iniciar();
    ASSERT_TRUE(aguardarNoLog(QStringLiteral("A estrutura do banco de dados %1 está em dia.").arg(caminho)));
    EXPECT_FALSE(log().contains(QStringLiteral("atualização iniciada")));
    pedirEncerramento();
    EXPECT_TRUE(programa.waitForFinished(10000));
}

}  // namespace teste_app_partida_test
