#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <functional>

// The start-up swap of the executable: when the shared versions folder holds
// a newer copy of the running program (or an older one while a return to it
// is allowed), the running file is kept in "VERSOES_OLD" beside it as
// "OLD-" plus its name, the copy takes its place and is started, and this
// process ends before any window exists.

// The versions folder of VERSOESCAB as stored; empty when the table or its
// columns are missing, the folder is not marked valid, or a query failed
// (the failure is shown as an error). A connection that cannot be opened
// raises its own error to the caller.
QString BuscaCaminhoVersoes();

// Swaps the executable at Executavel (the running program's path, taken
// before anything is renamed) for the candidate of the versions folder. Only
// a folder that the installation maps in [Caminhos] is looked into; another
// is reported in the log and skipped. True
// when the candidate is in place; a rename or copy that fails is reported,
// the running file is put back, and the answer is False.
bool FAtualizaExecutavel(const QString& Executavel);

// The whole start-up step: the swap for the running executable and, after a
// swap, the start of the new copy. True when the new copy was started: the
// caller ends at once, without creating any window.
bool TrocarExecutavelNaPartida();

namespace trocaExecutavel {

// Starts a program without arguments, detached from this process; true when
// it was started. Replaceable in tests; an empty function restores the
// default.
struct Iniciador : FuncaoRegistrada<bool(const QString& Programa)> {};
bool iniciarPrograma(const QString& Programa);

}  // namespace trocaExecutavel
