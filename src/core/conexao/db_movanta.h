#pragma once

#include "core/funcoes/registro.h"

class TDatabase;

// The main window's database of the older screens ("DbMovanta"), connected
// for the whole run. The shared routines that run statements of their own on
// it (the stock check, the audit journal, currency quotes, the bank number)
// find it here: the main window registers it when it creates it, and tests
// register one of their own. Main thread only.
namespace dbMovanta {

// The database registered in Registro<TDatabase> (not owned); raises "Objeto de conexão não informado" when
// none is registered.
TDatabase* atual();

}  // namespace dbMovanta
