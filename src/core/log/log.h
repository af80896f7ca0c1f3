#pragma once

#include "core/log/log_arquivo.h"

#include <QString>
#include <atomic>
#include <exception>
#include <mutex>

// The NF-e and NFS-e log: "Log<name><yyyymmdd>.txt" in the log folder, the
// date being that of its creation. It writes synchronously, one line at a
// time for the whole process, and only when it was created with its switch
// on ("S"). Error lines of exceptions can carry the stack where our own
// exceptions were raised.
class TLog {
public:
    TLog(const QString& Nome, const QString& Habilitado);
    ~TLog();

    TLog(const TLog&) = delete;
    TLog& operator=(const TLog&) = delete;

    static const char* NomeClasse() { return "TLog"; }

    void Info(const RemetenteLog& Sender, const QString& Msg);
    void Erro(const RemetenteLog& Sender, const QString& Msg);
    void ErroExcecao(const RemetenteLog& Sender, const std::exception& E);
    // Nivel: 0 DEBUG, 1 INFO, 2 ALERTA, 3 ERRO.
    void Gravar(const RemetenteLog& Sender, int Nivel, const QString& Msg);

    // "Exceção <class>: <message>", followed by CRLF and the stack text when
    // there is one. Remembers E's stack for TextoPilha.
    QString TextoExcecao(const std::exception& E);
    // The stack of the last exception given to TextoExcecao or ErroExcecao,
    // one frame per line, each after 74 blanks; empty when the stack trace is
    // off or that exception carried no stack (only our own exceptions do).
    QString TextoPilha() const;
    void SetTrace(bool Ativo);
    static QString NivelTexto(int Nivel);

private:
    QString nomeArquivo_;
    std::mutex trava_;
    bool habilitado_;
    std::atomic_bool stackTrace_{true};
    mutable std::mutex travaPilha_;
    QString pilhaUltimaExcecao_;
};

// Creates the shared log with that name and switch, unless it exists already:
// whichever service comes first decides the file and the switch for the run.
void CriarLog(const QString& Nome, const QString& Habilitado);
// The shared log, created on first call with the executable's name and the
// switch off.
TLog* GetLog();
// Frees the shared log; the next CriarLog or GetLog creates a new one. For tests.
void LiberarLog();
