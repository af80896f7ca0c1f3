#include "model/impostos/beneficios/motivo_desoneracao.h"
