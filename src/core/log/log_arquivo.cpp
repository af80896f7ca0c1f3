#include "core/log/log_arquivo.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/relogio_segundo.h"
#include "platform/pasta_programa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <cxxabi.h>
#include <deque>
#include <memory>
#include <thread>
#include <vector>
#include <unistd.h>
#include <zip.h>

namespace {

constexpr int kTentativasAbrirLog = 16;
constexpr qint64 kTamanhoMaximoLog = 10485760;  // 10 MiB; larger files are archived

// The process's log machinery: the one writer thread of the general logs and
// the archiver thread. It is never destroyed: logs are still written while
// static objects are torn down at process end, so at exit the writer drains
// its queue and stops, and any later line is written directly by its caller.
class EscritorLog {
public:
    static EscritorLog& instancia()
    {
        static EscritorLog* unico = new EscritorLog;
        return *unico;
    }

    // Serialises every write to the log folder with the archiver's work.
    std::mutex& travaArquivos() { return travaArquivos_; }

    quint64 enfileirar(const QString& arquivo, QByteArray linha)
    {
        std::unique_lock g(travaFila_);
        if (parar_) {
            g.unlock();
            AnexarAoLog(arquivo, linha);
            return 0;
        }
        iniciarSeNecessario();
        fila_.push_back({arquivo, std::move(linha)});
        const quint64 seq = ++enfileiradas_;
        temTrabalho_.notify_one();
        return seq;
    }

    void aguardar(quint64 seq)
    {
        std::unique_lock g(travaFila_);
        gravado_.wait(g, [&] { return encerrado_ || gravadas_ >= seq; });
    }

    void aguardarTudo()
    {
        quint64 seq;
        {
            std::lock_guard g(travaFila_);
            seq = enfileiradas_;
        }
        aguardar(seq);
    }

    void iniciarArquivador(const QString& pastaLog)
    {
        std::lock_guard g(travaFila_);
        if (parar_ || arquivando_)
            return;
        if (arquivador_.joinable())
            arquivador_.join();
        registrarEncerramento();
        arquivando_ = true;
        arquivador_ = std::thread([this, pastaLog] {
            try {
                ValidarPastaLog(pastaLog);
            } catch (...) {
                // The archiver must never take the program down; a file left
                // unarchived is looked at again at the next start.
            }
            arquivando_ = false;
        });
    }

private:
    struct Pendente {
        QString arquivo;
        QByteArray linha;
    };

    void iniciarSeNecessario()
    {
        if (escritor_.joinable())
            return;
        registrarEncerramento();
        escritor_ = std::thread([this] { executar(); });
    }

    void registrarEncerramento()
    {
        static std::once_flag registrado;
        std::call_once(registrado, [] { std::atexit([] { EscritorLog::instancia().encerrar(); }); });
    }

    void executar()
    {
        std::unique_lock g(travaFila_);
        for (;;) {
            temTrabalho_.wait(g, [&] { return parar_ || !fila_.empty(); });
            if (fila_.empty())
                return;
            std::deque<Pendente> lote;
            lote.swap(fila_);
            const quint64 ate = enfileiradas_;
            g.unlock();
            // Consecutive lines for the same file go in one append.
            while (!lote.empty()) {
                const QString arquivo = lote.front().arquivo;
                QByteArray bytes;
                while (!lote.empty() && lote.front().arquivo == arquivo) {
                    bytes += lote.front().linha;
                    lote.pop_front();
                }
                AnexarAoLog(arquivo, bytes);
            }
            g.lock();
            gravadas_ = ate;
            gravado_.notify_all();
        }
    }

    void encerrar()
    {
        std::thread escritor, arquivador;
        {
            std::lock_guard g(travaFila_);
            parar_ = true;
            temTrabalho_.notify_all();
            escritor.swap(escritor_);
            arquivador.swap(arquivador_);
        }
        if (arquivador.joinable())
            arquivador.join();
        if (escritor.joinable())
            escritor.join();
        std::lock_guard g(travaFila_);
        encerrado_ = true;
        gravado_.notify_all();
    }

    std::mutex travaArquivos_;
    std::mutex travaFila_;
    std::condition_variable temTrabalho_;
    std::condition_variable gravado_;
    std::deque<Pendente> fila_;
    quint64 enfileiradas_ = 0;
    quint64 gravadas_ = 0;
    bool parar_ = false;
    bool encerrado_ = false;
    std::thread escritor_;
    std::thread arquivador_;
    std::atomic_bool arquivando_{false};
};

// The lines a TLoteLogArquivo of this thread keeps, by file in the order
// they came; none while no batch lives.
struct LinhasRetidas {
    std::vector<std::pair<QString, QByteArray>> porArquivo;
};
thread_local LinhasRetidas* linhasRetidas = nullptr;

std::mutex travaLogArquivoCompartilhado;
std::unique_ptr<TLogArquivo> logArquivoCompartilhado;

}  // namespace

