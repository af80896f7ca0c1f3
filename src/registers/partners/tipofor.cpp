#include "registers/partners/tipofor.h"
