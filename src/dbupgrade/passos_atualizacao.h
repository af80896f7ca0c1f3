#pragma once

#include <QStringList>

// Every upgrade step name the program knows, as the upgraders record them in
// SCRIPTS. A new database is built with the current schema already, so its
// builder records all of them as done; each upgrader adds its step names
// here.
QStringList PassosDeAtualizacaoConhecidos();
