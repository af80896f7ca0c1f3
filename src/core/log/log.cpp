/*
 * Writes log lines in the calling thread: Info, Erro and ErroExcecao all end in Gravar, which
 * formats the line and appends it to the file while the log is on. Exceptions first pass through
 * TextoExcecao, which stores their stack for TextoPilha to lay out. One shared TLog, guarded by
 * its own mutex, is created by CriarLog or GetLog, whichever runs first.
 */
#include "core/log/log.h"
#include "core/log/log_criado.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "platform/pasta_programa.h"

#include <QDir>
#include <QStringList>

namespace {

std::mutex travaLogCompartilhado;
std::unique_ptr<TLog> logCompartilhado;

}  // namespace

TLog::TLog(const QString& Nome, const QString& Habilitado)
    : habilitado_(Habilitado == QStringLiteral("S"))
{
    const QString nome = Nome.isEmpty() ? plataforma::nomeModulo() : Nome;
    const QString pastaLog = PastaLog();
    nomeArquivo_ = pastaLog + QStringLiteral("Log") + nome + relogio::hoje().toString(QStringLiteral("yyyyMMdd"))
                   + QStringLiteral(".txt");
    QDir().mkpath(pastaLog);
    if (habilitado_)
        Info(this, QStringLiteral("**** Log iniciado ****"));
}

TLog::~TLog()
{
    if (habilitado_)
        Info(this, QStringLiteral("**** Log finalizado ****"));
}

void TLog::Info(const RemetenteLog& Sender, const QString& Msg)
{
    Gravar(Sender, 1, Msg);
}

void TLog::Erro(const RemetenteLog& Sender, const QString& Msg)
{
    Gravar(Sender, 3, Msg);
}

void TLog::ErroExcecao(const RemetenteLog& Sender, const std::exception& E)
{
    Erro(Sender, TextoExcecao(E));
}

void TLog::Gravar(const RemetenteLog& Sender, int Nivel, const QString& Msg)
{
    std::lock_guard g(trava_);
    if (!habilitado_)
        return;
    AnexarAoLog(nomeArquivo_, FormatarLinhaLog(NivelTexto(Nivel), Sender, Msg));
}

QString TLog::TextoExcecao(const std::exception& E)
{
    const auto* nossa = dynamic_cast<const EMovanta*>(&E);
    {
        std::lock_guard g(travaPilha_);
        // Other exception types store an empty text, so an earlier stack never appears under this
        // message.
        pilhaUltimaExcecao_ = nossa ? nossa->Pilha() : QString();
    }
    QString texto = QStringLiteral("Exceção %1: %2")
                        .arg(nossa ? QString::fromLatin1(nossa->ClassName()) : QStringLiteral("Exception"),
                             nossa ? nossa->Message() : QString::fromUtf8(E.what()));
    // TextoPilha locks travaPilha_ itself, so the block above must have released it.
    const QString pilha = TextoPilha();
    if (!pilha.isEmpty())
        texto += QStringLiteral("\r\n") + pilha;
    return texto;
}

QString TLog::TextoPilha() const
{
    if (!stackTrace_)
        return QString();
    QString pilha;
    {
        std::lock_guard g(travaPilha_);
        pilha = pilhaUltimaExcecao_;
    }
    if (pilha.isEmpty())
        return QString();
    // With a six-character level and a sender padded to 32, a line has 73 characters before its
    // message; 74 blanks put the stack one column further in.
    const QString margem(74, QLatin1Char(' '));
    QStringList linhas = pilha.split(QLatin1Char('\n'));
    for (QString& linha : linhas)
        linha.prepend(margem);
    return linhas.join(QStringLiteral("\r\n"));
}

void TLog::SetTrace(bool Ativo)
{
    // exchange returns the old value, so the line is written only when the trace goes from on to
    // off.
    if (stackTrace_.exchange(Ativo) && !Ativo)
        Info(this, QStringLiteral("Trace desabilitado."));
}

QString TLog::NivelTexto(int Nivel)
{
    switch (Nivel) {
    case 0:
        return QStringLiteral("DEBUG ");
    case 1:
        return QStringLiteral("INFO  ");
    case 2:
        return QStringLiteral("ALERTA");
    case 3:
        return QStringLiteral("ERRO  ");
    default:
        return QStringLiteral("ERRO");
    }
}

void CriarLog(const QString& Nome, const QString& Habilitado)
{
    std::lock_guard g(travaLogCompartilhado);
    if (!logCompartilhado)
        logCompartilhado = std::make_unique<TLog>(Nome, Habilitado);
}

TLog* GetLog()
{
    std::lock_guard g(travaLogCompartilhado);
    // A later CriarLog leaves this switched-off log in place, so it must run before the first
    // GetLog to have effect.
    if (!logCompartilhado)
        logCompartilhado = std::make_unique<TLog>(QString(), QStringLiteral("N"));
    return logCompartilhado.get();
}

TLog* LogCriado()
{
    std::lock_guard g(travaLogCompartilhado);
    return logCompartilhado.get();
}

void LiberarLog()
{
    // Destroyed after the lock is released, since the destructor may write a last line; pointers
    // taken from GetLog are invalid from then on.
    std::unique_ptr<TLog> log;
    {
        std::lock_guard g(travaLogCompartilhado);
        log.swap(logCompartilhado);
    }
}
