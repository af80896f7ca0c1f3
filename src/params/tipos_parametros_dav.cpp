#include "params/tipos_parametros_dav.h"
