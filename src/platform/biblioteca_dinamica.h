#pragma once

#include <QString>
#include <QtGlobal>

// Functions of system libraries resolved while the program runs.
namespace plataforma {

// Loads the library Biblioteca (never unloaded again) and takes the address
// of its function Funcao. Endereco is null unless the answer is true. The
// libraries of the other desktop that this machine lacks answer through
// built-in stand-ins: "USER32.DLL" offers BlockInput (see below). Library
// names come from the program's own constants only.
bool FCarregaFuncaoDll(const QString& Biblioteca, const QString& Funcao, QFunctionPointer& Endereco);

// BlockInput(fBlockIt) of the other desktop keeps keyboard and mouse input
// from every application while fBlockIt is non-zero. A desktop here offers
// no such block: the stand-in does nothing and answers 0 (not blocked).
using TBlockInput = int (*)(int fBlockIt);
int BlockInput(int fBlockIt);

}  // namespace plataforma
