#pragma once

// The waits of the NFS-e exchanges (between a send and its consultations,
// between the attempts of a consultation) go through one function, which
// a test replaces to count them instead of sleeping.

#include "core/funcoes/registro.h"

struct TEsperaNFSe : FuncaoRegistrada<void(int Milissegundos)> {};

// Waits through the registered function, else sleeps the thread.
void PAguardaNFSe(int Milissegundos);
