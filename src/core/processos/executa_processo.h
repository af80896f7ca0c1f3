#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <QStringList>
#include <functional>

// Runs one of the signer programs (or any command line) as a child process
// and waits for it: the command line is split into program and arguments
// the way a shell would quote them, but no shell runs it, so nothing in it
// is expanded or chained. Entrada, when not empty, is fed to the child's
// standard input, which is closed afterwards; with an empty Entrada the
// child reads end of file at once. Standard output and standard error are
// collected separately and in full, read while the child runs so neither
// pipe can fill up and stall it.
//
// The child runs in a process group of its own: when TempoLimite (ms)
// passes, the child and everything it started are killed and the result is
// false, with whatever it had written. A child that ends by itself gives
// true whatever its exit code; callers read its answer from its output or
// its files. Saida and Erro are set whenever the child started; a command
// that cannot be started gives false and leaves them as they were.
//
// ForaDaTela and Exibir place or hide the child's console window on the
// desktops that open one per program; here the child gets no window, so
// both are accepted and have no effect. Blocks the calling thread for the
// life of the child.
bool FExecutaProcesso(const QString& Comando, QString& Saida, QString& Erro, int TempoLimite, bool ForaDaTela,
                      const QString& Exibir, const QString& Entrada);

// A program and its arguments kept apart: each reaches the program exactly
// as given, so a folder or a file with a blank in its name is one argument.
struct TLinhaComando {
    QString Programa;
    QStringList Argumentos;
    // The command as one line, for logs and answer files (each part in
    // double quotes); it is never run as such.
    QString Texto() const;
};
// As above, with the program and its arguments as given (nothing is split).
bool FExecutaProcesso(const TLinhaComando& Comando, QString& Saida, QString& Erro, int TempoLimite, bool ForaDaTela,
                      const QString& Exibir, const QString& Entrada);

// Starts a program of the installation's settings and does not wait for it:
// each argument reaches the program exactly as given (no shell runs, nothing
// is split, quoted or expanded), in the working folder given. True when the
// program started. The starter can be replaced (tests see the call without
// starting anything); an empty function restores the real one.
struct IniciadorProcesso
    : FuncaoRegistrada<bool(const QString& Programa, const QStringList& Argumentos, const QString& Pasta)> {};
bool FIniciaProcesso(const QString& Programa, const QStringList& Argumentos, const QString& Pasta);
