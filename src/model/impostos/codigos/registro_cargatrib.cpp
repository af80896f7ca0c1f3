#include "model/impostos/codigos/registro_cargatrib.h"
