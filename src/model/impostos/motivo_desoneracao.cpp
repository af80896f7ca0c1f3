#include "model/impostos/motivo_desoneracao.h"
