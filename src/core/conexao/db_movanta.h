#pragma once

class TDatabase;

// The main window's database of the older screens ("DbMovanta"), connected
// for the whole run. The shared routines that run statements of their own on
// it (the stock check, the audit journal, currency quotes, the bank number)
// find it here: the main window registers it when it creates it, and tests
// register one of their own. Main thread only.
namespace dbMovanta {

// nullptr: none. The database is not owned.
void registrar(TDatabase* Banco);
// The registered database; raises "Objeto de conexão não informado" when
// none is registered.
TDatabase* atual();

}  // namespace dbMovanta
