#include "model/fiscal/fuso_horario.h"
