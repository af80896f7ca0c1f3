#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <functional>

// First start of an installation. When nothing says where the database is
// (no environment, "Caminho.ini", "Caminho.Dir", alias or
// "MovantaCheckout.ini" in the program folder), the installation gets the
// alias MOVANTA pointing at "dados/MOVANTA.FDB" in the program folder, and the
// database is created there on the embedded engine when it does not exist,
// with the whole schema, by the builder the program registered.
// Answers the database path the alias names, or empty when the installation
// is configured some other way.
QString PrepararBancoLocal();

// Makes a new database with the whole schema at the path. The database
// maintenance library, above the shell, provides it; the program registers
// it at start-up.
struct TConstrutorBancoNovo : FuncaoRegistrada<void(const QString& caminho)> {};
