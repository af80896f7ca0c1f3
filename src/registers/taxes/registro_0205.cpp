#include "registers/taxes/registro_0205.h"
