#pragma once

#include <QString>

// The customer fingerprint check of the counter, shared by the
// identification screen, the screens that ask for it and the manager
// release that may stand in for it.
//
// BiometriaNaoConfirmada: the check has not been passed. A caller that must
// confirm a chosen customer sets it before showing the identification;
// cancelling sets it; a confirmed identification and a manager release clear
// it. CodClienteBiometria: the customer code found when no customer was
// expected.
extern bool BiometriaNaoConfirmada;
extern QString CodClienteBiometria;
