#pragma once

#include <functional>

// Ends the program in an orderly way when the desktop session or the system
// asks it to (SIGTERM, SIGINT, SIGHUP). The embedded database engine runs
// threads of its own that must not be interrupted by these signals (a wait
// cut short inside the engine can leave it spinning when the database is
// closed), and it installs handlers that only stop the engine. So the signals
// are blocked in every thread and taken by one thread of ours, which hands
// them to the main thread's event loop.
namespace plataforma {

// First thing in main(), before any other thread exists: every thread
// started afterwards inherits the blocked signals.
void bloquearSinaisDeEncerramento();

// Once the application object exists: `aoReceber` runs on the main thread
// when one of the signals arrives.
void aoSinalDeEncerramento(std::function<void()> aoReceber);

// The first of the signals that arrived, 0 while none has. Work that holds
// the main thread for long (a database being built) asks it between steps
// and stops, since the event loop cannot hand the signal over meanwhile.
int sinalDeEncerramentoRecebido();

}  // namespace plataforma
