#include "model/impostos/beneficios/codigobeneficio_config.h"
