// The signer programs' runner: a real child process, its pipes and its time
// limit.
#include "core/processos/executa_processo.h"
#include "support/pasta_temporaria.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/types.h>

namespace teste_core_processos_executa_processo_test {

namespace {

bool executa(const QString& comando, QString& saida, QString& erro, const QString& entrada = {}, int limite = 10000)
{
    return FExecutaProcesso(comando, saida, erro, limite, false, QStringLiteral("N"), entrada);
}

// Alive and not a zombie waiting to be reaped by whoever adopted it.
bool processoVivo(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray linha = stat.readAll();
    const qsizetype fim = linha.lastIndexOf(')');
    return fim >= 0 && linha.mid(fim + 2, 1) != "Z";
}

TEST(ExecutaProcesso, ColetaSaidaEErroSeparadosDeUmComandoComAspas)
{
    QString saida, erro;
    ASSERT_TRUE(executa(QStringLiteral("sh -c \"echo 'nota 1'; echo falhou >&2; exit 3\""), saida, erro));
    EXPECT_EQ(saida, QStringLiteral("nota 1\n"));
    EXPECT_EQ(erro, QStringLiteral("falhou\n"));
}

TEST(ExecutaProcesso, UmFilhoQueNadaEscreveDaTextosVazios)
{
    QString saida = QStringLiteral("antes"), erro = QStringLiteral("antes");
    ASSERT_TRUE(executa(QStringLiteral("true"), saida, erro));
    EXPECT_TRUE(saida.isEmpty());
    EXPECT_TRUE(erro.isEmpty());
}

TEST(ExecutaProcesso, AEntradaChegaAoFilhoESemEntradaEleLeFimDeArquivo)
{
    QString saida, erro;
    ASSERT_TRUE(executa(QStringLiteral("cat"), saida, erro, QStringLiteral("<nfe>ação</nfe>")));
    EXPECT_EQ(saida, QStringLiteral("<nfe>ação</nfe>"));

    // Without input the child must not wait for any.
    QElapsedTimer relogio;
    relogio.start();
    ASSERT_TRUE(executa(QStringLiteral("cat"), saida, erro, {}, 5000));
    EXPECT_TRUE(saida.isEmpty());
    EXPECT_LT(relogio.elapsed(), 4000);
}

TEST(ExecutaProcesso, SaidasGrandesNosDoisCanaisEEntradaGrandeNaoTravam)
{
    // The child writes a lot to standard error before standard output, and
    // echoes a large input it must read while its output is drained.
    const QString entrada(300000, QLatin1Char('x'));
    QString saida, erro;
    ASSERT_TRUE(executa(QStringLiteral("sh -c \"head -c 200000 /dev/zero | tr '\\\\0' e >&2; cat\""), saida, erro,
                        entrada, 20000));
    EXPECT_EQ(erro.size(), 200000);
    EXPECT_EQ(saida, entrada);
}

TEST(ExecutaProcesso, FilhoQueNaoLeAEntradaPerdeORestoSemDerrubarOPrograma)
{
    QString saida, erro;
    EXPECT_TRUE(executa(QStringLiteral("sh -c \"echo pronto\""), saida, erro, QString(2000000, QLatin1Char('x'))));
    EXPECT_EQ(saida, QStringLiteral("pronto\n"));
}

TEST(ExecutaProcesso, ComandoQueNaoIniciaDaFalsoEPreservaOsTextos)
{
    for (const QString& comando : {QStringLiteral("/nao/existe/assinador -e"), QString()}) {
        QString saida = QStringLiteral("s"), erro = QStringLiteral("e");
        EXPECT_FALSE(executa(comando, saida, erro)) << qPrintable(comando);
        EXPECT_EQ(saida, QStringLiteral("s"));
        EXPECT_EQ(erro, QStringLiteral("e"));
    }
}

TEST(ExecutaProcesso, OComandoNaoPassaPorUmShell)
{
    PastaProgramaTemporaria pasta;
    const QString alvo = pasta.arquivo(QStringLiteral("criado"));
    QString saida, erro;
    ASSERT_TRUE(executa(QStringLiteral("echo a; touch ") + alvo, saida, erro));
    EXPECT_EQ(saida, QStringLiteral("a; touch ") + alvo + QStringLiteral("\n"));
    EXPECT_FALSE(QFile::exists(alvo));
}

TEST(ExecutaProcesso, NoLimiteOFilhoESeusFilhosSaoEncerradosEOResultadoEFalso)
{
    PastaProgramaTemporaria pasta;
    const QString arqPid = pasta.arquivo(QStringLiteral("neto.pid"));
    QString saida, erro;
    QElapsedTimer relogio;
    relogio.start();
    // The child starts a grandchild that would outlive it by far, says what
    // it has done so far and waits.
    const bool ok = FExecutaProcesso(QStringLiteral("sh -c \"sleep 60 & echo $! > ") + arqPid +
                                         QStringLiteral("; echo assinando; echo aguardando >&2; wait\""),
                                     saida, erro, 700, true, QStringLiteral("N"), {});
    EXPECT_FALSE(ok);
    EXPECT_LT(relogio.elapsed(), 10000);
    EXPECT_EQ(saida, QStringLiteral("assinando\n"));
    EXPECT_EQ(erro, QStringLiteral("aguardando\n"));

    QFile f(arqPid);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const pid_t neto = static_cast<pid_t>(f.readAll().trimmed().toLongLong());
    ASSERT_GT(neto, 0);
    // The grandchild is reparented and reaped by init once killed.
    for (int i = 0; i < 50 && processoVivo(neto); ++i)
        QThread::msleep(100);
    EXPECT_FALSE(processoVivo(neto));
}

}  // namespace

}  // namespace teste_core_processos_executa_processo_test
