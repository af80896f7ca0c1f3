#include "core/instalacao/rotinas_maquina.h"

#include "support/dialogos_roteirizados.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace teste_core_instalacao_rotinas_maquina_test {

namespace {

// Copies of a harmless program (sleep) under the names the routines look
// for, started from a folder of the test's own.
class ProcessosDeTeste : public ::testing::Test {
protected:
    QProcess& iniciar(const QString& nome)
    {
        const QString destino = pasta.filePath(nome);
        if (!QFile::exists(destino)) {
            const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
            EXPECT_TRUE(QFile::copy(sleep, destino));
        }
        auto p = std::make_unique<QProcess>();
        p->start(destino, {QStringLiteral("30")});
        EXPECT_TRUE(p->waitForStarted(5000));
        processos.push_back(std::move(p));
        return *processos.back();
    }

    void TearDown() override
    {
        for (auto& p : processos) {
            p->kill();
            p->waitForFinished(5000);
        }
    }

    // Names carry this test process's id: tests running side by side in
    // other processes start programs of their own.
    static QString nomeUnico(const char* base)
    {
        return QStringLiteral("%1%2.exe").arg(QLatin1String(base)).arg(QCoreApplication::applicationPid());
    }

    QTemporaryDir pasta;
    std::vector<std::unique_ptr<QProcess>> processos;
};

TEST_F(ProcessosDeTeste, ContaPeloNomeOuCaminhoSemDistinguirCaixa)
{
    const QString nome = nomeUnico("app");
    iniciar(nome);
    iniciar(nome);
    iniciar(nome.toUpper());
    EXPECT_EQ(FContaProcessos(nome.toUpper()), 3);
    EXPECT_EQ(FContaProcessos(nome), 3);
    EXPECT_EQ(FContaProcessos(pasta.filePath(nome).toUpper()), 3);
    EXPECT_EQ(FContaProcessos(QStringLiteral("/outra/pasta/") + nome), 0);
    EXPECT_EQ(FContaProcessos(nome.chopped(4)), 0);
    EXPECT_EQ(FContaProcessos(nomeUnico("naoexiste")), 0);
}

TEST_F(ProcessosDeTeste, EncerraSoONomeExato)
{
    DialogosRoteirizados dialogos;
    const QString nome = nomeUnico("app");
    QProcess& minusculo = iniciar(nome);
    QProcess& maiusculo = iniciar(nome.toUpper());
    PEncerraProcesso(nome);
    EXPECT_TRUE(minusculo.waitForFinished(5000));
    EXPECT_EQ(minusculo.exitStatus(), QProcess::CrashExit);  // ended by a signal
    EXPECT_EQ(maiusculo.state(), QProcess::Running);
    EXPECT_FALSE(maiusculo.waitForFinished(300));
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
    EXPECT_EQ(FContaProcessos(nome), 1);
}

TEST(RotinasMaquina, NomeDoComputador)
{
    QString nome = QStringLiteral("x");
    EXPECT_EQ(FNomeComputador(nome), !nome.isEmpty());
    EXPECT_LE(nome.size(), 15);
}

TEST(RotinasMaquina, SemInternetAvisaSoQuandoPedido)
{
    DialogosRoteirizados dialogos;
    EXPECT_EQ(FVerificaInternet(false), FVerificaInternet(true));
    if (FVerificaInternet(false)) {
        EXPECT_TRUE(dialogos.mensagens().isEmpty());
    } else {
        ASSERT_EQ(dialogos.mensagens().size(), 1);
        EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Alerta);
        EXPECT_EQ(dialogos.textos().at(0), QStringLiteral("Não foi encontrada conexão com a internet!           \r"
                                                          "Verifique as configurações de seus adaptadores de rede \r"
                                                          "ou seu provedor de acesso à internet."));
    }
}

}  // namespace

}  // namespace teste_core_instalacao_rotinas_maquina_test
