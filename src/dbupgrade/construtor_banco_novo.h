#pragma once

#include "core/funcoes/registro.h"

#include <QString>

// Makes a new database with the whole schema at the path: the slot through
// which the first start of an installation (shell/banco_local.h) reaches the
// builder. The program registers ConstruirBancoNovo in it at start-up
// (registrarAtualizacaoBD); tests put a builder of their own in its place.
struct TConstrutorBancoNovo : FuncaoRegistrada<void(const QString& caminho)> {};
