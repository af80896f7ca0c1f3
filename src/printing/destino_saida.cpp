/*
 * Turns a report's port name into a real target and delivers the finished bytes there. resolver
 * reads the workstation's mapping at each call, so an edited file counts from the next print.
 * entregarArquivo then either hands the bytes to enviarCups, which feeds them to an lp process, or
 * writes them to the target path itself. Both delivery functions block until they are done and
 * report failure through their result and the optional Erro.
 */
#include "printing/destino_saida.h"

#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "printing/impressora_sistema.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace destinoSaida {

namespace {

// Applies separately to the start and to the end of lp, so one call can block its thread for about
// two minutes.
constexpr int kEsperaLpMs = 60000;

}  // namespace

QString arquivoMapa()
{
    return plataforma::arquivoNaPasta(QStringLiteral("Impressoras.ini"));
}

TDestinoSaida resolver(const QString& Porta)
{
    TDestinoSaida destino;  // default CUPS printer
    const QString porta = Porta.trimmed();
    if (porta.isEmpty())
        return destino;
    const TIniFile ini(arquivoMapa());
    const QString valor = ini.ReadString(QStringLiteral("Portas"), porta).trimmed();
    const qsizetype doisPontos = valor.indexOf(QLatin1Char(':'));
    // Covers a name that is not mapped or has no colon (-1) and an empty type (0). Only the first
    // colon splits, so "cups:a:b" gives the queue "a:b".
    if (doisPontos <= 0)
        return destino;
    const QString tipo = valor.left(doisPontos).trimmed().toLower();
    const QString alvo = valor.mid(doisPontos + 1).trimmed();
    if (tipo == QLatin1String("dispositivo") && !alvo.isEmpty())
        return {TDestinoSaida::Dispositivo, alvo};
    if (tipo == QLatin1String("arquivo") && !alvo.isEmpty())
        return {TDestinoSaida::Arquivo, alvo};
    // Unlike the two types above, an empty target is accepted here, since it stands for the
    // default printer.
    if (tipo == QLatin1String("cups"))
        return {TDestinoSaida::FilaCups, alvo};
    return destino;
}

QString impressoraPadrao()
{
    // With no printer service registered the answer is the same as with no default printer: an
    // empty name.
    IImpressoraSistema* impressoras = Registro<IImpressoraSistema>::atual();
    return impressoras ? impressoras->NomePadrao() : QString();
}

bool enviarCups(const QString& Fila, const QByteArray& Dados, QString* Erro)
{
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty()) {
        if (Erro)
            *Erro = QStringLiteral("lp não encontrado");
        return false;
    }
    QStringList argumentos;
    // The queue name is an argument of its own, so blanks in it do not split it.
    if (!Fila.isEmpty())
        argumentos << QStringLiteral("-d") << Fila;
    argumentos << QStringLiteral("-o") << QStringLiteral("raw");
    QProcess processo;
    // Merging the channels puts lp's error messages into what readAll returns for Erro below.
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(lp, argumentos);
    if (!processo.waitForStarted(kEsperaLpMs)) {
        if (Erro)
            *Erro = processo.errorString();
        return false;
    }
    processo.write(Dados);
    // lp reads its input until the end of file; without this close it would keep waiting and the
    // call would run into the time limit.
    processo.closeWriteChannel();
    if (!processo.waitForFinished(kEsperaLpMs)) {
        // The short wait after the kill lets the process end before the QProcess object is
        // destroyed.
        processo.kill();
        processo.waitForFinished(1000);
        if (Erro)
            *Erro = QStringLiteral("lp não terminou");
        return false;
    }
    // The exit code has a meaning only after a normal exit, so a crash is tested first.
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
        if (Erro)
            *Erro = QString::fromLocal8Bit(processo.readAll()).trimmed();
        return false;
    }
    return true;
}

bool entregarArquivo(const QString& Arquivo, const TDestinoSaida& Destino, QString* Erro)
{
    QFile origem(Arquivo);
    if (!origem.open(QIODevice::ReadOnly)) {
        if (Erro)
            *Erro = origem.errorString();
        return false;
    }
    const QByteArray dados = origem.readAll();
    origem.close();
    if (Destino.tipo == TDestinoSaida::FilaCups)
        return enviarCups(Destino.alvo, dados, Erro);
    QFile alvo(Destino.alvo);
    QIODevice::OpenMode modo = QIODevice::WriteOnly;
    if (Destino.tipo == TDestinoSaida::Arquivo)
        modo |= QIODevice::Truncate;
    // A short write counts as failure, and the flush is part of the test because QFile buffers: a
    // full disk may show up only there.
    if (!alvo.open(modo) || alvo.write(dados) != dados.size() || !alvo.flush()) {
        if (Erro)
            *Erro = alvo.errorString();
        return false;
    }
    alvo.close();
    return true;
}

}  // namespace destinoSaida
