#include "model/impostos/registro_cargatrib.h"
