/*
 * Holds program-wide state of the customer fingerprint check, starting as not owed.
 */
#include "access/biometria_cliente.h"

bool BiometriaNaoConfirmada = false;
QString CodClienteBiometria;
