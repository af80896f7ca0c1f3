#pragma once

// Registers the access screens the lower layers open: the user's own menu
// configuration, the manager and settings releases, the notice on benefit
// codes and the fingerprint enrolment.
void registrarTelasAcesso();