// ---- sender names ----

QString RemetenteLog::semNamespace(const QString& nome)
{
    // Only the qualifiers of the class itself go; those inside template
    // arguments stay.
    int profundidade = 0;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i + 1 < nome.size(); ++i) {
        const QChar c = nome[i];
        if (c == QLatin1Char('<'))
            ++profundidade;
        else if (c == QLatin1Char('>'))
            --profundidade;
        else if (profundidade == 0 && c == QLatin1Char(':') && nome[i + 1] == QLatin1Char(':'))
            inicio = i + 2;
    }
    return nome.mid(inicio);
}

QString RemetenteLog::nomeDoTipo(const std::type_info& tipo)
{
    int estado = 0;
    char* demangled = abi::__cxa_demangle(tipo.name(), nullptr, nullptr, &estado);
    const QString nome = QString::fromLatin1(estado == 0 && demangled ? demangled : tipo.name());
    std::free(demangled);
    return semNamespace(nome);
}

// ---- line format and file append ----

QByteArray FormatarLinhaLog(const QString& nivel, const RemetenteLog& remetente, const QString& msg)
{
    // The time's text changes once a second: each thread keeps it, in plain
    // storage that lines written while the process ends can still use.
    const relogio::Momento agora = relogio::agoraNoSegundo();
    thread_local qint64 segundoAnterior = std::numeric_limits<qint64>::min();
    thread_local char textoMomento[24] = {};
    const qint64 segundo = agora.dia.toJulianDay() * 86400 + agora.hora.msecsSinceStartOfDay() / 1000;
    if (segundo != segundoAnterior || textoMomento[0] == 0) {
        const QByteArray texto =
            (agora.dia.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + agora.hora.toString(QStringLiteral("HH:mm:ss")))
                .toLatin1();
        qstrncpy(textoMomento, texto.constData(), sizeof textoMomento);
        segundoAnterior = segundo;
    }
    char textoThread[16];
    std::snprintf(textoThread, sizeof textoThread, "%08X", static_cast<unsigned>(gettid()));
    const QString quem = remetente.nome().isEmpty() ? QStringLiteral("*") : remetente.nome().leftJustified(32, QLatin1Char(' '));
    // "momento thread nivel : [quem] msg", joined as UTF-8 in one buffer.
    QByteArray linha;
    linha.reserve(64 + quem.size() + msg.size() * 3);
    linha.append(textoMomento).append(' ').append(textoThread).append(' ').append(nivel.toUtf8());
    linha.append(" : [").append(quem.toUtf8()).append("] ").append(msg.toUtf8()).append("\r\n");
    return linha;
}

bool AnexarAoLog(const QString& arquivo, const QByteArray& linhas)
{
    std::lock_guard g(EscritorLog::instancia().travaArquivos());
    QFile f(arquivo);
    for (int tentativa = 1; tentativa <= kTentativasAbrirLog; ++tentativa) {
        if (f.open(QIODevice::WriteOnly | QIODevice::Append))
            break;
        if (tentativa == kTentativasAbrirLog)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(QRandomGenerator::global()->bounded(1, 17)));
    }
    const bool ok = f.write(linhas) == linhas.size();
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}

QString PastaLog()
{
    return plataforma::pastaPrograma() + QStringLiteral("log/");
}

void AguardarGravacaoLog()
{
    EscritorLog::instancia().aguardarTudo();
}

// ---- TLogArquivo ----

TLogArquivo::TLogArquivo(const QString& Nome, bool Diario)
    : nome_(Nome.isEmpty() ? GetNomeModulo() : Nome), pastaLog_(PastaLog()), diario_(Diario)
{
    dataArquivo_ = relogio::hoje();
    nomeArquivo_ = montarNome(dataArquivo_);
    CriarPastaLog();
    if (diario_)
        Info(this, QStringLiteral("**** Log iniciado ****"));
}

TLogArquivo::~TLogArquivo()
{
    // Waits for the end line, so a log freed before the program ends leaves
    // its file complete.
    const QByteArray linha = FormatarLinhaLog(QStringLiteral("INFO"), this, QStringLiteral("**** Log finalizado ****"));
    EscritorLog& escritor = EscritorLog::instancia();
    escritor.aguardar(escritor.enfileirar(GetNomeArquivo(), linha));
}

QString TLogArquivo::montarNome(const QDate& data) const
{
    QString nome = pastaLog_ + QStringLiteral("Log") + nome_;
    if (diario_)
        nome += data.toString(QStringLiteral("yyyyMMdd"));
    return nome + QStringLiteral(".txt");
}

void TLogArquivo::Debug(const RemetenteLog& Sender, const QString& Msg)
{
    Gravar(Sender, QStringLiteral("DEBUG"), Msg);
}

void TLogArquivo::Info(const RemetenteLog& Sender, const QString& Msg)
{
    Gravar(Sender, QStringLiteral("INFO"), Msg);
}

