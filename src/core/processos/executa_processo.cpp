#include "core/processos/executa_processo.h"

#include <QProcess>
#include <QStringList>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

// How long the ended child gets to be reaped after the kill.
constexpr int kEsperaAposEncerrar = 5000;

void encerraGrupo(QProcess& Processo)
{
    const qint64 pid = Processo.processId();
    if (pid > 0)
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
    Processo.kill();
    Processo.waitForFinished(kEsperaAposEncerrar);
}

}  // namespace

bool FExecutaProcesso(const QString& Comando, QString& Saida, QString& Erro, int TempoLimite, bool ForaDaTela,
                      const QString& Exibir, const QString& Entrada)
{
    QStringList argumentos = QProcess::splitCommand(Comando);
    if (argumentos.isEmpty())
        return false;
    const QString programa = argumentos.takeFirst();
    return FExecutaProcesso(TLinhaComando{programa, argumentos}, Saida, Erro, TempoLimite, ForaDaTela, Exibir,
                            Entrada);
}

QString TLinhaComando::Texto() const
{
    QString texto = QLatin1Char('"') + Programa + QLatin1Char('"');
    for (const QString& a : Argumentos)
        texto += QStringLiteral(" \"") + a + QLatin1Char('"');
    return texto;
}

bool FExecutaProcesso(const TLinhaComando& Comando, QString& Saida, QString& Erro, int TempoLimite, bool ForaDaTela,
                      const QString& Exibir, const QString& Entrada)
{
    Q_UNUSED(ForaDaTela);
    Q_UNUSED(Exibir);

    const QString& programa = Comando.Programa;
    const QStringList& argumentos = Comando.Argumentos;
    if (programa.isEmpty())
        return false;

    QProcess processo;
    processo.setProcessChannelMode(QProcess::SeparateChannels);
    if (Entrada.isEmpty())
        processo.setStandardInputFile(QProcess::nullDevice());
    // A group of its own, so that the limit ends whatever the child started
    // as well.
    processo.setChildProcessModifier([] { ::setpgid(0, 0); });
    processo.start(programa, argumentos, QIODevice::ReadWrite);
    if (!processo.waitForStarted())
        return false;

    if (!Entrada.isEmpty()) {
        // Written as the child reads it, while its output is drained; a
        // child that stops reading loses the rest.
        processo.write(Entrada.toLocal8Bit());
        processo.closeWriteChannel();
    }

    bool terminou = processo.waitForFinished(TempoLimite < 0 ? -1 : TempoLimite);
    if (!terminou && processo.state() == QProcess::NotRunning)
        terminou = true;  // ended between the last check and the limit
    if (!terminou)
        encerraGrupo(processo);

    Saida = QString::fromLocal8Bit(processo.readAllStandardOutput());
    Erro = QString::fromLocal8Bit(processo.readAllStandardError());
    return terminou;
}

bool FIniciaProcesso(const QString& Programa, const QStringList& Argumentos, const QString& Pasta)
{
    if (const auto& iniciador = Registro<IniciadorProcesso>::atual())
        return iniciador(Programa, Argumentos, Pasta);
    if (Programa.isEmpty())
        return false;
    return QProcess::startDetached(Programa, Argumentos, Pasta);
}
