#pragma once

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QString>
#include <mutex>
#include <typeinfo>
#include <type_traits>

// The program's text logs live in the folder "log/" of the program folder.
// Both logs (the general TLogArquivo and the NF-e TLog) write the same line:
//
//   yyyy-mm-dd hh:nn:ss XXXXXXXX LEVEL : [Sender                          ] message\r\n
//
// where XXXXXXXX is the Linux thread id (gettid) of the thread that asked for
// the line, in eight upper-case hex digits, and the sender is the class name
// padded to 32 characters ("*" when there is none). Files are UTF-8, as the
// tools people read them with on this platform expect.

// Who writes a log line. Any of these may be passed where a log asks for a
// sender:
//   - nullptr: no sender, the line shows "*";
//   - a class name as text ("TConexao");
//   - a pointer to any object: a QObject gives its meta-object's class name;
//     a class with a `NomeClasse()` member (static or virtual) gives that;
//     any other class gives its C++ type name (the dynamic type when it is
//     polymorphic). Namespaces are left out, as the log shows bare class names.
// A null object pointer counts as no sender.
class RemetenteLog {
public:
    RemetenteLog(std::nullptr_t) {}
    RemetenteLog(const char* nomeClasse) : nome_(nomeClasse ? QString::fromLatin1(nomeClasse) : QString()) {}
    template <class T>
    RemetenteLog(const T* objeto) : nome_(objeto ? nomeDe(objeto) : QString())
    {
    }

    // Empty when there is no sender.
    const QString& nome() const { return nome_; }

    // "TAbc::Def" -> "Def", and a demangled type name of `tipo`.
    static QString semNamespace(const QString& nome);
    static QString nomeDoTipo(const std::type_info& tipo);

private:
    template <class T>
    static QString nomeDe(const T* objeto)
    {
        if constexpr (std::is_base_of_v<QObject, T>)
            return semNamespace(QString::fromLatin1(objeto->metaObject()->className()));
        else if constexpr (requires { objeto->NomeClasse(); })
            return QString(objeto->NomeClasse());
        else if constexpr (std::is_polymorphic_v<T>)
            return nomeDoTipo(typeid(*objeto));
        else
            return nomeDoTipo(typeid(T));
    }

    QString nome_;
};

// The general log. Every call hands its line to the process's one log writer
// thread and returns at once; the writer appends the lines in the order they
// were handed over, so lines of different threads never mix. The time and
// thread id of a line are those of the call.
class TLogArquivo {
public:
    // An empty name stands for the executable's name. A dated (Diario) log
    // writes to "Log<name><yyyymmdd>.txt" and moves to the next day's file
    // with the first line after midnight; an undated one always writes to
    // "Log<name>.txt".
    explicit TLogArquivo(const QString& Nome = QString(), bool Diario = true);
    ~TLogArquivo();

    TLogArquivo(const TLogArquivo&) = delete;
    TLogArquivo& operator=(const TLogArquivo&) = delete;

    static const char* NomeClasse() { return "TLogArquivo"; }

    void Debug(const RemetenteLog& Sender, const QString& Msg);
    void Info(const RemetenteLog& Sender, const QString& Msg);
    void Alerta(const RemetenteLog& Sender, const QString& Msg);
    void Erro(const RemetenteLog& Sender, const QString& Msg);
    void Gravar(const RemetenteLog& Sender, const QString& Nivel, const QString& Msg);

    QString GetNomeArquivo();
    // The log folder of the program folder, fixed when the log is created.
    QString GetPastaLog() const;
    // The program folder (see plataforma::pastaPrograma).
    QString GetCaminhoExe() const;
    QString GetNomeModulo() const;
    void CriarPastaLog() const;

private:
    QString montarNome(const QDate& data) const;

    std::mutex travaNome_;
    QString nomeArquivo_;
    QDate dataArquivo_;
    QString nome_;
    QString pastaLog_;
    bool diario_;
};

// While one lives, the lines this thread writes to the general logs are
// kept, each with the time and thread of its call, and handed to the
// writer together when it ends (an exception included): a step that logs
// every item of a document costs one append for them all. A batch opened
// while another lives on the same thread adds to that one.
class TLoteLogArquivo {
public:
    TLoteLogArquivo();
    ~TLoteLogArquivo();
    TLoteLogArquivo(const TLoteLogArquivo&) = delete;
    TLoteLogArquivo& operator=(const TLoteLogArquivo&) = delete;

private:
    bool dono_;
};

// The shared general log, created on first call as a dated log with the
// executable's name; it lives until the end of the process.
TLogArquivo* GetLogArquivo();
// Frees the shared general log (its end line is written); the next
// GetLogArquivo creates a new one. For tests.
void LiberarLogArquivo();

// Starts the background archiver on the log folder of `LogArquivo`
// (called after a successful login). A call while a previous run is still
// going does nothing.
void IniciarValidacaoLog(TLogArquivo* LogArquivo);

// What the archiver thread runs: every file of `pastaLog` matching "*.txt*"
// and larger than 10 MiB goes into "<name without extension>-<yyyy-mm-dd>.zip"
// in the same folder and is deleted once the archive is written. Lines are
// not written while a file is being archived.
void ValidarPastaLog(const QString& pastaLog);
// Stores `arquivo` in the zip `arquivoZip` under its bare name and deletes it
// once the archive is safely written. False (and the file kept) on any failure.
bool CompactarArquivoLog(const QString& arquivoZip, const QString& arquivo);

// The log folder: "log/" in the program folder.
QString PastaLog();

// Waits until every line handed to the log writer so far is in its file.
void AguardarGravacaoLog();

// Shared by both logs: one formatted line (time and thread taken now, in the
// calling thread) as UTF-8 bytes ending in "\r\n" ...
QByteArray FormatarLinhaLog(const QString& nivel, const RemetenteLog& remetente, const QString& msg);
// ... and its append to a file: up to 16 attempts to open it, 1 to 16 ms
// apart, never while the archiver works on the log folder. False when the
// lines could not be written (they are then lost, as a log must not fail its
// caller).
bool AnexarAoLog(const QString& arquivo, const QByteArray& linhas);
