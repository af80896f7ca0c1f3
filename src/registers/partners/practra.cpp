#include "registers/partners/practra.h"
