#pragma once

#include <functional>

// The program's own small pool of background workers: the usage records and
// the reports to the maker run there, so the user never waits for an outside
// service. When the program ends, queued work is dropped and running work is
// told to stop (see encerrando) before the application is torn down.
namespace segundoPlano {

// Hands Tarefa to a worker and returns at once. Whatever it raises is
// swallowed: background work never reaches the user.
void executar(std::function<void()> Tarefa);

// True once the program is closing: waits inside a task end early.
bool encerrando();

// Waits up to Ms milliseconds for every task handed over so far; true when
// none is left. Used at the end of the program and by tests.
bool aguardar(int Ms);

}  // namespace segundoPlano
