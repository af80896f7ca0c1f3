#pragma once

#include <QString>
#include <functional>

// First start of an installation. When nothing says where the database is
// (no environment, "Caminho.ini", "Caminho.Dir", alias or
// "MovantaCheckout.ini" in the program folder), the installation gets the
// alias MOVANTA pointing at "dados/MOVANTA.FDB" in the program folder, and the
// database is created there on the embedded engine when it does not exist,
// with the whole schema, by the builder registered in TConstrutorBancoNovo
// (dbupgrade/construtor_banco_novo.h).
// Answers the database path the alias names, or empty when the installation
// is configured some other way.
QString PrepararBancoLocal();
