#include "model/impostos/codigobeneficio_config.h"
