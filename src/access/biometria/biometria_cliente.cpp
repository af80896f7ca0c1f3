#include "access/biometria/biometria_cliente.h"

bool BiometriaNaoConfirmada = false;
QString CodClienteBiometria;
