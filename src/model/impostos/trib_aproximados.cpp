#include "model/impostos/trib_aproximados.h"
