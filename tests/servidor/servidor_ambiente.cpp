// The executable's Firebird server: up before its first test, so that the
// client library reads the workstation's configuration that points at it.
#include "support/servidor_firebird.h"

[[maybe_unused]] static const auto* const ambienteServidor =
    ::testing::AddGlobalTestEnvironment(new AmbienteServidorFirebird);
