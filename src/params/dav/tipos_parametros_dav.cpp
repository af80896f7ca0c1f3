#include "params/dav/tipos_parametros_dav.h"
