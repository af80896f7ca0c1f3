/*
 * Builds the dated file name, appends lines under the instance's own lock and keeps the one shared
 * instance behind a second lock. Whichever of GetLogNFSe and CriarLogNFSe comes first creates that
 * instance, so CriarLogNFSe must run before anything is logged, or its name and switch are
 * ignored.
 */
#include "nfse/engine/common/log_nfse.h"

#include "core/funcoes/relogio.h"
#include "core/log/log.h"
#include "platform/pasta_programa.h"

#include <QDir>
#include <memory>

namespace {

std::mutex travaLogNFSe;
std::unique_ptr<TLogNFSe> logNFSe;

}  // namespace

TLogNFSe::TLogNFSe(const QString& Nome, const QString& Habilitado) : ativo_(Habilitado == QLatin1String("S"))
{
    const QString nome = Nome.isEmpty() ? plataforma::nomeModulo() : Nome;
    const QString pasta = PastaLog();
    nomeArquivo_ = pasta + QStringLiteral("LogNFSE") + nome + relogio::hoje().toString(QStringLiteral("yyyyMMdd"))
                   + QStringLiteral(".txt");
    QDir().mkpath(pasta);
}

TLogNFSe::~TLogNFSe()
{
    Info(this, QStringLiteral("**** Log finalizado ****"));
}

void TLogNFSe::Gravar(const RemetenteLog& Sender, int Nivel, const QString& Msg)
{
    std::lock_guard g(trava_);
    if (!ativo_)
        return;
    AnexarAoLog(nomeArquivo_, FormatarLinhaLog(TLog::NivelTexto(Nivel), Sender, Msg));
}

TLogNFSe* GetLogNFSe()
{
    std::lock_guard g(travaLogNFSe);
    if (!logNFSe)
        logNFSe = std::make_unique<TLogNFSe>(QString(), QStringLiteral("N"));
    return logNFSe.get();
}

void CriarLogNFSe(const QString& Nome, const QString& Habilitado)
{
    std::lock_guard g(travaLogNFSe);
    if (!logNFSe)
        logNFSe = std::make_unique<TLogNFSe>(Nome, Habilitado);
}

void LiberarLogNFSe()
{
    // Declared outside the locked block, so the instance is destroyed after the lock is released
    // and its closing line does not hold up other threads.
    std::unique_ptr<TLogNFSe> log;
    {
        std::lock_guard g(travaLogNFSe);
        log = std::move(logNFSe);
    }
}
