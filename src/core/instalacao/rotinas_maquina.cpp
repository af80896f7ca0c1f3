#include "core/instalacao/rotinas_maquina.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

struct ProcessoMaquina {
    pid_t pid;
    QString executavel;  // the whole path of the program file
    uid_t dono;
};

// A snapshot of the running processes whose program file can be read.
QList<ProcessoMaquina> processosEmExecucao()
{
    QList<ProcessoMaquina> lista;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& nome : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numero = false;
        const qlonglong pid = nome.toLongLong(&numero);
        if (!numero || pid <= 0)
            continue;
        const QString pasta = proc.filePath(nome);
        QString exe = QFileInfo(pasta + QStringLiteral("/exe")).symLinkTarget();
        if (exe.isEmpty())
            continue;
        // A program replaced while it runs is shown as "path (deleted)".
        if (exe.endsWith(QLatin1String(" (deleted)")))
            exe.chop(10);
        struct stat info{};
        if (::stat(QFile::encodeName(pasta).constData(), &info) != 0)
            continue;
        lista.append({static_cast<pid_t>(pid), exe, info.st_uid});
    }
    return lista;
}

std::optional<QTimeZone>& fusoSubstituto()
{
    static std::optional<QTimeZone> fuso;
    return fuso;
}

}  // namespace

bool FNomeComputador(QString& Nome)
{
    Nome = TFuncoes::RetornarNomeComputador();
    return !Nome.isEmpty();
}

int FContaProcessos(const QString& NomeExecutavel)
{
    const QString procurado = NomeExecutavel.toUpper();
    int total = 0;
    for (const ProcessoMaquina& p : processosEmExecucao())
        if (QFileInfo(p.executavel).fileName().toUpper() == procurado || p.executavel.toUpper() == procurado)
            ++total;
    return total;
}

void PEncerraProcesso(const QString& NomeExecutavel)
{
    const uid_t usuario = ::getuid();
    for (const ProcessoMaquina& p : processosEmExecucao()) {
        if (p.dono != usuario || QFileInfo(p.executavel).fileName() != NomeExecutavel)
            continue;
        if (::kill(p.pid, SIGTERM) != 0 && errno != ESRCH && errno != EPERM)
            TMessageUtil::MostrarErro(QStringLiteral("Falha ao encerrar o processo !"));
    }
}

bool FVerificaInternet(bool Exibir)
{
    if (TFuncoes::VerificarConexaoInternet(false))
        return true;
    if (Exibir)
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foi encontrada conexão com a internet!           \r"
                                                   "Verifique as configurações de seus adaptadores de rede \r"
                                                   "ou seu provedor de acesso à internet."));
    return false;
}

QTimeZone FusoHorarioMaquina()
{
    const auto& fuso = fusoSubstituto();
    return fuso ? *fuso : QTimeZone::systemTimeZone();
}

void DefinirFusoHorarioMaquina(const QTimeZone& Fuso)
{
    if (Fuso.isValid())
        fusoSubstituto() = Fuso;
    else
        fusoSubstituto().reset();
}

bool FHorarioVerao()
{
    // Zones keep the history of their rules: what counts is whether the
    // zone's current rules (the year around now) have daylight time.
    const QTimeZone fuso = FusoHorarioMaquina();
    const QDateTime agora = relogio::agora();
    for (const QTimeZone::OffsetData& t : fuso.transitions(agora.addYears(-1), agora.addYears(1)))
        if (t.daylightTimeOffset != 0)
            return true;
    return fuso.isDaylightTime(agora);
}

bool FHorarioVeraoAtivo()
{
    return FusoHorarioMaquina().offsetFromUtc(relogio::agora()) == -120 * 60;
}

int FBiasFusoHorario()
{
    return -FusoHorarioMaquina().standardTimeOffset(relogio::agora()) / 60;
}