void TLogArquivo::Alerta(const RemetenteLog& Sender, const QString& Msg)
{
    Gravar(Sender, QStringLiteral("ALERTA"), Msg);
}

void TLogArquivo::Erro(const RemetenteLog& Sender, const QString& Msg)
{
    Gravar(Sender, QStringLiteral("ERRO"), Msg);
}

void TLogArquivo::Gravar(const RemetenteLog& Sender, const QString& Nivel, const QString& Msg)
{
    const QByteArray linha = FormatarLinhaLog(Nivel, Sender, Msg);
    if (linhasRetidas) {
        QString arquivo = GetNomeArquivo();
        auto& linhas = linhasRetidas->porArquivo;
        if (!linhas.empty() && linhas.back().first == arquivo)
            linhas.back().second += linha;
        else
            linhas.emplace_back(std::move(arquivo), linha);
        return;
    }
    EscritorLog::instancia().enfileirar(GetNomeArquivo(), linha);
}

TLoteLogArquivo::TLoteLogArquivo() : dono_(linhasRetidas == nullptr)
{
    if (dono_)
        linhasRetidas = new LinhasRetidas;
}

TLoteLogArquivo::~TLoteLogArquivo()
{
    if (!dono_)
        return;
    const std::unique_ptr<LinhasRetidas> retidas(linhasRetidas);
    linhasRetidas = nullptr;
    try {
        for (auto& [arquivo, linhas] : retidas->porArquivo)
            EscritorLog::instancia().enfileirar(arquivo, std::move(linhas));
    } catch (...) {
        // A log must not fail its caller.
    }
}

QString TLogArquivo::GetNomeArquivo()
{
    std::lock_guard g(travaNome_);
    const QDate hoje = relogio::hoje();
    if (hoje != dataArquivo_) {
        dataArquivo_ = hoje;
        nomeArquivo_ = montarNome(hoje);
    }
    return nomeArquivo_;
}

QString TLogArquivo::GetPastaLog() const
{
    return pastaLog_;
}

QString TLogArquivo::GetCaminhoExe() const
{
    return plataforma::pastaPrograma();
}

QString TLogArquivo::GetNomeModulo() const
{
    return plataforma::nomeModulo();
}

void TLogArquivo::CriarPastaLog() const
{
    QDir().mkpath(pastaLog_);
}

TLogArquivo* GetLogArquivo()
{
    std::lock_guard g(travaLogArquivoCompartilhado);
    if (!logArquivoCompartilhado)
        logArquivoCompartilhado = std::make_unique<TLogArquivo>(QString(), true);
    return logArquivoCompartilhado.get();
}

void LiberarLogArquivo()
{
    std::unique_ptr<TLogArquivo> log;
    {
        std::lock_guard g(travaLogArquivoCompartilhado);
        log.swap(logArquivoCompartilhado);
    }
}

// ---- archiver ----

void IniciarValidacaoLog(TLogArquivo* LogArquivo)
{
    if (LogArquivo)
        EscritorLog::instancia().iniciarArquivador(LogArquivo->GetPastaLog());
}

void ValidarPastaLog(const QString& pastaLog)
{
    const QString pasta = pastaLog.endsWith(QLatin1Char('/')) ? pastaLog : pastaLog + QLatin1Char('/');
    const QString hoje = relogio::hoje().toString(QStringLiteral("yyyy-MM-dd"));
    const QFileInfoList arquivos = QDir(pasta).entryInfoList(
        {QStringLiteral("*.txt*")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& info : arquivos) {
        if (info.size() > kTamanhoMaximoLog)
            CompactarArquivoLog(pasta + info.completeBaseName() + QLatin1Char('-') + hoje + QStringLiteral(".zip"),
                                pasta + info.fileName());
    }
}

bool CompactarArquivoLog(const QString& arquivoZip, const QString& arquivo)
{
    // Held to the end: no log line may go into the file between its copy into
    // the archive and its removal.
    std::lock_guard g(EscritorLog::instancia().travaArquivos());
    const QByteArray caminhoZip = QFile::encodeName(arquivoZip);
    const QByteArray caminhoArquivo = QFile::encodeName(arquivo);
    const QByteArray nomeEntrada = QFileInfo(arquivo).fileName().toUtf8();

    int erro = 0;
    zip_t* zip = zip_open(caminhoZip.constData(), ZIP_CREATE, &erro);
    if (!zip)
        return false;
    zip_source_t* fonte = zip_source_file(zip, caminhoArquivo.constData(), 0, -1);
    // An entry of the same name already in the archive stays as it is: the
    // file is then kept and goes into the next day's archive instead of
    // replacing lines archived earlier.
    if (!fonte || zip_file_add(zip, nomeEntrada.constData(), fonte, ZIP_FL_ENC_UTF_8) < 0) {
        if (fonte)
            zip_source_free(fonte);
        zip_discard(zip);
        return false;
    }
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        return false;
    }
    return QFile::remove(arquivo);
}
